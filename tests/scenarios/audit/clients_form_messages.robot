#! --now "2008-03-10 10:00:00" --seed 3
# The client form's stop messages with their buttons and icons: only the
# illegal surname character, the Chipped/Insurance and Sex boxes and the
# missing "/" of a Last Vac date carry the warning icon; every other box,
# the two-figure year of a Last Vac date included, is a plain OK box.
# The "#> " lines are transcript lines an in-process test looks for.
ini "CurrentDir" "${WORK}/data/"
ini "LastBkDate" "2000000000"
folder "${WORK}/data"
file "${WORK}/data/NESTAB.DAT" ""
file "${WORK}/data/NRATES.RTS" ""

start
command 11853
dialog "Full Client Information"
  press 1
  message "please enter a value for 'known' eg 1 if not known" "Missing Value"
#> message "please enter a value for 'known' eg 1 if not known" "Missing Value" buttons=ok icon=none answer=ok
  set 181 "3"
  press 1
  message "You must provide a First Name!\nIf not known insert 'unknown'" "Missing name"
#> message "You must provide a First Name!\nIf not known insert 'unknown'" "Missing name" buttons=ok icon=none answer=ok
  set 102 "Ann"
  set 103 "Lee"
  press 1
  message "Surname must be more than 3 letters!" "Name Error"
#> message "Surname must be more than 3 letters!" "Name Error" buttons=ok icon=none answer=ok
  set 103 "lees"
  press 1
  message "Surname must start with an Upper Case letter" "Name error"
#> message "Surname must start with an Upper Case letter" "Name error" buttons=ok icon=none answer=ok
  set 103 "Lee_s"
  press 1
  message "The Surname contains an illegal character viz: '_'" "Illegal Character"
#> message "The Surname contains an illegal character viz: '_'" "Illegal Character" buttons=ok icon=exclamation answer=ok
  set 103 "Lees"
  set 111 "Tom"
  set 116 "c+x"
  press 1
  message "The Chipped/Insurance contains an illegal character" "Entry Error"
#> message "The Chipped/Insurance contains an illegal character" "Entry Error" buttons=ok icon=exclamation answer=ok
  set 116 "c+"
  set 115 "Q"
  press 1
  message "Illegal character in Sex box" "Entry Error"
#> message "Illegal character in Sex box" "Entry Error" buttons=ok icon=exclamation answer=ok
  set 115 "m"
  set 153 "0704"
  press 1
  message "Last Vac-Date seems in incorrect format - should be dd/mm, '/' is missing!" "Date Error"
#> message "Last Vac-Date seems in incorrect format - should be dd/mm, '/' is missing!" "Date Error" buttons=ok icon=exclamation answer=ok
  set 153 "07/104"
  press 1
  message "Date-year should be just two figures eg:  04" "Date Error"
#> message "Date-year should be just two figures eg:  04" "Date Error" buttons=ok icon=none answer=ok
  set 153 "07/04"
  set 181 "12"
  press 1
  message "'Known' values must be between 0 and 10" "Known Value Error"
#> message "'Known' values must be between 0 and 10" "Known Value Error" buttons=ok icon=none answer=ok
  # Nothing has been written by any stopped OK.
  expect file "${WORK}/data/FIDEX.CTL" int32 4 0
  set 181 "2"
  press 1
expect file "${WORK}/data/FIDEX.CTL" int32 4 1
close
ended
