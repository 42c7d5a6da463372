#! --now "2026-03-03 10:00:00" --seed 1
# Restore changes nothing unless a backup data set is there to restore.
ini "CurrentDir" "${WORK}/data/"
ini "RemStatus" "0"
ini "Drives" "E" "${WORK}/usb"
folder "${WORK}/data"
file "${WORK}/data/NESTAB.DAT" "The Cattery"
file "${WORK}/data/NRATES.RTS" "rates"
file "${WORK}/data/BROWNJAN.DAT" "client"
folder "${WORK}/usb/Empty"
file "${WORK}/usb/Empty/NOTES.TXT" "no index here"
start
remember "${WORK}/data/FIDEX.CTL"
remember "${WORK}/data/NESTAB.DAT"
remember "${WORK}/data/BROWNJAN.DAT"

# Nothing backed up yet: the restore cannot be confirmed.
command 11871
dialog 66
  expect 103 "    You Have No Data Backed Up!"
  expect 1 hidden
  press 9
  dialog "What to do in an Emergency"
    press 2
  press 2

# The recorded backup folder is missing.
ini "CurrentDrive" "E"
ini "DefBkDir" "Gone"
ini "LastBkDate" "1772532000"
command 11871
dialog 66
  press 1
dialog 67
  press 1
message "No backup data set was found in ${WORK}/usb/Gone. Nothing was restored." "Restore Error"

# The folder is there but holds no data set.
ini "DefBkDir" "Empty"
command 11871
dialog 66
  press 1
dialog 67
  press 1
message "No backup data set was found in ${WORK}/usb/Empty. Nothing was restored." "Restore Error"

# The drive has no folder.
ini "CurrentDrive" "Q"
command 11871
dialog 66
  press 1
dialog 67
  press 1
message "Drive Q: is not set up. Add a line Q=<folder> under [Drives] in ${WORK}/MEWSTER.INI" "Restore Error"

# The recorded backup folder is the data folder itself.
ini "CurrentDrive" "C"
ini "DefBkDir" "data"
command 11871
dialog 66
  press 1
dialog 67
  press 1
message "The backup folder ${WORK}/data is your data folder. Nothing was restored." "Restore Error"

# Either "No" ends it at once.
folder "${WORK}/usb/Real"
file "${WORK}/usb/Real/FIDEX.CTL" "x"
ini "CurrentDrive" "E"
ini "DefBkDir" "Real"
command 11871
dialog 66
  press 2
command 11871
dialog 66
  press 1
dialog 67
  press 2

expect file "${WORK}/data/FIDEX.CTL" unchanged
expect file "${WORK}/data/NESTAB.DAT" unchanged
expect file "${WORK}/data/BROWNJAN.DAT" unchanged
expect file "${WORK}/data/NOTES.TXT" missing
