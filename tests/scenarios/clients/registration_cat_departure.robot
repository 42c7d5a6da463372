#! --now "2008-03-10 10:00:00" --seed 9
# Blanking a cat's name asks what happened to it. OK files the cat with the
# departed cats and the later cats move up a slot; Cancel keeps every cat.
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
  set 181 "2"
  set 111 "Amber"
  set 117 "Bob"
  set 118 "Siamese"
  set 119 "Cream"
  set 120 "2001"
  set 121 "m"
  set 123 "Cleo"
  set 124 "Persian"
  set 125 "White"
  set 126 "2005"
  set 127 "f"
  set 128 "C+I+"
  set 155 "06/07"
  press 1
expect file "${WORK}/data/SmithJo2.DAT" text 622 "Cleo"

# Cancel: all three cats stay where they were.
command 11854
dialog "Client Index"
  set 102 "Smith"
  press 1
dialog "Matching Clients"
  expect 101 "Smith (Amber, Bob, Cleo)"
  press 1
dialog "Full Client Information"
  set 117 ""
  press 1
  dialog "Change to Cats noted."
    press 2
expect file "${WORK}/data/SmithJo2.DAT" text 609 "Bob"
expect file "${WORK}/data/SmithJo2.DAT" text 622 "Cleo"
expect file "${WORK}/data/SmithJo2.XC2" missing

# OK: Bob is filed and Cleo moves into his slot with all she has.
command 11854
dialog "Client Index"
  set 102 "Smith"
  press 1
dialog "Matching Clients"
  expect 101 "Smith (Amber, Bob, Cleo)"
  press 1
dialog "Full Client Information"
  expect 117 "Bob"
  set 117 ""
  press 1
  dialog "Change to Cats noted."
    press 1
  message "Bob has been moved to Jo Smith's 'Other Cats' list" "Other Cats"
expect file "${WORK}/data/SmithJo2.DAT" text 596 "Amber"
expect file "${WORK}/data/SmithJo2.DAT" text 609 "Cleo"
expect file "${WORK}/data/SmithJo2.DAT" text 622 ""
expect file "${WORK}/data/SmithJo2.DAT" text 687 "Persian"
expect file "${WORK}/data/SmithJo2.DAT" text 700 ""
expect file "${WORK}/data/SmithJo2.DAT" text 246 "White"
expect file "${WORK}/data/SmithJo2.DAT" int32 1699 2005
expect file "${WORK}/data/SmithJo2.DAT" int32 1703 0
expect file "${WORK}/data/SmithJo2.DAT" int32 1723 4
expect file "${WORK}/data/SmithJo2.DAT" int32 1747 2
expect file "${WORK}/data/SmithJo2.DAT" int32 1843 2
expect file "${WORK}/data/SmithJo2.DAT" int32 1811 1180699200
expect file "${WORK}/data/SmithJo2.DAT" int32 1815 0
# The departed cat is the newest of ten slots.
expect file "${WORK}/data/SmithJo2.XC2" size 3774
expect file "${WORK}/data/SmithJo2.XC2" text 3430 "Bob"
expect file "${WORK}/data/SmithJo2.XC2" int32 3397 3

command 11854
dialog "Client Index"
  set 102 "Smith"
  press 1
dialog "Matching Clients"
  expect 101 "Smith (Amber, Cleo)"
  press 1
dialog "Full Client Information"
  expect 117 "Cleo"
  expect 118 "Persian"
  expect 122 "C+I+"
  expect 155 ""
  expect 154 "06/07"
  expect 123 ""
  press 2
close
ended
