#! --now "2026-12-18 10:00:00" --seed 1
# An account with a discount, extras, a credit typed with a pound sign and
# the standard extra charged at an amount changed for this account only, in
# euros, printed in colour with the names of the proprietors, the account
# note and the cheques line in red. The client's auto memo is shown first and
# the special notes can be seen from the dialog.
folder "${WORK}/data"
ini "CurrentDir" "${WORK}/data/"
ini "RemStatus" "0"
start
dialog 13
  set 102 "Purrfect Paws Cattery"
  set 103 "Jane Whiskers"
  set 129 "Jane & John Whiskers"
  tick 131
  set 134 "2"
  set 136 "Purrfect Paws"
  tick 139
  press 1
message * "No Rates Set"
command 942
  dialog 14
  set 101 "20"
  tick 133
  press 1
command 943
  dialog 15
  press 1
command 11880
  dialog 77
  set 101 "Flea treatment"
  set 102 "3"
  press 1
command 11882
  dialog 80
  set 102 "Thank you for staying with us"
  press 1
command 11869
  dialog 1200
  tick 105
  tick 106
  tick 123
  press 1
command 11853
  dialog 1100
  set 101 "Mrs"
  set 102 "Margaret"
  set 103 "Pemberton"
  set 104 "12 High Street"
  set 108 "555 1234"
  set 181 "5"
  set 111 "Tiddles"
  press 1
file "${WORK}/data/PembeMar.NTS" "Nervous of dogs\r\n"
file "${WORK}/data/PembeMar.ANT" "Ask about the vet's letter"

