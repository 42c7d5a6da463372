# The demonstration cattery as the program finds it (written for 18/12/26):
# no start-up question or warning, the clients and their cats found by name,
# the cats in residence on their arrival sheet, the past client listed, the
# accounts numbered in the order they were issued, and every file already as
# the program keeps it, so closing rewrites nothing.
start
expect title "PawLodge.exe - (Using Data in: ${WORK}/data/)"
# Sterling: the exchange rate is set.
enabled 11846

# A surname with an apostrophe, and a cat's name.
command 11859
  dialog "Client Index"
    set 102 "O'Brien"
    press 1
  dialog "Matching Clients"
    expect 101 "O'Brien (Guinness)"
    press 1
  dialog "Client's Full Details"
    cancel
command 11859
  dialog "Client Index"
    tick 104
    set 102 "Tabitha"
    press 1
  dialog "Matching Clients"
    expect 101 "Fairweather (Tabitha)"
    press 1
  dialog "Client's Full Details"
    expect 102 shown
    expect 103 shown
    cancel

# The four cats in residence: their stay is on the check-in dialog.
command 11857
  dialog "Client Index"
    set 102 "Hartley"
    press 1
  dialog "Matching Clients"
    press 1
  dialog 6
    expect 101 "Miss Lucy Hartley"
    expect 108 "15/12/26"
    expect 110 "23/12/26"
    expect 116 "Vac Certs OK"
    expect 170 "The Hillside Four"
    expect 120 ticked
    cancel

# The newest account, and a client's accounts, one across the rate rise.
command 11867
  dialog "Account Search"
    set 102 "1022"
    press 1
  dialog "Account Search Results"
    expect 101 "Mrs Fiona MacLeod\n   Arrival: 06/12/26          Departure: 10/12/26\n   Account Total: £140.00\n   cats:\n      Hamish\n      Morag"
    press 1
command 11850
  dialog "Client Index"
    set 102 "Chandra"
    press 1
  dialog "Matching Clients"
    press 1
  dialog "Client's Most Recent Accounts (Max 10)"
    expect 101 "   Rec No. 1006 - in: 21/02/26 out: 06/03/26      (Filed 06/03/26 at 12:0)\n   Rec No. 1016 - in: 29/09/26 out: 07/10/26      (Filed 07/10/26 at 13:0)\n \nTotal £ 620.70,"
    cancel

# The client who no longer comes.
command 11864
  dialog 53
    expect 101 " Norris Alan\tRusty\t5 Quarry Row,Hadleigh,HX9 7QR\tNorriAla"
    cancel

close
expect file "${WORK}/data/FIDEX.CTL" unchanged
expect file "${WORK}/data/OFIDEX.CTL" unchanged
expect file "${WORK}/data/AbbotSar.ACR" unchanged
expect file "${WORK}/data/BrennTho.ACR" unchanged
expect file "${WORK}/data/ChandPri.ACR" unchanged
expect file "${WORK}/data/DavieJoa.ACR" unchanged
expect file "${WORK}/data/EvansGar.ACR" unchanged
expect file "${WORK}/data/FairwHil.ACR" unchanged
expect file "${WORK}/data/GrantOli.ACR" unchanged
expect file "${WORK}/data/HartlLuc.ACR" unchanged
expect file "${WORK}/data/MacLeFio.ACR" unchanged
expect file "${WORK}/data/O'BriPet.ACR" unchanged
expect file "${WORK}/data/WhitfZoe.ACR" unchanged
expect file "${WORK}/data/NRATES.RTS" unchanged
expect file "${WORK}/data/NESTAB.DAT" unchanged
