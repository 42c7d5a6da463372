#! --now "2026-12-18 10:00:00" --seed 7 --dpi 300
# The robot's own statements on files and settings, before any program runs.
folder "${WORK}/data/sub"
file "${WORK}/data/note.txt" "£12.50 for Tiddles\r\n"
expect file "${WORK}/data/note.txt" hex 0 "A3 31 32"
expect file "${WORK}/data/note.txt" size 20
copy "${WORK}/data/note.txt" "${WORK}/data/sub/note.txt"
expect file "${WORK}/data/sub/note.txt" same "${WORK}/data/note.txt"
filehex "${WORK}/data/n.bin" "07000000 0000C841"
expect file "${WORK}/data/n.bin" int32 0 7
expect file "${WORK}/data/n.bin" float 4 25.0
remove "${WORK}/data/sub"
expect file "${WORK}/data/sub" missing
ini "LastWarn" "18/12/26"
expect setting "LastWarn" "18/12/26"
expect setting "ProgDir" absent
