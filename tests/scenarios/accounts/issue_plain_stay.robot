#! --now "2026-12-18 10:00:00" --seed 1
# A plain stay of two cats, charged per day in sterling: the dialog prices it
# as the dates and cats change, both pages print line by line, and only then
# is the account stored in slot 9 of the client's account file and the
# receipt counter in "FIDEX.CTL" moved on.
folder "${WORK}/data"
ini "CurrentDir" "${WORK}/data/"
ini "RemStatus" "0"
start
dialog 13
  set 102 "Purrfect Paws Cattery"
  set 103 "Jane Whiskers"
  set 104 "1 Mill Lane"
  set 105 "Catford"
  set 114 "01234 567890"
  tick 131
  set 134 "2"
  set 136 "Purrfect Paws"
  press 1
message * "No Rates Set"
command 942
  dialog 14
  set 101 "10"
  set 103 "18"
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
  set 104 "12 High Street"
  set 105 "Lowtown"
  set 108 "555 1234"
  set 181 "5"
  set 111 "Tiddles"
  set 117 "Smudge"
  press 1
expect file "${WORK}/data/PembeMar.DAT" size 2763

command 11851
  dialog 4
    set 102 "Pemb"
    press 1
  dialog 2
    press 1
  dialog 8
  # No stay has been set up yet: nothing is ticked, so the opening price fails.
  message "No Cats have been entered!" "Names no Ticked"
  expect 145 "Mrs Margaret Pemberton"
  expect 131 "1000"
  expect 122 "Tiddles"
  expect 123 "Smudge"
  expect 109 shown
  expect 110 shown
  expect 111 hidden
  expect 114 hidden
  expect 117 ""
  # No standard extra: its choice and amount are hidden.
  expect 147 hidden
  expect 150 hidden
  expect 151 "£0.00"
  expect 139 hidden
  press 116
  dialog 47
    expect 101 ""
    expect 102 ""
    set 101 "14/12/26"
    set 102 "18/12/26"
    press 1
  message "No Cats have been entered!" "Names no Ticked"
  expect 101 "14/12/26"
  expect 102 "18/12/26"
  expect 115 "5 days"
  tick 109
  press 140
  expect 117 "Basic Board Charge £50.00"
  tick 110
  press 140
  expect 117 "Basic Board Charge £90.00"
  press 1
  print "Client's Account" dialog
  line 0 "0b, 20, 150, 2, n, 000, C" " "
  line 1 "0b, 20, 150, 2, n, 000, C" " "
  line 2 "0b, 8, 50, 2, u, 000, C" "Purrfect Paws Cattery"
  line 3 "5b, 8, 0, 3, n, 000, C" "(Jane Whiskers)"
  line 4 "3b, 12, 0, 1, n, 000, C" "1 Mill Lane"
  line 5 "3b, 12, 0, 1, n, 000, C" "Catford"
  line 6 "5, 11, 0, 3, n, 000, C" "Tel: 01234 567890  "
  line 7 "2b, 25, 0, 3, n, 000, A" "No.1000"
  line 8 "1, 12, 0, 3, n, 000, A" " "
  line 9 "3b, 15, 0, 3, n, 000, A" "Friday  18  December  2026"
  line 10 "2, 3, 0, 1, n, 000, A" "Mrs Margaret Pemberton"
  line 11 "4, 4, 0, 1, n, 000, A" "12 High Street"
  line 12 "4, 4, 0, 1, n, 000, A" "Lowtown"
  line 13 "4, 4, 0, 1, n, 000, A" " "
  line 14 "1, 4, 0, 1, n, 000, A" " "
  line 15 "2, 4, 0, 1, n, 000, A" "Boarding: "
  line 16 "3, 4, 0, 1, n, 000, A" " "
  line 17 "2b, 5, 0, 1, n, 000, A" "Tiddles, Smudge, "
  line 18 "1, 4, 0, 1, n, 000, A" " "
  line 19 "2, 4, 0, 1, n, 000, A" "Boarding from: Monday  14  December  2026"
  line 20 "2, 4, 0, 1, n, 000, A" "                     to: Friday  18  December  2026"
  line 21 "1, 4, 0, 1, n, 000, A" " "
  line 22 "3, 6, 0, 1, n, 000, A" "5 days  @ £18.00 per day"
  line 23 "1, 4, 0, 1, n, 000, A" " "
  line 24 "3, 6, 0, 1, n, 000, A" "Board total £90.00"
  line 25 "3, 6, 0, 1, n, 000, A" " "
  line 26 "3b, 12, 0, 1, u, 000, A" "Balance due: £90.00"
  line 27 "0b, 15, 0, 1, n, 000, A" " "
  line 28 "3, 0, 0, 1, n, 900, A" ""
  line 29 "3, 6, 0, 1, n, 000, A" " "
  line 30 "3, 6, 0, 1, n, 000, A" "Please make cheques payable to: 'Purrfect Paws'"
  lines 31
  # Nothing is stored while the pages are printing.
  expect file "${WORK}/data/PembeMar.ACR" missing
  print "Account Copy" nodialog
  line 0 "0b, 20, 150, 2, n, 000, C" " "
  line 1 "2b, 20, 50, 2, u, 000, C" "Purrfect Paws Cattery"
  line 2 "3b, 25, 0, 3, n, 000, A" ""
  line 3 "3b, 25, 0, 3, n, 000, A" "No.1000"
  line 4 "3b, 25, 0, 3, n, 000, A" " "
  line 5 "3b, 15, 0, 3, n, 000, A" "Friday  18  December  2026"
  line 6 "3, 12, 0, 3, n, 000, A" " "
  line 7 "3, 3, 0, 1, n, 000, A" "Mrs Margaret Pemberton"
  line 8 "3, 4, 0, 1, n, 000, A" "12 High Street"
  line 9 "3, 4, 0, 1, n, 000, A" "Lowtown"
  line 10 "4, 4, 0, 1, n, 000, A" " "
  line 11 "5, 4, 0, 3, n, 000, A" "Tel: 555 1234"
  line 12 "1, 4, 0, 1, n, 000, A" " "
  line 13 "3b, 4, 0, 1, n, 000, A" "Cats: "
  line 14 "4, 4, 0, 1, n, 000, A" " "
  line 15 "2b, 5, 0, 1, n, 000, A" "Tiddles, Smudge, "
  line 16 "3, 4, 0, 1, n, 000, A" " "
  line 17 "4, 4, 0, 1, n, 000, A" "Boarding from 14/12/26 to 18/12/26 (5 days)"
  line 18 "4, 6, 0, 1, n, 000, A" "@ £18.00 per day"
  line 19 "3, 4, 0, 1, n, 000, A" " "
  line 20 "3, 6, 0, 1, n, 000, A" "Board total £90.00"
  line 21 "3, 6, 0, 1, n, 000, A" " "
  line 22 "3, 6, 0, 1, n, 000, A" " "
  line 23 "3, 6, 0, 1, n, 000, A" " "
  line 24 "3, 15, 0, 1, u, 000, A" "Balance: £90.00"
  line 25 "0b, 15, 0, 1, n, 000, A" " "
  line 26 "3, 1, 0, 1, n, 000, A" ""
  line 27 "0b, 15, 0, 1, n, 000, A" ""
  line 28 "3, 4, 0, 1, n, 000, A" "Exchange rate €1 = 0.0p"
  lines 29

