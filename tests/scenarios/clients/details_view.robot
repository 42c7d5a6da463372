#! --now "2008-03-10 10:00:00" --seed 4
# The full details of a client: its lines, the buttons for other cats and
# special notes (shown only when the client has such files) and the printed
# details page.
ini "CurrentDir" "${WORK}/data/"
ini "LastBkDate" "2000000000"
folder "${WORK}/data"
file "${WORK}/data/NESTAB.DAT" ""
file "${WORK}/data/NRATES.RTS" ""
start
command 11853
dialog "Full Client Information"
  set 101 "Mr"
  set 102 "Jo"
  set 103 "Smith"
  set 104 "1 High Street"
  set 106 "Lowtown"
  set 107 "LT1 2AB"
  set 108 "01234 567890"
  set 191 "07700 900123"
  set 170 "jo@example.com"
  set 109 "Dr Vet"
  set 181 "4"
  set 111 "Tiddles"
  set 112 "Moggy"
  set 113 "Ginger"
  set 114 "2003"
  set 115 "m"
  set 116 "C+I-"
  set 153 "07/04"
  set 117 "Bob"
  set 118 "Siamese"
  set 119 "Cream"
  set 121 "F"
  set 123 "Kit"
  set 125 "Black"
  set 126 "2007"
  set 127 "f"
  set 128 "c-"
  set 155 "11/07"
  set 129 "Max"
  set 130 "Persian"
  set 131 "White"
  set 133 "M"
  set 176 "bites"
  tick 187
  set 178 "likes the sun"
  set 160 "Fish"
  set 165 "Pork"
  set 166 "Beef"
  press 1

command 11859
dialog "Client Index"
  set 102 "Smith"
  press 1
dialog "Matching Clients"
  press 1
dialog "Client's Full Details"
  expect 944 "Mr Jo Smith\n1 High Street\nLowtown\nLT1 2AB\t\tTel: 01234 567890\n\t\tMobile: 07700 900123\n \nE-mail: jo@example.com\n \nVet is - Dr Vet\n \nCats:\nTiddles\t[m]\tAge=5\tGinger Moggy\t  Chip+ / Ins-   (Last Vac: 07/04), \nBob\t[F]\tAge= ??\tCream Siamese\t  Chip? / Ins?   (Last Vac: none), \nKit\t[f]\tAge=1\tBlack \t  Chip- / Ins?   (Last Vac: 11/07), \nMax\t[M]\tAge= ??\tWhite Persian\t  Chip? / Ins?   (Last Vac: none)\n \nMost Recent Visit  -> \nPrevious Last Visit:  Not Recorded\nFirst Registered: 10/03/2008    (Known rating = 4)\n \nNotes:\n#R# bites\nlikes the sun\n \nFeeding:\nLikes:\tFish    \nDoesn't Like:\tPork, Beef  \nOFID = SmithJo7 / SmithJo7"
  expect 102 hidden
  expect 103 hidden
  press 101
print "Cat Details" dialog
lines 65
line 1 "2b, 4, 0, 1, n, 700, A" "Mr. Jo Smith"
line 2 "4, 20, -1, 0, n, 000, A" "{Printed 10/03/2008}"
line 5 "4, 5, 0, 1, n, 000, A" ""
line 8 "4, 4, 0, 1, n, 000, A" " zzzz                 Telephone: 01234 567890    E-Mail : jo@example.com"
line 9 "4, 4, 0, 1, n, 000, A" "                  Mobile: 07700 900123"
line 18 "3b, 3, 0, 1, n, 000, A" "Tiddles"
line 19 "3, 8, -1, 1, n, 000, A" "m/5"
line 22 "3, 22, -1, 1, n, 000, A" "7/04 "
line 23 "3, 25, -1, 1, n, 000, A" "C+/I-"
line 26 "3, 8, -1, 1, n, 000, A" "F/?"
line 29 "3, 22, -1, 1, n, 000, A" "???"
line 30 "3, 25, -1, 1, n, 000, A" "C?/I?"
line 45 "2, 29, -1, 1, n, 000, A" " "
line 46 "2, 1, 0, 4, n, 000, A" " "
line 47 "2, 1, 0, 4, n, 000, A" " "
line 50 "4, 7, -1, 1, n, 000, A" "Fish, , "
line 52 "4, 7, -1, 1, n, 000, A" "Pork, Beef, "
line 58 "4, 4, 0, 1, n, 000, A" "#R# bites"
line 64 "4, 8, -1, 1, n, 000, A" " -> "

# A note book and a departed cat: both buttons, and a line for each.
file "${WORK}/data/SmithJo7.NTS" "Keep away from dogs\r\n"
command 11859
dialog "Client Index"
  set 102 "Smith"
  press 1
dialog "Matching Clients"
  press 1
dialog "Client's Full Details"
  expect 103 shown
  expect 102 hidden
  press 103
  dialog "Other Cats"
    press 1
  press 2
filehex "${WORK}/data/SmithJo7.XC2" "00000000"
command 11859
dialog "Client Index"
  set 102 "Smith"
  press 1
dialog "Matching Clients"
  press 1
dialog "Client's Full Details"
  expect 102 shown
  expect 103 shown
  press 102
  dialog "Other Cats"
    press 1
  press 2
close
ended
