#! --now "2024-05-06 10:00:00" --seed 1
# The three settings toggles: each flips at once, shows its check mark and is
# written to the settings file straight away; the next start reads them back.
ini "CurrentDir" "${WORK}/cats/"
ini "LastBkDate" "2000000000"
folder "${WORK}/cats"
file "${WORK}/cats/NESTAB.DAT" ""
file "${WORK}/cats/NRATES.RTS" ""

# Absent keys: clock face, indicator shown, reminders on.
start
unchecked 11861
checked 11875
checked 11856
command 11861
checked 11861
expect setting "ClkTyp" "D"
command 11861
unchecked 11861
expect setting "ClkTyp" "C"
command 11875
unchecked 11875
expect setting "musnotes" "N"
command 11856
unchecked 11856
expect setting "RemStatus" "0"
timer
close
ended

start
unchecked 11861
unchecked 11875
unchecked 11856
command 11875
checked 11875
expect setting "musnotes" "Y"
command 11856
checked 11856
expect setting "RemStatus" "1"
close
ended

# Values written by hand: any "D" is digital, any "N" hides the indicator,
# and only "1" keeps the reminders on.
ini "ClkTyp" "xDx"
ini "musnotes" "No"
ini "RemStatus" "yes"
start
checked 11861
unchecked 11875
unchecked 11856
close
ended
