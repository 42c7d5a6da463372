#! --now "2026-12-18 10:00:00" --seed 1
# The checks of OK, in their order, each keeping the dialog open: the stay's
# arrival date, its departure date (a stay of more than three weeks is put
# as a question), and at least one cat. Dates altered to a departure before
# the arrival are priced at once and refused on OK. With the diagnostics
# switched on, the issue ends with its stage message.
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

# The name box switches the diagnostics on; no client has that name.
command 11851
  dialog 4
    set 102 "DiagnosticsOn"
    press 1
  dialog 2
    expect 101 "No Client of name DiagnosticsOn found"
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
    set 101 "31/02/26"
    set 102 "05/03/26"
    press 1
  message "No Cats have been entered!" "Names no Ticked"
  tick 109
  press 1
  dialog 16
    expect 101 "The date does not exist in that month !"
    expect 102 "Arrival/Start date"
    press 2
  press 116
  dialog 47
    expect 101 "31/02/26"
    set 101 "01/12/29"
    set 102 "05/12/29"
    press 1
  press 1
  dialog 16
    expect 101 "The entry for Year seems wrong!"
    expect 102 "Arrival/Start date"
    press 2
  press 116
  dialog 47
    set 101 "10/12/26"
    set 102 "05/12/26"
    press 1
  expect 101 "10/12/26"
  expect 102 "05/12/26"
  expect 117 "Basic Board Charge €-80.00"
  press 1
  dialog 16
    expect 101 "Departing/Starting before arrival!"
    expect 102 "Departure/End date"
    press 2
  press 116
  dialog 47
    set 101 "01/12/26"
    set 102 "23/12/26"
    press 1
  expect 115 "23 days"
  press 1
  dialog 17
    expect 101 "More than 3 weeks?"
    press 2
  untick 109
  press 1
  dialog 17
    press 1
  message "No Cats have been entered!" "Names no Ticked"
  tick 109
  press 1
  dialog 17
    press 1
  print "Client's Account" dialog
  line 17 "3, 6, 0, 1, n, 000, A" "23 days  @ €20.00 per day"
  print "Account Copy" nodialog
  message "Stage 'CMAC-4' Completed" "Finding Error"
expect file "${WORK}/data/PembeMar.ACR" int32 8162 1000
expect file "${WORK}/data/PembeMar.TXI" text 0 "01/12/26"
expect file "${WORK}/data/PembeMar.TXI" text 25 "23/12/26"
close
ended
