#! --now "2008-03-10 10:00:00" --seed 5
# The file stems of new clients, made from the surname and first name.
ini "CurrentDir" "${WORK}/data/"
ini "LastBkDate" "2000000000"
folder "${WORK}/data"
file "${WORK}/data/NESTAB.DAT" ""
file "${WORK}/data/NRATES.RTS" ""

start
# Smith, Jo: SmithJo and one random digit.
command 11853
dialog "Full Client Information"
  set 102 "Jo"
  set 103 "Smith"
  set 181 "1"
  press 1
expect file "${WORK}/data/SmithJo5.DAT" text 30 "SmithJo5"
# Lee-Jones, Catherine: five letters of the surname, three of the first name.
command 11853
dialog "Full Client Information"
  set 102 "Catherine"
  set 103 "Lee-Jones"
  set 181 "1"
  press 1
expect file "${WORK}/data/Lee-JCat.DAT" text 30 "Lee-JCat"
# Dunn, Al: DunnAl and two random digits.
command 11853
dialog "Full Client Information"
  set 102 "Al"
  set 103 "Dunn"
  set 181 "1"
  press 1
expect file "${WORK}/data/DunnAl70.DAT" text 30 "DunnAl70"
command 11853
dialog "Full Client Information"
  set 102 "Joanna"
  set 103 "Smith"
  set 181 "1"
  press 1
expect file "${WORK}/data/SmithJoa.DAT" text 30 "SmithJoa"
# A second Smith, Joanna: SmithJoa is taken, so the last two become capitals.
command 11853
dialog "Full Client Information"
  set 102 "Joanna"
  set 103 "Smith"
  set 181 "1"
  press 1
expect file "${WORK}/data/SmithJDK.DAT" text 30 "SmithJDK"
# Characters a file name cannot hold become "_": no wildcards,
command 11853
dialog "Full Client Information"
  set 102 "J*o?"
  set 103 "Smith"
  set 181 "1"
  press 1
expect file "${WORK}/data/SmithJ_o.DAT" text 30 "SmithJ_o"
# no folders,
command 11853
dialog "Full Client Information"
  set 102 "a/b"
  set 103 "Wood"
  set 181 "1"
  press 1
expect file "${WORK}/data/Wooda_b8.DAT" text 30 "Wooda_b8"
# and no way out of the data folder.
command 11853
dialog "Full Client Information"
  set 102 "..\\x"
  set 103 "Wood"
  set 181 "1"
  press 1
expect file "${WORK}/data/Wood.._x.DAT" text 30 "Wood.._x"
# Another Dunn, Al: other random digits.
command 11853
dialog "Full Client Information"
  set 102 "Al"
  set 103 "Dunn"
  set 181 "1"
  press 1
expect file "${WORK}/data/DunnAl84.DAT" text 30 "DunnAl84"

# The index in surname order; equal surnames in the order they came.
expect file "${WORK}/data/FIDEX.CTL" int32 4 9
expect file "${WORK}/data/FIDEX.CTL" text 50 "Dunn"
expect file "${WORK}/data/FIDEX.CTL" text 75 "DunnAl70"
expect file "${WORK}/data/FIDEX.CTL" text 84 "Dunn"
expect file "${WORK}/data/FIDEX.CTL" text 109 "DunnAl84"
expect file "${WORK}/data/FIDEX.CTL" text 118 "Lee-Jones"
expect file "${WORK}/data/FIDEX.CTL" text 143 "Lee-JCat"
expect file "${WORK}/data/FIDEX.CTL" text 152 "Smith"
expect file "${WORK}/data/FIDEX.CTL" text 177 "SmithJo5"
expect file "${WORK}/data/FIDEX.CTL" text 186 "Smith"
expect file "${WORK}/data/FIDEX.CTL" text 211 "SmithJoa"
expect file "${WORK}/data/FIDEX.CTL" text 220 "Smith"
expect file "${WORK}/data/FIDEX.CTL" text 245 "SmithJDK"
expect file "${WORK}/data/FIDEX.CTL" text 254 "Smith"
expect file "${WORK}/data/FIDEX.CTL" text 279 "SmithJ_o"
expect file "${WORK}/data/FIDEX.CTL" text 288 "Wood"
expect file "${WORK}/data/FIDEX.CTL" text 313 "Wooda_b8"
expect file "${WORK}/data/FIDEX.CTL" text 322 "Wood"
expect file "${WORK}/data/FIDEX.CTL" text 347 "Wood.._x"
close
ended
