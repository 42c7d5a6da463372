#! --now "2026-12-18 10:00:00" --seed 7
# The program starts on a fresh settings file and a data folder that is
# already chosen, and ends by its close box.
folder "${WORK}/data"
ini "CurrentDir" "${WORK}/data/"
start
close
ended
