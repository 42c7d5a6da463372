#! --now "2026-03-02 09:00:00" --seed 1
# Closing Mark Inactive Clients stores its count and date in the rates file
# and nothing else of the table in memory: the note typed on one account is
# kept for the rest of the run only, and the cattery's own account note is
# still the one stored at the next start.
folder "${WORK}/data"
ini "CurrentDir" "${WORK}/data/"
ini "RemStatus" "0"
start
dialog 13
  set 102 "Purrfect Paws Cattery"
  set 103 "Jane Whiskers"
  set 134 "2"
  press 1
message * "No Rates Set"
command 942
  dialog 14
  set 101 "10"
  tick 117
  press 1
command 11882
  dialog 80
  set 102 "Thank you for your custom"
  press 1
command 11853
  dialog 1100
  set 101 "Mrs"
  set 102 "Margaret"
  set 103 "Pemberton"
  set 181 "5"
  set 111 "Tiddles"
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
      set 101 "01/03/26"
      set 102 "02/03/26"
      press 1
    message "No Cats have been entered!" "Names no Ticked"
    tick 109
    press 140
    expect 137 "Thank you for your custom"
    set 137 "Sorry about the scratch on your basket"
    tick 134
    press 1
print "Client's Account" dialog
line 22 "3, 0, 0, 1, n, 900, A" "Sorry about the scratch on your basket"
remember "${WORK}/data/NRATES.RTS"
command 11884
dialog 82
  set 101 "01/01/26"
  press 1
  expect 103 "1 Clients examined\n0 Client Marked as Inactive"
  press 2
expect file "${WORK}/data/NRATES.RTS" text 352 "Thank you for your custom"
expect file "${WORK}/data/NRATES.RTS" text 101 "01/01/26"
expect file "${WORK}/data/NRATES.RTS" int32 68 0
expect file "${WORK}/data/NRATES.RTS" float 0 10.0
close
ended

start
command 11851
  dialog 4
    set 102 "Pemberton"
    press 1
  dialog 2
    press 1
  dialog 8
    message "No Cats have been entered!" "Names no Ticked"
    expect 137 "Thank you for your custom"
    cancel
close
ended
