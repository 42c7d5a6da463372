#! --now "2026-12-18 10:00:00" --seed 3
# Make Arrival Sheet from a fresh data set: the cattery set up with its name
# on the sheets, colour for the three arrival sheets and a red name, a client
# registered with three cats, then checked in with one cat left at home. The
# three jobs, the cats' colours by sex, the stay's file and the client made
# active again.
folder "${WORK}/data"
ini "CurrentDir" "${WORK}/data/"
ini "RemStatus" "0"
start
dialog 13
  set 102 "Purrfect Lodge"
  set 103 "Ann Smith"
  set 120 "1"
  tick 130
  set 134 "2"
  press 1
message * "No Rates Set"
command 11869
dialog "Colour Printing Options"
  tick 101
  tick 102
  tick 103
  tick 104
  tick 123
  press 1

command 11853
dialog "Full Client Information"
  set 101 "Mrs"
  set 102 "Ann"
  set 103 "Archer"
  set 104 "1 Mill Lane"
  set 105 "Oakley"
  set 108 "01234 567890"
  set 191 "07700 900123"
  set 109 "Oakley Vets"
  set 181 "1"
  set 111 "Tom"
  set 112 "Siamese"
  set 113 "Seal"
  set 114 "2019"
  set 115 "m"
  set 116 "c+ i-"
  set 153 "01/26"
  set 117 "Sooty"
  set 120 "2024"
  set 121 "F"
  set 154 "06/25"
  set 123 "Bella"
  set 126 "2021"
  set 127 "f"
  set 176 "Nervous of dogs"
  set 177 "Diabetic"
  tick 188
  set 160 "Chicken"
  press 1

command 11857
dialog "Client Index"
  set 102 "Archer"
  press 1
dialog "Matching Clients"
  expect 101 "Archer (Tom, Sooty, Bella)"
  press 1
dialog 6
  expect 101 "Mrs Ann Archer"
  expect 116 "At least one Vac Cert is more than 1 years old!"
  expect 113 "Diabetic"
  expect 147 ticked
  expect 151 hidden
  expect 168 hidden
  set 108 "21/12/26"
  set 109 "10am"
  set 110 "27/12/26"
  set 111 "4pm"
  untick 118
  set 170 "ARCHER"
  tick 169
  press 1
expect file "${WORK}/data/ArcheAnn.TXI" size 1049
print "Arrival Sheet-1" dialog
line 0 "0b,  8,  50,  2,  u, 900,  C" "Purrfect Lodge"
line 1 "5, 0, 0, 3, n, 000, C" "A d m i s s i o n   R e g i s t e r"
line 2 "2, 14, 100, 5, n, 310, A" "Arrive: Monday 21/12/26 (10am)"
line 4 "2, 20, 0, 4, n, 310, A" "(6 nights)"
line 26 "2b, 3, 0, 1, n, 009, A" "Tom"
line 27 "4, 9, -1, 1, n, 000, A" "m/7"
line 30 "4, 23, -1, 1, n, 000, A" "1/26 "
line 31 "4, 26, -1, 1, n, 000, A" "C+/I-"
line 34 "2b, 3, 0, 1, n, 900, A" "Bella"
line 38 "4, 23, -1, 1, n, 000, A" "???"
line 53 "4, 4, 0, 1, n, 900, A" "Diabetic"
print "Arrival Sheet-2" nodialog
line 5 "3b, 18, -1, 3, n, 300, A" "-> NEED CERT <-"
line 7 "2b, 5, 0, 1, n, 009, A" "Tom"
line 9 "2b, 5, 0, 1, n, 900, A" "Bella"
line 13 "2b, 7, 0, 5, n, 099, A" "Leaves: Sun 27/12/26   (Stays 6 nights)"
line 33 "2, 7, 0, 5, n, 099, A" "Arrived: Mon 21/12/26"
print "Return Shee (3)" nodialog
lines 17
line 4 "1, 3, 0, 5, n, 000, A" "ARCHER"
line 7 "1b, 6, 0, 1, n, 009, A" "Tom"
line 8 "1b, 6, 0, 1, n, 900, A" "Bella"
line 9 "3, 7, 0, 1, n, 000, A" "mf"
line 12 "2, 5, 0, 1, n, 909, A" "First Visit"
line 13 "2, 5, 0, 1, n, 000, A" "Chicken"
expect file "${WORK}/data/ArcheAnn.TXI" text 0 "21/12/26"
expect file "${WORK}/data/ArcheAnn.TXI" text 586 "ARCHER"
expect file "${WORK}/data/ArcheAnn.TXI" int32 953 1
expect file "${WORK}/data/ArcheAnn.TXI" int32 957 0
expect file "${WORK}/data/ArcheAnn.TXI" int32 961 1
expect file "${WORK}/data/ArcheAnn.TXI" int32 1021 0
close
