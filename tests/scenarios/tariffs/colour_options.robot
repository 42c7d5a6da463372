#! --now "2026-12-18 10:00:00" --seed 1
# The Colour Printing Options: the ticked sheets as digits in `colourSheets`
# of "NESTAB.DAT", the name colour in "NESTAB.XAT"; both files written whole.
folder "${WORK}/data"
ini "CurrentDir" "${WORK}/data/"
ini "RemStatus" "0"
start
dialog 13
  set 102 "Purrfect Lodge"
  set 134 "2"
  tick 131
  press 1
message * "No Rates Set"
command 11869
  dialog "Colour Printing Options"
  expect 101 unticked
  expect 106 unticked
  expect 119 ticked
  expect 131 unticked
  tick 106
  tick 101
  tick 105
  tick 131
  press 9
  dialog "Printing Colour Selection"
    press 2
  press 1
expect file "${WORK}/data/NESTAB.DAT" size 1620
expect file "${WORK}/data/NESTAB.DAT" text 1458 "045"
expect file "${WORK}/data/NESTAB.DAT" text 0 "Purrfect Lodge"
expect file "${WORK}/data/NESTAB.DAT" text 1539 "A2"
expect file "${WORK}/data/NESTAB.XAT" size 8500
expect file "${WORK}/data/NESTAB.XAT" int32 0 10
command 11869
  dialog "Colour Printing Options"
  expect 101 ticked
  expect 102 unticked
  expect 105 ticked
  expect 106 ticked
  expect 131 ticked
  expect 119 unticked
  untick 101
  untick 105
  untick 106
  tick 126
  press 1
expect file "${WORK}/data/NESTAB.DAT" text 1458 ""
expect file "${WORK}/data/NESTAB.XAT" int32 0 7
remember "${WORK}/data/NESTAB.DAT"
command 11869
  dialog "Colour Printing Options"
  expect 126 ticked
  tick 102
  cancel
expect file "${WORK}/data/NESTAB.DAT" unchanged
close
ended
# The choices come back at the next start.
start
message * "No Rates Set"
command 11869
  dialog "Colour Printing Options"
  expect 126 ticked
  expect 102 unticked
  cancel
close
ended
