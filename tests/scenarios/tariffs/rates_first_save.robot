#! --now "2026-12-18 10:00:00" --seed 1
# The first save of a new data set with "No": the previous rates become the
# new present rates and the time of the change stays 0, so the "'Previous'
# set" line shows the start of 1970 in local time (British Standard Time).
folder "${WORK}/data"
ini "CurrentDir" "${WORK}/data/"
ini "RemStatus" "0"
start
dialog 13
  cancel
message * "No Rates Set"
disabled 11846
command 942
  dialog 14
  expect title "Setup Daily Board Rates"
  expect 119 "Today: 10:0 - 18 December, 2026"
  expect 120 "'Previous' set: at 1:0 on 1 January, 1970"
  expect 101 "0.00"
  expect 102 disabled
  expect 116 ticked
  expect 123 ticked
  expect 134 ticked
  set 101 "10"
  set 103 "  15.5x"
  set 105 ""
  set 107 "abc"
  set 109 "-3"
  set 111 "123456789"
  tick 118
  tick 133
  press 1
expect file "${WORK}/data/NRATES.RTS" size 473
expect file "${WORK}/data/NRATES.RTS" float 0 10.0
expect file "${WORK}/data/NRATES.RTS" float 4 15.5
expect file "${WORK}/data/NRATES.RTS" float 8 0.0
expect file "${WORK}/data/NRATES.RTS" float 12 0.0
expect file "${WORK}/data/NRATES.RTS" float 16 -3.0
# Eight characters can be typed, seven are read.
expect file "${WORK}/data/NRATES.RTS" float 20 1234567.0
expect file "${WORK}/data/NRATES.RTS" float 36 10.0
expect file "${WORK}/data/NRATES.RTS" float 40 15.5
expect file "${WORK}/data/NRATES.RTS" float 56 1234567.0
expect file "${WORK}/data/NRATES.RTS" int32 60 2
expect file "${WORK}/data/NRATES.RTS" int32 64 1
expect file "${WORK}/data/NRATES.RTS" int32 344 0
enabled 11846
command 942
  dialog 14
  expect 101 "10.00"
  expect 102 "10.00"
  expect 103 "15.50"
  expect 104 "15.50"
  expect 105 "0.00"
  expect 109 "-3.00"
  expect 118 ticked
  expect 133 ticked
  expect 123 ticked
  expect 120 "'Previous' set: at 1:0 on 1 January, 1970"
  set 101 "99"
  cancel
expect file "${WORK}/data/NRATES.RTS" float 0 10.0
close
ended
