#! --now "2026-03-02 09:00:00" --seed 1
# A cat leaves from the middle of three. The cats close up only when the form
# is saved: an OK stopped by a later check keeps the slots as the rows show
# them, so the next OK files nobody else. Once saved, the client's stay ticks
# the cats that came where they now are.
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
command 942
  dialog 14
  set 101 "10"
  set 103 "18"
  set 105 "25"
  tick 117
  tick 133
  press 1
command 11853
  dialog 1100
  set 101 "Mrs"
  set 102 "Margaret"
  set 103 "Pemberton"
  set 181 "5"
  set 111 "Tiddles"
  set 117 "Smudge"
  set 123 "Oscar"
  press 1
# Tiddles and Oscar come; Smudge stays at home.
command 11857
  dialog 4
    set 102 "Pemberton"
    press 1
  dialog 2
    press 1
  dialog 6
    set 108 "02/03/26"
    set 110 "05/03/26"
    untick 118
    tick 141
    tick 142
    tick 143
    press 1
expect file "${WORK}/data/PembeMar.TXI" int32 953 1
expect file "${WORK}/data/PembeMar.TXI" int32 957 0
expect file "${WORK}/data/PembeMar.TXI" int32 961 1
remember "${WORK}/data/PembeMar.DAT"

command 11854
  dialog 4
    set 102 "Pemberton"
    press 1
  dialog 2
    press 1
  dialog 1100
    set 117 ""
    set 181 "11"
    press 1
    dialog "Change to Cats noted."
      expect 110 "What happened to Smudge ?"
      press 1
    message "Smudge has been moved to Margaret Pemberton's 'Other Cats' list" "Other Cats"
    message "'Known' values must be between 0 and 10" "Known Value Error"
    expect file "${WORK}/data/PembeMar.DAT" unchanged
    # Corrected and saved: Oscar, still in his row, is not asked about.
    set 181 "5"
    press 1
expect file "${WORK}/data/PembeMar.DAT" text 596 "Tiddles"
expect file "${WORK}/data/PembeMar.DAT" text 609 "Oscar"
expect file "${WORK}/data/PembeMar.DAT" hex 622 "00"
expect file "${WORK}/data/PembeMar.XC2" text 3430 "Smudge"
expect file "${WORK}/data/PembeMar.XC2" hex 3053 "00"
# The stay's ticks moved with the cats.
expect file "${WORK}/data/PembeMar.TXI" int32 953 1
expect file "${WORK}/data/PembeMar.TXI" int32 957 1
expect file "${WORK}/data/PembeMar.TXI" int32 961 0
expect file "${WORK}/data/PembeMar.TXI" text 0 "02/03/26"

command 11851
  dialog 4
    set 102 "Pemberton"
    press 1
  dialog 2
    press 1
  dialog 8
    expect 122 "Tiddles"
    expect 123 "Oscar"
    expect 109 ticked
    expect 110 ticked
    expect 111 hidden
    expect 117 "Basic Board Charge $72.00"
    cancel

# A client without a stay: leaving cats makes no stay file.
command 11853
  dialog 1100
  set 101 "Mr"
  set 102 "Harry"
  set 103 "Quinn"
  set 181 "2"
  set 111 "Biscuit"
  set 117 "Crumble"
  press 1
command 11854
  dialog 4
    set 102 "Quinn"
    press 1
  dialog 2
    press 1
  dialog 1100
    set 111 ""
    press 1
    dialog "Change to Cats noted."
      press 1
    message * "Other Cats"
expect file "${WORK}/data/QuinnHar.DAT" text 596 "Crumble"
expect file "${WORK}/data/QuinnHar.TXI" missing
close
ended
