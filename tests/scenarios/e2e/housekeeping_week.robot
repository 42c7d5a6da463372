#! --now "2026-03-02 09:00:00" --seed 3
# A cattery's housekeeping, from an empty machine through the program's own
# dialogs: set up with the print dialog for the first print only; a client
# hidden among the past clients and brought back; a cat that was not boarded
# leaves after its owner's account, and the account, its reprint, its search
# and the stay still name the cats that boarded; a backup to a memory stick,
# a morning of mistakes, and the restore that brings back the very bytes of
# the backup, after which the program prices and saves with what was
# restored; the tool-bar Exit and the next start.
ini "Drives" "E" "${WORK}/usb"

# --- Monday 2 March, 09:00: the first start asks for the data folder.
start
dialog "Directory Setup"
  set 103 "${WORK}/Cats"
  press 1
  message "OK, '${WORK}/Cats/' is now your active directory. Please restart the program" "Set Default Directory"
ended

start
dialog "Establishment Details"
  set 102 "Purrfect Paws Cattery"
  set 103 "Jane Whiskers"
  set 104 "1 Mill Lane"
  set 105 "Catford"
  set 114 "01234 567890"
  tick 131
  set 134 "3"
  press 1
message * "No Rates Set"
message "You have never backedup your precious Pawlodge Data" "Backup Alert"
expect file "${WORK}/Cats/NESTAB.DAT" text 1539 "A3"
command 942
  dialog "Setup Daily Board Rates"
  set 101 "10.00"
  set 103 "18.00"
  set 105 "25.00"
  tick 118
  tick 133
  press 1
expect file "${WORK}/Cats/NRATES.RTS" int32 64 1
command 11846
  dialog "Pound/Euro Exchange Rate"
  set 101 "62.5"
  press 1
command 943
  dialog "Initial Receipt Number"
  press 1
expect file "${WORK}/Cats/FIDEX.CTL" int32 12 999
# The print dialog only for the first print after each start, from the next
# start on.
command 11849
  dialog "Print Dialog Box Option"
  expect 951 ticked
  tick 101
  press 1
expect file "${WORK}/Cats/FIDEX.CTL" int32 8 2

command 11853
dialog "Full Client Information"
  set 101 "Mrs"
  set 102 "Margaret"
  set 103 "Pemberton"
  set 104 "12 High Street"
  set 105 "Lowtown"
  set 108 "555 1234"
  set 181 "5"
  set 111 "Tiddles"
  set 112 "Tabby"
  set 113 "Brown"
  set 114 "2017"
  set 115 "f"
  set 153 "10/25"
  set 117 "Smudge"
  set 118 "Moggy"
  set 119 "Grey"
  set 120 "2015"
  set 121 "m"
  set 154 "10/25"
  set 123 "Oscar"
  set 124 "Burmese"
  set 125 "Chocolate"
  set 126 "2020"
  set 127 "m"
  set 155 "10/25"
  press 1
command 11853
dialog "Full Client Information"
  set 101 "Mr"
  set 102 "Harry"
  set 103 "Quinn"
  set 104 "3 The Green"
  set 105 "Lowtown"
  set 108 "555 2345"
  set 181 "2"
  set 111 "Biscuit"
  set 114 "2021"
  set 115 "m"
  set 153 "12/25"
  press 1
command 11853
dialog "Full Client Information"
  set 101 "Dr"
  set 102 "Ravi"
  set 103 "Shah"
  set 104 "Flat 4"
  set 105 "Riverside"
  set 106 "Lowtown"
  set 108 "555 3456"
  set 181 "4"
  set 111 "Luna"
  set 114 "2023"
  set 115 "f"
  set 153 "01/26"
  set 117 "Nala"
  set 120 "2023"
  set 121 "f"
  set 154 "01/26"
  press 1
expect file "${WORK}/Cats/FIDEX.CTL" int32 4 3
expect file "${WORK}/Cats/FIDEX.CTL" text 50 "Pemberton"
expect file "${WORK}/Cats/FIDEX.CTL" text 75 "PembeMar"
expect file "${WORK}/Cats/FIDEX.CTL" text 84 "Quinn"
expect file "${WORK}/Cats/FIDEX.CTL" text 109 "QuinnHar"
expect file "${WORK}/Cats/FIDEX.CTL" text 118 "Shah"
expect file "${WORK}/Cats/FIDEX.CTL" text 143 "ShahRavi"
# Nothing was printed with the dialog: the Exit button prints no job.
exit
ended

