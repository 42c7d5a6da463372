#! --now "2008-03-10 10:00:00" --seed 11
# Editing a client: a change of surname is asked first; YES writes the record
# at once (kept even when the form is then cancelled), No keeps the old name.
# In edit mode an empty Known box stores 0 and a bad Last Vac is not refused.
ini "CurrentDir" "${WORK}/data/"
ini "LastBkDate" "2000000000"
folder "${WORK}/data"
file "${WORK}/data/NESTAB.DAT" ""
file "${WORK}/data/NRATES.RTS" ""

start
command 11853
dialog "Full Client Information"
  set 102 "Alan"
  set 103 "Brown"
  set 181 "5"
  set 111 "Sooty"
  press 1
expect file "${WORK}/data/BrownAla.DAT" text 421 "Brown"

# No: the surname stays, the rest is saved.
command 11854
dialog "Client Index"
  set 102 "Brown"
  press 1
dialog "Matching Clients"
  press 1
dialog "Full Client Information"
  set 103 "Browne"
  set 108 "555 1234"
  press 1
  dialog "Surname Alert!"
    expect 101 "You have entered a change of Surname. "
    expect 102 "Do you really want to change the Surname?"
    press 7
expect file "${WORK}/data/BrownAla.DAT" text 421 "Brown"
expect file "${WORK}/data/BrownAla.DAT" text 371 "555 1234"

# YES, then a check fails and the form is cancelled: the record already has
# the new surname; the stem stays as it was.
command 11854
dialog "Client Index"
  set 102 "Brown"
  press 1
dialog "Matching Clients"
  expect 101 "Brown (Sooty)"
  press 1
dialog "Full Client Information"
  set 103 "Browning"
  set 115 "Q"
  press 1
  dialog "Surname Alert!"
    press 6
  expect file "${WORK}/data/BrownAla.DAT" text 421 "Browning"
  message "Illegal character in Sex box" "Entry Error"
  press 2
expect file "${WORK}/data/BrownAla.DAT" text 421 "Browning"
expect file "${WORK}/data/BrownAla.DAT" int32 1719 0

# The index takes the new surname when a form is next saved.
command 11854
dialog "Client Index"
  set 102 "Browning"
  press 1
dialog "Matching Clients"
  expect 101 "Browning (Sooty)"
  press 1
dialog "Full Client Information"
  expect 103 "Browning"
  set 181 ""
  set 153 "13/04"
  press 1
expect file "${WORK}/data/FIDEX.CTL" text 50 "Browning"
expect file "${WORK}/data/FIDEX.CTL" text 75 "BrownAla"
expect file "${WORK}/data/BrownAla.DAT" int32 1835 0
# "01/13/04" is kept as typed: a thirteenth month counts as a whole year,
# which gives noon of 1 January 2005.
expect file "${WORK}/data/BrownAla.DAT" int32 1807 1104580800
close
ended
