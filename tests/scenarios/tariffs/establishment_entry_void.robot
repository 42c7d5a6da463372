#! --now "2026-12-18 10:00:00" --seed 1
# OK without the establishment's name (or with a vaccination period that
# begins with a blank) ends the program and stores nothing.
folder "${WORK}/data"
ini "CurrentDir" "${WORK}/data/"
ini "RemStatus" "0"
start
dialog 13
  set 102 ""
  press 1
  message "You Must Provide at least the Establishment's Name\nand the Duration of Vaccination validity." "Entry Void"
ended
expect file "${WORK}/data/NESTAB.DAT" missing
start
dialog 13
  set 102 "Purrfect Lodge"
  set 134 "2"
  press 1
message * "No Rates Set"
remember "${WORK}/data/NESTAB.DAT"
command 11843
  dialog 13
  set 120 " 3"
  press 1
  message "You Must Provide at least the Establishment's Name\nand the Duration of Vaccination validity." "Entry Void"
ended
expect file "${WORK}/data/NESTAB.DAT" unchanged
