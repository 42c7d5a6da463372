#! --now "2026-03-03 10:00:00" --seed 1
# The backup folder's name is one folder name inside the drive's folder: a
# name that climbs out of it or names folders below others is refused with
# the dialog left open, before anything is cleared or copied. The name kept
# in the settings is checked the same way by Restore, Show Last Backup and
# Where's My Stuff: the settings file can be edited by hand.
ini "CurrentDir" "${WORK}/data/"
ini "RemStatus" "0"
ini "Drives" "E" "${WORK}/drives/E"
folder "${WORK}/data"
file "${WORK}/data/NESTAB.DAT" "The Cattery"
file "${WORK}/data/NRATES.RTS" "rates"
folder "${WORK}/drives/E"
# The person's own files, two folders above the drive's folder.
file "${WORK}/letter.txt" "not the program's"
file "${WORK}/drives/notes.txt" "not the program's either"
start
remember "${WORK}/data/FIDEX.CTL"

command 11858
dialog 42
  tick 104
  set 111 "E"
  set 105 "../.."
  press 1
  message "The folder name '../..' can not be used.\nPlease enter a single name (one word) for the backup folder, without / or \\ and not . or .." "Folder Name Error"
  expect 105 "../.."
  set 105 ".."
  press 1
  message "The folder name '..' can not be used.\nPlease enter a single name (one word) for the backup folder, without / or \\ and not . or .." "Folder Name Error"
  set 105 "."
  press 1
  message "The folder name '.' can not be used.\nPlease enter a single name (one word) for the backup folder, without / or \\ and not . or .." "Folder Name Error"
  set 105 "Backups/PawLodge"
  press 1
  message "The folder name 'Backups/PawLodge' can not be used.\nPlease enter a single name (one word) for the backup folder, without / or \\ and not . or .." "Folder Name Error"
  set 105 "Cats\\..\\.."
  press 1
  message "The folder name 'Cats\\..\\..' can not be used.\nPlease enter a single name (one word) for the backup folder, without / or \\ and not . or .." "Folder Name Error"
  # Dots inside a name are part of the name.
  set 105 "Cats..2026"
  press 1
message "3 files backed up\nTotal 20432 Bytes" "Backup Result"
expect file "${WORK}/letter.txt" content "not the program's"
expect file "${WORK}/drives/notes.txt" content "not the program's either"
expect file "${WORK}/drives/E/Cats..2026/FIDEX.CTL" same "${WORK}/data/FIDEX.CTL"
expect file "${WORK}/drives/E/Backups" missing
expect setting "DefBkDir" "Cats..2026"

# A stored name that climbs out: shown as no folder, and nothing is restored.
folder "${WORK}/drives/elsewhere"
file "${WORK}/drives/elsewhere/FIDEX.CTL" "an index from elsewhere"
ini "DefBkDir" "../elsewhere"
command 11860
dialog 44
  expect 104 "No folder: the backup folder name '../elsewhere' in the settings is not a single folder name"
  press 2
command 11872
dialog 68
  expect 102 "Your Backup data is currently in folder:\n    No folder: the backup folder name '../elsewhere' in the settings is not a single folder name"
  press 2
command 11871
dialog 66
  press 1
dialog 67
  press 1
message "The backup folder name '../elsewhere' in the settings is not a single folder name. Nothing was restored." "Restore Error"
ini "DefBkDir" ".."
command 11871
dialog 66
  press 1
dialog 67
  press 1
message "The backup folder name '..' in the settings is not a single folder name. Nothing was restored." "Restore Error"
expect file "${WORK}/data/FIDEX.CTL" unchanged
expect file "${WORK}/data/NESTAB.DAT" content "The Cattery"
