#! --now "2008-03-10 10:00:00" --seed 2
# Finding a client by surname or by cat name, and the rules of the name box.
ini "CurrentDir" "${WORK}/data/"
ini "LastBkDate" "2000000000"
folder "${WORK}/data"
file "${WORK}/data/NESTAB.DAT" ""
file "${WORK}/data/NRATES.RTS" ""

start
command 11853
dialog "Full Client Information"
  set 102 "Ann"
  set 103 "Wood"
  set 181 "1"
  set 111 "Tom"
  press 1
command 11853
dialog "Full Client Information"
  set 102 "Bea"
  set 103 "Woodfield"
  set 181 "1"
  set 111 "Tommy"
  set 117 "Kit"
  press 1
command 11853
dialog "Full Client Information"
  set 102 "Cy"
  set 103 "Lockwood"
  set 181 "1"
  set 111 "BigTom"
  press 1
command 11853
dialog "Full Client Information"
  set 102 "Di"
  set 103 "Woodman"
  set 181 "1"
  press 1
command 11853
dialog "Full Client Information"
  set 102 "Ed"
  set 103 "Woodwood"
  set 181 "1"
  set 111 "Felix"
  press 1
command 11853
dialog "Full Client Information"
  set 102 "Flo"
  set 103 "Jones"
  set 181 "1"
  press 1

# Wood finds the surnames that begin with W and hold "Wood", in index order;
# not Lockwood. Woodwood is listed once.
command 11854
dialog "Client Index"
  set 102 "Wood"
  press 1
dialog "Matching Clients"
  expect 101 "Wood (Tom)"
  expect 102 "Woodfield (Tommy, Kit)"
  expect 103 "Woodman (No cat now)"
  expect 104 "Woodwood (Felix)"
  expect 105 hidden
  expect 117 hidden
  expect 113 ticked
  expect 114 unticked
  # The third row is chosen: its client is the one edited.
  tick 115
  press 1
dialog "Full Client Information"
  expect 103 "Woodman"
  expect 102 "Di"
  press 2

# An empty name and a name in lower case are refused, and the box comes back.
command 11854
dialog "Client Index"
  press 1
message "You have not enetered a name!" "Name Error"
dialog "Client Index"
  set 102 "wood"
  press 1
message "The name does not start with a Capital Letter!!" "Name Error"
dialog "Client Index"
  press 9
  dialog "Client Search Help"
    cancel
  press 2

# Cats: Tom is found in Tom, Tommy and BigTom, one row per cat; letter case
# counts and the capital-letter rule holds for cats too.
command 11854
dialog "Client Index"
  set 102 "Tom"
  tick 104
  press 1
dialog "Matching Clients"
  expect 101 "Lockwood (BigTom)"
  expect 102 "Wood (Tom)"
  expect 103 "Woodfield (Tommy, Kit)"
  expect 104 hidden
  press 2
command 11854
dialog "Client Index"
  set 102 "tom"
  tick 104
  press 1
message "The name does not start with a Capital Letter!!" "Name Error"
dialog "Client Index"
  expect 103 ticked
  cancel

# No match: only the first row, telling so; whichever button, nothing follows.
command 11854
dialog "Client Index"
  set 102 "Zed"
  press 1
dialog "Matching Clients"
  expect 101 "No Client of name Zed found"
  expect 113 hidden
  expect 102 hidden
  expect 114 hidden
  press 1
command 11859
dialog "Client Index"
  set 102 "Rex"
  tick 104
  press 1
dialog "Matching Clients"
  expect 101 "No Cat of name Rex found"
  press 2

# The hidden switch is accepted as a name and then finds nobody.
command 11854
dialog "Client Index"
  set 102 "DiagnosticsOn"
  press 1
dialog "Matching Clients"
  expect 101 "No Client of name DiagnosticsOn found"
  press 1

# A client without cats.
command 11859
dialog "Client Index"
  set 102 "Jo"
  press 1
dialog "Matching Clients"
  expect 101 "Jones (No cat now)"
  press 2

close
ended
