#! --now "2026-03-02 09:00:00" --seed 3
# A new cattery's first week at the desk, from an empty machine, through the
# program's own dialogs only: the data folder, the cattery's details, rates in
# sterling by the night, the euro rate and the first receipt number; three
# owners with their cats, one of whom marries; two check-ins with all three
# sheets, a memo and a note book; both accounts at departure; the past
# accounts, the account search and a reprint; the usage summaries, the cat
# names, the address books and the rate card; the tool-bar Exit with its
# closing job, and a new start that finds everything as it was left.

# --- Monday 2 March, 09:00: the program is started for the first time.
start
dialog "Directory Setup"
  set 103 "${WORK}/Cattery/Data"
  press 1
  message "OK, '${WORK}/Cattery/Data/' is now your active directory. Please restart the program" "Set Default Directory"
ended
expect setting "CurrentDir" "${WORK}/Cattery/Data/"
expect file "${WORK}/Cattery/Data" exists

start
dialog "Establishment Details"
  expect 122 "${WORK}/Cattery/Data/"
  set 102 "Whiskers Retreat"
  set 103 "Mary Tabb"
  set 104 "Hollow Lane"
  set 105 "Little Purring"
  set 106 "Kent"
  set 114 "01632 960 111"
  set 116 "desk@whiskers.example"
  expect 120 "1"
  tick 130
  tick 131
  set 134 "2"
  set 136 "Whiskers Retreat"
  press 1
message * "No Rates Set"
message "You have never backedup your precious Pawlodge Data" "Backup Alert"
expect title "PawLodge.exe - (Using Data in: ${WORK}/Cattery/Data/)"
expect file "${WORK}/Cattery/Data/FIDEX.CTL" size 20416
expect file "${WORK}/Cattery/Data/FIDEX.CTL" int32 4 0
expect file "${WORK}/Cattery/Data/FIDEX.CTL" int32 8 1
expect file "${WORK}/Cattery/Data/NESTAB.DAT" size 1620
expect file "${WORK}/Cattery/Data/NESTAB.DAT" text 0 "Whiskers Retreat"
expect file "${WORK}/Cattery/Data/NESTAB.DAT" text 81 "Mary Tabb"
expect file "${WORK}/Cattery/Data/NESTAB.DAT" text 729 "1"
expect file "${WORK}/Cattery/Data/NESTAB.DAT" text 1215 "Whiskers Retreat"
expect file "${WORK}/Cattery/Data/NESTAB.DAT" text 1296 "**BLACK**"
expect file "${WORK}/Cattery/Data/NESTAB.DAT" text 1539 "CA2"
expect file "${WORK}/Cattery/Data/NRATES.RTS" missing
# Until rates are set in sterling there is no euro rate to ask for.
disabled 11846

command 942
  dialog "Setup Daily Board Rates"
  expect 134 ticked
  set 101 "12.50"
  set 103 "22.00"
  set 105 "30.00"
  set 107 "38.00"
  tick 118
  press 1
expect file "${WORK}/Cattery/Data/NRATES.RTS" size 473
expect file "${WORK}/Cattery/Data/NRATES.RTS" float 0 12.5
expect file "${WORK}/Cattery/Data/NRATES.RTS" float 12 38.0
# The first save makes the previous rates the present ones.
expect file "${WORK}/Cattery/Data/NRATES.RTS" float 36 12.5
expect file "${WORK}/Cattery/Data/NRATES.RTS" float 44 30.0
expect file "${WORK}/Cattery/Data/NRATES.RTS" int32 60 2
expect file "${WORK}/Cattery/Data/NRATES.RTS" int32 64 0
expect file "${WORK}/Cattery/Data/NRATES.RTS" int32 344 0
enabled 11846
command 11846
  dialog "Pound/Euro Exchange Rate"
  expect 101 "0.00"
  set 101 "85"
  tick 104
  press 1
expect file "${WORK}/Cattery/Data/EURORATE.XCH" size 8
expect file "${WORK}/Cattery/Data/EURORATE.XCH" float 0 85.0
expect file "${WORK}/Cattery/Data/EURORATE.XCH" int32 4 1
command 943
  dialog "Initial Receipt Number"
  expect 102 "1000"
  set 102 "2001"
  press 1
expect file "${WORK}/Cattery/Data/FIDEX.CTL" int32 12 2000

# --- Three owners and their cats.
command 11853
dialog "Full Client Information"
  set 101 "Mrs"
  set 102 "Ann"
  set 103 "Archer"
  set 104 "1 Mill Lane"
  set 105 "Oakley"
  set 108 "01632 960 201"
  set 191 "07700 900201"
  set 170 "ann.archer@example.com"
  set 109 "Oakley Vets"
  set 181 "3"
  set 111 "Tom"
  set 112 "Siamese"
  set 113 "Seal"
  set 114 "2019"
  set 115 "m"
  set 116 "c+ i-"
  set 153 "01/26"
  set 117 "Sooty"
  set 118 "Moggy"
  set 119 "Black"
  set 120 "2024"
  set 121 "F"
  set 154 "06/25"
  set 123 "Bella"
  set 124 "Persian"
  set 125 "White"
  set 126 "2021"
  set 127 "f"
  set 128 "C+I+"
  set 155 "03/25"
  set 176 "Tom takes a pill each morning"
  tick 187
  set 160 "Chicken"
  set 165 "Fish"
  press 1
