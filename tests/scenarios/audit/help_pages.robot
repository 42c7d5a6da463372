#! --now "2024-05-06 10:00:00" --seed 1
# The Help menu's pages and the Help buttons of the shell, printing and
# backup dialogs: each opens its own page by title (and resource id where the
# page has one), and the About box names the version, its month and the
# alternative icons.
ini "CurrentDir" "${WORK}/cats/"
ini "LastBkDate" "2000000000"
ini "PicDets" "9 $ 6"
folder "${WORK}/cats"
file "${WORK}/cats/NESTAB.DAT" ""
file "${WORK}/cats/NRATES.RTS" ""
filehex "${WORK}/cats/FIDEX.CTL" "00000000 00000000 01000000 00000000"
start

command 11847
dialog "About PawLodge"
  expect 101 "PawLodge  (Version 10.07)"
  expect 102 "Released July 2010"
  expect 104 "Alternative Icons"
  expect 2 "Close"
  press 2
command 11845
dialog "Initial Help"
  press 2
command 11862
dialog "Advice on Backingup"
  press 2
command 11870
dialog "Help on Colour Printing"
  press 2
command 11865
dialog "Help about Client deletion "
  press 2
command 11848
dialog "How to Change Data Directory"
  press 2
command 11873
dialog "What to do in an Emergency"
  press 2
command 11876
dialog 72
  press 1

command 11849
dialog "Print Dialog Box Option"
  press 9
  dialog "Printer Dialog Help"
    press 2
  cancel
command 11869
dialog "Colour Printing Options"
  press 9
  dialog "Printing Colour Selection"
    press 2
  cancel
command 11858
dialog 42
  press 9
  dialog 43
    expect title "Backup Help "
    press 2
  cancel
command 11871
dialog 66
  press 9
  dialog "What to do in an Emergency"
    press 2
  press 2
command 11842
dialog 30
  press 9
  dialog 31
    expect title "Change Data Source Help"
    press 2
  set 102 "${WORK}/cats"
  press 1
  dialog 11
    press 9
    dialog 34
      expect title "Help on Directory choice"
      press 2
    press 7
close
ended
