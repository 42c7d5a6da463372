#! --now "2026-12-18 10:00:00" --seed 7
# The program starts on a data folder that is chosen already but still empty:
# it asks for the establishment's details (cancelled here), warns that no
# rates are set and that there has never been a backup, and ends by its close
# box.
folder "${WORK}/data"
ini "CurrentDir" "${WORK}/data/"
start
  dialog 13
  cancel
  message * "No Rates Set"
  message * "Backup Alert"
close
ended
expect setting "CurrentDir" "${WORK}/data/"
