#! --now "2008-02-01 09:00:00" --seed 7
# Client Usage over accounts the program issued itself, at the edges of the
# period: the financial summary counts accounts saved strictly between noon
# of the start day and noon of the end day, the days-use summary those saved
# from the one noon to the other inclusive; an account saved after noon of
# the end day is in neither. Equal sums keep the alphabetical order. The
# window lines and the printed report in both orders, with and without the
# cat names. The days-use window's cash line is the money of the accounts
# that summary counts.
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
  press 1
command 11853
  dialog 1100
  set 101 "Mrs"
  set 102 "Jo"
  set 103 "Smith"
  set 104 "1 High St"
  set 105 "Town"
  set 181 "1"
  set 111 "Tiddles"
  set 117 "Bob"
  press 1
command 11853
  dialog 1100
  set 101 "Mr"
  set 102 "Al"
  set 103 "Brown"
  set 104 "2 Low Rd"
  set 105 "Village"
  set 106 "County"
  set 181 "1"
  set 111 "Max"
  press 1
command 11853
  dialog 1100
  set 101 "Ms"
  set 102 "Di"
  set 103 "Cole"
  set 104 "3 Mid Lane"
  set 181 "1"
  set 111 "Sox"
  press 1
command 11853
  dialog 1100
  set 101 "Dr"
  set 102 "Ed"
  set 103 "Adams"
  set 104 "4 Far End"
  set 181 "1"
  set 111 "Felix"
  press 1
# At noon of the start day: by days only (2 nights, 20.00).
now "2008-02-01 12:00:00"
command 11851
  dialog 4
    set 102 "Adams"
    press 1
  dialog 2
    press 1
  dialog 8
  message * "Names no Ticked"
  press 116
  dialog 47
    set 101 "29/01/08"
    set 102 "31/01/08"
    press 1
  message * "Names no Ticked"
  tick 109
  press 1
  print "Client's Account" dialog
  print "Account Copy" nodialog
# Two accounts of one client add up: 40.00 and 60.00, 4 and 6 nights.
now "2008-02-05 15:00:00"
command 11851
  dialog 4
    set 102 "Smith"
    press 1
  dialog 2
    press 1
  dialog 8
  message * "Names no Ticked"
  press 116
  dialog 47
    set 101 "01/02/08"
    set 102 "05/02/08"
    press 1
  message * "Names no Ticked"
  tick 109
  press 1
  print "Client's Account" dialog
  print "Account Copy" nodialog
# 
now "2008-02-16 15:00:00"
command 11851
  dialog 4
    set 102 "Smith"
    press 1
  dialog 2
    press 1
  dialog 8
  message * "Names no Ticked"
  press 116
  dialog 47
    set 101 "10/02/08"
    set 102 "16/02/08"
    press 1
  message * "Names no Ticked"
  tick 109
  press 1
  print "Client's Account" dialog
  print "Account Copy" nodialog
# 3 nights, 30.00.
now "2008-02-20 15:00:00"
command 11851
  dialog 4
    set 102 "Brown"
    press 1
  dialog 2
    press 1
  dialog 8
  message * "Names no Ticked"
  press 116
  dialog 47
    set 101 "17/02/08"
    set 102 "20/02/08"
    press 1
  message * "Names no Ticked"
  tick 109
  press 1
  print "Client's Account" dialog
  print "Account Copy" nodialog
# 10 nights, 100.00: the same sum as Smith's.
now "2008-03-01 15:00:00"
command 11851
  dialog 4
    set 102 "Cole"
    press 1
  dialog 2
    press 1
  dialog 8
  message * "Names no Ticked"
  press 116
  dialog 47
    set 101 "20/02/08"
    set 102 "01/03/08"
    press 1
  message * "Names no Ticked"
  tick 109
  press 1
  print "Client's Account" dialog
  print "Account Copy" nodialog
