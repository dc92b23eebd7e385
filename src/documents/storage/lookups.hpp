#pragma once

#include "documents/model/document.hpp"

// Small questions about stored documents, warehouses and withholding codes.

namespace talvoren {

enum class RowLocking : bool { none, untilCommit };

/// In the session's branch; an empty account is any. A dispatch note is also found when it has been billed.
bool BelgeBul(TXQuery& query, DocumentKind kind, std::string_view number, std::string_view account = {},
              RowLocking locking = RowLocking::none);
/// The order or offer that S_Yedek1 names exists, and none names this document in turn.
bool BelgeNoKullanildiMi(const TGnlFat& document);
/// Some of the invoice's account movements have been closed against others.
bool KapaliHesapVarMi(const TGnlFat& document, TXQuery& query);
bool KalemIliskisiYokMu(const TGnlUst& header, bool onlyMarked);
/// The highest STRA_IRSKONT among the parts of dispatch notes that the invoice took.
std::int32_t IrsaliyeBaglantiNoGetir(TXQuery& query, const TGnlUst& invoice);

/// False for a warehouse whose C_YEDEK1 is on, unless `skip`.
bool DepoYedekKoduGetir(TXQuery& query, int warehouse, bool skip = false);
/// Whether negative balances are checked in the warehouse.
bool DepoEksiBakiyeAyari(TXQuery& query, int warehouse, int branch);
std::string DepoAdi(TXQuery& query, int warehouse);

/// The account of a withholding code for a stock direction; the fallback when it has none.
std::string TevkifatHesapKodu(TXQuery& query, char code, char direction, std::string fallback);

} // namespace talvoren
