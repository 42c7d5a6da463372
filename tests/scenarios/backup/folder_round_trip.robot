#! --now "2026-03-03 10:00:00" --seed 1
# A folder backup to another drive and the restore from it give back the
# very bytes; PAWLODGE.EXE and files whose names begin with "." stay where
# they are.
ini "CurrentDir" "${WORK}/data/"
ini "RemStatus" "0"
ini "Drives" "E" "${WORK}/usb"
folder "${WORK}/data"
file "${WORK}/data/NESTAB.DAT" "The Cattery"
file "${WORK}/data/NRATES.RTS" "rates"
filehex "${WORK}/data/BROWNJAN.DAT" "00 01 02 FF FE 0D 0A 80 A3 00"
file "${WORK}/data/BROWNJAN.NTS" "Likes fish\r\nNo milk\r\n"
file "${WORK}/data/.notes-draft" "not part of the data set"
start

command 11858
dialog 42
  expect 101 "You have 5 Data Files totalling 20463 Bytes."
  tick 104
  set 111 "e"
  set 105 "Cats"
  press 1
message "5 files backed up\nTotal 20463 Bytes" "Backup Result"

expect setting "CurrentDrive" "E"
expect setting "DefBkDir" "Cats"
expect setting "LastBkDate" "1772532000"
expect file "${WORK}/usb/Cats/FIDEX.CTL" same "${WORK}/data/FIDEX.CTL"
expect file "${WORK}/usb/Cats/NESTAB.DAT" same "${WORK}/data/NESTAB.DAT"
expect file "${WORK}/usb/Cats/NRATES.RTS" same "${WORK}/data/NRATES.RTS"
expect file "${WORK}/usb/Cats/BROWNJAN.DAT" same "${WORK}/data/BROWNJAN.DAT"
expect file "${WORK}/usb/Cats/BROWNJAN.NTS" same "${WORK}/data/BROWNJAN.NTS"
expect file "${WORK}/usb/Cats/.notes-draft" missing
expect file "${WORK}/usb/Cats/.pawlodge.lock" missing

# Work goes on after the backup; a program file lies in the backup folder.
file "${WORK}/data/BROWNJAN.NTS" "Likes fish\r\nNo milk\r\nLost a tooth\r\n"
file "${WORK}/data/GREENBOB.DAT" "registered after the backup"
remove "${WORK}/data/BROWNJAN.DAT"
file "${WORK}/usb/Cats/PAWLODGE.EXE" "MZ"
file "${WORK}/data/PAWLODGE.EXE" "MZ in the data folder"

now "2026-03-05 09:00:00"
command 11871
dialog 66
  expect 101 "Are you sure you wish to restore your backed-up data.  It will overwrite your current data so any alterations to your data since the last backup will be lost."
  expect 103 "Last Backup was to folder     'CATS'\n     at 10:00 hrs on Tuesday 3rd March 2026"
  expect 1 shown
  press 1
dialog 67
  expect 9 hidden
  press 1
message "5 files sucessfully copied from backup to you current Data Folder\nOperation Completed" "Result"

expect file "${WORK}/data/FIDEX.CTL" same "${WORK}/usb/Cats/FIDEX.CTL"
expect file "${WORK}/data/NESTAB.DAT" same "${WORK}/usb/Cats/NESTAB.DAT"
expect file "${WORK}/data/NRATES.RTS" same "${WORK}/usb/Cats/NRATES.RTS"
expect file "${WORK}/data/BROWNJAN.DAT" hex 0 "00 01 02 FF FE 0D 0A 80 A3 00"
expect file "${WORK}/data/BROWNJAN.DAT" size 10
expect file "${WORK}/data/BROWNJAN.NTS" content "Likes fish\r\nNo milk\r\n"
expect file "${WORK}/data/GREENBOB.DAT" missing
expect file "${WORK}/data/PAWLODGE.EXE" missing
expect file "${WORK}/data/.notes-draft" content "not part of the data set"
expect file "${WORK}/data/.pawlodge.lock" exists
expect file "${WORK}/usb/Cats/PAWLODGE.EXE" content "MZ"

command 11860
dialog 44
  expect 101 "Your last backed-up your Pawlodge Data at:"
  expect 102 "10:00 hrs  on Tuesday 3rd March 2026"
  expect 103 "Backed up to folder:"
  expect 104 "${WORK}/usb/Cats"
  press 2

command 11872
dialog 68
  expect 101 "Your active data is currently in folder:\n   ${WORK}/data/"
  expect 102 "Your Backup data is currently in folder:\n    ${WORK}/usb/Cats"
  expect 103 "Your active PawLodge program is in folder:\n    ${WORK}"
  press 2

# A second backup to the same folder replaces the first without asking.
now "2026-03-11 14:05:00"
file "${WORK}/usb/Cats/OLD.TXT" "left from the first backup"
command 11858
dialog 42
  tick 104
  expect 111 "E"
  expect 105 "Cats"
  press 1
message "5 files backed up\nTotal 20463 Bytes" "Backup Result"
expect file "${WORK}/usb/Cats/OLD.TXT" missing
expect file "${WORK}/usb/Cats/PAWLODGE.EXE" missing
expect file "${WORK}/usb/Cats/BROWNJAN.DAT" same "${WORK}/data/BROWNJAN.DAT"
expect setting "LastBkDate" "1773237900"