# --- The next start uses the print-dialog choice: the dialog for the first
# print only.
now "2026-03-02 10:00:00"
start
message "You have never backedup your precious Pawlodge Data" "Backup Alert"
# Mrs Pemberton brings Tiddles and Oscar; Smudge stays at home.
command 11857
dialog "Client Index"
  set 102 "Pemberton"
  press 1
dialog "Matching Clients"
  press 1
dialog 6
  set 108 "02/03/26"
  set 110 "05/03/26"
  untick 118
  set 170 "PEMBERTON"
  press 1
print "Arrival Sheet-1" dialog
print "Arrival Sheet-2" nodialog
print "Return Shee (3)" nodialog
line 7 "1b, 6, 0, 1, n, 000, A" "Tiddles"
line 8 "1b, 6, 0, 1, n, 000, A" "Oscar"
expect file "${WORK}/Cats/PembeMar.TXI" int32 953 1
expect file "${WORK}/Cats/PembeMar.TXI" int32 957 0
expect file "${WORK}/Cats/PembeMar.TXI" int32 961 1
# Later sheets of the run print without the dialog.
now "2026-03-04 11:00:00"
command 11857
dialog "Client Index"
  set 102 "Shah"
  press 1
dialog "Matching Clients"
  press 1
dialog 6
  set 108 "04/03/26"
  set 110 "06/03/26"
  set 170 "SHAH"
  press 1
print "Arrival Sheet-1" nodialog
print "Arrival Sheet-2" nodialog
print "Return Shee (3)" nodialog

# --- Thursday 5 March, 16:00: Mrs Pemberton collects.
now "2026-03-05 16:00:00"
command 11851
dialog "Client Index"
  set 102 "Pemberton"
  press 1
dialog "Matching Clients"
  press 1
dialog 8
  expect 131 "1000"
  expect 115 "4 days"
  expect 109 ticked
  expect 110 unticked
  expect 111 ticked
  expect 117 "Basic Board Charge £72.00"
  press 1
print "Client's Account" nodialog
lines 30
line 17 "2b, 5, 0, 1, n, 000, A" "Tiddles, Oscar, "
print "Account Copy" nodialog
expect file "${WORK}/Cats/PembeMar.ACR" int32 8162 1000
expect file "${WORK}/Cats/PembeMar.ACR" int32 8202 0
expect file "${WORK}/Cats/PembeMar.ACR" int32 8206 1
expect file "${WORK}/Cats/PembeMar.ACR" int32 8210 0
expect file "${WORK}/Cats/PembeMar.ACR" float 9007 72.0
expect file "${WORK}/Cats/FIDEX.CTL" int32 12 1000

# Mr Quinn has moved away: hidden among the past clients, files kept.
command 11852
dialog "Client Index"
  set 102 "Quinn"
  press 1
dialog "Matching Clients"
  expect 101 "Quinn (Biscuit)"
  press 1
dialog "Client Record Deletion"
  expect 101 "You can completely remove all files relating to Mr Harry Quinn\nor\ntransfer them to your 'Old Client' file\n\nPlease selct your choice below."
  expect 103 ticked
  press 1
expect file "${WORK}/Cats/FIDEX.CTL" int32 4 2
expect file "${WORK}/Cats/FIDEX.CTL" text 50 "Pemberton"
expect file "${WORK}/Cats/FIDEX.CTL" text 84 "Shah"
expect file "${WORK}/Cats/OFIDEX.CTL" size 20416
expect file "${WORK}/Cats/OFIDEX.CTL" int32 4 1
expect file "${WORK}/Cats/OFIDEX.CTL" text 50 "Quinn"
expect file "${WORK}/Cats/OFIDEX.CTL" text 75 "QuinnHar"
expect file "${WORK}/Cats/QuinnHar.DAT" size 2763
command 11859
dialog "Client Index"
  set 102 "Quinn"
  press 1
dialog "Matching Clients"
  expect 101 "No Client of name Quinn found"
  press 1
command 11864
dialog "Previous Client list as on Thursday 5/3/2026"
  expect 101 " Quinn Harry\tBiscuit\t3 The Green,Lowtown\tQuinnHar"
  select 101 0
  press 104
  dialog "Detais of Previous Client Mr Harry Quinn"
    press 2
  press 2