command 11853
dialog "Full Client Information"
  set 101 "Mr"
  set 102 "Bob"
  set 103 "Fletcher"
  set 104 "22 Station Road"
  set 105 "Oakley"
  set 108 "01632 960 202"
  set 109 "Oakley Vets"
  set 181 "1"
  set 111 "Tigger"
  set 112 "Tabby"
  set 113 "Ginger"
  set 114 "2018"
  set 115 "m"
  set 153 "11/25"
  set 117 "Smudge"
  set 118 "Moggy"
  set 119 "Grey"
  set 120 "2020"
  set 121 "f"
  set 154 "11/25"
  press 1
command 11853
dialog "Full Client Information"
  set 101 "Miss"
  set 102 "Clare"
  set 103 "Dobson"
  set 104 "The Old Forge"
  set 105 "Church Street"
  set 106 "Ashby"
  set 108 "01632 960 203"
  set 191 "07700 900203"
  set 109 "Ashby Animal Clinic"
  set 181 "5"
  set 111 "Pepper"
  set 112 "Bengal"
  set 113 "Spotted"
  set 114 "2022"
  set 115 "M"
  set 116 "c+"
  set 153 "09/25"
  set 117 "Salt"
  set 118 "Ragdoll"
  set 119 "Cream"
  set 120 "2022"
  set 121 "F"
  set 122 "c+"
  set 154 "09/25"
  set 123 "Tom"
  set 124 "Moggy"
  set 125 "Black/White"
  set 126 "2016"
  set 127 "m"
  set 155 "09/25"
  set 161 "Tuna"
  press 1
# The index lists them by surname; each has a record of its own.
expect file "${WORK}/Cattery/Data/FIDEX.CTL" int32 4 3
expect file "${WORK}/Cattery/Data/FIDEX.CTL" text 50 "Archer"
expect file "${WORK}/Cattery/Data/FIDEX.CTL" text 75 "ArcheAnn"
expect file "${WORK}/Cattery/Data/FIDEX.CTL" text 84 "Dobson"
expect file "${WORK}/Cattery/Data/FIDEX.CTL" text 109 "DobsoCla"
expect file "${WORK}/Cattery/Data/FIDEX.CTL" text 118 "Fletcher"
expect file "${WORK}/Cattery/Data/FIDEX.CTL" text 143 "FletcBob"
expect file "${WORK}/Cattery/Data/ArcheAnn.DAT" size 2763
expect file "${WORK}/Cattery/Data/ArcheAnn.DAT" text 30 "ArcheAnn"
expect file "${WORK}/Cattery/Data/ArcheAnn.DAT" text 421 "Archer"
expect file "${WORK}/Cattery/Data/ArcheAnn.DAT" text 596 "Tom"
expect file "${WORK}/Cattery/Data/ArcheAnn.DAT" text 609 "Sooty"
expect file "${WORK}/Cattery/Data/ArcheAnn.DAT" text 622 "Bella"
expect file "${WORK}/Cattery/Data/ArcheAnn.DAT" text 804 "#R# Tom takes a pill each morning"
expect file "${WORK}/Cattery/Data/ArcheAnn.DAT" text 1209 "07700 900201::"
expect file "${WORK}/Cattery/Data/ArcheAnn.DAT" int32 1695 2019
expect file "${WORK}/Cattery/Data/ArcheAnn.DAT" int32 1719 3
expect file "${WORK}/Cattery/Data/ArcheAnn.DAT" int32 1723 2
expect file "${WORK}/Cattery/Data/ArcheAnn.DAT" int32 1727 4
expect file "${WORK}/Cattery/Data/ArcheAnn.DAT" int32 1743 2
expect file "${WORK}/Cattery/Data/ArcheAnn.DAT" int32 1751 2
expect file "${WORK}/Cattery/Data/ArcheAnn.DAT" int32 1839 1
expect file "${WORK}/Cattery/Data/ArcheAnn.DAT" int32 1847 2
expect file "${WORK}/Cattery/Data/ArcheAnn.DAT" int32 1807 1767268800
expect file "${WORK}/Cattery/Data/ArcheAnn.DAT" int32 1831 1772452800
expect file "${WORK}/Cattery/Data/ArcheAnn.DAT" int32 1835 3
expect file "${WORK}/Cattery/Data/FletcBob.DAT" text 596 "Tigger"
expect file "${WORK}/Cattery/Data/DobsoCla.DAT" text 1888 "Tuna"

# Miss Dobson has married: the surname changes, the stem stays.
command 11854
dialog "Client Index"
  set 102 "Dobson"
  press 1
