#! --now "2024-05-06 10:00:00" --seed 1
# A data set written in another format (stamp 130309): "Data Not Compatible",
# and the program ends without writing any file: not the index, not the
# settings of the screen, no lock file, no past-client index.
ini "CurrentDir" "${WORK}/cats/"
ini "LastBkDate" "2000000000"
folder "${WORK}/cats"
filehex "${WORK}/cats/FIDEX.CTL" "05FD0100 02000000 01000000 E8030000"
file "${WORK}/cats/NESTAB.DAT" ""
file "${WORK}/cats/NRATES.RTS" ""
file "${WORK}/cats/.FIDEX.CTL.tmp-999999999-1" "half a write"

start
message * "Data Not Compatible"
ended
expect file "${WORK}/cats/FIDEX.CTL" unchanged
expect file "${WORK}/cats/NESTAB.DAT" unchanged
expect file "${WORK}/cats/NRATES.RTS" unchanged
expect file "${WORK}/cats/.FIDEX.CTL.tmp-999999999-1" unchanged
expect file "${WORK}/cats/OFIDEX.CTL" missing
expect file "${WORK}/cats/.pawlodge.lock" missing

# Once the update has set the current stamp, the same folder opens; the
# leftovers of an interrupted write go, the index is put in order and saved.
filehex "${WORK}/cats/FIDEX.CTL" "2DFB0300 00000000 01000000 E8030000"
start
expect file "${WORK}/cats/.FIDEX.CTL.tmp-999999999-1" missing
expect file "${WORK}/cats/FIDEX.CTL" size 20416
expect file "${WORK}/cats/FIDEX.CTL" int32 0 260909
expect file "${WORK}/cats/FIDEX.CTL" int32 12 1000
close
ended