# He comes back after all.
command 11864
dialog "Previous Client list as on Thursday 5/3/2026"
  select 101 0
  press 103
expect file "${WORK}/Cats/FIDEX.CTL" int32 4 3
expect file "${WORK}/Cats/FIDEX.CTL" text 84 "Quinn"
expect file "${WORK}/Cats/FIDEX.CTL" text 109 "QuinnHar"
expect file "${WORK}/Cats/OFIDEX.CTL" int32 4 0
command 11859
dialog "Client Index"
  set 102 "Quinn"
  press 1
dialog "Matching Clients"
  expect 101 "Quinn (Biscuit)"
  press 1
dialog "Client's Full Details"
  press 2

# Smudge, who stayed at home, has found a new home: Oscar moves up a slot.
command 11854
dialog "Client Index"
  set 102 "Pemberton"
  press 1
dialog "Matching Clients"
  press 1
dialog "Full Client Information"
  set 117 ""
  press 1
  dialog "Change to Cats noted."
    expect 110 "What happened to Smudge ?"
    expect 103 ticked
    set 108 "Went to the neighbours"
    press 1
  message "Smudge has been moved to Margaret Pemberton's 'Other Cats' list" "Other Cats"
expect file "${WORK}/Cats/PembeMar.DAT" text 596 "Tiddles"
expect file "${WORK}/Cats/PembeMar.DAT" text 609 "Oscar"
expect file "${WORK}/Cats/PembeMar.DAT" hex 622 "00"
expect file "${WORK}/Cats/PembeMar.XC2" size 3774
expect file "${WORK}/Cats/PembeMar.XC2" int32 0 0
expect file "${WORK}/Cats/PembeMar.XC2" int32 3020 -1
expect file "${WORK}/Cats/PembeMar.XC2" int32 3397 3
expect file "${WORK}/Cats/PembeMar.XC2" text 3405 "Grey"
expect file "${WORK}/Cats/PembeMar.XC2" text 3430 "Smudge"
expect file "${WORK}/Cats/PembeMar.XC2" text 3443 "Moggy"
expect file "${WORK}/Cats/PembeMar.XC2" text 3456 "Went to the neighbours"
expect file "${WORK}/Cats/PembeMar.XC2" text 3618 "Born 2015,   Departed 05/03/26,   age 11"
expect file "${WORK}/Cats/PembeMar.XC2" text 3749 "Rehomed"
command 11859
dialog "Client Index"
  set 102 "Pemberton"
  press 1
dialog "Matching Clients"
  expect 101 "Pemberton (Tiddles, Oscar)"
  press 1
dialog "Client's Full Details"
  expect 102 shown
  press 102
  dialog "Other Cats"
    expect 101 "Smudge  Moggy  Grey Rehomed:    Born 2015,   Departed 05/03/26,   age 11\n     Went to the neighbours"
    press 1
  press 2
# The account still names the cats that boarded: in its summary, its
# reprint and the account search.
command 11850
dialog "Client Index"
  set 102 "Pemberton"
  press 1
dialog "Matching Clients"
  press 1
dialog 25
  select 101 0
  press 1
  dialog 26
    expect 101 " \nMrs Margaret Pemberton\tReceipt No. 1000\n \nArrived: 02/03/26\tLeft:  05/03/26  (4 days)\n \nCats:\n    Tiddles\n    Oscar\n \n \nCurrent Rate: £18.00\n \nFinal Balance:  £ 72.00\n\tEquivalent Euros = 115.20\n\tExchange rate used: £1 = 62p"
    press 203
print "Past Account" dialog
lines 30
line 17 "2b, 5, 0, 1, n, 000, A" "Tiddles, Oscar, "
dialog 25
  press 2
command 11867
dialog "Account Search"
  set 102 "1000"
  press 1
dialog "Account Search Results"
  expect 101 "Mrs Margaret Pemberton\n   Arrival: 02/03/26          Departure: 05/03/26\n   Account Total: £72.00\n   cats:\n      Tiddles\n      Oscar"
  press 1
# The stay has the same two cats ticked.
command 11851
dialog "Client Index"
  set 102 "Pemberton"
  press 1
dialog "Matching Clients"
  press 1
dialog 8
  expect 122 "Tiddles"
  expect 123 "Oscar"
  expect 109 ticked
  expect 110 ticked
  expect 111 hidden
  expect 117 "Basic Board Charge £72.00"
  cancel
