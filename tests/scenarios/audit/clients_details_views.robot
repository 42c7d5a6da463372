#! --now "2008-03-10 10:00:00" --seed 3
# The previous client view is the full details page of a past client: its
# "OFID" line names the current client's stem (the one picked last) and the
# record's own, and its registration date has a two-figure year.
ini "CurrentDir" "${WORK}/data/"
ini "LastBkDate" "2000000000"
folder "${WORK}/data"
file "${WORK}/data/NESTAB.DAT" ""
file "${WORK}/data/NRATES.RTS" ""

start
command 11853
dialog "Full Client Information"
  set 101 "Mrs"
  set 102 "Ann"
  set 103 "Lees"
  set 181 "4"
  set 111 "Tom"
  set 112 "Manx"
  set 113 "Grey"
  set 114 "2003"
  set 115 "F"
  set 116 "c+i-"
  set 153 "06/07"
  press 1
command 11853
dialog "Full Client Information"
  set 102 "Bob"
  set 103 "Hart"
  set 181 "2"
  press 1
# Ann Lees goes to the past clients.
command 11852
dialog 4
  set 102 "Lees"
  press 1
dialog 2
  press 1
dialog 40
  press 1
# Bob Hart is the current client now.
command 11859
dialog 4
  set 102 "Hart"
  press 1
dialog 2
  press 1
dialog 12
  expect 944 " Bob Hart\n\t\tTel: \n\t\tMobile: \n \nE-mail: \n \nVet is - \n \nCats:\n \nMost Recent Visit  -> \nPrevious Last Visit:  Not Recorded\nFirst Registered: 10/03/2008    (Known rating = 2)\n \nNotes:\n \nFeeding:\nLikes:\t    \nDoesn't Like:\t    \nOFID = HartBob4 / HartBob4"
  press 2
command 11864
dialog 53
  expect 101 " Lees Ann\tTom\t\tLeesAnn7"
  select 101 0
  press 104
  dialog 54
    expect title "Detais of Previous Client Mrs Ann Lees"
    expect 101 "Mrs Ann Lees\n\t\tTel: \n \nE-mail: \n \nVet is - \n \nCats:\nTom\t[F]\tAge=5\tGrey\t(Last Vac: 06/07)\n \nMost Recent Visit  -> \nPrevious Last Visit:  Not Recorded\nFirst Registered: 10/03/08    (Known rating = 4)\n \nNotes:\n \nFeeding:\nLikes:\t    \nDoesn't Like:\t    \nOFID = HartBob4 / LeesAnn7"
    press 2
  press 2
close
ended
