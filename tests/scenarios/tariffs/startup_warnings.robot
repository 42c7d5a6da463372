#! --now "2026-12-18 10:00:00" --seed 1
# The start-up warnings: no rates, no exchange rate for sterling, and the
# backup alert once the last backup is more than 30 days old.
folder "${WORK}/data"
ini "CurrentDir" "${WORK}/data/"
# Never backed up, reminders on (the setting is absent).
start
dialog 13
  set 102 "Purrfect Lodge"
  set 134 "2"
  press 1
message "You do not have any Boarding Charges set for this Cattery!\n\nPlease go straight to Setup|Set Rates\nbefore proceeding to use this program or\nI shall not know how much to charge your boarders\nHowever, if you have already entered details and have been using Pawlodge\nthen it would seem that some information has been lost in your computer.\nIf this is the case, just press OK on this screen\nthen when the normal Pawlodge scree comes up,\ngo to 'Setup|Change data Set' and enter the addresss of your data folder!\nEverything will then be restored to normal!" "No Rates Set"
message "You have never backedup your precious Pawlodge Data" "Backup Alert"
expect setting "LastWarn" "1797588000"
command 942
  dialog 14
  set 101 "10"
  tick 118
  press 1
close
ended
# Sterling without "EURORATE.XCH"; the last backup exactly 30 days ago
# (2026-11-18 10:00:00): no alert.
ini "LastBkDate" "1794996000"
ini "LastWarn" "0"
start
message "Please Set the Euro-Exchange Rate" "Euros not Set!"
expect setting "LastWarn" "0"
command 11846
  dialog 23
  set 101 "62.5"
  press 1
close
ended
# One second older: the alert, with the time of the last backup.
ini "LastBkDate" "1794995999"
advance 60
start
message "You have not backed up your Pawlodge Data since\n 09:59 on 18/11/26" "Backup Alert"
expect setting "LastWarn" "1797588060"
close
ended
# Reminders switched off: no alert however old the backup.
ini "RemStatus" "0"
start
close
ended
expect setting "LastWarn" "1797588060"
# Dollars and no "EURORATE.XCH": nothing is asked.
ini "RemStatus" "1"
ini "LastBkDate" "1797580000"
start
command 942
  dialog 14
  tick 117
  press 1
close
ended
remove "${WORK}/data/EURORATE.XCH"
start
close
ended
