#! --now "2026-12-18 10:00:00" --seed 3
# The admission register, the arrival and return sheet and the pen label of
# a check-in by the day, with the name off the sheets, colour for Sheet 1,
# the arrival half and the pen label, a standard extra and arrival foot
# lines: the blank line under the column heads stands on a line of its own,
# and a cat whose year of birth was never given prints "?" for its age on
# both sheets and on its details page. A second check-in leaves Sheet 1 out,
# and Sheet 2 offers the print dialog.
folder "${WORK}/data"
ini "CurrentDir" "${WORK}/data/"
ini "RemStatus" "0"
start
dialog 13
  set 102 "Purrfect Lodge"
  set 103 "Ann Smith"
  set 120 "1"
  set 124 "Bring the card"
  set 126 "Thank you"
  set 134 "2"
  press 1
message * "No Rates Set"
command 942
dialog "Setup Daily Board Rates"
  set 101 "10.00"
  tick 133
  press 1
command 11880
dialog 77
  set 101 "Flea treatment"
  set 102 "5"
  press 1
command 11869
dialog "Colour Printing Options"
  tick 101
  tick 102
  tick 104
  tick 123
  press 1
command 11853
dialog "Full Client Information"
  set 101 "Mr"
  set 102 "Bob"
  set 103 "Baker"
  set 104 "2 High St"
  set 105 "Upton"
  set 106 "Wessex"
  set 107 "UP1 2AB"
  set 108 "01234 000111"
  set 191 "07700"
  set 109 "Upton Vets"
  set 181 "1"
  set 172 "01/11/26"
  set 173 "05/11/26"
  set 111 "Zed"
  set 112 "Moggy"
  set 113 "Black"
  set 117 "Amy"
  set 120 "2020"
  set 121 "F"
  set 154 "11/26"
  set 176 "Bites"
  tick 187
  set 160 "Fish"
  set 162 "Milk"
  set 165 "Pork"
  press 1
file "${WORK}/data/BakerBob.NTS" "Line one\r\nLine two\r\n"

command 11857
dialog "Client Index"
  set 102 "Baker"
  press 1
dialog "Matching Clients"
  press 1
dialog 6
  expect title ""
  expect 101 "Mr Bob Baker"
  expect 102 "Zed"
  expect 117 ticked
  expect 119 hidden
  expect 104 hidden
  expect 112 "Bites"
  expect 146 ticked
  expect 146 disabled
  expect 127 "Fish"
  expect 129 "Milk"
  expect 130 "Pork"
  expect 116 "At least one Vac Cert is more than 1 years old!"
  expect 151 shown
  expect 168 ticked
  expect 152 ""
  expect 154 ""
  set 108 "21/12/26"
  set 110 "24/12/26"
  set 111 "5pm"
  set 144 "Shy"
  set 170 "BAKER"
  set 152 "Check note"
  set 154 "Main one\r\nMain two"
  tick 155
  set 156 "Arr one"
  set 157 "Dep one"
  tick 159
  press 1
