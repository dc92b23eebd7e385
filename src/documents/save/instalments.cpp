#include "documents/save/instalments.hpp"

#include "documents/model/keys.hpp"
#include "documents/storage/loading.hpp"
#include "documents/storage/record_columns.hpp"
#include "platform/base/numbers.hpp"

#include <cmath>

namespace talvoren {
namespace {

constexpr RecordColumn<Instalment> instalmentColumns[] = {
    column<&Instalment::amount>("Tutar"),
    column<&Instalment::days>("OdemeGunu"),
    column<&Instalment::reportCode>("Rapor_Kodu"),
    column<&Instalment::projectCode>("Proje_Kodu"),
};

std::vector<Instalment> dueDatesOf(const TGnlFat& document) {
    std::vector<Instalment> records;
    for (int index = 0; index < document.VadeAgaci.Count(); ++index)
        if (!document.VadeAgaci.isDeleted(index)) records.push_back(document.VadeAgaci.Records(index));
    return records;
}

double amountTimesDays(const auto& instalments) {
    double sum = 0;
    for (const auto& instalment : instalments)
        if (instalment.amount > 0) sum += instalment.amount * instalment.days;
    return sum;
}

std::vector<PlanRow> rowsOfDueDates(const TGnlFat& document) {
    const double total = document.Ust.GENELTOPLAM;
    std::vector<PlanRow> rows;
    for (const auto& due : dueDatesOf(document))
        rows.push_back({static_cast<std::int32_t>(rows.size()) + 1, due, total > 0 ? due.amount / total : 0,
                        KaydetPayHesapla(document, due.amount)});
    return rows;
}

/// Scaled slots are cut to whole amounts, and the first takes what the unbroken run of slots has lost.
std::vector<PlanRow> rowsOfSlots(const TGnlFat& document) {
    const double planned = PlanToplami(document);
    const double total = document.Ust.GENELTOPLAM;
    const bool scaled = document.Yuvarla(planned - total) != 0;
    std::vector<PlanRow> rows;
    double fractions = 0;
    std::int32_t number = 0;
    for (const auto& slot : document.Ust.Vadeler) {
        ++number;
        if (slot.amount == 0) continue;
        auto& row = rows.emplace_back(PlanRow{number, slot, divide(slot.amount, planned)});
        if (!scaled) continue;
        const double exact = roundSignificant(row.Oran * total, 8);
        row.instalment.amount = std::trunc(exact);
        if (std::ssize(rows) == number) fractions += exact - row.instalment.amount;
    }
    if (fractions != 0) rows.front().instalment.amount = document.Yuvarla(rows.front().instalment.amount + fractions);
    for (auto& row : rows) row.currencyAmount = KaydetPayHesapla(document, row.instalment.amount);
    return rows;
}

SqlText deleteStatement(const TGnlFat& document) {
    const auto& header = document.Ust;
    return sql("Delete From FatuVade Where sube_kodu = {} and FKod = {} and FatIrsNo = {} and CKod = {}", document.Sube,
               codeOf(header.Tip), header.FATIRS_NO, header.CARI_KODU);
}

SqlText insertStatement(int branch, const TGnlUst& header, const PlanRow& row) {
    const auto& instalment = row.instalment;
    return sql("Insert Into FatuVade (Sube_Kodu,FKod,FatirsNo,CKod,SiraNo,OdemeGunu,Oran,Tutar,Rapor_Kodu,Proje_Kodu,"
               "F_Yedek1)\r\nValues ({},{},{},{},{},{},{},{},{},{},{})",
               branch, codeOf(header.Tip), header.FATIRS_NO, header.CARI_KODU, row.SiraNo,
               narrow<std::int16_t>(instalment.days), row.Oran, instalment.amount, instalment.reportCode,
               instalment.projectCode, row.currencyAmount);
}

} // namespace

Instalment storedInstalment(const TXKavSet& row) {
    Instalment instalment;
    readColumns(row, instalment, instalmentColumns);
    return instalment;
}

void VadeTarihleriniYukle(TGnlFat& document, const std::vector<DueAmount>& dueDates) {
    const auto& header = document.Ust;
    document.VadeAgaci.Clear();
    for (const auto& [date, amount] : dueDates) {
        const auto days = narrow<std::int32_t>(truncated(date - header.TARIH));
        document.VadeAgaci.AddRecord(VadeGrubuAnahtari(document.VadeAgaci.Count(), header.Proje_Kodu),
                                     {amount, days, {}, header.Proje_Kodu});
    }
}

double PlanToplami(const TGnlFat& document) {
    double sum = 0;
    for (const auto& slot : document.Ust.Vadeler) sum += slot.amount;
    return sum;
}

double OrtalamaVadeGunu(const TGnlFat& document) {
    if (document.Prm.vade_gun.on() || document.Prm.vade_tar.on()) return 0;
    const auto average = [](double weighted, double total) {
        return total == 0 ? 0 : std::trunc(weighted / total + 0.5);
    };
    if (document.Ust.Vadeler[1].amount != 0)
        return average(amountTimesDays(document.Ust.Vadeler), PlanToplami(document));

    const auto dueDates = dueDatesOf(document);
    double total = 0;
    for (const auto& due : dueDates) total += std::max(due.amount, 0.0);
    return average(amountTimesDays(dueDates), total);
}

bool averagesDueDays(const TGnlFat& document) {
    return document.BolunmusCari && document.Prm.vade_gun.off() && document.Prm.vade_tar.off();
}

int OdemeGunuGetir(const TGnlFat& document) {
    if (averagesDueDays(document)) return narrow<int>(truncated(OrtalamaVadeGunu(document)));
    const auto& lines = document.Kalemler.Liste;
    const bool inCurrency = document.Ust.Cari.DOVIZLIMI == 'E' && !lines.empty() && lines[0].rest->StHar_DovTip != 0;
    return inCurrency ? 0 : document.Ust.ODEMEGUNU;
}

double KaydetPayHesapla(const TGnlFat& document, double amount) {
    const double total = std::abs(document.Ust.GENELTOPLAM);
    return total == 0 ? 0 : document.Ust.DovizTut * amount / total;
}

bool VadeSatiriYaz(TGnlFat& document, TXQuery& query, const PlanRow& row, TransferPass pass) {
    try {
        query.ExecSQL(deleteStatement(document) + sql(" and SiraNo = {}", row.SiraNo));
        query.ExecSQL(pass == TransferPass::receiving ? insertStatement(document.Sube, KarsiUstBilgisi(document), row)
                                                      : insertStatement(document.Sube, document.Ust, row));
        return true;
    } catch (const EDatabaseError&) {
        return document.HataForm.SorguHatasiEkle(false, query);
    }
}

bool hasPaymentPlan(const TGnlFat& document) {
    return document.VadeAgaci.Count() > 0 || PlanToplami(document) != 0;
}

std::vector<PlanRow> planRowsOf(const TGnlFat& document) {
    return document.VadeAgaci.Count() > 0 ? rowsOfDueDates(document) : rowsOfSlots(document);
}

void deletePlanRows(TGnlFat& document) {
    reportingFailure(document.HataForm, document.Query2, [&] { document.Query2.ExecSQL(deleteStatement(document)); });
}

} // namespace talvoren
