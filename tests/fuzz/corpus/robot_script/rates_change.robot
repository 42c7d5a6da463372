#! --now "2026-12-18 10:00:00" --seed 1
# A rate rise answered "Yes": the rates held before the dialog become the
# previous ones and the moment of OK is the time of the change. "Yes" a
# second time without changes makes both columns equal. "No" edits the
# present rates and leaves the previous ones alone.
folder "${WORK}/data"
ini "CurrentDir" "${WORK}/data/"
ini "RemStatus" "0"
start
dialog 13
  cancel
message * "No Rates Set"
command 942
  dialog 14
  set 101 "10.00"
  set 103 "18.00"
  press 1
expect file "${WORK}/data/NRATES.RTS" float 36 10.0
now "2026-12-18 11:05:00"
command 942
  dialog 14
  expect 119 "Today: 11:5 - 18 December, 2026"
  set 101 "12.00"
  tick 122
  press 1
expect file "${WORK}/data/NRATES.RTS" float 0 12.0
expect file "${WORK}/data/NRATES.RTS" float 36 10.0
expect file "${WORK}/data/NRATES.RTS" float 4 18.0
expect file "${WORK}/data/NRATES.RTS" float 40 18.0
# 2026-12-18 11:05:00 GMT
expect file "${WORK}/data/NRATES.RTS" int32 344 1797591900
command 942
  dialog 14
  expect 101 "12.00"
  expect 102 "10.00"
  expect 120 "'Previous' set: at 11:5 on 18 December, 2026"
  expect 123 ticked
  set 103 "19.00"
  press 1
expect file "${WORK}/data/NRATES.RTS" float 4 19.0
expect file "${WORK}/data/NRATES.RTS" float 40 18.0
expect file "${WORK}/data/NRATES.RTS" float 36 10.0
expect file "${WORK}/data/NRATES.RTS" int32 344 1797591900
advance 60
command 942
  dialog 14
  tick 122
  press 1
advance 60
command 942
  dialog 14
  tick 122
  press 1
expect file "${WORK}/data/NRATES.RTS" float 0 12.0
expect file "${WORK}/data/NRATES.RTS" float 36 12.0
expect file "${WORK}/data/NRATES.RTS" float 4 19.0
expect file "${WORK}/data/NRATES.RTS" float 40 19.0
expect file "${WORK}/data/NRATES.RTS" int32 344 1797592020
command 942
  dialog 14
  expect 102 "12.00"
  expect 120 "'Previous' set: at 11:7 on 18 December, 2026"
  press 9
  dialog "Rates Help"
    press 2
  cancel
close
ended