dialog "Matching Clients"
  expect 101 "Dobson (Pepper, Salt, Tom)"
  press 1
dialog "Full Client Information"
  expect 103 "Dobson"
  expect 170 "Not Known"
  set 103 "Hartley"
  press 1
  dialog "Surname Alert!"
    press 6
expect file "${WORK}/Cattery/Data/DobsoCla.DAT" text 421 "Hartley"
expect file "${WORK}/Cattery/Data/DobsoCla.DAT" text 30 "DobsoCla"
expect file "${WORK}/Cattery/Data/FIDEX.CTL" int32 4 3
expect file "${WORK}/Cattery/Data/FIDEX.CTL" text 84 "Fletcher"
expect file "${WORK}/Cattery/Data/FIDEX.CTL" text 118 "Hartley"
expect file "${WORK}/Cattery/Data/FIDEX.CTL" text 143 "DobsoCla"
expect file "${WORK}/Cattery/Data/DobsoCla.NTS" missing

# Found again by the new surname, and by a cat's name.
command 11859
dialog "Client Index"
  set 102 "Hart"
  press 1
dialog "Matching Clients"
  expect 101 "Hartley (Pepper, Salt, Tom)"
  expect 102 hidden
  press 1
dialog "Client's Full Details"
  expect 944 "Miss Clare Hartley\nThe Old Forge\nChurch Street\nAshby\n\t\tTel: 01632 960 203\n\t\tMobile: 07700 900203\n \nE-mail: Not Known\n \nVet is - Ashby Animal Clinic\n \nCats:\nPepper\t[M]\tAge=4\tSpotted Bengal\t  Chip+ / Ins?   (Last Vac: 09/25), \nSalt\t[F]\tAge=4\tCream Ragdoll\t  Chip+ / Ins?   (Last Vac: 09/25), \nTom\t[m]\tAge=10\tBlack/White Moggy\t  Chip? / Ins?   (Last Vac: 09/25)\n \nMost Recent Visit  -> \nPrevious Last Visit:  Not Recorded\nFirst Registered: 02/03/2026    (Known rating = 5)\n \nNotes:\n \nFeeding:\nLikes:\t, Tuna  \nDoesn't Like:\t    \nOFID = DobsoCla / DobsoCla"
  expect 102 hidden
  expect 103 hidden
  press 2
command 11859
dialog "Client Index"
  set 102 "Tom"
  tick 104
  press 1
dialog "Matching Clients"
  expect 101 "Archer (Tom, Sooty, Bella)"
  expect 102 "Hartley (Pepper, Salt, Tom)"
  expect 103 hidden
  tick 114
  press 1
dialog "Client's Full Details"
  expect 944 "Miss Clare Hartley\nThe Old Forge\nChurch Street\nAshby\n\t\tTel: 01632 960 203\n\t\tMobile: 07700 900203\n \nE-mail: Not Known\n \nVet is - Ashby Animal Clinic\n \nCats:\nPepper\t[M]\tAge=4\tSpotted Bengal\t  Chip+ / Ins?   (Last Vac: 09/25), \nSalt\t[F]\tAge=4\tCream Ragdoll\t  Chip+ / Ins?   (Last Vac: 09/25), \nTom\t[m]\tAge=10\tBlack/White Moggy\t  Chip? / Ins?   (Last Vac: 09/25)\n \nMost Recent Visit  -> \nPrevious Last Visit:  Not Recorded\nFirst Registered: 02/03/2026    (Known rating = 5)\n \nNotes:\n \nFeeding:\nLikes:\t, Tuna  \nDoesn't Like:\t    \nOFID = DobsoCla / DobsoCla"
  press 101
print "Cat Details" dialog
line 1 "2b, 4, 0, 1, n, 700, A" "Miss. Clare Hartley"
line 2 "4, 20, -1, 0, n, 000, A" "{Printed 02/03/2026}"

# --- 10:00: Mrs Archer brings Tom and Bella; Sooty stays at home.
now "2026-03-02 10:00:00"
command 11857
dialog "Client Index"
  set 102 "Archer"
  press 1
dialog "Matching Clients"
  press 1
dialog 6
  expect 101 "Mrs Ann Archer"
  expect 102 "Tom"
  expect 103 "Sooty"
  expect 104 "Bella"
  expect 120 hidden
  expect 117 ticked
  expect 118 ticked
  expect 119 ticked
  expect 112 "Tom takes a pill each morning"
  expect 146 ticked
  expect 127 "Chicken"
  expect 130 "Fish"
  expect 116 "At least one Vac Cert is more than 1 years old!"
  expect 151 hidden
  expect 168 hidden
  set 108 "02/03/26"
  set 109 "10am"
  set 110 "09/03/26"
  set 111 "4pm"
  untick 118
  set 170 "ARCHER"
  set 152 "Bella is shy"
  press 1
