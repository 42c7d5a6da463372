#! --now "2026-12-18 10:00:00" --seed 1
# A new account whose dates lie within three days of the newest stored one
# raises "Complication!". "Go Back" returns to the preparation dialog as it
# was left, with nothing stored and no number used; "Yes" puts the new
# account in place of the old one under the old number; "No" keeps both.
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
    set 102 "05/12/26"
    press 1
  message "No Cats have been entered!" "Names no Ticked"
  tick 109
  press 1
  print "Client's Account" dialog
  print "Account Copy" nodialog
expect file "${WORK}/data/PembeMar.ACR" int32 8162 1000
expect file "${WORK}/data/FIDEX.CTL" int32 12 1000
remember "${WORK}/data/PembeMar.ACR"

# Arriving two days after the stored account's arrival.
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
    set 101 "03/12/26"
    set 102 "09/12/26"
    press 1
  message "No Cats have been entered!" "Names no Ticked"
  tick 109
  tick 110
  set 103 "Catnip"
  set 106 "2"
  tick 134
  press 1
  dialog 79
    expect title "Complication!"
    expect 102 "This account No.1001 (Arrival Date 03/12/26, Depart date 09/12/26) looks very similar to a previous account Numbered 1000 (Arrival date 01/12/26, Depart date 05/12/26.\nDo you wish to substitute this account for the ealier record?\n\nUnless there is good reason for holding both these similar accounts you should answer 'YES'"
    press 101
  dialog 8
  expect 131 "1001"
  expect 101 "03/12/26"
  expect 102 "09/12/26"
  expect 109 ticked
  expect 110 ticked
  expect 103 "Catnip"
  expect 106 "2"
  expect 134 ticked
  expect 117 "Basic Board Charge €210.00"
  set 106 "3"
  press 1
  dialog 79
    press 1
  print "Client's Account" dialog
  line 4 "2b, 25, 0, 3, n, 000, A" "No.1000"
expect file "${WORK}/data/FIDEX.CTL" int32 12 1000
# Slot 9 now holds the new account under the old number; nothing moved.
expect file "${WORK}/data/PembeMar.ACR" int32 7256 0
expect file "${WORK}/data/PembeMar.ACR" int32 8162 1000
expect file "${WORK}/data/PembeMar.ACR" text 8226 "03/12/26"
expect file "${WORK}/data/PembeMar.ACR" int32 8170 2
expect file "${WORK}/data/PembeMar.ACR" float 8987 3.0

# Departing two days after the stored departure: "No" keeps both.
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
    set 101 "09/12/26"
    set 102 "11/12/26"
    press 1
  message "No Cats have been entered!" "Names no Ticked"
  tick 109
  tick 133
  tick 134
  press 1
  dialog 79
    press 2
expect file "${WORK}/data/PembeMar.ACR" int32 7256 1000
expect file "${WORK}/data/PembeMar.ACR" int32 8162 1001
expect file "${WORK}/data/FIDEX.CTL" int32 12 1001
close
ended
