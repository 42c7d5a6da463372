#! --now "2026-12-18 10:00:00" --seed 1
# The Establishment Details dialog: shown at start-up while "NESTAB.DAT" is
# missing, stored field by field, the name flags and the type size kept in
# `nameOnSheets`, foot lines without a letter or digit stored empty, and a
# type size outside 1..5 refused with the dialog kept open.
folder "${WORK}/data"
ini "CurrentDir" "${WORK}/data/"
ini "RemStatus" "0"
start
dialog 13
  expect 122 "${WORK}/data/"
  expect 120 "1"
  expect 140 ticked
  set 102 "Purrfect Lodge"
  set 103 "Ann Smith"
  set 104 "1 Mill Lane"
  set 114 "01234 567890"
  set 120 "2"
  set 124 "Please bring the vaccination card"
  set 125 "  ..  --  "
  set 126 "!"
  set 129 "Ann & Bob"
  tick 130
  tick 131
  set 134 "3"
  set 136 "Purrfect Lodge Ltd"
  tick 139
  press 1
message * "No Rates Set"
expect file "${WORK}/data/NESTAB.DAT" size 1620
expect file "${WORK}/data/NESTAB.DAT" text 0 "Purrfect Lodge"
expect file "${WORK}/data/NESTAB.DAT" text 81 "Ann Smith"
expect file "${WORK}/data/NESTAB.DAT" text 162 "1 Mill Lane"
expect file "${WORK}/data/NESTAB.DAT" text 486 "01234 567890"
expect file "${WORK}/data/NESTAB.DAT" text 729 "2"
expect file "${WORK}/data/NESTAB.DAT" text 810 "Please bring the vaccination card"
expect file "${WORK}/data/NESTAB.DAT" text 891 ""
expect file "${WORK}/data/NESTAB.DAT" text 972 ""
expect file "${WORK}/data/NESTAB.DAT" text 1053 "Ann & Bob"
expect file "${WORK}/data/NESTAB.DAT" text 1134 "3"
expect file "${WORK}/data/NESTAB.DAT" text 1215 "Purrfect Lodge Ltd"
expect file "${WORK}/data/NESTAB.DAT" text 1296 "**RED**"
expect file "${WORK}/data/NESTAB.DAT" text 1539 "CA3"
command 11843
  dialog 13
  expect 102 "Purrfect Lodge"
  expect 125 ""
  expect 130 ticked
  expect 131 ticked
  expect 134 "3"
  expect 136 "Purrfect Lodge Ltd"
  expect 139 ticked
  untick 130
  untick 131
  tick 140
  set 134 "0"
  press 1
  message "Manager's name Text Size must be between 1 and 5 (incl)" "Text Size Error"
  set 134 "6"
  press 1
  message "Manager's name Text Size must be between 1 and 5 (incl)" "Text Size Error"
  set 134 "x2"
  press 1
  message "Manager's name Text Size must be between 1 and 5 (incl)" "Text Size Error"
  expect title "Establishment Details"
  set 134 "1"
  press 1
expect file "${WORK}/data/NESTAB.DAT" text 1539 "1"
expect file "${WORK}/data/NESTAB.DAT" text 1134 "1"
expect file "${WORK}/data/NESTAB.DAT" text 1296 "**BLACK**"
close
ended
# With "-fec" the dialog opens at start-up although the file is there,
# filled from it; Cancel stores nothing.
remember "${WORK}/data/NESTAB.DAT"
start -fec
dialog 13
  expect 102 "Purrfect Lodge"
  expect 130 unticked
  expect 131 unticked
  expect 134 "1"
  expect 140 ticked
  set 102 "Changed"
  cancel
message * "No Rates Set"
expect file "${WORK}/data/NESTAB.DAT" unchanged
close
ended
# Without "-fec" and with the file there, no dialog at start-up.
start
message * "No Rates Set"
close
ended
