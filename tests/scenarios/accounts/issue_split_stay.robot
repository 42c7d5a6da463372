#! --now "2026-12-18 10:00:00" --seed 1
# A stay that straddles a rate change is charged at the previous rates up to
# the changeover date and at the present rates from it on; both pages show
# the two parts. A stay that begins on the changeover day, before the change
# was made, has no day at the previous rates and prints as an unsplit stay.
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
  set 101 "10"
  set 103 "18"
  tick 118
  tick 133
  press 1
# The rates go up at 15:00: the changeover date is 18/12/26.
now "2026-12-18 15:00:00"
command 942
  dialog 14
  set 101 "12"
  set 103 "20"
  tick 122
  press 1
expect file "${WORK}/data/NRATES.RTS" float 40 18.0
expect file "${WORK}/data/NRATES.RTS" float 4 20.0
command 943
  dialog 15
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
  set 117 "Smudge"
  press 1
command 11853
  dialog 1100
  set 101 "Mr"
  set 102 "Bartholomew"
  set 103 "Ashworth"
  set 108 "555 9876"
  set 181 "5"
  set 111 "Pepper"
  set 117 "Salt"
  press 1

command 11851
  dialog 4
    set 102 "Pemb"
    press 1
  dialog 2
    press 1
  dialog 8
  message "No Cats have been entered!" "Names no Ticked"
  press 116
  dialog 47
    set 101 "15/12/26"
    set 102 "20/12/26"
    press 1
  message "No Cats have been entered!" "Names no Ticked"
  tick 109
  tick 110
  expect 115 "6 days"
  press 140
  expect 117 "Basic Board Charge £114.00"
  press 1
  print "Client's Account" dialog
  line 4 "2b, 25, 0, 3, n, 000, A" "No.1000"
  line 6 "3b, 15, 0, 3, n, 000, A" "Sunday  20  December  2026"
  line 7 "2, 3, 0, 1, n, 000, A" "Mrs Margaret Pemberton"
  line 8 "4, 4, 0, 1, n, 000, A" "12 High Street"
  line 9 "4, 4, 0, 1, n, 000, A" " "
  line 10 "1, 4, 0, 1, n, 000, A" " "
  line 11 "2, 4, 0, 1, n, 000, A" "Boarding: "
  line 12 "3, 4, 0, 1, n, 000, A" " "
  line 13 "2b, 5, 0, 1, n, 000, A" "Tiddles, Smudge, "
  line 14 "1, 4, 0, 1, n, 000, A" " "
  line 15 "4, 4, 0, 1, n, 000, A" "Board (Old Rate) from 15/12/26 to 18/12/26 (3 days @ 18.00)"
  line 16 "4, 4, 0, 1, n, 000, A" "Board (New Rate) from 18/12/26 to 20/12/26 (3 days @ 20.00)"
  line 17 "3, 4, 0, 1, n, 000, A" " "
  line 18 "4, 4, 0, 1, n, 000, A" "Total Boarding: £114.00"
  line 19 "1, 4, 0, 1, n, 000, A" " "
  line 20 "3, 6, 0, 1, n, 000, A" "Board total £114.00"
  line 21 "3, 6, 0, 1, n, 000, A" " "
  line 22 "3b, 12, 0, 1, u, 000, A" "Balance due: £114.00"
  line 23 "0b, 15, 0, 1, n, 000, A" " "
  line 24 "3, 0, 0, 1, n, 900, A" ""
  line 25 "3, 6, 0, 1, n, 000, A" " "
  lines 26
  print "Account Copy" nodialog
  line 14 "2b, 5, 0, 1, n, 000, A" "Tiddles, Smudge, "
  line 15 "3, 4, 0, 1, n, 000, A" " "
  line 16 "4, 4, 0, 1, n, 000, A" "Board (Old Rate) from 15/12/26 to 18/12/26 (3 days @ 18.00)"
  line 17 "4, 4, 0, 1, n, 000, A" ""
  line 18 "4, 4, 0, 1, n, 000, A" "Board (New Rate) from 18/12/26 to 20/12/26 (3 days @ 20.00)"
  line 19 "3, 4, 0, 1, n, 000, A" " "
  line 20 "3, 4, 0, 1, n, 000, A" " "
  line 21 "3, 6, 0, 1, n, 000, A" "Board total £114.00"
  line 22 "3, 6, 0, 1, n, 000, A" " "
  line 23 "3, 6, 0, 1, n, 000, A" " "
  line 24 "3, 6, 0, 1, n, 000, A" " "
  line 25 "3, 15, 0, 1, u, 000, A" "Balance: £114.00"
  lines 30
expect file "${WORK}/data/PembeMar.ACR" int32 8158 6
expect file "${WORK}/data/PembeMar.ACR" int32 8174 3
expect file "${WORK}/data/PembeMar.ACR" int32 8178 3
expect file "${WORK}/data/PembeMar.ACR" text 8276 "18/12/26"
expect file "${WORK}/data/PembeMar.ACR" text 8301 "18/12/26"
expect file "${WORK}/data/PembeMar.ACR" float 9015 54.0
expect file "${WORK}/data/PembeMar.ACR" float 9019 60.0
expect file "${WORK}/data/PembeMar.ACR" float 9027 18.0
expect file "${WORK}/data/PembeMar.ACR" float 9031 20.0

# Arriving on the changeover day, before 15:00: no day at the old rate.
command 11851
  dialog 4
    set 102 "Ash"
    press 1
  dialog 2
    press 1
  dialog 8
  message "No Cats have been entered!" "Names no Ticked"
  expect 131 "1001"
  press 116
  dialog 47
    set 101 "18/12/26"
    set 102 "20/12/26"
    press 1
  message "No Cats have been entered!" "Names no Ticked"
  tick 109
  press 1
  print "Client's Account" dialog
  line 4 "2b, 25, 0, 3, n, 000, A" "No.1001"
  line 12 "2b, 5, 0, 1, n, 000, A" "Pepper, "
  line 13 "1, 4, 0, 1, n, 000, A" " "
  line 14 "2, 4, 0, 1, n, 000, A" "Boarding from: Friday  18  December  2026"
  line 15 "2, 4, 0, 1, n, 000, A" "                     to: Sunday  20  December  2026"
  line 16 "1, 4, 0, 1, n, 000, A" " "
  line 17 "3, 6, 0, 1, n, 000, A" "3 days  @ £12.00 per day"
  line 18 "1, 4, 0, 1, n, 000, A" " "
  line 19 "3, 6, 0, 1, n, 000, A" "Board total £36.00"
  print "Account Copy" nodialog
  line 13 "2b, 5, 0, 1, n, 000, A" "Pepper, "
  line 14 "3, 4, 0, 1, n, 000, A" " "
  line 15 "4, 4, 0, 1, n, 000, A" "Boarding from 18/12/26 to 20/12/26 (3 days)"
  line 16 "4, 6, 0, 1, n, 000, A" "@ £12.00 per day"
  line 17 "3, 4, 0, 1, n, 000, A" " "
  line 18 "3, 6, 0, 1, n, 000, A" "Board total £36.00"
expect file "${WORK}/data/AshwoBar.ACR" int32 8162 1001
expect file "${WORK}/data/AshwoBar.ACR" int32 8174 0
expect file "${WORK}/data/AshwoBar.ACR" int32 8178 3
expect file "${WORK}/data/FIDEX.CTL" int32 12 1001
close
ended
