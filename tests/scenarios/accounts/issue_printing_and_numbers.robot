#! --now "2026-12-18 10:00:00" --seed 1
# When the account is stored and which number it takes: with both sheets
# omitted nothing prints and the account is stored; a cancelled or failed
# print stores nothing and leaves the counter; a receipt number typed by hand
# is used as it stands and leaves the counter; with the top sheet omitted
# the copy offers the print dialog.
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
  press 1

# Both sheets omitted.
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
    set 101 "01/11/26"
    set 102 "03/11/26"
    press 1
  message "No Cats have been entered!" "Names no Ticked"
  tick 109
  tick 133
  tick 134
  press 1
expect file "${WORK}/data/PembeMar.ACR" int32 8162 1000
expect file "${WORK}/data/PembeMar.ACR" int32 8190 1
expect file "${WORK}/data/PembeMar.ACR" int32 8194 1
expect file "${WORK}/data/FIDEX.CTL" int32 12 1000
remember "${WORK}/data/PembeMar.ACR"
remember "${WORK}/data/FIDEX.CTL"

# The print dialog of the top sheet is cancelled.
command 11851
  dialog 4
    set 102 "Pemberton"
    press 1
  dialog 2
    press 1
  dialog 8
  message "No Cats have been entered!" "Names no Ticked"
  expect 131 "1001"
  expect 133 unticked
  expect 134 unticked
  press 116
  dialog 47
    set 101 "10/11/26"
    set 102 "12/11/26"
    press 1
  message "No Cats have been entered!" "Names no Ticked"
  tick 109
  press 1
  print "Client's Account" dialog cancel
expect file "${WORK}/data/PembeMar.ACR" unchanged
expect file "${WORK}/data/FIDEX.CTL" unchanged

# The top sheet prints, the copy fails.
command 11851
  dialog 4
    set 102 "Pemberton"
    press 1
  dialog 2
    press 1
  dialog 8
  message "No Cats have been entered!" "Names no Ticked"
  expect 131 "1001"
  expect 101 "10/11/26"
  tick 109
  press 1
  print "Client's Account" dialog
  line 4 "2b, 25, 0, 3, n, 000, A" "No.1001"
  print "Account Copy" nodialog fail
expect file "${WORK}/data/PembeMar.ACR" unchanged
expect file "${WORK}/data/FIDEX.CTL" unchanged

# A receipt number typed by hand.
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
    set 101 "20/11/26"
    set 102 "22/11/26"
    press 1
  message "No Cats have been entered!" "Names no Ticked"
  tick 109
  set 131 "2000"
  press 1
  print "Client's Account" dialog
  line 4 "2b, 25, 0, 3, n, 000, A" "No.2000"
  print "Account Copy" nodialog
  line 3 "3b, 25, 0, 3, n, 000, A" "No.2000"
expect file "${WORK}/data/PembeMar.ACR" int32 7256 1000
expect file "${WORK}/data/PembeMar.ACR" int32 8162 2000
expect file "${WORK}/data/FIDEX.CTL" int32 12 1000

# The top sheet omitted: the copy offers the print dialog and takes 1001.
command 11851
  dialog 4
    set 102 "Pemberton"
    press 1
  dialog 2
    press 1
  dialog 8
  message "No Cats have been entered!" "Names no Ticked"
  expect 131 "1001"
  press 116
  dialog 47
    set 101 "01/12/26"
    set 102 "03/12/26"
    press 1
  message "No Cats have been entered!" "Names no Ticked"
  tick 109
  tick 133
  press 1
  print "Account Copy" dialog
  line 3 "3b, 25, 0, 3, n, 000, A" "No.1001"
expect file "${WORK}/data/PembeMar.ACR" int32 6350 1000
expect file "${WORK}/data/PembeMar.ACR" int32 7256 2000
expect file "${WORK}/data/PembeMar.ACR" int32 8162 1001
expect file "${WORK}/data/PembeMar.ACR" int32 8190 1
expect file "${WORK}/data/PembeMar.ACR" int32 8194 0
expect file "${WORK}/data/FIDEX.CTL" int32 12 1001
close
ended