expect file "${WORK}/Cattery/Data/ArcheAnn.TXI" size 1049
print "Arrival Sheet-1" dialog
lines 59
line 0 "0b, 8, 50, 2, u, 000, C" "Whiskers Retreat"
line 1 "5, 0, 0, 3, n, 000, C" "A d m i s s i o n   R e g i s t e r"
line 2 "2, 14, 100, 5, n, 310, A" "Arrive: Monday 02/03/26 (10am)"
line 3 "2, 14, 0, 5, n, 310, A" "Leave: Monday 09/03/26 (4pm)"
line 4 "2, 20, 0, 4, n, 310, A" "(7 nights)"
line 6 "2b, 4, 0, 1, n, 000, A" "Mrs. Ann Archer"
line 11 "4, 4, 0, 1, n, 000, A" "                                 Mobile: 07700 900201"
line 26 "2b, 3, 0, 1, n, 000, A" "Tom"
line 27 "4, 9, -1, 1, n, 000, A" "m/7"
line 30 "4, 23, -1, 1, n, 000, A" "1/26 "
line 31 "4, 26, -1, 1, n, 000, A" "C+/I-"
line 34 "2b, 3, 0, 1, n, 000, A" "Bella"
line 38 "4, 23, -1, 1, n, 000, A" "3/25 "
line 48 "4, 4, 0, 1, n, 000, A" "Favs: Chicken, , "
line 52 "4, 4, 0, 1, n, 000, A" "Special Note:  Bella is shy"
line 53 "4, 4, 0, 1, n, 900, A" "Tom takes a pill each morning"
line 58 "4, 4, 0, 1, n, 000, A" "At least one Vac Cert is more than 1 years old!"
print "Arrival Sheet-2" nodialog
lines 47
line 4 "3b, 4, 0, 3, n, 000, A" "Mrs Ann Archer  with:"
line 7 "2b, 5, 0, 1, n, 000, A" "Tom"
line 9 "2b, 5, 0, 1, n, 000, A" "Bella"
line 13 "2b, 7, 0, 5, n, 000, A" "Leaves: Mon 09/03/26   (Stays 7 nights)"
line 25 "3b, 4, 0, 3, n, 000, A" "Mrs Ann Archer                     {Vet: Oakley Vets}"
line 36 "2, 6, -10, 5, n, 010, A" "Pick-up Time:    4pm"
print "Return Shee (3)" nodialog
lines 16
line 4 "1, 3, 0, 5, n, 000, A" "ARCHER"
line 7 "1b, 6, 0, 1, n, 000, A" "Tom"
line 8 "1b, 6, 0, 1, n, 000, A" "Bella"
line 9 "3, 7, 0, 1, n, 000, A" "mf"
line 14 "3, 4, 0, 1, n, 000, A" "Mon 02/03/26 -> Mon 09/03/26"
# The stay is kept for the account, and the visit on the client's record.
expect file "${WORK}/Cattery/Data/ArcheAnn.TXI" text 0 "02/03/26"
expect file "${WORK}/Cattery/Data/ArcheAnn.TXI" text 25 "09/03/26"
expect file "${WORK}/Cattery/Data/ArcheAnn.TXI" text 50 "10am"
expect file "${WORK}/Cattery/Data/ArcheAnn.TXI" text 75 "4pm"
expect file "${WORK}/Cattery/Data/ArcheAnn.TXI" text 100 "At least one Vac Cert is more than 1 years old!"
expect file "${WORK}/Cattery/Data/ArcheAnn.TXI" text 586 "ARCHER"
expect file "${WORK}/Cattery/Data/ArcheAnn.TXI" int32 953 1
expect file "${WORK}/Cattery/Data/ArcheAnn.TXI" int32 957 0
expect file "${WORK}/Cattery/Data/ArcheAnn.TXI" int32 961 1
expect file "${WORK}/Cattery/Data/ArcheAnn.TXI" int32 1021 0
expect file "${WORK}/Cattery/Data/ArcheAnn.DAT" text 752 "02/03/26"
expect file "${WORK}/Cattery/Data/ArcheAnn.DAT" text 765 "09/03/26"
expect file "${WORK}/Cattery/Data/ArcheAnn.DAT" int32 1771 0

# 11:00: Miss Hartley's three, for the first time.
now "2026-03-02 11:00:00"
command 11857
dialog "Client Index"
  set 102 "Hartley"
  press 1
dialog "Matching Clients"
  press 1
dialog 6
  expect 101 "Miss Clare Hartley"
  expect 116 "Vac Certs OK"
  set 108 "02/03/26"
  set 109 "11am"
  set 110 "06/03/26"
  set 170 "HARTLEY"
  tick 169
  press 1