command 11851
  dialog 4
    set 102 "Pemberton"
    press 1
  dialog 2
    press 1
  dialog 63
    expect title "An Auto Memo exists for Margaret Pemberton"
    press 2
  dialog 8
  message "No Cats have been entered!" "Names no Ticked"
  # The standard extra opens as "No": its name shows, its amount does not.
  expect 149 shown
  expect 149 "Flea treatment"
  expect 147 ticked
  expect 150 shown
  expect 151 hidden
  expect 151 "€3.00"
  expect 137 "Thank you for staying with us"
  expect 139 shown
  press 139
  dialog 52
    press 1
  press 116
  dialog 47
    set 101 "01/12/26"
    set 102 "05/12/26"
    press 1
  message "No Cats have been entered!" "Names no Ticked"
  tick 109
  set 103 "Grooming"
  set 106 "12.5"
  set 104 "Deposit"
  set 107 "£20"
  set 105 "Loyalty"
  set 108 "10"
  press 130
  dialog 9
    expect 101 "10.00% discount on board fees of €100.00  = €10.00\n\nBoarding fee would now be €90.00"
    press 2
  tick 150
  expect 151 shown
  expect 151 "€3.00"
  set 151 "€4.50"
  tick 148
  set 137 "See you at Easter"
  press 1
  print "Client's Account" dialog
  line 0 "0b, 20, 150, 2, n, 000, C" " "
  line 1 "0b, 20, 150, 2, n, 000, C" " "
  line 2 "0b,  8,  50,  2,  u, 900,  C" "Purrfect Paws Cattery"
  line 3 "5b, 8, 0, 3, n, 009, C" "(Jane & John Whiskers)"
  line 4 "5b, 8, 0, 3, n, 000, C" "(Jane Whiskers)"
  line 5 "2b, 25, 0, 3, n, 000, A" "No.1000"
  line 6 "1, 12, 0, 3, n, 000, A" " "
  line 7 "3b, 15, 0, 3, n, 000, A" "Saturday  5  December  2026"
  line 8 "2, 3, 0, 1, n, 000, A" "Mrs Margaret Pemberton"
  line 9 "4, 4, 0, 1, n, 000, A" "12 High Street"
  line 10 "4, 4, 0, 1, n, 000, A" " "
  line 11 "1, 4, 0, 1, n, 000, A" " "
  line 12 "2, 4, 0, 1, n, 000, A" "Boarding: "
  line 13 "3, 4, 0, 1, n, 000, A" " "
  line 14 "2b, 5, 0, 1, n, 000, A" "Tiddles, "
  line 15 "1, 4, 0, 1, n, 000, A" " "
  line 16 "2, 4, 0, 1, n, 000, A" "Boarding from: Tuesday  1  December  2026"
  line 17 "2, 4, 0, 1, n, 000, A" "                     to: Saturday  5  December  2026"
  line 18 "1, 4, 0, 1, n, 000, A" " "
  line 19 "3, 6, 0, 1, n, 000, A" "5 days  @ €20.00 per day"
  line 20 "1, 4, 0, 1, n, 000, A" " "
  line 21 "3, 6, 0, 1, n, 000, A" "Board total €100.00"
  line 22 "3, 6, 0, 1, n, 000, A" "Allow Loyalty Discount (10.00%) = €10.00"
  line 23 "3, 6, 0, 1, n, 000, A" "Net Boarding fees €90.00"
  line 24 "3, 6, 0, 1, n, 000, A" "Extras: Grooming  €12.50"
  line 25 "3, 6, 0, 1, n, 000, A" "Flea treatment  €4.50"
  line 26 "3, 6, 0, 1, n, 000, A" "Rebate: Deposit  €20.00"
  line 27 "3, 6, 0, 1, n, 000, A" " "
  line 28 "3b, 12, 0, 1, u, 000, A" "Final Balance due: €87.00"
  line 29 "0b, 15, 0, 1, n, 000, A" " "
  line 30 "3, 0, 0, 1, n, 900, A" "See you at Easter"
  line 31 "3, 6, 0, 1, n, 000, A" " "
  line 32 "3, 6, 0, 1, n, 900, A" "Please make cheques payable to: 'Purrfect Paws'"
  lines 33
  print "Account Copy" nodialog
  line 0 "0b, 20, 150, 2, n, 000, C" " "
  line 1 "2b, 20, 50, 2, u, 009, C" "Purrfect Paws Cattery"
  line 2 "3b, 25, 0, 3, n, 000, A" ""
  line 3 "3b, 25, 0, 3, n, 900, A" "No.1000"
  line 4 "3b, 25, 0, 3, n, 000, A" " "
  line 5 "3b, 15, 0, 3, n, 000, A" "Saturday  5  December  2026"
  line 6 "3, 12, 0, 3, n, 000, A" " "
  line 7 "3, 3, 0, 1, n, 000, A" "Mrs Margaret Pemberton"
  line 8 "3, 4, 0, 1, n, 000, A" "12 High Street"
  line 9 "4, 4, 0, 1, n, 000, A" " "
  line 10 "5, 4, 0, 3, n, 000, A" "Tel: 555 1234"
  line 11 "1, 4, 0, 1, n, 000, A" " "
  line 12 "3b, 4, 0, 1, n, 000, A" "Cats: "
  line 13 "4, 4, 0, 1, n, 000, A" " "
  line 14 "2b, 5, 0, 1, n, 000, A" "Tiddles, "
  line 15 "3, 4, 0, 1, n, 000, A" " "
  line 16 "4, 4, 0, 1, n, 000, A" "Boarding from 01/12/26 to 05/12/26 (5 days)"
  line 17 "4, 6, 0, 1, n, 000, A" "@ €20.00 per day"
  line 18 "3, 4, 0, 1, n, 000, A" " "
  line 19 "3, 6, 0, 1, n, 000, A" "Board total €100.00"
  line 20 "3, 6, 0, 1, n, 000, A" "Allowed Loyalty Discount (10.00%) = €10.00"
  line 21 "4, 6, 0, 1, n, 000, A" " "
  line 22 "3, 6, 0, 1, n, 000, A" "Net Boarding fees €90.00"
  line 23 "3, 6, 0, 1, n, 000, A" " "
  line 24 "3, 6, 0, 1, n, 000, A" "Extras: Grooming  €12.50"
  line 25 "3, 6, 0, 1, n, 000, A" "Flea treatment  €4.50"
  line 26 "3, 6, 0, 1, n, 000, A" " "
  line 27 "3, 6, 0, 1, n, 000, A" "Rebate: Deposit  €20.00"
  line 28 "3, 6, 0, 1, n, 000, A" " "
  line 29 "3, 15, 0, 1, u, 000, A" "Final Balance: €87.00"
  line 30 "0b, 15, 0, 1, n, 000, A" " "
  line 31 "3, 1, 0, 1, n, 000, A" "See you at Easter"
  line 32 "0b, 15, 0, 1, n, 000, A" ""
  line 33 "3, 4, 0, 1, n, 000, A" "Exchange rate €1 = 0.0p"
  lines 34
expect file "${WORK}/data/PembeMar.ACR" int32 8182 1
expect file "${WORK}/data/PembeMar.ACR" text 8501 "Grooming"
expect file "${WORK}/data/PembeMar.ACR" text 8582 "Deposit"
expect file "${WORK}/data/PembeMar.ACR" text 8663 "Loyalty"
expect file "${WORK}/data/PembeMar.ACR" float 8987 12.5
expect file "${WORK}/data/PembeMar.ACR" float 8991 10.0
expect file "${WORK}/data/PembeMar.ACR" float 8995 10.0
expect file "${WORK}/data/PembeMar.ACR" float 8999 100.0
expect file "${WORK}/data/PembeMar.ACR" float 9003 90.0
expect file "${WORK}/data/PembeMar.ACR" float 9007 87.0
expect file "${WORK}/data/PembeMar.ACR" float 9011 20.0
expect file "${WORK}/data/PembeMar.ACR" hex 9063 "80"
# The note typed in the dialog is used for this run; the stored one is kept.
expect file "${WORK}/data/NRATES.RTS" text 352 "Thank you for staying with us"
# The amount changed for this account does not change the standard extra.
expect file "${WORK}/data/NRATES.RTS" float 24 3.0
# The memo was left in place.
expect file "${WORK}/data/PembeMar.ANT" exists
close
ended
