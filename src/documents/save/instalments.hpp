#pragma once

#include "documents/save/line_fields.hpp"

// A document's payment plan: the slots of its header, or the due dates in its VadeAgaci, and their rows in FATUVADE.

namespace talvoren {

struct DueAmount {
    DateTime date;
    double amount = 0;
};

/// From a row of FATUVADE.
Instalment storedInstalment(const TXKavSet& row);

/// Replaces VadeAgaci by a record for each.
void VadeTarihleriniYukle(TGnlFat& document, const std::vector<DueAmount>& dueDates);

double PlanToplami(const TGnlFat& document);
/// Of the header's plan, else of VadeAgaci, weighted by amount, in whole days. 0 where lines have their own.
double OrtalamaVadeGunu(const TGnlFat& document);
/// The plan, not the header or the lines, gives the payment days.
bool averagesDueDays(const TGnlFat& document);
int OdemeGunuGetir(const TGnlFat& document);
/// An amount's share of the document's currency total.
double KaydetPayHesapla(const TGnlFat& document, double amount);

struct PlanRow {
    std::int32_t SiraNo = 0; ///< From 1.
    Instalment instalment;
    double Oran = 0;           ///< Its part of the whole.
    double currencyAmount = 0; ///< F_YEDEK1: its amount in the document's currency.
};

/// Replaces the row of that number. False, with the database's error in the collector, when that fails.
[[nodiscard]] bool VadeSatiriYaz(TGnlFat& document, TXQuery& query, const PlanRow& row,
                                 TransferPass pass = TransferPass::issuing);

bool hasPaymentPlan(const TGnlFat& document);
/// VadeAgaci's records, else the header's slots scaled to the total.
std::vector<PlanRow> planRowsOf(const TGnlFat& document);
/// Makes room for a plan that may have fewer instalments than the stored one.
void deletePlanRows(TGnlFat& document);

} // namespace talvoren