print "Arrival Sheet-1" dialog
lines 65
line 2 "2, 14, 100, 5, n, 310, A" "Arrive: Monday 02/03/26 (11am)"
line 3 "2, 14, 0, 5, n, 310, A" "Leave: Friday 06/03/26"
line 4 "2, 20, 0, 4, n, 310, A" "(4 nights)"
line 26 "2b, 3, 0, 1, n, 000, A" "Pepper"
line 34 "2b, 3, 0, 1, n, 000, A" "Salt"
line 42 "2b, 3, 0, 1, n, 000, A" "Tom"
line 55 "4, 4, 0, 1, n, 000, A" "Favs: , Tuna, "
line 64 "4, 4, 0, 1, n, 000, A" "Vac Certs OK"
print "Arrival Sheet-2" nodialog
lines 50
line 4 "3b, 4, 0, 3, n, 000, A" "Miss Clare Hartley  with:"
line 5 "3b, 18, -1, 3, n, 300, A" ""
line 14 "2, 7, 0, 5, n, 000, A" "Arrives: Mon 02/03/26 (11am)"
line 15 "2b, 7, 0, 5, n, 000, A" "Leaves: Fri 06/03/26   (Stays 4 nights)"
line 39 "2, 6, -10, 5, n, 010, A" "Pick-up Time:    "
print "Return Shee (3)" nodialog
lines 18
line 4 "1, 3, 0, 5, n, 000, A" "HARTLEY"
line 10 "3, 7, 0, 1, n, 000, A" "MFm"
line 13 "2, 5, 0, 1, n, 909, A" "First Visit"
line 14 "2, 5, 0, 1, n, 000, A" "Tuna"
expect file "${WORK}/Cattery/Data/DobsoCla.TXI" text 0 "02/03/26"
expect file "${WORK}/Cattery/Data/DobsoCla.TXI" text 25 "06/03/26"
expect file "${WORK}/Cattery/Data/DobsoCla.TXI" int32 953 1
expect file "${WORK}/Cattery/Data/DobsoCla.TXI" int32 957 1
expect file "${WORK}/Cattery/Data/DobsoCla.TXI" int32 961 1
expect file "${WORK}/Cattery/Data/DobsoCla.DAT" text 752 "02/03/26"
expect file "${WORK}/Cattery/Data/DobsoCla.DAT" text 421 "Hartley"

# A memo for Tom's pills, and a note book page for Miss Hartley's cats.
command 11868
dialog "Client Index"
  set 102 "Archer"
  press 1
dialog "Matching Clients"
  press 1
dialog "Auto Memo"
  expect 102 ""
  set 102 "Tom's pills are in the blue box\r\nRing Ann if he will not eat"
  press 1
expect file "${WORK}/Cattery/Data/ArcheAnn.ANT" size 1001
expect file "${WORK}/Cattery/Data/ArcheAnn.ANT" text 0 "Tom's pills are in the blue box\r\nRing Ann if he will not eat"
command 11866
dialog "Client Index"
  set 102 "Hartley"
  press 1
dialog "Matching Clients"
  press 1
dialog "Note Book"
  expect 101 "Notes for Miss Clare Hartley"
  expect 102 ""
  set 102 "Salt must not go out\r\n\r\nPepper climbs the pen wire"
  press 1
expect file "${WORK}/Cattery/Data/DobsoCla.NTS" content "Salt must not go out\r\n\r\nPepper climbs the pen wire\r\n"

# --- Friday 6 March, 16:30: Miss Hartley collects; grooming and a discount.
now "2026-03-06 16:30:00"
command 11851
dialog "Client Index"
  set 102 "Hartley"
  press 1
dialog "Matching Clients"
  press 1
dialog 8
  expect 145 "Miss Clare Hartley"
  expect 131 "2001"
  expect 101 "02/03/26"
  expect 102 "06/03/26"
  expect 115 "4 nights"
  expect 109 ticked
  expect 110 ticked
  expect 111 ticked
  expect 112 hidden
  expect 117 "Basic Board Charge £120.00"
  expect 139 shown
  set 103 "Grooming"
  set 106 "8.50"
  set 105 "Regular"
  set 108 "5"
  press 130
  dialog "Discount Calculation"
    expect 101 "5.00% discount on board fees of £120.00  = £6.00\n\nBoarding fee would now be £114.00"
    press 2
  press 139
  dialog "Other Cats"
    expect 102 "Special Notes for:  Clare Hartley"
    expect 101 "Salt must not go out \nPepper climbs the pen wire "
    press 1
  press 1
