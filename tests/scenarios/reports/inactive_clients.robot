#! --now "2008-03-10 10:00:00" --seed 7
# Clients not seen since a date are flagged inactive in their records; a
# client without a recorded visit counts as last seen on 31/12/99. The
# dialog stays open after each marking; Close writes the count and the date
# to the rates file.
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
command 11853
dialog "Full Client Information"
  set 102 "Al"
  set 103 "Brown"
  set 181 "1"
  set 172 "01/02/08"
  set 173 "05/02/08"
  set 111 "Max"
  press 1
command 11853
dialog "Full Client Information"
  set 102 "Di"
  set 103 "Cole"
  set 181 "1"
  set 172 "20/12/07"
  set 173 "22/12/07"
  set 111 "Sox"
  press 1

command 11884
dialog "Inactive Clients"
  expect 101 "dd/mm/yy"
  set 101 "01/01/08"
  press 1
  expect 103 "3 Clients examined\n2 Client Marked as Inactive"
  set 101 "01/01/00"
  press 1
  expect 103 "3 Clients examined\n1 Client Marked as Inactive"
  set 101 "01/02/08"
  press 1
  expect 103 "3 Clients examined\n2 Client Marked as Inactive"
  expect file "${WORK}/data/NRATES.RTS" size 0
  press 2
expect file "${WORK}/data/SmithJo4.DAT" int32 1771 1
expect file "${WORK}/data/BrownAl0.DAT" int32 1771 0
expect file "${WORK}/data/ColeDi44.DAT" int32 1771 1
expect file "${WORK}/data/NRATES.RTS" size 473
expect file "${WORK}/data/NRATES.RTS" int32 68 2
expect file "${WORK}/data/NRATES.RTS" text 101 "01/02/08"
