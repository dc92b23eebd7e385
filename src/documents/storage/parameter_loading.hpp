#pragma once

#include "documents/model/document.hpp"

namespace talvoren {

enum class ParameterSide { offer = -1, sales = 0, purchase = 1 };

struct InvoiceParameters {
    TFatuPrm sales;
    TFatuPrm purchase;
};

/// From the query's row, if it has one, and then from the other parameter tables, which replace that row.
TFatuPrm FaturaParametreKaydiOku(TXQuery& query, ParameterSide side);
void VarsayilanFaturaParametreEkle(TXQuery& query, ParameterSide side, int branch);

/// A branch that has none gets the default rows. The process reads those of a company's branch once.
InvoiceParameters FaturaParametreleriniYukle(TXQuery& query, int branch = EngineSetup::sessionBranch);
/// Makes the next load of every branch read the database again.
void FaturaParametreOnbellekBosalt();
/// Those of a request or offer in the session's branch, read anew.
TFatuPrm TeklifParametreleriniYukle(TXQuery& query, DocumentKind kind);

/// Whichever of the above a kind follows.
TFatuPrm FaturaParametreleriniAl(TXQuery& query, DocumentKind kind);

} // namespace talvoren
