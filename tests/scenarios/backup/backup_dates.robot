#! --now "2026-03-25 10:00:00" --seed 1
# The time and date of the last backup as "Show Last Backup" and the
# restore question give them. The suffix goes by the last digit alone.
ini "CurrentDir" "${WORK}/data/"
ini "RemStatus" "0"
ini "CurrentDrive" "C"
ini "DefBkDir" "DuRirEzov"
folder "${WORK}/data"
file "${WORK}/data/NESTAB.DAT" "The Cattery"
file "${WORK}/data/NRATES.RTS" "rates"
start

# Never backed up: the time of 0 in local time (London kept summer time in 1970).
command 11860
dialog 44
  expect 102 "01:00 hrs  on Thursday 1st January 1970"
  expect 104 "${WORK}/DuRirEzov"
  press 2

ini "LastBkDate" "1772532000"
command 11860
dialog 44
  expect 102 "10:00 hrs  on Tuesday 3rd March 2026"
  press 2

ini "LastBkDate" "1773237900"
command 11860
dialog 44
  expect 102 "14:05 hrs  on Wednesday 11st March 2026"
  press 2

ini "LastBkDate" "1774223940"
command 11860
dialog 44
  expect 102 "23:59 hrs  on Sunday 22nd March 2026"
  press 2
command 11871
dialog 66
  expect 103 "Last Backup was to folder     'DURIREZOV'\n     at 23:59 hrs on Sunday 22nd March 2026"
  press 2

# 13 July 2026, in summer time.
ini "LastBkDate" "1783927800"
command 11860
dialog 44
  expect 102 "08:30 hrs  on Monday 13rd July 2026"
  press 2
