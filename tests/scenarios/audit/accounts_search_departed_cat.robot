#! --now "2026-12-18 10:00:00" --seed 1
# "Find Numbered Account" lists a cat line for every cat the account charged,
# named as the account stored them: after the first of two boarded cats has
# left and the second has moved up a slot, both are still listed.
folder "${WORK}/data"
ini "CurrentDir" "${WORK}/data/"
ini "RemStatus" "0"
start
dialog 13
  set 102 "Purrfect Paws Cattery"
  set 103 "Jane Whiskers"
  tick 131
  set 134 "2"
  press 1
message * "No Rates Set"
command 942
  dialog 14
  set 101 "20"
  set 103 "30"
  tick 118
  tick 133
  press 1
command 943
  dialog 15
  press 1
command 11853
  dialog 1100
  set 101 "Mrs"
  set 102 "Margaret"
  set 103 "Pemberton"
  set 181 "5"
  set 111 "Tiddles"
  set 117 "Smudge"
  press 1

command 11851
  dialog 4
    set 102 "Pemberton"
    press 1
  dialog 2
    press 1
  dialog 8
  message "No Cats have been entered!" "Names no Ticked"
  press 116
  dialog 47
    set 101 "01/12/26"
    set 102 "03/12/26"
    press 1
  message "No Cats have been entered!" "Names no Ticked"
  tick 109
  tick 110
  tick 133
  tick 134
  press 1
expect file "${WORK}/data/PembeMar.ACR" int32 8162 1000

command 11867
  dialog 59
    set 102 "1000"
    press 1
  dialog 60
    expect 101 "Mrs Margaret Pemberton\n   Arrival: 01/12/26          Departure: 03/12/26\n   Account Total: £90.00\n   cats:\n      Tiddles\n      Smudge"
    press 1

# Tiddles leaves: Smudge moves into the first slot.
command 11854
  dialog 4
    set 102 "Pemberton"
    press 1
  dialog 2
    press 1
  dialog 1100
    set 111 ""
    press 1
    dialog "Change to Cats noted."
      press 1
    message "Tiddles has been moved to Margaret Pemberton's 'Other Cats' list" "Other Cats"
expect file "${WORK}/data/PembeMar.DAT" text 596 "Smudge"

command 11867
  dialog 59
    set 102 "1000"
    press 1
  dialog 60
    expect 101 "Mrs Margaret Pemberton\n   Arrival: 01/12/26          Departure: 03/12/26\n   Account Total: £90.00\n   cats:\n      Tiddles\n      Smudge"
    press 1
close
ended
