#! --now "2026-03-03 10:00:00" --seed 1
# After a restore the run works with the restored rates and cattery details,
# not with those the restore replaced: an account is priced and headed from
# them, and closing Mark Inactive Clients or the colour options, which save
# the whole records they hold, leaves the restored files as they came.
ini "CurrentDir" "${WORK}/data/"
ini "RemStatus" "0"
ini "Drives" "E" "${WORK}/usb"
folder "${WORK}/data"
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
  tick 117
  tick 133
  press 1
command 11853
  dialog 1100
  set 101 "Mrs"
  set 102 "Margaret"
  set 103 "Pemberton"
  set 181 "5"
  set 111 "Tiddles"
  press 1
command 11858
dialog 42
  tick 104
  set 111 "e"
  press 1
message * "Backup Result"

# After the backup: the rates go up, the cattery is renamed.
now "2026-03-04 09:00:00"
command 942
  dialog 14
  set 101 "12"
  tick 122
  press 1
command 11843
  dialog 13
  set 102 "The Cat Hotel"
  press 1
command 11871
dialog 66
  press 1
dialog 67
  press 1
message * "Result"
expect file "${WORK}/data/NRATES.RTS" same "${WORK}/usb/DuRirEzov/NRATES.RTS"
expect file "${WORK}/data/NESTAB.DAT" same "${WORK}/usb/DuRirEzov/NESTAB.DAT"

command 11884
dialog 82
  press 2
expect file "${WORK}/data/NRATES.RTS" same "${WORK}/usb/DuRirEzov/NRATES.RTS"
# The colour options save the cattery's details they hold: the restored ones.
command 11869
dialog "Colour Printing Options"
  press 1
expect file "${WORK}/data/NESTAB.DAT" text 0 "Purrfect Paws Cattery"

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
    set 102 "03/03/26"
    press 1
  message "No Cats have been entered!" "Names no Ticked"
  tick 109
  press 140
  # The restored rate, unsplit: the change of rates was undone.
  expect 117 "Basic Board Charge $30.00"
  tick 134
  press 1
print "Client's Account" dialog
line 2 "0b, 8, 50, 2, u, 000, C" "Purrfect Paws Cattery"
line 17 "3, 6, 0, 1, n, 000, A" "3 days  @ $10.00 per day"
close
ended
