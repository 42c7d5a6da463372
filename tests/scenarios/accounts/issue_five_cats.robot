#! --now "2026-12-18 10:00:00" --seed 1
# A client with five cats: the sixth box is hidden. All five boarding print
# as three names and two on the next line; three of them (positions 0, 2
# and 4) print as one line of three and an empty line, and the account keeps
# their names packed and the other cats marked as not boarded.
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
  set 105 "30"
  set 109 "40"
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
  set 108 "555 1234"
  set 181 "5"
  set 111 "Tiddles"
  set 117 "Smudge"
  set 123 "Pepper"
  set 129 "Salt"
  set 135 "Ginger"
  press 1

command 11851
  dialog 4
    set 102 "Pemberton"
    press 1
  dialog 2
    press 1
  dialog 8
  message "No Cats have been entered!" "Names no Ticked"
  expect 113 shown
  expect 126 "Ginger"
  expect 114 hidden
  press 116
  dialog 47
    set 101 "01/12/26"
    set 102 "02/12/26"
    press 1
  message "No Cats have been entered!" "Names no Ticked"
  tick 109
  tick 110
  tick 111
  tick 112
  tick 113
  press 1
  print "Client's Account" dialog
  line 10 "2, 4, 0, 1, n, 000, A" "Boarding: "
  line 11 "3, 4, 0, 1, n, 000, A" " "
  line 12 "2b, 5, 0, 1, n, 000, A" "Tiddles, Smudge, Pepper, "
  line 13 "2b, 5, 0, 1, n, 000, A" "Salt, Ginger, "
  line 14 "1, 4, 0, 1, n, 000, A" " "
  line 18 "3, 6, 0, 1, n, 000, A" "2 days  @ €40.00 per day"
  line 20 "3, 6, 0, 1, n, 000, A" "Board total €80.00"
  print "Account Copy" nodialog
  line 11 "3b, 4, 0, 1, n, 000, A" "Cats: "
  line 12 "4, 4, 0, 1, n, 000, A" " "
  line 13 "2b, 5, 0, 1, n, 000, A" "Tiddles, Smudge, Pepper, "
  line 14 "2b, 5, 0, 1, n, 000, A" "Salt, Ginger, "
  line 15 "3, 4, 0, 1, n, 000, A" " "
expect file "${WORK}/data/PembeMar.ACR" int32 8170 5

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
    expect 101 "01/12/26"
    set 101 "10/12/26"
    set 102 "12/12/26"
    press 1
  message "No Cats have been entered!" "Names no Ticked"
  tick 109
  tick 111
  tick 113
  press 1
  print "Client's Account" dialog
  line 12 "2b, 5, 0, 1, n, 000, A" "Tiddles, Pepper, Ginger, "
  line 13 "2b, 5, 0, 1, n, 000, A" ""
  line 14 "1, 4, 0, 1, n, 000, A" " "
  line 18 "3, 6, 0, 1, n, 000, A" "3 days  @ €30.00 per day"
  print "Account Copy" nodialog
  line 13 "2b, 5, 0, 1, n, 000, A" "Tiddles, Pepper, Ginger, "
  line 14 "2b, 5, 0, 1, n, 000, A" ""
expect file "${WORK}/data/PembeMar.ACR" int32 8170 3
expect file "${WORK}/data/PembeMar.ACR" hex 8202 "00000000 01000000 00000000 01000000 00000000 01000000"
expect file "${WORK}/data/PembeMar.ACR" text 8351 "Tiddles"
expect file "${WORK}/data/PembeMar.ACR" text 8376 "Pepper"
expect file "${WORK}/data/PembeMar.ACR" text 8401 "Ginger"
expect file "${WORK}/data/PembeMar.ACR" hex 8426 "00"
# The first account moved down to slot 8.
expect file "${WORK}/data/PembeMar.ACR" int32 7256 1000
expect file "${WORK}/data/PembeMar.ACR" int32 8162 1001
close
ended
