#! --now "2024-05-06 10:00:00" --seed 1
# A first run: no "CurrentDir" yet. The Directory Setup dialog offers a folder
# in the home folder; the chosen folder is made, registered and the program
# ends. The next start opens it and makes its empty client index.

# Cancel ends the program and registers nothing.
start
dialog 1
  expect title "Directory Setup"
  expect 103 "~/PawLodge/CatData"
  cancel
ended
expect setting "CurrentDir" absent

# Nothing typed: asked again, the dialog stays open.
start
dialog 1
  set 103 "   "
  press 1
  message "Please enter the full address of the Directory (folder) first." "Directory Setup"
  # The offered folder: "~" is the home folder, which is ${WORK} here.
  set 103 "~/PawLodge/CatData"
  press 1
  message "OK, '${WORK}/PawLodge/CatData/' is now your active directory. Please restart the program" "Set Default Directory"
ended
expect setting "CurrentDir" "${WORK}/PawLodge/CatData/"
expect file "${WORK}/PawLodge/CatData" exists
# Nothing is written into the new folder until the program uses it.
expect file "${WORK}/PawLodge/CatData/FIDEX.CTL" missing

# The next start uses it: the empty index is made with the print dialog shown
# every time, and the title names the folder.
file "${WORK}/PawLodge/CatData/NESTAB.DAT" ""
file "${WORK}/PawLodge/CatData/NRATES.RTS" ""
ini "LastBkDate" "2000000000"
start
expect title "PawLodge.exe - (Using Data in: ${WORK}/PawLodge/CatData/)"
expect setting "ProgDir" "${WORK}"
expect file "${WORK}/PawLodge/CatData/FIDEX.CTL" size 20416
expect file "${WORK}/PawLodge/CatData/FIDEX.CTL" int32 0 0
expect file "${WORK}/PawLodge/CatData/FIDEX.CTL" int32 4 0
expect file "${WORK}/PawLodge/CatData/FIDEX.CTL" int32 8 1
close
ended
