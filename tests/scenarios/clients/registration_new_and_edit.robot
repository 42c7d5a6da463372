#! --now "2008-03-10 10:00:00" --seed 7
# A new client with two cats, a red note and an empty e-mail box: the record
# file and the index entry it writes, byte by byte; then the same client
# edited, the form filled back from the record.
ini "CurrentDir" "${WORK}/data/"
ini "LastBkDate" "2000000000"
folder "${WORK}/data"
file "${WORK}/data/NESTAB.DAT" ""
file "${WORK}/data/NRATES.RTS" ""

start
command 11853
dialog "Full Client Information"
  set 101 "Mrs"
  set 102 "Jo"
  set 103 "Smith"
  set 104 "1 High Street"
  set 105 "Lowtown"
  set 108 "01234 567890"
  set 191 "07700 900123"
  set 109 "Dr Vet"
  set 181 "3"
  set 172 "01/02/08"
  set 173 "05/02/08"
  set 111 "Tiddles"
  set 112 "Moggy"
  set 113 "Ginger"
  set 114 "2003"
  set 115 "m"
  set 116 "C+I-"
  set 153 "07/04"
  set 117 "Bob"
  set 118 "Siamese"
  set 119 "Cream"
  set 121 "F"
  set 122 "c+/i+"
  set 176 "bites"
  tick 187
  set 177 "likes the sun"
  set 160 "Fish"
  set 161 "Chicken"
  set 165 "Pork"
  press 1

# The stem: "Smith" + "Jo" and one random digit.
expect file "${WORK}/data/SmithJo4.DAT" size 2763
expect file "${WORK}/data/SmithJo4.DAT" text 30 "SmithJo4"
expect file "${WORK}/data/SmithJo4.DAT" text 39 "Mrs"
expect file "${WORK}/data/SmithJo4.DAT" text 48 "Jo"
expect file "${WORK}/data/SmithJo4.DAT" text 73 "1 High Street"
expect file "${WORK}/data/SmithJo4.DAT" text 110 "Lowtown"
expect file "${WORK}/data/SmithJo4.DAT" text 147 ""
expect file "${WORK}/data/SmithJo4.DAT" text 221 "Ginger"
expect file "${WORK}/data/SmithJo4.DAT" text 246 "Cream"
expect file "${WORK}/data/SmithJo4.DAT" text 371 "01234 567890"
expect file "${WORK}/data/SmithJo4.DAT" text 396 "Dr Vet"
expect file "${WORK}/data/SmithJo4.DAT" text 421 "Smith"
expect file "${WORK}/data/SmithJo4.DAT" text 596 "Tiddles"
expect file "${WORK}/data/SmithJo4.DAT" text 609 "Bob"
expect file "${WORK}/data/SmithJo4.DAT" text 622 ""
expect file "${WORK}/data/SmithJo4.DAT" text 674 "Moggy"
expect file "${WORK}/data/SmithJo4.DAT" text 687 "Siamese"
expect file "${WORK}/data/SmithJo4.DAT" text 778 "01/02/08"
expect file "${WORK}/data/SmithJo4.DAT" text 791 "05/02/08"
expect file "${WORK}/data/SmithJo4.DAT" text 804 "#R# bites"
expect file "${WORK}/data/SmithJo4.DAT" text 885 "likes the sun"
expect file "${WORK}/data/SmithJo4.DAT" text 1128 ""
expect file "${WORK}/data/SmithJo4.DAT" text 1209 "07700 900123::"
expect file "${WORK}/data/SmithJo4.DAT" int32 1695 2003
expect file "${WORK}/data/SmithJo4.DAT" int32 1699 0
expect file "${WORK}/data/SmithJo4.DAT" int32 1719 3
expect file "${WORK}/data/SmithJo4.DAT" int32 1723 2
expect file "${WORK}/data/SmithJo4.DAT" int32 1743 2
expect file "${WORK}/data/SmithJo4.DAT" int32 1747 2
expect file "${WORK}/data/SmithJo4.DAT" int32 1771 0
# Last Vac 07/04: noon of 1 July 2004; none for Bob.
expect file "${WORK}/data/SmithJo4.DAT" int32 1807 1088683200
expect file "${WORK}/data/SmithJo4.DAT" int32 1811 0
# Registered today, 10 March 2008.
expect file "${WORK}/data/SmithJo4.DAT" int32 1831 1205150400
expect file "${WORK}/data/SmithJo4.DAT" int32 1835 3
expect file "${WORK}/data/SmithJo4.DAT" int32 1839 1
expect file "${WORK}/data/SmithJo4.DAT" int32 1843 2
expect file "${WORK}/data/SmithJo4.DAT" text 1863 "Fish"
expect file "${WORK}/data/SmithJo4.DAT" text 1888 "Chicken"
expect file "${WORK}/data/SmithJo4.DAT" text 2313 "Pork"
# The index: one client, its surname and stem in slot 1.
expect file "${WORK}/data/FIDEX.CTL" size 20416
expect file "${WORK}/data/FIDEX.CTL" int32 0 0
expect file "${WORK}/data/FIDEX.CTL" int32 4 1
expect file "${WORK}/data/FIDEX.CTL" text 50 "Smith"
expect file "${WORK}/data/FIDEX.CTL" text 75 "SmithJo4"

# Editing shows everything as it was typed; the empty e-mail reads "Not Known".
command 11854
dialog "Client Index"
  expect 103 ticked
  set 102 "Smith"
  press 1
dialog "Matching Clients"
  expect 101 "Smith (Tiddles, Bob)"
  expect 113 ticked
  expect 102 hidden
  expect 114 hidden
  press 1
dialog "Full Client Information"
  expect 101 "Mrs"
  expect 102 "Jo"
  expect 103 "Smith"
  expect 104 "1 High Street"
  expect 107 ""
  expect 191 "07700 900123"
  expect 170 "Not Known"
  expect 181 "3"
  expect 111 "Tiddles"
  expect 114 "2003"
  expect 115 "m"
  expect 116 "C+I-"
  expect 153 "07/04"
  expect 117 "Bob"
  expect 120 ""
  expect 121 "F"
  expect 122 "C+I+"
  expect 154 ""
  expect 123 ""
  expect 176 "bites"
  expect 187 ticked
  expect 177 "likes the sun"
  expect 188 unticked
  expect 160 "Fish"
  expect 166 ""
  # Unticking Red takes the marker off again.
  untick 187
  press 1
expect file "${WORK}/data/SmithJo4.DAT" text 804 "bites"
expect file "${WORK}/data/SmithJo4.DAT" text 1128 "Not Known"
expect file "${WORK}/data/SmithJo4.DAT" int32 1831 1205150400
expect file "${WORK}/data/FIDEX.CTL" int32 4 1
close
ended
