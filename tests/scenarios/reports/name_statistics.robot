#! --now "2008-03-10 10:00:00" --seed 7
# Cat names counted over the register: names that differ only in the case of
# a letter are two names, equal counts keep the order the names first came
# in, and a second count gives the same figures. The printed list holds only
# the names heading and the names, whatever was printed before it.
ini "CurrentDir" "${WORK}/data/"
ini "LastBkDate" "2000000000"
folder "${WORK}/data"
file "${WORK}/data/NESTAB.DAT" ""
file "${WORK}/data/NRATES.RTS" ""
start
command 11853
dialog "Full Client Information"
  set 101 "Mrs"
  set 102 "Jo"
  set 103 "Smith"
  set 181 "1"
  set 111 "Tiddles"
  set 117 "Bob"
  set 123 "Max"
  press 1
command 11853
dialog "Full Client Information"
  set 101 "Mr"
  set 102 "Al"
  set 103 "Brown"
  set 181 "1"
  set 111 "bob"
  set 117 "Max"
  set 123 "Tiddles"
  set 129 "Bob"
  press 1
command 11853
dialog "Full Client Information"
  set 101 "Ms"
  set 102 "Di"
  set 103 "Cole"
  set 181 "1"
  set 111 "Max"
  set 117 "Sox"
  press 1

command 11879
print "Rates"
command 11877
dialog "Most Popular Names"
  expect 101 "\tMax\t3\n\tTiddles\t2\n\tBob\t2\n \n3 Unique Names"
  press 1
print "pop list" nodialog
lines 6
line 0 "1, 4, 0, 1, n, 000, A" " "
line 1 "3, 4, 0, 1, n, 000, A" "The 3 cats whose name occurs more than once"
line 2 "3, 4, 0, 1, n, 000, A" " "
line 3 "3b, 4, 0, 1, n, 000, A" "Max            3        "
line 4 "3b, 4, 0, 1, n, 000, A" "Tiddles        2        "
line 5 "3b, 4, 0, 1, n, 000, A" "Bob            2        "

command 11877
dialog 76
  expect 101 "\tMax\t3\n\tTiddles\t2\n\tBob\t2\n \n3 Unique Names"
  press 102
  press 2

# The unique names; Print lists the popular ones all the same.
command 11881
dialog "Most Popular Names"
  expect 101 "\tbob\t1\n\tSox\t1\n \n2 Unique Names"
  press 1
print "pop list" nodialog
lines 6
line 3 "3b, 4, 0, 1, n, 000, A" "Max            3        "
