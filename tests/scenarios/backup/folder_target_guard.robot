#! --now "2026-03-03 10:00:00" --seed 1
# A backup empties its folder only when the folder is new, empty or an
# earlier backup, or when the person agrees; a copy that fails writes no
# setting, so Restore still knows the last complete backup.
ini "CurrentDir" "${WORK}/data/"
ini "RemStatus" "0"
ini "Drives" "E" "${WORK}/usb"
folder "${WORK}/data"
file "${WORK}/data/NESTAB.DAT" "The Cattery"
file "${WORK}/data/NRATES.RTS" "rates"
folder "${WORK}/usb/Photos/2025"
file "${WORK}/usb/Photos/holiday.jpg" "JPEG"
file "${WORK}/usb/Photos/2025/cat.jpg" "JPEG 2"
# A folder where NESTAB.DAT would go makes its copy fail.
folder "${WORK}/usb/Broken/NESTAB.DAT"
file "${WORK}/usb/Broken/FIDEX.CTL" "an older backup"
start

command 11858
dialog 42
  tick 104
  set 111 "E"
  set 105 "Photos"
  press 1
  message "The folder ${WORK}/usb/Photos/ already holds files that are not a PawLodge backup. Delete them and back up there?" "Backup Folder" answer no
  expect 105 "Photos"
  expect file "${WORK}/usb/Photos/holiday.jpg" content "JPEG"

  set 105 "Broken"
  press 1
  message "Unable to copy \n\nFile ${WORK}/data/NESTAB.DAT in Directory ${WORK}/data/\nto\nFile ${WORK}/usb/Broken/NESTAB.DAT in Directory ${WORK}/usb/Broken/" "Copy Error"
expect setting "CurrentDrive" absent
expect setting "DefBkDir" absent
expect setting "LastBkDate" absent
expect file "${WORK}/usb/Broken/FIDEX.CTL" same "${WORK}/data/FIDEX.CTL"
expect file "${WORK}/usb/Photos/holiday.jpg" content "JPEG"

# Asked again, the person agrees: the files go, the subfolder stays.
command 11858
dialog 42
  tick 104
  set 111 "E"
  set 105 "Photos"
  press 1
  message "The folder ${WORK}/usb/Photos/ already holds files that are not a PawLodge backup. Delete them and back up there?" "Backup Folder" answer yes
message "3 files backed up\nTotal 20432 Bytes" "Backup Result"
expect file "${WORK}/usb/Photos/holiday.jpg" missing
expect file "${WORK}/usb/Photos/2025/cat.jpg" content "JPEG 2"
expect file "${WORK}/usb/Photos/NESTAB.DAT" same "${WORK}/data/NESTAB.DAT"
expect setting "CurrentDrive" "E"
expect setting "DefBkDir" "Photos"
expect setting "LastBkDate" "1772532000"

# A new folder is made and asks nothing.
command 11858
dialog 42
  tick 104
  set 111 "e"
  set 105 "PawLodge"
  press 1
message "3 files backed up\nTotal 20432 Bytes" "Backup Result"
expect file "${WORK}/usb/PawLodge/FIDEX.CTL" same "${WORK}/data/FIDEX.CTL"
expect setting "DefBkDir" "PawLodge"
