#! --now "2024-05-06 10:00:00" --seed 1
# Commands without a handler are disabled (the Tasks menu's "E&xit" and the
# untitled popup); "&Euro Exchange Rate" only while the currency is Sterling;
# "See Picture Notes" only while the picture shown has a note.
ini "CurrentDir" "${WORK}/cats/"
ini "LastBkDate" "2000000000"
ini "PicDets" "3 $ 6"
folder "${WORK}/cats"
file "${WORK}/cats/NESTAB.DAT" ""
# Currency 0: euros.
file "${WORK}/cats/NRATES.RTS" ""

start
disabled 18873
disabled 301
disabled 303
disabled 401
disabled 402
disabled 11846
disabled 11876
enabled 21861
enabled 11842
enabled 11844
enabled 11849
enabled 11856
enabled 11861
enabled 11875
enabled 11845
enabled 11847
enabled 11848
enabled 11862
enabled 11865
enabled 11870
enabled 11873
command 11844
setup cancel
command 11847
dialog "About PawLodge"
  cancel
command 11848
dialog "How to Change Data Directory"
  cancel
close
ended

# Sterling (currency 2 at offset 60 of the rates) with its exchange rate
# file; picture 9, which has a note.
filehex "${WORK}/cats/NRATES.RTS" "00000000 00000000 00000000 00000000 00000000 00000000 00000000 00000000 00000000 00000000 00000000 00000000 00000000 00000000 00000000 02000000"
filehex "${WORK}/cats/EURORATE.XCH" "00000000 00000000"
ini "PicDets" "9 $ 6"
start
enabled 11846
enabled 11876
command 11876
dialog 72
  cancel
close
ended
