#! --now "2024-05-06 10:00:00" --seed 1
# A first run on a folder that already holds a data set ("fidex.CTL"): the
# Directory Check asks whether to use it. "Yes" registers it, "No" does not;
# either way the program ends and the data set is left as it was.
folder "${WORK}/cats"
filehex "${WORK}/cats/fidex.CTL" "00000000 00000000 01000000 00000000"
remember "${WORK}/cats/fidex.CTL"

start
dialog 1
  set 103 "${WORK}/cats"
  press 1
  dialog 11
    expect title "Directory Check"
    expect 101 "The path you have specified already contains cat-data for this program.\n\nDo you wish to use this data ?"
    press 9
    dialog "Help on Directory choice"
      press 2
    press 7
  message "The directory was not registered" "Set Default Directory"
ended
expect setting "CurrentDir" absent
expect file "${WORK}/cats/fidex.CTL" unchanged

start
dialog 1
  set 103 "${WORK}/cats/"
  press 1
  dialog 11
    press 6
  message "OK, '${WORK}/cats/' is now your active directory. Please restart the program" "Set Default Directory"
ended
expect setting "CurrentDir" "${WORK}/cats/"
expect file "${WORK}/cats/fidex.CTL" unchanged
