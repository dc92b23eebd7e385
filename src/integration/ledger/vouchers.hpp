#pragma once

#include "integration/ledger/ledger.hpp"

namespace talvoren {

struct VoucherId {
    int month = 0; ///< AY_KODU
    std::string number;

    bool operator==(const VoucherId&) const = default;
    /// The condition on MUHFIS.
    SqlText lines() const { return sql("AY_KODU={} AND FISNO={}", month, number); }
    /// The condition on MUHMAS.
    SqlText header() const { return sql("AY_KODU={} AND MAS_FISNO={}", month, number); }
};

/// A voucher that lines are being added to.
struct OpenVoucher {
    VoucherId id;
    std::int32_t lastLine = 0;
};

/// AY_KODU of a date.
int monthCodeOf(DateTime date);

/// Inserts the header of a voucher with the next number.
OpenVoucher FisBasligiOlustur(const Ledger& ledger, std::string_view operationCode, DateTime date);
/// The last voucher with lines of that kind and day.
std::optional<OpenVoucher> GunlukFisBul(const Ledger& ledger, std::string_view operationCode, DateTime date);
OpenVoucher reopenVoucher(const Ledger& ledger, VoucherId id);
/// Whether the voucher exists, and its type is the one for lines of that kind.
bool voucherTakes(const Ledger& ledger, const VoucherId& id, std::string_view operationCode);
void removeVoucherIfEmpty(const Ledger& ledger, const VoucherId& id);

} // namespace talvoren
