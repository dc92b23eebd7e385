#pragma once

#include "core/data/query.hpp"

namespace talvoren {

/// The latest rate on or before the date, for one unit of the currency; 0 when there is none. The columns 1 to 4 are
/// the buying, selling, effective buying and effective selling rates.
double DovizKuruGetir(TXQuery& query, int column, int currency, DateTime date);

/// The VAT rate agreed for the account and item, else for the account, else for the item; 0 when none is.
double CariStokKdvOrani(bool sales, std::string_view account, std::string_view stockCode, DateTime date);

/// The first month of the accounting year.
int BasAyGetir();

} // namespace talvoren