expect file "${WORK}/Cats/PembeMar.TXI" int32 953 1
expect file "${WORK}/Cats/PembeMar.TXI" int32 957 1
expect file "${WORK}/Cats/PembeMar.TXI" int32 961 0

# --- 17:00: the week's backup to the memory stick in drive E.
now "2026-03-05 17:00:00"
command 11858
dialog "Backup Options"
  tick 104
  expect 105 "DuRirEzov"
  set 111 "e"
  press 1
message "12 files backed up\nTotal 66158 Bytes" "Backup Result"
expect setting "CurrentDrive" "E"
expect setting "DefBkDir" "DuRirEzov"
expect setting "LastBkDate" "1772730000"
expect file "${WORK}/usb/DuRirEzov/FIDEX.CTL" same "${WORK}/Cats/FIDEX.CTL"
expect file "${WORK}/usb/DuRirEzov/OFIDEX.CTL" same "${WORK}/Cats/OFIDEX.CTL"
expect file "${WORK}/usb/DuRirEzov/NRATES.RTS" same "${WORK}/Cats/NRATES.RTS"
expect file "${WORK}/usb/DuRirEzov/NESTAB.DAT" same "${WORK}/Cats/NESTAB.DAT"
expect file "${WORK}/usb/DuRirEzov/EURORATE.XCH" same "${WORK}/Cats/EURORATE.XCH"
expect file "${WORK}/usb/DuRirEzov/PembeMar.DAT" same "${WORK}/Cats/PembeMar.DAT"
expect file "${WORK}/usb/DuRirEzov/PembeMar.ACR" same "${WORK}/Cats/PembeMar.ACR"
expect file "${WORK}/usb/DuRirEzov/PembeMar.TXI" same "${WORK}/Cats/PembeMar.TXI"
expect file "${WORK}/usb/DuRirEzov/PembeMar.XC2" same "${WORK}/Cats/PembeMar.XC2"
expect file "${WORK}/usb/DuRirEzov/ShahRavi.TXI" same "${WORK}/Cats/ShahRavi.TXI"
expect file "${WORK}/usb/DuRirEzov/QuinnHar.DAT" same "${WORK}/Cats/QuinnHar.DAT"

# --- Friday 6 March, 09:00: a morning of mistakes. The rates are raised
# by mistake, a client registered twice, a note book started on the wrong
# client and Dr Shah's cats taken off the register.
now "2026-03-06 09:00:00"
command 942
  dialog "Setup Daily Board Rates"
  set 103 "20.00"
  tick 122
  press 1
command 11853
dialog "Full Client Information"
  set 101 "Mr"
  set 102 "Harry"
  set 103 "Quinn"
  set 181 "2"
  set 111 "Biscuit"
  press 1
command 11866
dialog "Client Index"
  set 102 "Quinn"
  press 1
dialog "Matching Clients"
  press 1
dialog "Note Book"
  set 102 "Bites"
  press 1
command 11852
dialog "Client Index"
  set 102 "Shah"
  press 1
dialog "Matching Clients"
  press 1
dialog "Client Record Deletion"
  tick 102
  press 1
expect file "${WORK}/Cats/ShahRavi.DAT" missing
expect file "${WORK}/Cats/ShahRavi.TXI" missing
expect file "${WORK}/Cats/FIDEX.CTL" int32 4 3

# Everything back as it was at the backup.
command 11871
dialog "Restore Backup"
  expect 103 "Last Backup was to folder     'DURIREZOV'\n     at 17:00 hrs on Thursday 5th March 2026"
  press 1
dialog "Restore from Backup  (Details)"
  press 1
