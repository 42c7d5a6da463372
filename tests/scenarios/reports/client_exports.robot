#! --now "2008-03-10 10:00:00" --seed 7
# The address list in both styles and the e-mail list, byte for byte. A
# client whose first cat has no name keeps the owner first even in the
# cats-first style; "Not Known" and blank e-mail fields are not exported.
ini "CurrentDir" "${WORK}/data/"
ini "LastBkDate" "2000000000"
folder "${WORK}/data"
file "${WORK}/data/NESTAB.DAT" ""
file "${WORK}/data/NRATES.RTS" ""
start
command 11853
dialog "Full Client Information"
  set 101 "Mrs"
  set 102 "Jo"
  set 103 "Smith"
  set 104 "1 High Street"
  set 106 "Lowtown"
  set 170 "jo@example.com"
  set 181 "1"
  set 111 "Tiddles"
  set 117 "Bob"
  press 1
command 11853
dialog "Full Client Information"
  set 101 "Mr"
  set 102 "Al"
  set 103 "Brown"
  set 104 "2 Low Road"
  set 170 "Not Known"
  set 181 "1"
  press 1
command 11853
dialog "Full Client Information"
  set 101 "Ms"
  set 102 "Di"
  set 103 "Cole"
  set 104 "3 Mill Lane"
  set 105 "Hightown"
  set 170 "   "
  set 181 "1"
  set 111 "Sox"
  press 1

command 11863
dialog "Address Format"
  expect 102 ticked
  expect 103 unticked
  press 1
message "3 names and addresses printed to file:\n${WORK}/data/Clientlist.txt" "Completed"
expect file "${WORK}/data/Clientlist.txt" content "Mr Al Brown\r\n2 Low Road\r\n\r\nMs Di Cole\r\n3 Mill Lane\r\nHightown\r\n\r\nMrs Jo Smith\r\n1 High Street\r\nLowtown\r\n\r\n"

command 11863
dialog "Address Format"
  expect 102 ticked
  tick 103
  press 1
message * "Completed"
expect file "${WORK}/data/Clientlist.txt" content "Mr Al Brown\r\n2 Low Road\r\n\r\nSox\r\nc\\o Ms Di Cole\r\n3 Mill Lane\r\nHightown\r\n\r\nTiddles, Bob\r\nc\\o Mrs Jo Smith\r\n1 High Street\r\nLowtown\r\n\r\n"

# Cancel keeps the style last chosen, and the file is written all the same.
remove "${WORK}/data/Clientlist.txt"
command 11863
dialog 81
  cancel
message * "Completed"
expect file "${WORK}/data/Clientlist.txt" content "Mr Al Brown\r\n2 Low Road\r\n\r\nSox\r\nc\\o Ms Di Cole\r\n3 Mill Lane\r\nHightown\r\n\r\nTiddles, Bob\r\nc\\o Mrs Jo Smith\r\n1 High Street\r\nLowtown\r\n\r\n"

command 11883
message "1 email addresses printed to file:\n${WORK}/data/ClientEmails.txt" "Completed"
expect file "${WORK}/data/ClientEmails.txt" content "jo@example.com,\r\n"