print "Arrival Sheet-1" dialog
lines 62
line 0 "0b, 8, 50, 2, u, 009, C" "A d m i s s i o n   R e g i s t e r"
line 1 "2, 14, 100, 5, n, 310, A" "Arrive: Monday 21/12/26"
line 2 "2, 14, 0, 5, n, 310, A" "Leave: Thursday 24/12/26 (5pm)"
line 3 "2, 20, 0, 4, n, 310, A" "(4 days)"
line 9 "4, 4, 0, 1, n, 000, A" "UP1 2AB                  Telephone: 01234 000111"
line 10 "4, 4, 0, 1, n, 000, A" "                                 Mobile: 07700"
line 23 "2b, 26, -1, 1, u, 000, A" "Chip/Ins"
line 24 "2b, 7, 1, 1, n, 000, A" " "
line 25 "2b, 3, 0, 1, n, 000, A" "Zed"
line 26 "4, 9, -1, 1, n, 000, A" "?/?"
line 29 "4, 23, -1, 1, n, 000, A" "???"
line 30 "4, 26, -1, 1, n, 000, A" "C?/I?"
line 32 "2b, 7, -1, 1, n, 000, A" " "
line 33 "2b, 3, 0, 1, n, 000, A" "Amy"
line 34 "4, 9, -1, 1, n, 000, A" "F/6"
line 37 "4, 23, -1, 1, n, 000, A" "11/26 "
line 41 "2b, 7, -1, 1, n, 000, A" " "
line 42 "2, 1, 0, 4, n, 000, A" " "
line 45 "2, 1, 0, 4, n, 000, A" " "
line 46 "3, 0, 0, 1, n, 000, A" " "
line 47 "4, 4, 0, 1, n, 000, A" "Favs: Fish, , Milk"
line 48 "4, 4, 0, 1, n, 000, A" "Hates: Pork, , "
line 51 "4, 4, 0, 1, n, 000, A" "Last-visit  01/11/26 -> 05/11/26"
line 52 "4, 4, 0, 1, n, 000, A" "Special Note:  Check note"
line 53 "4, 4, 0, 1, n, 900, A" "Bites"
line 56 "4, 4, 0, 1, n, 000, A" ""
line 57 "4, 2, 0, 1, n, 000, A" " "
line 58 "4, 4, 0, 1, n, 000, A" "At least one Vac Cert is more than 1 years old!"
line 59 "4, 4, 0, 1, n, 000, A" " "
line 60 "4, 4, 0, 1, u, 900, A" "Main one"
line 61 "4, 4, 0, 1, u, 900, A" "Main two"
print "Arrival Sheet-2" nodialog
lines 51
line 4 "3b, 4, 0, 3, n, 000, A" "Mr Bob Baker  with:"
line 7 "2b, 5, 0, 1, n, 000, A" "Zed"
line 8 "3, 12, -1, 1, n, 000, A" "(Black ? ?)"
line 10 "3, 12, -1, 1, n, 000, A" "( F 6)"
line 12 "2, 7, 0, 5, n, 000, A" "Arrives: Mon 21/12/26 (?)"
line 13 "2b, 7, 0, 5, n, 000, A" "Leaves: Thur 24/12/26   (Stays 4 days)"
line 16 "5, 7, 0, 5, n, 000, A" " "
line 17 "4, 4, 0, 1, n, 000, A" "Arr one"
line 18 "4, 4, 0, 1, n, 000, A" " "
line 20 "4, 8, 0, 1, n, 000, A" "2 High St, Upton, Wessex, UP1 2AB"
line 27 "3b, 4, 0, 3, n, 000, A" "Mr Bob Baker                     {Vet: Upton Vets}"
line 30 "3, 12, -1, 1, n, 000, A" "(Black ? ?)"
line 34 "2, 7, 0, 5, n, 000, A" "Leaving: Thur 24/12/26   (Staying: 4 days)"
line 35 "2, 7, 0, 5, n, 000, A" "Arrived: Mon 21/12/26"
line 36 "2, 18, -180, 4, n, 010, A" ""
line 37 "2, 6, -10, 5, n, 010, A" "Pick-up Time:    5pm"
line 39 "2, 6, -10, 5, n, 010, A" "Contact:"
line 40 "4, 4, 0, 1, u, 900, A" "Dep one"
line 41 "4, 4, 0, 1, n, 000, A" " "
line 42 "5, 12, 0, 3, n, 000, A" " "
line 43 "4, 4, 0, 1, n, 000, A" "2 High St, Upton, Wessex, UP1 2AB (Telephone: 01234 000111"
line 47 "4, 2, 0, 1, n, 000, A" "Bring the card"
line 48 "4, 2, 0, 1, n, 000, A" ""
line 49 "4, 2, 0, 1, n, 000, A" "Thank you"
line 50 "4, 0, 0, 3, n, 800, A" "Flea treatment   YES    NO"
print "Return Shee (3)" nodialog
lines 30
line 9 "3, 7, 0, 1, n, 000, A" "?F"
line 12 "2, 5, 0, 1, n, 210, A" "Shy"
line 16 "3, 4, 0, 1, n, 000, A" "Mon 21/12/26 -> Thur 24/12/26"
line 25 "4, 4, 0, 1, n, 000, A" " "
line 26 "4b, 1, 0, 1, n, 900, A" "Notes about:  Bob Baker    Zed Amy "
line 27 "5, 4, 0, 1, n, 000, A" " "
line 28 "4, 1, 0, 1, n, 000, A" "Line one"
line 29 "4, 1, 0, 1, n, 000, A" "Line two"
expect file "${WORK}/data/BakerBob.DAT" int32 1771 0
expect file "${WORK}/data/BakerBob.DAT" text 752 "21/12/26"
expect file "${WORK}/data/BakerBob.DAT" text 765 "24/12/26"

# The same stay again without Sheet 1: the print dialog comes with Sheet 2.
command 11857
dialog "Client Index"
  set 102 "Baker"
  press 1
dialog "Matching Clients"
  press 1
dialog 6
  expect 108 "21/12/26"
  expect 123 "21/12/26"
  expect 124 "24/12/26"
  expect 170 "BAKER"
  expect 152 ""
  expect 156 ""
  tick 141
  untick 168
  press 1
print "Arrival Sheet-2" dialog
lines 47
line 8 "3, 12, -1, 1, n, 000, A" "(Black ? ?)"
print "Return Shee (3)" nodialog
lines 18

# The details page prints the unknown age the same way.
command 11859
dialog "Client Index"
  set 102 "Baker"
  press 1
dialog "Matching Clients"
  press 1
dialog "Client's Full Details"
  press 101
print "Cat Details" dialog
line 19 "3, 8, -1, 1, n, 000, A" "?/?"
line 26 "3, 8, -1, 1, n, 000, A" "F/6"
close