message "12 files sucessfully copied from backup to you current Data Folder\nOperation Completed" "Result"
expect file "${WORK}/Cats/FIDEX.CTL" same "${WORK}/usb/DuRirEzov/FIDEX.CTL"
expect file "${WORK}/Cats/OFIDEX.CTL" same "${WORK}/usb/DuRirEzov/OFIDEX.CTL"
expect file "${WORK}/Cats/NRATES.RTS" same "${WORK}/usb/DuRirEzov/NRATES.RTS"
expect file "${WORK}/Cats/NESTAB.DAT" same "${WORK}/usb/DuRirEzov/NESTAB.DAT"
expect file "${WORK}/Cats/EURORATE.XCH" same "${WORK}/usb/DuRirEzov/EURORATE.XCH"
expect file "${WORK}/Cats/PembeMar.DAT" same "${WORK}/usb/DuRirEzov/PembeMar.DAT"
expect file "${WORK}/Cats/PembeMar.ACR" same "${WORK}/usb/DuRirEzov/PembeMar.ACR"
expect file "${WORK}/Cats/PembeMar.TXI" same "${WORK}/usb/DuRirEzov/PembeMar.TXI"
expect file "${WORK}/Cats/PembeMar.XC2" same "${WORK}/usb/DuRirEzov/PembeMar.XC2"
expect file "${WORK}/Cats/QuinnHar.DAT" same "${WORK}/usb/DuRirEzov/QuinnHar.DAT"
expect file "${WORK}/Cats/ShahRavi.DAT" same "${WORK}/usb/DuRirEzov/ShahRavi.DAT"
expect file "${WORK}/Cats/ShahRavi.TXI" same "${WORK}/usb/DuRirEzov/ShahRavi.TXI"
expect file "${WORK}/Cats/QuinnHa0.DAT" missing
expect file "${WORK}/Cats/QuinnHar.NTS" missing

# The program now works with what was restored: the index finds Dr Shah,
# his stay is priced at the restored rates, without a rate change in it.
command 11851
dialog "Client Index"
  set 102 "Shah"
  press 1
dialog "Matching Clients"
  expect 101 "Shah (Luna, Nala)"
  press 1
dialog 8
  expect 131 "1001"
  expect 115 "3 days"
  expect 117 "Basic Board Charge £54.00"
  press 1
print "Client's Account" nodialog
line 23 "3, 6, 0, 1, n, 000, A" "3 days  @ £18.00 per day"
print "Account Copy" nodialog
expect file "${WORK}/Cats/ShahRavi.ACR" int32 8162 1001
expect file "${WORK}/Cats/ShahRavi.ACR" int32 8178 0
expect file "${WORK}/Cats/ShahRavi.ACR" float 9007 54.0
expect file "${WORK}/Cats/FIDEX.CTL" int32 12 1001
# Marking inactive clients saves the rates it holds: still the restored ones.
command 11884
dialog "Inactive Clients"
  set 101 "01/01/26"
  press 1
  expect 103 "3 Clients examined\n1 Client Marked as Inactive"
  press 2
expect file "${WORK}/Cats/NRATES.RTS" float 4 18.0
expect file "${WORK}/Cats/NRATES.RTS" float 40 18.0
expect file "${WORK}/Cats/NRATES.RTS" int32 344 0
expect file "${WORK}/Cats/NRATES.RTS" int32 68 1
expect file "${WORK}/Cats/NRATES.RTS" text 101 "01/01/26"
expect file "${WORK}/Cats/QuinnHar.DAT" int32 1771 1
expect file "${WORK}/Cats/ShahRavi.DAT" int32 1771 0
command 942
  dialog "Setup Daily Board Rates"
  expect 103 "18.00"
  expect 104 "18.00"
  cancel

# --- The tool-bar Exit: a print with the dialog happened in this run, so
# the closing job comes first, with the dialog.
exit
print "empty" dialog
lines 0
ended

# --- Monday 9 March: everything is there at the next start.
now "2026-03-09 09:00:00"
start
expect file "${WORK}/Cats/FIDEX.CTL" int32 4 3
expect file "${WORK}/Cats/FIDEX.CTL" int32 8 2
expect file "${WORK}/Cats/FIDEX.CTL" int32 12 1001
command 11850
dialog "Client Index"
  set 102 "Shah"
  press 1
dialog "Matching Clients"
  press 1
dialog 25
  expect 101 "   Rec No. 1001 - in: 04/03/26 out: 06/03/26      (Filed 06/03/26 at 9:0)\n \nTotal £ 54.00,"
  press 2
command 11850
dialog "Client Index"
  set 102 "Pemberton"
  press 1
dialog "Matching Clients"
  press 1
dialog 25
  expect 101 "   Rec No. 1000 - in: 02/03/26 out: 05/03/26      (Filed 05/03/26 at 16:0)\n \nTotal £ 72.00,"
  press 2
command 11860
dialog "Last Backup Date"
  expect 102 "17:00 hrs  on Thursday 5th March 2026"
  expect 104 "${WORK}/usb/DuRirEzov"
  press 2
close
ended
