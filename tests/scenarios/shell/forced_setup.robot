#! --now "2024-05-06 10:00:00" --seed 1
# "-fdc" forces the Directory Setup dialog although "CurrentDir" is set: as
# the only argument or as the second of two. As the first of two it is no
# option at all, and with three arguments none counts.
ini "CurrentDir" "${WORK}/cats/"
ini "LastBkDate" "2000000000"
folder "${WORK}/cats"
file "${WORK}/cats/NESTAB.DAT" ""
file "${WORK}/cats/NRATES.RTS" ""

start -fdc
dialog 1
  cancel
ended
# Nothing of the data set was touched.
expect file "${WORK}/cats/FIDEX.CTL" missing
expect setting "CurrentDir" "${WORK}/cats/"

start other -fdc
dialog 1
  cancel
ended

start -fdc other
expect title "PawLodge.exe - (Using Data in: ${WORK}/cats/)"
close
ended

start one -fdc three
close
ended

# A forced set-up that chooses another folder registers it.
start -fdc
dialog 1
  set 103 "${WORK}/dogs"
  press 1
  message "OK, '${WORK}/dogs/' is now your active directory. Please restart the program" "Set Default Directory"
ended
expect setting "CurrentDir" "${WORK}/dogs/"
