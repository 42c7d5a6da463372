#! --now "2008-03-10 10:00:00" --seed 7
# Client Usage over a period without accounts: the window says so, and Print
# still gives one page of headings (and, by cash, the total). Order by Days
# hides "Show only Totals"; ticking that box hides the cat-names box.
ini "CurrentDir" "${WORK}/data/"
ini "LastBkDate" "2000000000"
folder "${WORK}/data"
file "${WORK}/data/NESTAB.DAT" ""
file "${WORK}/data/NRATES.RTS" ""
start
command 11853
dialog "Full Client Information"
  set 102 "Jo"
  set 103 "Smith"
  set 181 "1"
  set 111 "Tiddles"
  press 1

command 11874
dialog "Client Usage"
  expect 107 "10/03/08"
  set 106 "1/2/8"
  tick 109
  expect 108 hidden
  untick 109
  press 1
dialog "Financial Summary (01/02/08 to 10/03/08)"
  expect 101 " \n\tCash total for the period = £0.00\n \n \n \n \n \n \n \n \n \n \n \n  There are No accounts recorded for the period:\n            01/02/08 to 10/03/08"
  press 1
print "Client Usage by Cash - Page 1" dialog
lines 7
line 0 "0b, 20, 150, 2, n, 000, C" " "
line 1 "2b, 20, 0, 2, n, 000, C" "Customer Expenditure"
line 2 "2, 20, 150, 2, n, 000, C" "Between 01/02/08 and 10/03/08"
line 3 "2, 20, 150, 2, n, 000, C" "                                        Page 1"
line 4 "0b, 20, 150, 2, n, 000, C" " "
line 5 "5, 2, 0, 3, n, 000, A" "Total Cash for the period = £0.00"
line 6 "5, 2, 0, 3, n, 000, A" " "

command 11874
dialog 70
  set 106 "01/02/08"
  tick 102
  expect 109 hidden
  press 1
dialog "Days Use Summary (01/02/08 to 10/03/08)"
  press 1
print "Client Usage by Days - Page 1" dialog
lines 5
line 1 "2b, 20, 0, 2, n, 000, C" "Customer Stays (in days)"
line 3 "3, 20, 150, 2, n, 000, C" "                                       Page 1"

# Close prints nothing.
command 11874
dialog 70
  set 106 "01/02/08"
  press 1
dialog 71
  press 2
