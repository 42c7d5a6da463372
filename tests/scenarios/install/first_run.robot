#! --now "2026-12-18 10:00:00" --seed 3
# A new user's first day, as the installed program leads it. The first start
# asks where the data shall live and offers a folder in the home folder, ready
# to accept; accepting registers it and asks for a restart. The next start
# asks for the cattery's details (with help at hand), then says that no rates
# are set and that nothing was ever backed up. Once the rates are set in
# sterling the start asks for the exchange rate; once that is set only the
# backup alert remains.

# First start: the offered folder is accepted as it stands.
start
dialog "Directory Setup"
  expect 101 "As this is the first time you have used this program, I need to know the name of the Directory (folder) in which you wish to keep all your data."
  expect 103 "~/PawLodge/CatData"
  expect 104 "Before pressing the OK button, think carefully about your choice of directory.  Once set up, all your data will be in this directory and if you should later change your mind, you will have to copy, manually, all the existing data to the new location!"
  press 1
  message "OK, '${WORK}/PawLodge/CatData/' is now your active directory. Please restart the program" "Set Default Directory"
ended
expect setting "CurrentDir" "${WORK}/PawLodge/CatData/"
expect file "${WORK}/PawLodge/CatData" exists

# Second start: the cattery's details first.
start
dialog "Establishment Details"
  expect 101 "You are setting up the Data Set in Directory (folder) viz:"
  expect 122 "${WORK}/PawLodge/CatData/"
  expect 123 "Please fill in the details below for this Data Set.\n* = needed"
  expect 120 "1"
  expect 140 ticked
  press 9
  dialog "Establishment Help"
    cancel
  set 102 "Whiskers Retreat"
  set 103 "Mary Tabb"
  set 104 "Hollow Lane"
  set 105 "Little Purring"
  set 114 "01632 960 111"
  # The type size is one of the needed fields: without it OK is refused and
  # the dialog stays open with everything typed.
  press 1
  message "Manager's name Text Size must be between 1 and 5 (incl)" "Text Size Error"
  expect 102 "Whiskers Retreat"
  set 134 "2"
  tick 130
  tick 131
  press 1
message "You do not have any Boarding Charges set for this Cattery!\n\nPlease go straight to Setup|Set Rates\nbefore proceeding to use this program or\nI shall not know how much to charge your boarders\nHowever, if you have already entered details and have been using Pawlodge\nthen it would seem that some information has been lost in your computer.\nIf this is the case, just press OK on this screen\nthen when the normal Pawlodge scree comes up,\ngo to 'Setup|Change data Set' and enter the addresss of your data folder!\nEverything will then be restored to normal!" "No Rates Set"
message "You have never backedup your precious Pawlodge Data" "Backup Alert"
expect title "PawLodge.exe - (Using Data in: ${WORK}/PawLodge/CatData/)"
expect file "${WORK}/PawLodge/CatData/NESTAB.DAT" text 0 "Whiskers Retreat"
expect file "${WORK}/PawLodge/CatData/NESTAB.DAT" text 1539 "CA2"
expect file "${WORK}/PawLodge/CatData/FIDEX.CTL" size 20416
expect file "${WORK}/PawLodge/CatData/NRATES.RTS" missing
# As the message says: Setup, Set Rates.
disabled 11846
command 942
  dialog "Setup Daily Board Rates"
  set 101 "12.50"
  set 103 "22.00"
  set 105 "30.00"
  tick 118
  press 1
expect file "${WORK}/PawLodge/CatData/NRATES.RTS" size 473
expect file "${WORK}/PawLodge/CatData/NRATES.RTS" int32 60 2
enabled 11846
close
ended

# Third start: the details are known and the rates set; sterling asks for the
# euro's value, which the Setup menu now offers.
start
message "Please Set the Euro-Exchange Rate" "Euros not Set!"
message "You have never backedup your precious Pawlodge Data" "Backup Alert"
command 11846
  dialog "Pound/Euro Exchange Rate"
  set 101 "85"
  tick 104
  press 1
expect file "${WORK}/PawLodge/CatData/EURORATE.XCH" size 8
close
ended

# Fourth start: nothing is missing any more; only the backup reminder stays
# until the first backup.
start
message "You have never backedup your precious Pawlodge Data" "Backup Alert"
expect title "PawLodge.exe - (Using Data in: ${WORK}/PawLodge/CatData/)"
close
ended
