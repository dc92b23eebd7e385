#pragma once

#include "core/sql/sql_text.hpp"
#include "platform/base/date_time.hpp"

#include <string>

namespace talvoren {

/// Writes the representatives' visit plan for a range of days: one row for each day and customer whose visit frequency
/// asks for that week of the month and that weekday. The frequencies are kept by representative, or by route when the
/// company works with routes.
class TZiyaretBilgi {
public:
    TZiyaretBilgi();

    /// Replaces (or, keeping the old rows, completes) the plan of the range, in one transaction when asked for.
    void Olustur(bool ownTransaction);

    DateTime BaslangicTarihi;
    DateTime BitisTarihi;
    std::string BaslangicKodu;
    std::string BitisKodu;
    bool RotaUygulamasi = false;
    bool EskiKayitlarKalsin = false;

private:
    /// The condition on the code column that the range of codes gives, after the join word; empty without codes.
    SqlText codeRange(const SqlText& join) const;
    void EskiKayitlariSil() const;
    void PlaniOlustur() const;
    void GunuPlanla(DateTime day) const;
};

/// The week number of the year, weeks beginning on Monday; the week of 1 January is week 1 when that is a Monday to
/// Thursday, and the days before week 1 get 52.
int YilinHaftasi(DateTime date);

/// The week of the month, 1 to 4, that a day's frequency column names; a fifth week counts as the first again.
int AyinHaftasi(DateTime day);

} // namespace talvoren