print "Client's Account" dialog
lines 38
line 2 "0b, 8, 50, 2, u, 000, C" "Whiskers Retreat"
line 3 "5b, 8, 0, 3, n, 000, C" "(Mary Tabb)"
line 9 "2b, 25, 0, 3, n, 000, A" "No.2001"
line 11 "3b, 15, 0, 3, n, 000, A" "Friday  6  March  2026"
line 12 "2, 3, 0, 1, n, 000, A" "Miss Clare Hartley"
line 20 "2b, 5, 0, 1, n, 000, A" "Pepper, Salt, Tom, "
line 21 "2b, 5, 0, 1, n, 000, A" ""
line 26 "3, 6, 0, 1, n, 000, A" "4 nights  @ £30.00 per night"
line 28 "3, 6, 0, 1, n, 000, A" "Board total £120.00"
line 29 "3, 6, 0, 1, n, 000, A" "Allow Regular Discount (5.00%) = £6.00"
line 30 "3, 6, 0, 1, n, 000, A" "Net Boarding fees £114.00"
line 31 "3, 6, 0, 1, n, 000, A" "Extras: Grooming  £8.50"
line 33 "3b, 12, 0, 1, u, 000, A" "Final Balance due: £122.50     (€144.12)"
line 37 "3, 6, 0, 1, n, 000, A" "Please make cheques payable to: 'Whiskers Retreat'"
# Nothing is stored until both pages have printed.
expect file "${WORK}/Cattery/Data/DobsoCla.ACR" missing
expect file "${WORK}/Cattery/Data/FIDEX.CTL" int32 12 2000
print "Account Copy" nodialog
lines 35
line 3 "3b, 25, 0, 3, n, 000, A" "No.2001"
line 19 "4, 4, 0, 1, n, 000, A" "Boarding from 02/03/26 to 06/03/26 (4 nights)"
line 30 "3, 15, 0, 1, u, 000, A" "Final Balance: £122.50     (€144.12)"
line 34 "3, 4, 0, 1, n, 000, A" "Exchange rate €1 = 85.0p"
# The account in slot 9 of a new account file; the counter moved on.
expect file "${WORK}/Cattery/Data/DobsoCla.ACR" size 9064
expect file "${WORK}/Cattery/Data/DobsoCla.ACR" int32 7256 0
expect file "${WORK}/Cattery/Data/DobsoCla.ACR" int32 8158 4
expect file "${WORK}/Cattery/Data/DobsoCla.ACR" int32 8162 2001
expect file "${WORK}/Cattery/Data/DobsoCla.ACR" int32 8170 3
expect file "${WORK}/Cattery/Data/DobsoCla.ACR" text 8226 "02/03/26"
expect file "${WORK}/Cattery/Data/DobsoCla.ACR" text 8251 "06/03/26"
expect file "${WORK}/Cattery/Data/DobsoCla.ACR" text 8351 "Pepper"
expect file "${WORK}/Cattery/Data/DobsoCla.ACR" text 8401 "Tom"
expect file "${WORK}/Cattery/Data/DobsoCla.ACR" text 8501 "Grooming"
expect file "${WORK}/Cattery/Data/DobsoCla.ACR" float 8987 8.5
expect file "${WORK}/Cattery/Data/DobsoCla.ACR" float 8991 5.0
expect file "${WORK}/Cattery/Data/DobsoCla.ACR" float 8999 120.0
expect file "${WORK}/Cattery/Data/DobsoCla.ACR" float 9007 122.5
expect file "${WORK}/Cattery/Data/DobsoCla.ACR" float 9023 144.117645
expect file "${WORK}/Cattery/Data/DobsoCla.ACR" int32 9051 1772814600
expect file "${WORK}/Cattery/Data/DobsoCla.ACR" int32 9059 85
expect file "${WORK}/Cattery/Data/DobsoCla.ACR" hex 9063 "A3"
expect file "${WORK}/Cattery/Data/FIDEX.CTL" int32 12 2001
expect file "${WORK}/Cattery/Data/DobsoCla.DAT" text 778 "02/03/26"
expect file "${WORK}/Cattery/Data/DobsoCla.DAT" text 791 "06/03/26"

# --- Monday 9 March, 11:15: Mrs Archer collects; the memo comes up first.
now "2026-03-09 11:15:00"
command 11851
dialog "Client Index"
  set 102 "Archer"
  press 1
dialog "Matching Clients"
  press 1
dialog "An Auto Memo exists for Ann Archer"
  expect 101 "Tom's pills are in the blue box\r\nRing Ann if he will not eat"
  press 2
dialog 8
  expect 131 "2002"
  expect 115 "7 nights"
  expect 109 ticked
  expect 110 unticked
  expect 111 ticked
  expect 117 "Basic Board Charge £154.00"
  expect 139 hidden
  set 104 "Deposit"
  set 107 "£20"
  press 1
print "Client's Account" dialog
lines 34
line 9 "2b, 25, 0, 3, n, 000, A" "No.2002"
line 19 "2b, 5, 0, 1, n, 000, A" "Tom, Bella, "
line 24 "3, 6, 0, 1, n, 000, A" "7 nights  @ £22.00 per night"
line 27 "3, 6, 0, 1, n, 000, A" "Rebate: Deposit  £20.00"
line 29 "3b, 12, 0, 1, u, 000, A" "Final Balance due: £134.00     (€157.65)"
print "Account Copy" nodialog
lines 30
line 25 "3, 15, 0, 1, u, 000, A" "Final Balance: £134.00     (€157.65)"
expect file "${WORK}/Cattery/Data/ArcheAnn.ACR" int32 8162 2002
expect file "${WORK}/Cattery/Data/ArcheAnn.ACR" int32 8170 2
expect file "${WORK}/Cattery/Data/ArcheAnn.ACR" int32 8206 1
expect file "${WORK}/Cattery/Data/ArcheAnn.ACR" text 8351 "Tom"
expect file "${WORK}/Cattery/Data/ArcheAnn.ACR" text 8376 "Bella"
expect file "${WORK}/Cattery/Data/ArcheAnn.ACR" float 9011 20.0
expect file "${WORK}/Cattery/Data/ArcheAnn.ACR" float 9007 134.0
expect file "${WORK}/Cattery/Data/ArcheAnn.ACR" int32 9051 1773054900
expect file "${WORK}/Cattery/Data/FIDEX.CTL" int32 12 2002
# The memo was left for next time.
expect file "${WORK}/Cattery/Data/ArcheAnn.ANT" exists

