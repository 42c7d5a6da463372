#! --now "2026-03-03 10:00:00" --seed 1
# The checks of "OK" in "Backup Options", in their order; none of them
# backs anything up or writes a setting.
ini "CurrentDir" "${WORK}/data/"
ini "RemStatus" "0"
ini "Drives" "E" "${WORK}/usb"
folder "${WORK}/data"
file "${WORK}/data/NESTAB.DAT" "The Cattery"
file "${WORK}/data/NRATES.RTS" "rates"
start

command 11858
dialog 42
  # FIDEX.CTL (made at start), NESTAB.DAT and NRATES.RTS; the lock file is
  # not counted.
  expect 101 "You have 3 Data Files totalling 20432 Bytes."
  expect 102 "If you decide to backp to floppies you will need 1 discs.  The estimated backup time is about 0 mins"
  expect 103 shown
  expect 104 shown
  expect 109 shown
  expect 105 hidden
  expect 107 hidden
  expect 108 hidden
  expect 111 hidden
  expect 112 hidden
  expect 113 hidden
  press 1
  message "You must select one or other of the options" "Buttone not clicked"

  tick 104
  expect 103 hidden
  expect 104 hidden
  expect 102 hidden
  expect 106 hidden
  expect 107 hidden
  expect 105 shown
  expect 111 shown
  expect 112 shown
  expect 113 shown
  expect 108 "Now enter the drive letter and a name for the folder in which you wish to store the backed-up data\nor use the defaults provided."
  expect 105 "DuRirEzov"
  expect 111 ""

  # 1. No folder name (checked before the empty drive letter).
  set 105 ""
  press 1
  message " You have not entered a Folder name" "Folder Error"
  # 2. No drive letter.
  set 105 "Bk"
  press 1
  message "You have not entered a Drive Letter!" "Data Omission"
  # 3. Two letters.
  set 111 "ce"
  press 1
  message "You seem to have entered more than one letter for your backup drive.\nThat is impossible!" "Drive Error"
  # A letter without a folder.
  set 111 "q"
  press 1
  message "Drive Q: is not set up. Add a line Q=<folder> under [Drives] in ${WORK}/MEWSTER.INI" "Drive Error"
  # 4. The source folder, however it is spelled (C: is the home folder).
  set 111 "c"
  set 105 "data"
  press 1
  message "You can not backup to your Source Directory!" "Silly Error"
  set 105 "DATA/"
  press 1
  message "You can not backup to your Source Directory!" "Silly Error"
  set 111 "E"
  set 105 "../data"
  press 1
  message "You can not backup to your Source Directory!" "Silly Error"
  # 5. A floppy's letter: with this little data the floppy option is offered.
  set 111 "a"
  set 105 "Bk"
  press 1
  message "You seem to have provided the address of your Floppy Drive (drive a)\nTo backup to floppy click the floppy option!" "Wrong Button"
  expect 103 shown
  expect 103 ticked
  expect 104 hidden
  expect 105 hidden
  cancel

expect file "${WORK}/Bk" missing
expect file "${WORK}/usb" missing
expect setting "CurrentDrive" absent
expect setting "DefBkDir" absent
expect setting "LastBkDate" absent
