#pragma once

#include "documents/model/header.hpp"

namespace talvoren {

/// Ties postings to their document: the invoice module's number, the kind's code, the number and the account.
std::string EntRefKeyOlustur(DocumentKind kind, std::string_view number, std::string_view account);
inline std::string EntRefKeyOlustur(const TGnlUst& header) {
    return EntRefKeyOlustur(header.Tip, header.FATIRS_NO, header.CARI_KODU);
}
/// That of what a memo order posts to its sub-account and to the ledger.
std::string memoOrderKey(const TGnlUst& order);
/// The key of a record of VadeAgaci.
std::string VadeGrubuAnahtari(std::int32_t days, std::string_view project);
/// The key of the document's rows in EVRAK and FATKALEMILISKI.
std::string BelgeAnahtari(const TGnlUst& header);

/// Adds 1 to the digits at its end, and keeps their width: A0009 gives A0010. A number without any stays as it is.
/// EKavrinWarning when the next one would be longer than a document number.
std::string BelgeNoArttir(std::string_view number);

} // namespace talvoren
