#pragma once

#include "core/rights/rights_cache.hpp"

#include <optional>
#include <string_view>

// The rights of the current session's user. A missing right is an answer, never an exception.

namespace talvoren {

enum class ShowMessage : bool { no, yes };

/// Fills the session's cache with the rows of a user and of the user's group. False when that leaves a user who is no
/// administrator without any entry.
bool KullaniciHaklariniYukle(int KullaniciNo);

/// An administrator has every right, and so has everyone for module -1.
ProgramRights KullaniciHaklari(int ModulNo, int ProgramNo);

/// The range in the cached row of a program.
std::optional<DateRange> KullaniciTarihAraligi(int ModulNo, int ProgramNo);
/// The program's range if it is a proper one, else the user's date lock.
DateRange allowedDates(std::optional<DateRange> ofProgram);

/// Whether the user has the right, and the date (if it is one) lies in the range. Module -1 stands for the
/// working module and program.
bool HakVeTarihKontrol(int ModulNo, int ProgramNo, RightOperation operation, DateTime date, DateRange range,
                       ShowMessage show);
/// The same, with the range that the table now holds for the working module and program.
bool KullaniciTarihKontrol(int ModulNo, int ProgramNo, RightOperation operation, DateTime date, ShowMessage show);
/// The same for the program that guards the dates of the session's package; false for a package without one.
bool PaketTarihKontrol(RightOperation operation, DateTime date, ShowMessage show);

// The extra rights of online posting (YEDEK3) and of reverse records (YEDEK4), straight from the table; nothing for a
// user without a row.
std::optional<char> KullaniciEkHak3Oku(int ModulNo, int ProgramNo);
std::optional<char> KullaniciEkHak4Oku(int ModulNo, int ProgramNo);
/// 'E', or 'V' where the company posts online.
bool KullaniciEkHak3Var(int ModulNo, int ProgramNo);
/// 'E', or 'V' where the company posts reverse records.
bool KullaniciEkHak4Var(int ModulNo, int ProgramNo);

/// How often "__" occurs in a program code, counting to 2.
int CiftAltCizgiSay(std::string_view text);

} // namespace talvoren
