#pragma once

#include "documents/ports.hpp"

#include <optional>
#include <string_view>

// What the quick collection form keeps of what its cashier enters.

namespace talvoren {

/// One collection, as a cashier enters it.
struct EnteredCollection {
    std::string SOZKODU; ///< Empty or "NAKİT" for cash, else the code of a card contract.
    double TUTAR = 0;
    std::int32_t TAKSITSAY = 0;
    std::string KARTNO; ///< As it was typed.
    std::int32_t DOVTIP = 0;
    double DOVTUTAR = 0;
    double KUR = 0;
    std::string CRAPKOD1 = {};
    std::string CRAPKOD2 = {};
    // The invoice's when not given.
    std::optional<std::string> PROJE_KODU = {};
    std::optional<std::string> PLASIYER_KODU = {};
    std::optional<std::string> REFERANS_KODU = {};
    std::int32_t CARIDOVTIP = 0;
    double CARIDOVTUTAR = 0;
};

/// Stores them as the invoice's collections, in place of those that it had, and gives them back as stored. Sets
/// `invoice.firstPosting` when none of those it had was posted. Raises when a card contract has no terms for so many
/// instalments, or when the collections do not make up the invoice's amount.
std::vector<TTahsilatRec> HizliTahsilatKaydet(TTahsilatFormInput& invoice,
                                              const std::vector<EnteredCollection>& entered);

/// The key of collections entered without an invoice: `text` is the cash box followed by the day as YYYYMMDD.
std::string HizliTahsilatAnahtari(std::string_view text, std::string_view customer, std::string_view document);

/// The number after the highest valid cash voucher of the cash box's own entry (A0009 gives A0010); the first number
/// when there is none.
std::string SiradakiKasaFisNo();

} // namespace talvoren