# At noon of the end day: by days only (2 nights, 20.00).
now "2008-03-10 12:00:00"
command 11851
  dialog 4
    set 102 "Brown"
    press 1
  dialog 2
    press 1
  dialog 8
  message * "Names no Ticked"
  press 116
  dialog 47
    set 101 "08/03/08"
    set 102 "10/03/08"
    press 1
  message * "Names no Ticked"
  tick 109
  press 1
  print "Client's Account" dialog
  print "Account Copy" nodialog
# After noon of the end day: in neither.
now "2008-03-10 12:00:01"
command 11851
  dialog 4
    set 102 "Smith"
    press 1
  dialog 2
    press 1
  dialog 8
  message * "Names no Ticked"
  press 116
  dialog 47
    set 101 "09/03/08"
    set 102 "10/03/08"
    press 1
  message * "Names no Ticked"
  tick 109
  press 1
  print "Client's Account" dialog
  print "Account Copy" nodialog

command 11874
dialog 70
  set 106 "1/2/8"
  press 1
dialog "Financial Summary (01/02/08 to 10/03/08)"
  expect 101 " \n\tCash total for the period = £230.00\n \n\t1.    £ 100.00\tDi  Cole {Sox}\n\t2.    £ 100.00\tJo  Smith {Tiddles, Bob}\n\t3.    £ 30.00\tAl  Brown {Max}"
  press 1
print "Client Usage by Cash - Page 1" dialog
lines 10
line 5 "5, 2, 0, 3, n, 000, A" "Total Cash for the period = £230.00"
line 6 "5, 2, 0, 3, n, 000, A" " "
line 7 "5, 2, 0, 3, n, 000, A" "1.    £ 100.00   Di Cole      3 Mid Lane     {Sox}"
line 8 "5, 2, 0, 3, n, 000, A" "2.    £ 100.00   Jo Smith      1 High St Town    {Tiddles, Bob}"
line 9 "5, 2, 0, 3, n, 000, A" "3.    £ 30.00   Al Brown      2 Low Rd Village County   {Max}"

command 11874
dialog 70
  set 106 "01/02/08"
  untick 108
  press 1
dialog 71
  expect 101 " \n\tCash total for the period = £230.00\n \n\t1.    £ 100.00\tDi  Cole\n\t2.    £ 100.00\tJo  Smith\n\t3.    £ 30.00\tAl  Brown"
  press 1
print "Client Usage by Cash - Page 1" dialog
lines 10
line 7 "5, 5, 0, 3, n, 000, A" "1.    £ 100.00   Di Cole      3 Mid Lane    "
line 9 "5, 5, 0, 3, n, 000, A" "3.    £ 30.00   Al Brown      2 Low Rd Village County  "

command 11874
dialog 70
  set 106 "01/02/08"
  tick 102
  press 1
dialog "Days Use Summary (01/02/08 to 10/03/08)"
  expect 101 " \n\tCash total for the period = £270.00\n \n\t1.    Days Boarding = 11\tDi  Cole [Sox}\n\t2.    Days Boarding = 11\tJo  Smith [Tiddles, Bob}\n\t3.    Days Boarding = 6\tAl  Brown [Max}\n\t4.    Days Boarding = 3\tEd  Adams [Felix}"
  press 1
print "Client Usage by Days - Page 1" dialog
lines 9
line 5 "5, 2, 0, 3, n, 000, A" "1.     11 Days   Di Cole      3 Mid Lane     {Sox}"
line 7 "5, 2, 0, 3, n, 000, A" "3.     6 Days   Al Brown      2 Low Rd Village County   {Max}"
line 8 "5, 2, 0, 3, n, 000, A" "4.     3 Days   Ed Adams      4 Far End     {Felix}"

command 11874
dialog 70
  set 106 "01/02/08"
  tick 102
  untick 108
  press 1
dialog 71
  press 1
print "Client Usage by Days - Page 1" dialog
lines 9
line 5 "5, 5, 0, 3, n, 000, A" "1.    11  Days       Di Cole      3 Mid Lane    "
line 8 "5, 5, 0, 3, n, 000, A" "4.    3  Days       Ed Adams      4 Far End    "
