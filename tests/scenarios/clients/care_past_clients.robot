#! --now "2026-12-18 10:00:00" --seed 5
# Deleting a client: transfer to the past clients keeps every file; the Past
# Clients list shows, restores and deletes them; deletion for good removes
# every file of the client's stem and nothing else.
ini "CurrentDir" "${WORK}/data/"
ini "LastBkDate" "2000000000"
folder "${WORK}/data"
file "${WORK}/data/NESTAB.DAT" ""
file "${WORK}/data/NRATES.RTS" ""

start
# Three clients: SmithJo5 with five cats, JonesAl5 with one, BrownBea with none.
command 11853
dialog "Full Client Information"
  set 101 "Mrs"
  set 102 "Jo"
  set 103 "Smith"
  set 181 "2"
  set 104 "1 Mill Lane"
  set 106 "Leeds"
  set 111 "Tom"
  set 117 "Sue"
  set 123 "Kit"
  set 129 "Max"
  set 135 "Pip"
  press 1
command 11853
dialog "Full Client Information"
  set 101 "Mr"
  set 102 "Al"
  set 103 "Jones"
  set 181 "1"
  set 111 "Bob"
  press 1
command 11853
dialog "Full Client Information"
  set 101 "Ms"
  set 102 "Bea"
  set 103 "Brown"
  set 181 "1"
  press 1
file "${WORK}/data/SmithJo5.ACR" "accounts"
file "${WORK}/data/SmithJo5.NTS" "Key under mat\r\n"
# A file of another name that the stem as a wildcard would take along.
file "${WORK}/data/SmithJo55.DAT" "not Smith's"

# No past clients yet.
command 11864
dialog 53
  expect title "Previous Client list as on Friday 18/12/2026"
  expect 101 "There are no Past Clients filed"
  press 103
  message "No Line Selected" "Error"
  press 2

# Transfer Smith: the first past client makes OFIDEX.CTL; the files stay.
command 11852
dialog "Client Index"
  set 102 "Smith"
  press 1
dialog "Matching Clients"
  press 1
dialog 40
  expect title "Client Record Deletion"
  expect 101 "You can completely remove all files relating to Mrs Jo Smith\nor\ntransfer them to your 'Old Client' file\n\nPlease selct your choice below."
  expect 102 unticked
  expect 103 ticked
  press 9
  dialog "Help about Client deletion "
    cancel
  press 1
expect file "${WORK}/data/OFIDEX.CTL" size 20416
expect file "${WORK}/data/OFIDEX.CTL" int32 4 1
expect file "${WORK}/data/OFIDEX.CTL" text 50 "Smith"
expect file "${WORK}/data/OFIDEX.CTL" text 75 "SmithJo5"
expect file "${WORK}/data/FIDEX.CTL" int32 4 2
expect file "${WORK}/data/FIDEX.CTL" text 50 "Brown"
expect file "${WORK}/data/FIDEX.CTL" text 84 "Jones"
expect file "${WORK}/data/SmithJo5.DAT" size 2763
expect file "${WORK}/data/SmithJo5.ACR" content "accounts"
# The hidden client is no longer found.
command 11859
dialog "Client Index"
  set 102 "Smith"
  press 1
dialog "Matching Clients"
  expect 101 "No Client of name Smith found"
  press 1

# The list: three cat names, a comma and a plus for five cats.
command 11864
dialog 53
  expect 101 " Smith Jo\tTom,Sue,Kit,+\t1 Mill Lane,Leeds\tSmithJo5"
  select 101 0
  press 104
  dialog 54
    expect title "Detais of Previous Client Mrs Jo Smith"
    press 2
  press 103
expect file "${WORK}/data/OFIDEX.CTL" int32 4 0
expect file "${WORK}/data/FIDEX.CTL" int32 4 3
expect file "${WORK}/data/FIDEX.CTL" text 118 "Smith"

# Restored, Smith is found again with all the files.
command 11859
dialog "Client Index"
  set 102 "Smith"
  press 1
dialog "Matching Clients"
  expect 101 "Smith (Tom, Sue, Kit, Max, Pip)"
  press 1
dialog 12
  expect 103 shown
  press 2

# Delete for good; the name need not begin with a capital letter here.
command 11852
dialog "Client Index"
  set 102 "S"
  press 1
dialog "Matching Clients"
  press 1
dialog 40
  tick 102
  press 1
expect file "${WORK}/data/SmithJo5.DAT" missing
expect file "${WORK}/data/SmithJo5.ACR" missing
expect file "${WORK}/data/SmithJo5.NTS" missing
expect file "${WORK}/data/SmithJo55.DAT" content "not Smith's"
expect file "${WORK}/data/JonesAl5.DAT" size 2763
expect file "${WORK}/data/FIDEX.CTL" int32 4 2

# Hide Jones and delete him from the list: his files and his entry go.
command 11852
dialog "Client Index"
  set 102 "Jones"
  press 1
dialog "Matching Clients"
  press 1
dialog 40
  press 1
command 11864
dialog 53
  expect 101 " Jones Al\tBob\t\tJonesAl5"
  select 101 " Jones"
  press 102
expect file "${WORK}/data/JonesAl5.DAT" missing
expect file "${WORK}/data/OFIDEX.CTL" int32 4 0
expect file "${WORK}/data/FIDEX.CTL" int32 4 1
# An emptied past index lists nothing.
command 11864
dialog 53
  expect 101 ""
  press 2
close
