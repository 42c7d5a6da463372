#! --now "2026-12-18 10:00:00" --seed 1
# The exchange rate: offered only for sterling, stored in "EURORATE.XCH" and
# shown again with two decimals; start-up asks for it while it is missing.
folder "${WORK}/data"
ini "CurrentDir" "${WORK}/data/"
ini "RemStatus" "0"
start
dialog 13
  set 102 "Purrfect Lodge"
  set 134 "2"
  press 1
message * "No Rates Set"
disabled 11846
command 942
  dialog 14
  set 101 "10"
  tick 118
  press 1
enabled 11846
command 11846
  dialog 23
  expect title "Pound/Euro Exchange Rate"
  expect 101 "0.00"
  expect 104 unticked
  press 9
  set 101 "62.5"
  tick 104
  press 1
expect file "${WORK}/data/EURORATE.XCH" size 8
expect file "${WORK}/data/EURORATE.XCH" float 0 62.5
expect file "${WORK}/data/EURORATE.XCH" int32 4 1
command 11846
  dialog 23
  expect 101 "62.50"
  expect 104 ticked
  untick 104
  set 101 "abc"
  cancel
expect file "${WORK}/data/EURORATE.XCH" float 0 62.5
close
ended
# Present: no question at start-up.
start
close
ended
# Missing while the currency is sterling: asked for at start-up.
remove "${WORK}/data/EURORATE.XCH"
start
message "Please Set the Euro-Exchange Rate" "Euros not Set!"
command 11846
  dialog 23
  expect 101 "0.00"
  cancel
# Dollars: the exchange rate is neither asked for nor offered.
command 942
  dialog 14
  tick 117
  press 1
disabled 11846
close
ended
start
close
ended