# --- The accounts looked up again.
command 11850
dialog "Client Index"
  set 102 "Archer"
  press 1
dialog "Matching Clients"
  press 1
dialog 25
  expect title "Client's Most Recent Accounts (Max 10)"
  expect 101 "   Rec No. 2002 - in: 02/03/26 out: 09/03/26      (Filed 09/03/26 at 11:15)\n \nTotal £ 134.00,"
  select 101 0
  press 1
  dialog 26
    expect 101 " \nMrs Ann Archer\tReceipt No. 2002\n \nArrived: 02/03/26\tLeft:  09/03/26  (7 nights)\n \nCats:\n    Tom\n    Bella\n \nCredit:  Deposit\t£ 20.00\n \nCurrent Rate: £22.00\n \nFinal Balance:  £ 134.00\n\tEquivalent Euros = 157.65\n\tExchange rate used: £1 = 85p"
    press 203
print "Past Account" dialog
lines 34
line 9 "2b, 25, 0, 3, n, 000, A" "No.2002"
line 19 "2b, 5, 0, 1, n, 000, A" "Tom, Bella, "
line 29 "3b, 12, 0, 1, u, 000, A" "Final Balance due: £134.00     (€157.65)"
dialog 25
  press 2
command 11867
dialog "Account Search"
  set 102 "0"
  press 1
  message "Zero is an illegal number for an account" "Data Error"
  set 102 "2001"
  press 1
dialog "Account Search Results"
  expect 101 "Miss Clare Hartley\n   Arrival: 02/03/26          Departure: 06/03/26\n   Account Total: £122.50\n   cats:\n      Pepper\n      Salt\n      Tom"
  press 1
# Reprinting changes nothing that is stored.
expect file "${WORK}/Cattery/Data/FIDEX.CTL" int32 12 2002
expect file "${WORK}/Cattery/Data/ArcheAnn.ACR" int32 8162 2002

# --- The week in figures.
command 11874
dialog "Client Usage"
  expect 107 "09/03/26"
  set 106 "01/03/26"
  press 1
dialog "Financial Summary (01/03/26 to 09/03/26)"
  expect 101 " \n\tCash total for the period = £256.50\n \n\t1.    £ 134.00\tAnn  Archer {Tom, Sooty, Bella}\n\t2.    £ 122.50\tClare  Hartley {Pepper, Salt, Tom}"
  press 1
print "Client Usage by Cash - Page 1" dialog
lines 9
line 5 "5, 2, 0, 3, n, 000, A" "Total Cash for the period = £256.50"
line 7 "5, 2, 0, 3, n, 000, A" "1.    £ 134.00   Ann Archer      1 Mill Lane Oakley    {Tom, Sooty, Bella}"
line 8 "5, 2, 0, 3, n, 000, A" "2.    £ 122.50   Clare Hartley      The Old Forge Church Street Ashby   {Pepper, Salt, Tom}"
command 11874
dialog "Client Usage"
  set 106 "01/03/26"
  tick 102
  expect 109 hidden
  untick 108
  press 1
dialog "Days Use Summary (01/03/26 to 09/03/26)"
  expect 101 " \n\tCash total for the period = £256.50\n \n\t1.    Days Boarding = 8\tAnn  Archer\n\t2.    Days Boarding = 5\tClare  Hartley"
  press 1
print "Client Usage by Days - Page 1" dialog
lines 7
line 5 "5, 5, 0, 3, n, 000, A" "1.    8  Days       Ann Archer      1 Mill Lane Oakley   "
line 6 "5, 5, 0, 3, n, 000, A" "2.    5  Days       Clare Hartley      The Old Forge Church Street Ashby  "
command 11877
dialog "Most Popular Names"
  expect 101 "\tTom\t2\n \n1 Unique Names"
  press 1
print "pop list" nodialog
lines 4
line 1 "3, 4, 0, 1, n, 000, A" "The 1 cats whose name occurs more than once"
line 3 "3b, 4, 0, 1, n, 000, A" "Tom            2        "
command 11878
dialog "Client Lists (Printing Jobs)"
  expect 104 ticked
  expect 102 ticked
  press 1
