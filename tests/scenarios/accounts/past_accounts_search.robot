#! --now "2026-12-18 10:00:00" --seed 1
# "Find Numbered Account" searches every client's account file. A number
# typed by hand on two clients' accounts finds both, each with the client's
# name (also for a client whose file stem holds a full stop), the stay, the
# total and the cats. Zero, negative numbers and text without a number are
# refused; an empty box asks for the number; a number no account has is
# reported as not found.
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
  set 181 "5"
  set 111 "Tiddles"
  set 117 "Smudge"
  press 1
command 11853
  dialog 1100
  set 101 "Mr"
  set 102 "Bob"
  set 103 "St.Clair"
  set 181 "5"
  set 111 "Pepper"
  press 1
expect file "${WORK}/data/St.ClBob.DAT" exists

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
    set 102 "02/11/26"
    press 1
  message "No Cats have been entered!" "Names no Ticked"
  tick 110
  tick 133
  tick 134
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
    set 102 "03/12/26"
    press 1
  message "No Cats have been entered!" "Names no Ticked"
  tick 109
  tick 110
  set 131 "2000"
  tick 133
  tick 134
  press 1
command 11851
  dialog 4
    set 102 "St.C"
    press 1
  dialog 2
    press 1
  dialog 8
  message "No Cats have been entered!" "Names no Ticked"
  press 116
  dialog 47
    set 101 "05/12/26"
    set 102 "06/12/26"
    press 1
  message "No Cats have been entered!" "Names no Ticked"
  tick 109
  set 131 "2000"
  tick 133
  tick 134
  press 1
expect file "${WORK}/data/FIDEX.CTL" int32 12 1000

command 11867
  dialog 59
    expect title "Account Search"
    expect 101 "Enter Account Number "
    expect 9 hidden
    press 1
    message "No Search details entered" "Data Missing"
    set 102 "0"
    press 1
    message "Zero is an illegal number for an account" "Data Error"
    set 102 "-5"
    press 1
    message "Zero is an illegal number for an account" "Data Error"
    set 102 "abc"
    press 1
    message "Zero is an illegal number for an account" "Data Error"
    set 102 "2000"
    press 1
  dialog 60
    expect title "Account Search Results"
    expect 2 hidden
    expect 9 hidden
    expect 101 "Mrs Margaret Pemberton\n   Arrival: 01/12/26          Departure: 03/12/26\n   Account Total: £90.00\n   cats:\n      Tiddles\n      Smudge\nMr Bob St.Clair\n   Arrival: 05/12/26          Departure: 06/12/26\n   Account Total: £40.00\n   cats:\n      Pepper"
    press 1
command 11867
  dialog 59
    set 102 "1000"
    press 1
  dialog 60
    expect 101 "Mrs Margaret Pemberton\n   Arrival: 01/11/26          Departure: 02/11/26\n   Account Total: £40.00\n   cats:\n      Smudge"
    press 1
command 11867
  dialog 59
    set 102 "1234"
    press 1
  dialog 60
    expect 101 "\n\n\n\n\n   No account was found numbered 1234"
    press 1
command 11867
  dialog 59
    set 102 "7"
    cancel
close
ended
