#pragma once

#include "core/sql/sql_text.hpp"
#include "platform/base/errors.hpp"

#include <optional>
#include <string>

namespace talvoren {

class TXQuery;
class TXKavSet;
struct TProductionParam;
enum class TUretSonDepo;

/// How the slips of a call are made.
struct SlipOptions {
    TUretSonDepo UretSonDepo;
    bool YariMamuldeStokKullan = false;
    bool MaliyetlerCarpilsin = false;
};

/// What the negative-balance and revision hooks raise: the record reports it under a message of its own.
struct SlipHookRefusal : Exception {
    using Exception::Exception;
};

/// A production-end record (a row of STOKURS) as its slip's run takes it: its slip, warehouses, date, extra fields,
/// work order and quantities.
TProductionParam UretimSonuKaydi(const TXKavSet& row);

/// Writes the slip of the production-end records that the condition selects, all of one slip number: its earlier
/// movements are deleted, and each record posts its consumption and output. A negative balance fails it where the
/// production parameters make it an error, and so does a revision that cannot take over; the caller holds the
/// transaction. False when nothing is selected.
bool UretimSonuFisiYaz(const SqlText& condition, const SlipOptions& options);

/// Whether a work order may take the quantity on top of what its other slips produced, with the surplus that
/// over-production allows; a work order that does not exist takes anything.
bool IsEmriMiktariYeterli(const std::string& IsEmriNo, double Miktar, const TXQuery& parametreler,
                          const std::string& HaricFisNo = {});

/// "giriş" or "çıkış" for the first of the two warehouses that does not exist, where the company keeps warehouses.
std::optional<std::string> TanimsizDepo(int GirisDepo, int CikisDepo);

/// A work order's number as it is stored.
std::string IsEmriNumarasi(const std::string& IsEmriNo);

} // namespace talvoren
