#! --now "2008-03-10 10:00:00" --seed 3
# The checks of the client form's OK, in their order: each failed check tells
# its message, writes nothing and leaves the form open with what was typed.
ini "CurrentDir" "${WORK}/data/"
ini "LastBkDate" "2000000000"
folder "${WORK}/data"
file "${WORK}/data/NESTAB.DAT" ""
file "${WORK}/data/NRATES.RTS" ""

start
command 11853
dialog "Full Client Information"
  press 9
  dialog "Help on New Client registration"
    cancel
  # A new client needs a Known value before anything else.
  set 103 "x"
  press 1
  message "please enter a value for 'known' eg 1 if not known" "Missing Value"
  set 181 "abc"
  set 102 " .-' "
  press 1
  message "You must provide a First Name!\nIf not known insert 'unknown'" "Missing name"
  set 102 "unknown"
  set 103 "Lee"
  press 1
  message "Surname must be more than 3 letters!" "Name Error"
  set 103 "van Dyke"
  press 1
  message "Surname must start with an Upper Case letter" "Name error"
  set 103 "Smith2"
  press 1
  message "The Surname contains an illegal character viz: '2'" "Illegal Character"
  set 103 "O'Neil-Smith"
  # Years of birth: 25 years either side of this year (2008) pass.
  set 111 "Tom"
  set 114 "2034"
  press 1
  message "Suspicious Date of Birth" "Date of Birth" answer cancel
  set 114 "2033"
  set 117 "Kit"
  set 120 "1982"
  set 122 "x"
  press 1
  message "Suspicious Date of Birth" "Date of Birth" answer ok
  message "The Chipped/Insurance contains an illegal character" "Entry Error"
  set 122 "C+ / i-"
  set 121 "MF"
  press 1
  message "Suspicious Date of Birth" "Date of Birth" answer ok
  message "Illegal character in Sex box" "Entry Error"
  set 120 "1983"
  set 121 "X"
  press 1
  message "Illegal character in Sex box" "Entry Error"
  set 121 ""
  set 154 "0704"
  press 1
  message "Last Vac-Date seems in incorrect format - should be dd/mm, '/' is missing!" "Date Error"
  set 154 "07/2004"
  press 1
  message "Date-year should be just two figures eg:  04" "Date Error"
  set 154 "13/04"
  press 1
  dialog "Apparent Date Error"
    expect 101 "No such month!"
    expect 102 "Last Vac"
    press 2
  set 154 "02/04"
  set 181 "11"
  press 1
  message "'Known' values must be between 0 and 10" "Known Value Error"
  set 181 "-1"
  press 1
  message "'Known' values must be between 0 and 10" "Known Value Error"
  # Nothing has been written so far.
  expect file "${WORK}/data/FIDEX.CTL" int32 4 0
  expect file "${WORK}/data/O'Neiunk.DAT" missing
  # "abc" reads as 0.
  set 181 "abc"
  expect 122 "C+ / i-"
  press 1
expect file "${WORK}/data/O'Neiunk.DAT" text 421 "O'Neil-Smith"
expect file "${WORK}/data/O'Neiunk.DAT" int32 1835 0
expect file "${WORK}/data/O'Neiunk.DAT" text 596 "Tom"
expect file "${WORK}/data/O'Neiunk.DAT" int32 1695 2033
expect file "${WORK}/data/O'Neiunk.DAT" int32 1699 1983
expect file "${WORK}/data/O'Neiunk.DAT" int32 1723 0
expect file "${WORK}/data/O'Neiunk.DAT" int32 1747 2
expect file "${WORK}/data/O'Neiunk.DAT" int32 1843 1
# Last Vac 02/04: noon of 1 February 2004.
expect file "${WORK}/data/O'Neiunk.DAT" int32 1811 1075636800
expect file "${WORK}/data/FIDEX.CTL" int32 4 1

# A cancelled registration writes nothing.
remember "${WORK}/data/FIDEX.CTL"
command 11853
dialog "Full Client Information"
  expect 103 ""
  set 181 "1"
  set 102 "Ann"
  set 103 "Brown"
  press 2
expect file "${WORK}/data/FIDEX.CTL" unchanged
expect file "${WORK}/data/BrownAnn.DAT" missing
close
ended
