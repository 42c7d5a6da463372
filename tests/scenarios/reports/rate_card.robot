#! --now "2008-03-10 10:00:00" --seed 7
# The rate card for 1 to 21 nights, then per day after the rates change.
ini "CurrentDir" "${WORK}/data/"
ini "LastBkDate" "2000000000"
ini "RemStatus" "0"
folder "${WORK}/data"
start
dialog 13
  set 102 "Purrfect Lodge"
  set 103 "Ann Smith"
  set 134 "2"
  press 1
message * "No Rates Set"
command 942
  dialog 14
  set 101 "10.00"
  set 103 "18.50"
  set 105 "25.00"
  set 107 "30.00"
  set 109 "35.25"
  set 111 "40.00"
  press 1
command 11879
print "Rates" dialog
lines 26
line 0 "4b, 2, 0, 4, n, 000, A" " "
line 1 "4b, 2, 0, 4, n, 000, A" "                    Purrfect Lodge Boarding rates as on 10/03/08"
line 2 "4b, 2, 0, 4, n, 000, A" " "
line 3 "4b, 2, 0, 4, n, 000, A" "                    1 Cat           2 Cats           3 cats           4cats           5 Cats         6 Cats"
line 4 "4b, 2, 0, 4, n, 000, A" " "
line 5 "4, 2, 0, 4, n, 000, A" "1. Nights:       10.00            18.50            25.00            30.00            35.25            40.00            "
line 6 "4, 2, 0, 4, n, 000, A" "2. Nights:       20.00            37.00            50.00            60.00            70.50            80.00            "
line 14 "4, 2, 0, 4, n, 000, A" "10. Nights:       100.00           185.00           250.00           300.00           352.50           400.00           "
line 25 "4, 2, 0, 4, n, 000, A" "21. Nights:       210.00           388.50           525.00           630.00           740.25           840.00           "
command 942
  dialog 14
  tick 133
  press 1
command 11879
print "Rates"
line 5 "4, 2, 0, 4, n, 000, A" "1. Days:       10.00            18.50            25.00            30.00            35.25            40.00            "
line 25 "4, 2, 0, 4, n, 000, A" "21. Days:       210.00           388.50           525.00           630.00           740.25           840.00           "
