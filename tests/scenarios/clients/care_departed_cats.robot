#! --now "2026-12-18 10:00:00" --seed 5
# A cat whose name is blanked in the client form is asked about and filed
# with the client's departed cats (".XC2"); the details view lists them.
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
  set 111 "Tom"
  set 112 "Persian"
  set 113 "Ginger"
  set 114 "2019"
  set 115 "m"
  set 117 "Sue"
  set 118 "Moggy"
  set 119 "Grey"
  press 1

# Tom died: a blank reason; his note is kept.
command 11854
dialog "Client Index"
  set 102 "Smith"
  press 1
dialog "Matching Clients"
  press 1
dialog "Full Client Information"
  set 111 ""
  press 1
  dialog 50
    expect title "Change to Cats noted."
    expect 110 "What happened to Tom ?"
    expect 103 ticked
    press 9
    dialog "Help on these questions"
      cancel
    tick 102
    set 108 "Old age"
    press 1
  message "Tom has been moved to Jo Smith's 'Other Cats' list" "Other Cats"
expect file "${WORK}/data/SmithJo5.XC2" size 3774
expect file "${WORK}/data/SmithJo5.XC2" int32 0 0
# Slots 0..8 are empty: code -1, nothing else.
expect file "${WORK}/data/SmithJo5.XC2" int32 4 -1
expect file "${WORK}/data/SmithJo5.XC2" int32 8 0
expect file "${WORK}/data/SmithJo5.XC2" text 37 ""
expect file "${WORK}/data/SmithJo5.XC2" int32 3020 -1
# Slot 9 at 3397.
expect file "${WORK}/data/SmithJo5.XC2" int32 3397 3
expect file "${WORK}/data/SmithJo5.XC2" int32 3401 0
expect file "${WORK}/data/SmithJo5.XC2" text 3405 "Ginger"
expect file "${WORK}/data/SmithJo5.XC2" text 3430 "Tom"
expect file "${WORK}/data/SmithJo5.XC2" text 3443 "Persian"
expect file "${WORK}/data/SmithJo5.XC2" text 3456 "Old age"
expect file "${WORK}/data/SmithJo5.XC2" text 3537 ""
expect file "${WORK}/data/SmithJo5.XC2" text 3618 "Born 2019,   Departed 18/12/26,   age 7"
expect file "${WORK}/data/SmithJo5.XC2" text 3749 ""
expect file "${WORK}/data/SmithJo5.DAT" text 596 "Sue"
expect file "${WORK}/data/SmithJo5.DAT" text 609 ""

# Sue, without a year of birth, goes to a new home: she moves up to slot 9.
command 11854
dialog "Client Index"
  set 102 "Smith"
  press 1
dialog "Matching Clients"
  press 1
dialog "Full Client Information"
  set 111 ""
  press 1
  dialog 50
    press 1
  message "Sue has been moved to Jo Smith's 'Other Cats' list" "Other Cats"
expect file "${WORK}/data/SmithJo5.XC2" text 3053 "Tom"
expect file "${WORK}/data/SmithJo5.XC2" text 3430 "Sue"
expect file "${WORK}/data/SmithJo5.XC2" text 3618 "Born ?,   Departed 18/12/26"
expect file "${WORK}/data/SmithJo5.XC2" text 3749 "Rehomed"

# Both forms of the Other Cats list show the departed cats; a note gives a
# second line.
command 11859
dialog "Client Index"
  set 102 "Smith"
  press 1
dialog "Matching Clients"
  expect 101 "Smith (No cat now)"
  press 1
dialog 12
  expect 102 shown
  expect 103 hidden
  press 102
  dialog 52
    expect title "Other Cats"
    expect 102 "Special Notes for:  Jo Smith"
    expect 101 "Tom  Persian  Ginger :    Born 2019,   Departed 18/12/26,   age 7\n     Old age\nSue  Moggy  Grey Rehomed:    Born ?,   Departed 18/12/26"
    press 1
  press 2
close
