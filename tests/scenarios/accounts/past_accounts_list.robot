#! --now "2026-12-18 10:00:00" --seed 1
# "View Past Accounts": the client's stored accounts with when they were
# filed and their total, the summary of one, its reprint as "Past Account"
# (with the standard extra it was charged, whatever this run chose last),
# and the deletion of accounts until none is left. A client without an
# account file has none to list.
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
  set 103 "12.75"
  tick 118
  tick 133
  press 1
command 11846
  dialog 23
  set 101 "62.5"
  press 1
command 943
  dialog 15
  press 1
command 11880
  dialog 77
  set 101 "Flea treatment"
  set 102 "3"
  press 1
command 11853
  dialog 1100
  set 101 "Mrs"
  set 102 "Margaret"
  set 103 "Pemberton"
  set 104 "12 High Street"
  set 181 "5"
  set 111 "Tiddles"
  set 117 "Smudge"
  press 1
command 11853
  dialog 1100
  set 101 "Mr"
  set 102 "Bartholomew"
  set 103 "Ashworth"
  set 181 "5"
  set 111 "Pepper"
  press 1

# Account 1000: one cat for five days and the standard extra.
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
    set 102 "05/11/26"
    press 1
  message "No Cats have been entered!" "Names no Ticked"
  tick 109
  tick 150
  tick 133
  tick 134
  press 1
# Account 1001, filed in the afternoon: two cats for two days, no extra.
now "2026-12-18 14:35:00"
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
    set 102 "21/11/26"
    press 1
  message "No Cats have been entered!" "Names no Ticked"
  tick 109
  tick 110
  tick 133
  tick 134
  press 1

command 11850
  dialog 4
    set 102 "Pemberton"
    press 1
  dialog 2
    press 1
  dialog 25
    expect title "Client's Most Recent Accounts (Max 10)"
    expect 101 "   Rec No. 1000 - in: 01/11/26 out: 05/11/26      (Filed 18/12/26 at 10:0)\n   Rec No. 1001 - in: 20/11/26 out: 21/11/26      (Filed 18/12/26 at 14:35)\n \nTotal £ 78.50,"
    press 1
    message "You have not selected a line!" "Selection Error"
    # The blank line and the total name no account.
    select 101 2
    press 1
    message "You have not selected a line!" "Selection Error"
    select 101 0
    press 1
    dialog 26
      expect title "Account Summary"
      expect 101 " \nMrs Margaret Pemberton\tReceipt No. 1000\n \nArrived: 01/11/26\tLeft:  05/11/26  (5 days)\n \nCats:\n    Tiddles\n \nFlea treatment: \t£ 3.00\n \nCurrent Rate: £10.00\n \nFinal Balance:  £ 53.00\n\tEquivalent Euros = 84.80\n\tExchange rate used: £1 = 62p"
      press 203
  print "Past Account" dialog
  line 4 "2b, 25, 0, 3, n, 000, A" "No.1000"
  line 6 "3b, 15, 0, 3, n, 000, A" "Thursday  5  November  2026"
  line 13 "2b, 5, 0, 1, n, 000, A" "Tiddles, "
  line 15 "2, 4, 0, 1, n, 000, A" "Boarding from: Sunday  1  November  2026"
  line 18 "3, 6, 0, 1, n, 000, A" "5 days  @ £10.00 per day"
  line 20 "3, 6, 0, 1, n, 000, A" "Board total £50.00"
  line 21 "3, 6, 0, 1, n, 000, A" "Flea treatment  £3.00"
  line 22 "3, 6, 0, 1, n, 000, A" " "
  line 23 "3b, 12, 0, 1, u, 000, A" "Final Balance due: £53.00"
  lines 27
  dialog 25
    select 101 1
    press 1
    dialog 26
      expect 101 " \nMrs Margaret Pemberton\tReceipt No. 1001\n \nArrived: 20/11/26\tLeft:  21/11/26  (2 days)\n \nCats:\n    Tiddles\n    Smudge\n \n \nCurrent Rate: £12.75\n \nFinal Balance:  £ 25.50\n\tEquivalent Euros = 40.80\n\tExchange rate used: £1 = 62p"
      press 2
  dialog 25
    select 101 1
    press 1
    dialog 26
      press 102
  dialog 25
    expect 101 "   Rec No. 1000 - in: 01/11/26 out: 05/11/26      (Filed 18/12/26 at 10:0)\n \nTotal £ 53.00,"
    select 101 "   Rec No. 1000"
    press 1
    dialog 26
      press 102
  dialog 25
    expect 101 " \nThere are no accounts for this Client"
    press 2
expect file "${WORK}/data/PembeMar.ACR" size 9064
expect file "${WORK}/data/PembeMar.ACR" int32 8162 0
expect file "${WORK}/data/PembeMar.ACR" int32 7256 0

command 11850
  dialog 4
    set 102 "Ashworth"
    press 1
  dialog 2
    press 1
  dialog 25
    expect title "This Client's Accounts"
    expect 101 "There are no accounts for this client"
    select 101 0
    press 1
    message "You have not selected a line!" "Selection Error"
    cancel
expect file "${WORK}/data/AshwoBar.ACR" missing
close
ended
