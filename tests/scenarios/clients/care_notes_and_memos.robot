#! --now "2026-12-18 10:00:00" --seed 5
# The note book (".NTS") keeps its lines, blank lines included, and goes when
# no line holds a letter or digit; the auto memo (".ANT") is 1001 bytes.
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
  set 181 "2"
  set 111 "Tom"
  press 1

command 11866
dialog "Client Index"
  set 102 "Smith"
  press 1
dialog "Matching Clients"
  press 1
dialog 45
  expect title "Note Book"
  expect 101 "Notes for Mrs Jo Smith"
  expect 102 ""
  press 9
  dialog "Help on Notes"
    cancel
  set 102 "Feeds at six\r\n\r\nKey under mat\r\n\r\n"
  press 1
expect file "${WORK}/data/SmithJo5.NTS" content "Feeds at six\r\n\r\nKey under mat\r\n\r\n"

# The details view offers the notes; the special notes form lists them.
command 11859
dialog "Client Index"
  set 102 "Smith"
  press 1
dialog "Matching Clients"
  press 1
dialog 12
  expect 103 shown
  press 103
  dialog 52
    expect 102 "Special Notes for:  Jo Smith"
    expect 101 "Feeds at six \nKey under mat "
    press 1
  press 2

# Cancel writes nothing; a page of punctuation deletes the note book.
command 11866
dialog "Client Index"
  set 102 "Smith"
  press 1
dialog "Matching Clients"
  press 1
dialog 45
  expect 102 "Feeds at six\r\n\r\nKey under mat\r\n\r\n"
  set 102 "gone"
  press 2
expect file "${WORK}/data/SmithJo5.NTS" content "Feeds at six\r\n\r\nKey under mat\r\n\r\n"
command 11866
dialog "Client Index"
  set 102 "Smith"
  press 1
dialog "Matching Clients"
  press 1
dialog 45
  set 102 " ... \r\n - \r\n"
  press 1
expect file "${WORK}/data/SmithJo5.NTS" missing

# The auto memo.
command 11868
dialog "Client Index"
  set 102 "Smith"
  press 1
dialog "Matching Clients"
  press 1
dialog 62
  expect title "Auto Memo"
  expect 9 hidden
  expect 102 ""
  set 102 "Ring before\r\narrival"
  press 1
expect file "${WORK}/data/SmithJo5.ANT" size 1001
expect file "${WORK}/data/SmithJo5.ANT" text 0 "Ring before\r\narrival"
expect file "${WORK}/data/SmithJo5.ANT" hex 1000 "00"
command 11868
dialog "Client Index"
  set 102 "Smith"
  press 1
dialog "Matching Clients"
  press 1
dialog 62
  expect 102 "Ring before\r\narrival"
  set 102 ""
  press 1
# An empty memo is a memo all the same.
expect file "${WORK}/data/SmithJo5.ANT" size 1001
expect file "${WORK}/data/SmithJo5.ANT" hex 0 "00"
close
