#! --now "2026-12-18 10:00:00" --seed 5
# Global search: fields, case modes, the lines found and Show Details.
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
  set 181 "2"
  set 108 "Ext 22"
  set 170 "jo@example.org"
  set 176 "Bites"
  set 177 "Bites"
  set 111 "Tom"
  set 113 "Ginger"
  set 117 "Sue"
  press 1
command 11853
dialog "Full Client Information"
  set 102 "Al"
  set 103 "Smithers"
  set 181 "1"
  set 108 "ext 9"
  set 111 "Bob"
  set 113 "ginger and white"
  press 1
command 11853
dialog "Full Client Information"
  set 102 "Bea"
  set 103 "Jones"
  set 181 "1"
  set 176 "Friend of smith-jones"
  press 1

# Case independent (at open), Cat Colour: the colour as stored and every cat.
command 11777
dialog 37
  expect title "Global Search"
  expect 103 ticked
  expect 102 unticked
  expect 113 unticked
  press 9
  dialog "Help on Global Search"
    cancel
  set 104 "GINGER"
  tick 113
  press 118
dialog 38
  expect title "Matching Entries (Global Search)"
  expect 101 " Smith\tJo\tGinger  (Tom,Sue,) \t\tSmithJo5\n Smithers\tAl\tginger and white  (Bob,) \t\tSmithAl5"
  press 1

# Case specific Smith in surnames and notes: Smith and Smithers, not smith-jones.
command 11777
dialog 37
  tick 102
  set 104 "Smith"
  tick 105
  tick 114
  press 118
dialog 38
  expect 101 " Smith\tJo\tSmith\t(SURNAME)\t\t2 \tSmithJo5\n Smithers\tAl\tSmithers\t(SURNAME)\t\t3 \tSmithAl5"
  press 2

# Numbers are compared as stored: "ext" finds ext 9 but not Ext 22. Two note
# lines with the same text give two lines. The e-mail has a tag of its own.
command 11777
dialog 37
  tick 119
  tick 120
  set 104 "ext"
  tick 109
  press 118
dialog 38
  expect 101 " Smithers\tAl\text 9\t(TEL)\t\t3 \tSmithAl5"
  press 1
command 11777
dialog 37
  set 104 "bites"
  tick 114
  tick 121
  press 118
dialog 38
  expect 101 " Smith\tJo\tBites\t(NOTES)\t\t2 \tSmithJo5\n Smith\tJo\tBites\t(NOTES)\t\t2 \tSmithJo5"
  press 2
command 11777
dialog 37
  set 104 "EXAMPLE"
  tick 119
  press 118
dialog 38
  expect 101 " Smith\tJo\tjo@example.org\t(EMAIL)\t\t2 \tSmithJo5"
  select 101 0
  press 106
dialog 12
  expect title "Client's Full Details"
  press 2

# Nothing ticked: no match, no Show Details.
command 11777
dialog 37
  set 104 "Smith"
  press 118
dialog 38
  expect 106 hidden
  expect 101 "\n\n\n\n\n\n\n\n\n\n                     No match found"
  press 1
close
