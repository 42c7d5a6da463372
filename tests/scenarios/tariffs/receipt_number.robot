#! --now "2026-12-18 10:00:00" --seed 1
# The first receipt number is kept as the counter of the last account issued,
# one less, in the client index "FIDEX.CTL".
folder "${WORK}/data"
ini "CurrentDir" "${WORK}/data/"
ini "RemStatus" "0"
start
dialog 13
  cancel
message * "No Rates Set"
command 943
  dialog 15
  expect title "Initial Receipt Number"
  expect 102 "1000"
  press 1
expect file "${WORK}/data/FIDEX.CTL" size 20416
expect file "${WORK}/data/FIDEX.CTL" int32 12 999
command 943
  dialog 15
  expect 102 "1000"
  set 102 "2500abc"
  press 1
expect file "${WORK}/data/FIDEX.CTL" int32 12 2499
command 943
  dialog 15
  expect 102 "2500"
  set 102 "7"
  cancel
expect file "${WORK}/data/FIDEX.CTL" int32 12 2499
close
ended
start
dialog 13
  cancel
message * "No Rates Set"
command 943
  dialog 15
  expect 102 "2500"
  cancel
close
ended
