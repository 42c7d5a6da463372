#! --now "2026-03-02 09:00:00" --seed 3
# A new client never takes the stem of a past client, whose files stay in the
# data folder, nor one whose record file is there in any letter case: Mrs Harriet Quinnell would be QuinnHar, the stem of Mr Harry
# Quinn among the past clients, so she gets two random letters instead, and
# his record is untouched when he comes back.
folder "${WORK}/data"
ini "CurrentDir" "${WORK}/data/"
ini "RemStatus" "0"
start
dialog 13
  set 102 "Purrfect Paws Cattery"
  set 103 "Jane Whiskers"
  set 134 "2"
  press 1
message * "No Rates Set"
command 11853
  dialog 1100
  set 101 "Mr"
  set 102 "Harry"
  set 103 "Quinn"
  set 104 "3 The Green"
  set 181 "5"
  set 111 "Biscuit"
  press 1
command 11852
  dialog 4
    set 102 "Quinn"
    press 1
  dialog 2
    press 1
  dialog 40
    press 1
expect file "${WORK}/data/OFIDEX.CTL" text 75 "QuinnHar"
remember "${WORK}/data/QuinnHar.DAT"

command 11853
  dialog 1100
  set 101 "Mrs"
  set 102 "Harriet"
  set 103 "Quinnell"
  set 181 "5"
  set 111 "Pudding"
  press 1
expect file "${WORK}/data/QuinnHar.DAT" unchanged
expect file "${WORK}/data/FIDEX.CTL" int32 4 1
expect file "${WORK}/data/FIDEX.CTL" text 50 "Quinnell"
expect file "${WORK}/data/FIDEX.CTL" text 75 "QuinnHMY"
expect file "${WORK}/data/QuinnHMY.DAT" text 596 "Pudding"

command 11864
  dialog 53
    select 101 0
    press 103
command 11859
  dialog 4
    set 102 "Quinn"
    press 1
  dialog 2
    expect 101 "Quinn (Biscuit)"
    expect 102 "Quinnell (Pudding)"
    press 1
  dialog 12
    press 2

# A record file left in the folder without an index entry is not taken over
# either.
command 11852
  dialog 4
    set 102 "Quinnell"
    press 1
  dialog 2
    press 1
  dialog 40
    tick 102
    press 1
copy "${WORK}/data/QuinnHar.DAT" "${WORK}/data/LeeJoJo0.DAT"
remember "${WORK}/data/LeeJoJo0.DAT"
command 11853
  dialog 1100
  set 101 "Ms"
  set 102 "Jo"
  set 103 "LeeJo"
  set 181 "5"
  press 1
expect file "${WORK}/data/LeeJoJo0.DAT" unchanged
expect file "${WORK}/data/FIDEX.CTL" text 75 "LeeJoJRF"

# File names are the same whatever their letter case: Mrs Joanna SMITH does
# not share the files of Mrs Joanna Smith.
command 11853
  dialog 1100
  set 101 "Mrs"
  set 102 "Joanna"
  set 103 "Smith"
  set 181 "5"
  set 111 "Tiddles"
  press 1
remember "${WORK}/data/SmithJoa.DAT"
command 11853
  dialog 1100
  set 101 "Mrs"
  set 102 "Joanna"
  set 103 "SMITH"
  set 181 "5"
  set 111 "Rex"
  press 1
expect file "${WORK}/data/SmithJoa.DAT" unchanged
expect file "${WORK}/data/SMITHJoa.DAT" missing
close
ended
