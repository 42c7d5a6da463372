#! --now "2026-12-18 10:00:00" --seed 4
# The address books and the list of all clients on three clients registered
# through the client form: the people list in index order, the cat list
# with one line per cat in cat-name order, the refusal of a list of nobody,
# the List All Clients loop with its details page and its numbered listing.
folder "${WORK}/data"
ini "CurrentDir" "${WORK}/data/"
ini "RemStatus" "0"
file "${WORK}/data/NESTAB.DAT" ""
file "${WORK}/data/NRATES.RTS" ""
start
command 11853
dialog "Full Client Information"
  set 102 "Cy"
  set 103 "Wood"
  set 104 "4 Elm Road"
  set 107 "York"
  set 108 "01904 1"
  set 191 "7"
  set 109 "Elm Vets"
  set 181 "1"
  set 111 "Tom"
  set 117 "Alfie"
  press 1
command 11853
dialog "Full Client Information"
  set 102 "Di"
  set 103 "Adams"
  set 108 "0113 2"
  set 191 "07700 2"
  set 181 "1"
  set 111 "Misty"
  press 1
command 11853
dialog "Full Client Information"
  set 102 "Ed"
  set 103 "Brown"
  set 181 "1"
  press 1

command 11878
dialog "Client Lists (Printing Jobs)"
  press 1
print "people list" dialog
lines 7
line 2 "3, 2, 0, 1, n, 000, A" "As on Friday 18/12/2026"
line 4 "5, 2, 0, 1, n, 000, A" "Adams Di   (Misty) 0113 2, Mob:07700 2,  {}"
line 5 "5, 2, 0, 1, n, 000, A" "Brown Ed   () , ,  {}"
line 6 "5, 2, 0, 1, n, 000, A" "Wood Cy   (Tom,Alfie) 01904 1, , 4 Elm Road,York {Elm Vets}"

command 11878
dialog "Client Lists (Printing Jobs)"
  tick 101
  tick 103
  press 1
print "cat list" dialog
lines 7
line 4 "5, 2, 0, 1, n, 000, A" "Alfie, Tom,   (Cy Wood)  01904 1,  , 4 Elm Road,York {Elm Vets}"
line 5 "5, 2, 0, 1, n, 000, A" "Misty,    (Di Adams)  0113 2,  Mob:07700 2,  {}"
line 6 "5, 2, 0, 1, n, 000, A" "Tom, Alfie   (Cy Wood)  01904 1,  , 4 Elm Road,York {Elm Vets}"

command 11878
dialog "Client Lists (Printing Jobs)"
  untick 111
  press 1
message "No choice enetred for active/inactive" "Untickd Box"

command 11855
dialog "List of all Clients"
  press 105
  message "Not Yet Implemented" "Update"
  press 102
message "No Line Selected" "Error"
command 11855
dialog "List of all Clients"
  select 944 " Wood"
  press 102
  dialog "Client's Full Details"
    press 101
print "Full Client List" dialog
line 1 "2b, 4, 0, 1, n, 700, A" ". Cy Wood"
line 4 "4, 5, 0, 1, n, 000, A" "4 Elm Road"
line 18 "3b, 3, 0, 1, n, 000, A" "Tom"
line 24 "2, 29, -1, 1, n, 000, A" " "
line 25 "3b, 3, 0, 1, n, 000, A" "Alfie"
dialog "List of all Clients"
  press 101
print "Client Listing" dialog
lines 6
line 1 "3b, 2, 0, 1, n, 000, C" "3 Registered Clients at  10:00 hrs.  18/12/2026  -  Page 1"
line 3 "5, 2, 0, 1, n, 000, A" "Adams Di  (Misty)        -  0113 2"
line 5 "5, 2, 0, 1, n, 000, A" "Wood Cy  (Tom, Alfie)   4 Elm Road   York  -  01904 1"
close
