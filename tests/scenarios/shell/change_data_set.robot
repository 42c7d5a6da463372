#! --now "2024-05-06 10:00:00" --seed 1
# "Change &Data Set" (11842): another folder becomes "CurrentDir" for the next
# start. A new folder is made and the program ends; a folder that already
# holds a data set is used only on "Yes"; an existing folder without one is
# registered whatever the answer to "New Directory". Nothing is written into
# the chosen folder.
ini "CurrentDir" "${WORK}/cats/"
ini "LastBkDate" "2000000000"
folder "${WORK}/cats"
file "${WORK}/cats/NESTAB.DAT" ""
file "${WORK}/cats/NRATES.RTS" ""
folder "${WORK}/other"
filehex "${WORK}/other/fidex.CTL" "00000000 00000000 01000000 00000000"
remember "${WORK}/other/fidex.CTL"
folder "${WORK}/empty"

start
# Nothing typed, then Help, then Cancel: nothing changes.
command 11842
dialog 30
  expect title "Change Data Source"
  expect 102 ""
  press 1
  message "Please enter the full address of the Directory (folder) first." "Change Data Source"
  press 9
  dialog "Change Data Source Help"
    press 2
  press 2

# A folder with a data set, answered "No": the dialog closes, the program
# keeps running on its data.
command 11842
dialog 30
  set 102 "${WORK}/other"
  press 1
  dialog 11
    press 7
expect setting "CurrentDir" "${WORK}/cats/"
expect file "${WORK}/other/fidex.CTL" unchanged
enabled 11842

# An existing folder without a data set: "New Directory" names it; the folder
# is registered whatever the answer, and nothing is written into it.
command 11842
dialog 30
  set 102 "${WORK}/empty"
  press 1
  dialog 32
    expect title "New Directory"
    expect 101 "The directory you have specified:"
    expect 102 "${WORK}/empty/"
    expect 103 "Does not exist.  Do you wish to create it ?"
    press 7
  message "OK, '${WORK}/empty/' is now your active directory. Please restart the program" "Set Default Directory"
ended
expect setting "CurrentDir" "${WORK}/empty/"
expect file "${WORK}/empty/FIDEX.CTL" missing

# Back to the first data set for the rest.
ini "CurrentDir" "${WORK}/cats/"
start

# Browse fills the edit; the next browse starts where the last one ended;
# cancelling a browse leaves the edit alone.
command 11842
dialog 30
  press 104
  browse "${WORK}/dogs"
  expect 102 "${WORK}/dogs"
  press 104
  browse cancel
  expect 102 "${WORK}/dogs"
  press 2

# A folder that does not exist yet: made (with the folders on the way),
# registered, and the program ends once the person has been told. The old
# data set is closed the normal way: its index is saved in order.
remember "${WORK}/cats/FIDEX.CTL"
command 11842
dialog 30
  set 102 "${WORK}/animals/dogs"
  press 1
  message "OK, '${WORK}/animals/dogs/' is now your active directory. Please restart the program" "Set Default Directory"
ended
expect setting "CurrentDir" "${WORK}/animals/dogs/"
expect file "${WORK}/animals/dogs" exists
expect file "${WORK}/animals/dogs/FIDEX.CTL" missing
expect file "${WORK}/cats/FIDEX.CTL" unchanged

# The next start opens the new folder.
file "${WORK}/animals/dogs/NESTAB.DAT" ""
file "${WORK}/animals/dogs/NRATES.RTS" ""
start
expect title "PawLodge.exe - (Using Data in: ${WORK}/animals/dogs/)"
expect file "${WORK}/animals/dogs/FIDEX.CTL" size 20416

# A folder with a data set, answered "Yes"; then an existing folder without
# one, answered "Yes".
command 11842
dialog 30
  set 102 "${WORK}/other/"
  press 1
  dialog 11
    press 6
  message "OK, '${WORK}/other/' is now your active directory. Please restart the program" "Set Default Directory"
ended
expect setting "CurrentDir" "${WORK}/other/"
expect file "${WORK}/other/fidex.CTL" unchanged

file "${WORK}/other/NESTAB.DAT" ""
file "${WORK}/other/NRATES.RTS" ""
start
command 11842
dialog 30
  set 102 "${WORK}/empty"
  press 1
  dialog 32
    press 6
  message "OK, '${WORK}/empty/' is now your active directory. Please restart the program" "Set Default Directory"
ended
expect setting "CurrentDir" "${WORK}/empty/"
expect file "${WORK}/empty/FIDEX.CTL" missing
