#! --now "2026-03-03 10:00:00" --seed 1
# A floppy backup: each disc is tested and erased, the data-set files go to
# its BACKUP folder in their order, and only "LastBkDate" is written.
ini "CurrentDir" "${WORK}/data/"
ini "RemStatus" "0"
ini "Drives" "A" "${WORK}"
folder "${WORK}/data"
file "${WORK}/data/NESTAB.DAT" "The Cattery"
file "${WORK}/data/NESTAB.XAT" "colour"
file "${WORK}/data/NRATES.RTS" "rates"
file "${WORK}/data/OFIDEX.CTL" ""
# Two active clients: Brown (BROWNJAN) and Smith (SMITHANN).
filehex "${WORK}/data/FIDEX.CTL" "0000 00000200 00000100 00000000 00000000 00000000 00000000 00000000 00000000 00000000 00000000 00000000 00000000 42726F77 6E000000 00000000 00000000 00000000 00000000 0042524F 574E4A41 4E00536D 69746800 00000000 00000000 00000000 00000000 00000053 4D495448 414E4E00"
file "${WORK}/data/BROWNJAN.DAT" "Brown"
file "${WORK}/data/BROWNJAN.ACR" "accounts"
file "${WORK}/data/BROWNJAN.TXI" "stay"
file "${WORK}/data/BROWNJAN.NTS" "notes"
file "${WORK}/data/BROWNJAN.ANT" "memo"
file "${WORK}/data/BROWNJAN.XC2" "departed"
file "${WORK}/data/BROWNJAN.XCT" "old notes"
file "${WORK}/data/SMITHANN.DAT" "Smith"
# What an earlier disc left on the one in the drive.
folder "${WORK}/floppy/OLD/DEEPER"
file "${WORK}/floppy/readme.txt" "old"
file "${WORK}/floppy/OLD/DEEPER/x.dat" "old"
start

command 11858
dialog 42
  # 4 common files (3 there) and 4 for each client (5 there).
  expect 102 "If you decide to backp to floppies you will need 1 discs.  The estimated backup time is about 0 mins"
  tick 103
  expect 103 hidden
  expect 104 hidden
  expect 105 hidden
  expect 107 shown
  expect 108 shown
  expect 109 shown
  expect 107 "Sit back and relax, writing to floppy-discs is a slow process!"
  expect 108 "All files on the floppy disc(s) will be deleted"

  # Drive A: set to the home folder: it is never erased.
  press 1
  message "Drive A: is the folder ${WORK}, which is not a floppy disc and must not be erased.\nAdd a line A=<folder> under [Drives] in ${WORK}/MEWSTER.INI" "Drive Error"
  ini "Drives" "A" "${WORK}/data/.."
  press 1
  message "Drive A: is the folder ${WORK}/data/.., which is not a floppy disc and must not be erased.\nAdd a line A=<folder> under [Drives] in ${WORK}/MEWSTER.INI" "Drive Error"

  # A faulty disc, and the person gives up: nothing is erased.
  ini "Drives" "A" "${WORK}/floppy"
  freespace "${WORK}/floppy" 20000
  press 1
  message "Please insert disc number-1" "Backup Disc Number"
  dialog 49
    expect 101 "Your floppy disc seems to have surface errors. It should have 1.44 MB of free space but only has 0.020 MB.  You can not use this disc so please insert a new Floppy Disc!"
    cancel
  expect 107 "Faulty Disc!  Please insert new disc"
  expect file "${WORK}/floppy/readme.txt" exists
  expect setting "LastBkDate" absent

  # The numbering goes on; one more faulty disc, then a good one.
  press 1
  message "Please insert disc number-2" "Backup Disc Number"
  dialog 49
    freespace "${WORK}/floppy" 1439999
    press 1
  dialog 49
    expect 101 "Your floppy disc seems to have surface errors. It should have 1.44 MB of free space but only has 1.440 MB.  You can not use this disc so please insert a new Floppy Disc!"
    freespace "${WORK}/floppy" 1440000
    press 1

expect setting "LastBkDate" "1772532000"
expect setting "DefBkDir" absent
expect setting "CurrentDrive" absent
expect file "${WORK}/floppy" exists
expect file "${WORK}/floppy/readme.txt" missing
expect file "${WORK}/floppy/OLD" missing
expect file "${WORK}/floppy/BACKUP/NESTAB.DAT" same "${WORK}/data/NESTAB.DAT"
expect file "${WORK}/floppy/BACKUP/FIDEX.CTL" same "${WORK}/data/FIDEX.CTL"
expect file "${WORK}/floppy/BACKUP/NRATES.RTS" same "${WORK}/data/NRATES.RTS"
expect file "${WORK}/floppy/BACKUP/BROWNJAN.DAT" same "${WORK}/data/BROWNJAN.DAT"
expect file "${WORK}/floppy/BACKUP/BROWNJAN.ACR" same "${WORK}/data/BROWNJAN.ACR"
expect file "${WORK}/floppy/BACKUP/BROWNJAN.TXI" same "${WORK}/data/BROWNJAN.TXI"
expect file "${WORK}/floppy/BACKUP/BROWNJAN.NTS" same "${WORK}/data/BROWNJAN.NTS"
expect file "${WORK}/floppy/BACKUP/SMITHANN.DAT" same "${WORK}/data/SMITHANN.DAT"
# Not part of a floppy backup.
expect file "${WORK}/floppy/BACKUP/EURORATE.XCH" missing
expect file "${WORK}/floppy/BACKUP/BROWNJAN.ANT" missing
expect file "${WORK}/floppy/BACKUP/BROWNJAN.XC2" missing
expect file "${WORK}/floppy/BACKUP/BROWNJAN.XCT" missing
expect file "${WORK}/floppy/BACKUP/NESTAB.XAT" missing
expect file "${WORK}/floppy/BACKUP/OFIDEX.CTL" missing
expect file "${WORK}/floppy/BACKUP/.pawlodge.lock" missing