# The account is in slot 9 (offset 8158); slots 0..8 are empty.
expect file "${WORK}/data/PembeMar.ACR" size 9064
expect file "${WORK}/data/PembeMar.ACR" int32 0 0
expect file "${WORK}/data/PembeMar.ACR" int32 7256 0
expect file "${WORK}/data/PembeMar.ACR" int32 8158 5
expect file "${WORK}/data/PembeMar.ACR" int32 8162 1000
expect file "${WORK}/data/PembeMar.ACR" int32 8170 2
expect file "${WORK}/data/PembeMar.ACR" int32 8202 0
expect file "${WORK}/data/PembeMar.ACR" int32 8206 0
expect file "${WORK}/data/PembeMar.ACR" int32 8210 1
expect file "${WORK}/data/PembeMar.ACR" text 8226 "14/12/26"
expect file "${WORK}/data/PembeMar.ACR" text 8251 "18/12/26"
expect file "${WORK}/data/PembeMar.ACR" text 8351 "Tiddles"
expect file "${WORK}/data/PembeMar.ACR" text 8376 "Smudge"
expect file "${WORK}/data/PembeMar.ACR" float 8999 90.0
expect file "${WORK}/data/PembeMar.ACR" float 9007 90.0
expect file "${WORK}/data/PembeMar.ACR" float 9031 18.0
expect file "${WORK}/data/PembeMar.ACR" int32 9051 1797588000
expect file "${WORK}/data/PembeMar.ACR" hex 9063 "A3"
# The counter holds the number just used; the next proposal is 1001.
expect file "${WORK}/data/FIDEX.CTL" int32 12 1000
# The altered dates are kept in the stay, and the client's last visit.
expect file "${WORK}/data/PembeMar.TXI" text 0 "14/12/26"
expect file "${WORK}/data/PembeMar.TXI" text 25 "18/12/26"
expect file "${WORK}/data/PembeMar.DAT" text 778 "14/12/26"
expect file "${WORK}/data/PembeMar.DAT" text 791 "18/12/26"

command 11851
  dialog 4
    set 102 "Pemb"
    press 1
  dialog 2
    press 1
  dialog 8
  message "No Cats have been entered!" "Names no Ticked"
  expect 131 "1001"
  expect 101 "14/12/26"
  expect 115 "5 days"
  cancel
expect file "${WORK}/data/FIDEX.CTL" int32 12 1000
close
ended
