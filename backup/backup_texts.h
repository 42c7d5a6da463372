#pragma once
// The texts the backup and restore dialogs show: the C library's formats
// filled in, and the time and date of the last backup in local time.

#include <cstdint>
#include <string>
#include <string_view>

#include "store/format_text.h"

namespace pawlodge {

// "st", "nd", "rd" or "th" by the last digit of the day alone, so the 11th
// reads 11st and the 13th 13rd, as the program has always written them.
std::string_view OrdinalSuffix(int day);

// "%02d:%02d hrs" of the local time.
std::string BackupTimeText(std::int64_t time);

// "on %s %d%s %s %d": full day name, day of the month and its suffix, full
// month name, four-digit year, in local time.
std::string BackupDateText(std::int64_t time);

// The "LastBkDate" setting as a time (the C library's reading of "%ld";
// 0 when absent or not a number).
std::int64_t LastBackupTime(std::string_view setting);

// The text in upper case (ASCII letters).
std::string UpperCase(std::string_view text);
// One letter in upper case, as UpperCase makes it.
char UpperLetter(char letter);

}  // namespace pawlodge
