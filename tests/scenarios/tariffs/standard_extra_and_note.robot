#! --now "2026-12-18 10:00:00" --seed 1
# The standard extra and the account note live in "NRATES.RTS". Both dialogs
# read the file again before they change their field, so what another
# dialog stored there is kept.
folder "${WORK}/data"
ini "CurrentDir" "${WORK}/data/"
ini "RemStatus" "0"
start
dialog 13
  cancel
message * "No Rates Set"
command 11880
  dialog 77
  expect title "Set Standard Extra"
  expect 101 ""
  expect 102 ""
  set 102 "0"
  press 1
expect file "${WORK}/data/NRATES.RTS" size 473
expect file "${WORK}/data/NRATES.RTS" float 24 0.0
expect file "${WORK}/data/NRATES.RTS" text 76 ""
command 11880
  dialog 77
  expect 102 ""
  set 101 "Flea treatment"
  set 102 "3"
  press 9
  dialog "Help on Standard Extras"
    press 2
  press 1
expect file "${WORK}/data/NRATES.RTS" text 76 "Flea treatment"
expect file "${WORK}/data/NRATES.RTS" float 24 3.0
command 11880
  dialog 77
  expect 101 "Flea treatment"
  expect 102 "3.00"
  cancel
command 11882
  dialog 80
  expect title "Account Note"
  expect 102 ""
  set 102 "Thank you for staying with us"
  press 1
expect file "${WORK}/data/NRATES.RTS" text 352 "Thank you for staying with us"
expect file "${WORK}/data/NRATES.RTS" text 76 "Flea treatment"
command 11882
  dialog 80
  expect 102 "Thank you for staying with us"
  cancel
# Rates of 10.00 are kept aside; the rates are then changed to 20.00 and the
# file put back as it was: the next note is stored with the file's rates.
command 942
  dialog 14
  set 101 "10"
  press 1
copy "${WORK}/data/NRATES.RTS" "${WORK}/kept.RTS"
command 942
  dialog 14
  set 101 "20"
  press 1
copy "${WORK}/kept.RTS" "${WORK}/data/NRATES.RTS"
command 11882
  dialog 80
  set 102 "See you soon"
  press 1
expect file "${WORK}/data/NRATES.RTS" float 0 10.0
expect file "${WORK}/data/NRATES.RTS" text 352 "See you soon"
copy "${WORK}/data/NRATES.RTS" "${WORK}/kept.RTS"
command 942
  dialog 14
  set 101 "30"
  press 1
copy "${WORK}/kept.RTS" "${WORK}/data/NRATES.RTS"
command 11880
  dialog 77
  set 102 "4.5"
  press 1
expect file "${WORK}/data/NRATES.RTS" float 0 10.0
expect file "${WORK}/data/NRATES.RTS" float 24 4.5
close
ended
