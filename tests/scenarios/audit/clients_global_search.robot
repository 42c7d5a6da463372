#! --now "2008-03-10 10:00:00" --seed 3
# The matching entries of the global search: a double click takes the line
# it is on, even a line of the "No match found" list, whose last column names
# no client, so the details view shows an empty record. Show Details with no
# line selected tells "No Line Selected" and ends the command.
ini "CurrentDir" "${WORK}/data/"
ini "LastBkDate" "2000000000"
folder "${WORK}/data"
file "${WORK}/data/NESTAB.DAT" ""
file "${WORK}/data/NRATES.RTS" ""

start
command 11853
dialog "Full Client Information"
  set 102 "Ann"
  set 103 "Lees"
  set 181 "4"
  set 111 "Tom"
  set 113 "Ginger"
  press 1
# Nothing ticked: nothing is found.
command 11777
dialog 37
  set 104 "Lees"
  press 118
dialog 38
  expect 101 "\n\n\n\n\n\n\n\n\n\n                     No match found"
  expect 106 hidden
  dblclick 101 10
dialog 12
  expect 944 "  \n\t\tTel: \n\t\tMobile: \n \nE-mail: \n \nVet is - \n \nCats:\n \nMost Recent Visit  -> \nPrevious Last Visit:  Not Recorded\nFirst Registered:  Not Recorded  (Known rating - 0)\n \nNotes:\n \nFeeding:\nLikes:\t    \nDoesn't Like:\t    \nOFID = LeesAnn7 / "
  press 2
command 11777
dialog 37
  tick 113
  set 104 "ginger"
  press 118
dialog 38
  expect 101 " Lees\tAnn\tGinger  (Tom,) \t\tLeesAnn7"
  press 106
message "No Line Selected" "Error"
#> message "No Line Selected" "Error" buttons=ok icon=none answer=ok
command 11777
dialog 37
  tick 113
  set 104 "ginger"
  press 118
dialog 38
  dblclick 101 0
dialog 12
  expect 944 " Ann Lees\n\t\tTel: \n\t\tMobile: \n \nE-mail: \n \nVet is - \n \nCats:\nTom\t[?]\tAge= ??\tGinger \t  Chip? / Ins?   (Last Vac: none)\n \nMost Recent Visit  -> \nPrevious Last Visit:  Not Recorded\nFirst Registered: 10/03/2008    (Known rating = 4)\n \nNotes:\n \nFeeding:\nLikes:\t    \nDoesn't Like:\t    \nOFID = LeesAnn7 / LeesAnn7"
  # Print closes the view and prints nothing here.
  press 101
close
ended
