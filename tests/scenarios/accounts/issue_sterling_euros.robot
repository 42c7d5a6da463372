#! --now "2026-12-18 10:00:00" --seed 1
# Sterling, charged per night, with "Show Euros on Accounts": the balance line
# of both pages ends with the balance in euros, and the copy names the
# exchange rate used.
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
  set 101 "25"
  tick 118
  press 1
command 11846
  dialog 23
  set 101 "62.5"
  tick 104
  press 1
command 943
  dialog 15
  press 1
command 11853
  dialog 1100
  set 101 "Mrs"
  set 102 "Margaret"
  set 103 "Pemberton"
  set 108 "555 1234"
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
    set 101 "14/12/26"
    set 102 "18/12/26"
    press 1
  message "No Cats have been entered!" "Names no Ticked"
  expect 115 "4 nights"
  tick 109
  press 1
  print "Client's Account" dialog
  line 17 "3, 6, 0, 1, n, 000, A" "4 nights  @ £25.00 per night"
  line 19 "3, 6, 0, 1, n, 000, A" "Board total £100.00"
  line 21 "3b, 12, 0, 1, u, 000, A" "Balance due: £100.00     (€160.00)"
  lines 25
  print "Account Copy" nodialog
  line 13 "2b, 5, 0, 1, n, 000, A" "Tiddles, "
  line 15 "4, 4, 0, 1, n, 000, A" "Boarding from 14/12/26 to 18/12/26 (4 nights)"
  line 16 "4, 6, 0, 1, n, 000, A" "@ £25.00 per night"
  line 18 "3, 6, 0, 1, n, 000, A" "Board total £100.00"
  line 22 "3, 15, 0, 1, u, 000, A" "Balance: £100.00     (€160.00)"
  line 26 "3, 4, 0, 1, n, 000, A" "Exchange rate €1 = 62.5p"
  lines 27
expect file "${WORK}/data/PembeMar.ACR" int32 8158 4
expect file "${WORK}/data/PembeMar.ACR" float 9023 160.0
expect file "${WORK}/data/PembeMar.ACR" int32 9059 62
expect file "${WORK}/data/PembeMar.ACR" hex 9063 "A3"
close
ended