print "people list" dialog
lines 7
line 2 "3, 2, 0, 1, n, 000, A" "As on Monday 09/03/2026"
line 4 "5, 2, 0, 1, n, 000, A" "Archer Ann   (Tom,Sooty,Bella) 01632 960 201, Mob:07700 900201, 1 Mill Lane,Oakley {Oakley Vets}"
line 5 "5, 2, 0, 1, n, 000, A" "Fletcher Bob   (Tigger,Smudge) 01632 960 202, , 22 Station Road,Oakley {Oakley Vets}"
line 6 "5, 2, 0, 1, n, 000, A" "Hartley Clare   (Pepper,Salt,Tom) 01632 960 203, Mob:07700 900203, The Old Forge,Church Street,Ashby {Ashby An"
command 11878
dialog "Client Lists (Printing Jobs)"
  tick 101
  tick 103
  press 1
print "cat list" dialog
lines 12
line 4 "5, 2, 0, 1, n, 000, A" "Bella, Tom,Sooty,   (Ann Archer)  01632 960 201,  Mob:07700 900201, 1 Mill Lane,Oakley {Oakley Vets}"
line 5 "5, 2, 0, 1, n, 000, A" "Pepper, Salt,Tom   (Clare Hartley)  01632 960 203,  Mob:07700 900203, The Old Forge,Church Street,Ashby {Ashby"
line 7 "5, 2, 0, 1, n, 000, A" "Smudge, Tigger,   (Bob Fletcher)  01632 960 202,  , 22 Station Road,Oakley {Oakley Vets}"
line 10 "5, 2, 0, 1, n, 000, A" "Tom, Sooty,Bella   (Ann Archer)  01632 960 201,  Mob:07700 900201, 1 Mill Lane,Oakley {Oakley Vets}"
line 11 "5, 2, 0, 1, n, 000, A" "Tom, Pepper,Salt,   (Clare Hartley)  01632 960 203,  Mob:07700 900203, The Old Forge,Church Street,Ashby {Ashb"
command 11879
print "Rates" dialog
lines 26
line 1 "4b, 2, 0, 4, n, 000, A" "                    Whiskers Retreat Boarding rates as on 09/03/26"
line 5 "4, 2, 0, 4, n, 000, A" "1. Nights:       12.50            22.00            30.00            38.00            0.00             0.00             "
line 11 "4, 2, 0, 4, n, 000, A" "7. Nights:       87.50            154.00           210.00           266.00           0.00             0.00             "

# --- The end of the day: the tool-bar Exit prints its closing job, as
# printing with the dialog happened in this run.
exit
print "empty" dialog
lines 0
ended
expect file "${WORK}/Cattery/Data/FIDEX.CTL" int32 4 3
expect file "${WORK}/Cattery/Data/FIDEX.CTL" int32 12 2002
expect file "${WORK}/Cattery/Data/ArcheAnn.ACR" int32 8162 2002
expect file "${WORK}/Cattery/Data/DobsoCla.ACR" int32 8162 2001

# --- Tuesday morning: everything is where it was left.
now "2026-03-10 08:30:00"
start
message "You have never backedup your precious Pawlodge Data" "Backup Alert"
expect title "PawLodge.exe - (Using Data in: ${WORK}/Cattery/Data/)"
enabled 11846
command 11846
  dialog "Pound/Euro Exchange Rate"
  expect 101 "85.00"
  expect 104 ticked
  cancel
command 942
  dialog "Setup Daily Board Rates"
  expect 101 "12.50"
  expect 107 "38.00"
  expect 118 ticked
  expect 134 ticked
  cancel
command 943
  dialog "Initial Receipt Number"
  expect 102 "2003"
  cancel
command 11850
dialog "Client Index"
  set 102 "Hartley"
  press 1
dialog "Matching Clients"
  press 1
dialog 25
  expect 101 "   Rec No. 2001 - in: 02/03/26 out: 06/03/26      (Filed 06/03/26 at 16:30)\n \nTotal £ 122.50,"
  press 2
command 11859
dialog "Client Index"
  set 102 "Archer"
  press 1
dialog "Matching Clients"
  press 1
dialog "Client's Full Details"
  expect 944 "Mrs Ann Archer\n1 Mill Lane\nOakley\n\t\tTel: 01632 960 201\n\t\tMobile: 07700 900201\n \nE-mail: ann.archer@example.com\n \nVet is - Oakley Vets\n \nCats:\nTom\t[m]\tAge=7\tSeal Siamese\t  Chip+ / Ins-   (Last Vac: 01/26), \nSooty\t[F]\tAge=2\tBlack Moggy\t  Chip? / Ins?   (Last Vac: 06/25), \nBella\t[f]\tAge=5\tWhite Persian\t  Chip+ / Ins+   (Last Vac: 03/25)\n \nMost Recent Visit 02/03/26 -> 09/03/26\nPrevious Last Visit: 02/03/26 -> 09/03/26\nFirst Registered: 02/03/2026    (Known rating = 3)\n \nNotes:\n#R# Tom takes a pill each morning\n \nFeeding:\nLikes:\tChicken    \nDoesn't Like:\tFish    \nOFID = ArcheAnn / ArcheAnn"
  press 2
# No print with the dialog in this run: the window's close needs no job.
close
ended
