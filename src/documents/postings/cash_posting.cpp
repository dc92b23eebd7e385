/*
 * Writes the cash box row of an invoice. KasaHareketiYaz filters out documents that move no cash
 * here, reads the box and turns the sign of the amount into a correction flag. write then inserts
 * the row that fillRow fills, after cancelling the earlier rows if it is a correction.
 */
#include "documents/postings/cash_posting.hpp"

#include "core/session/environment.hpp"
#include "documents/model/keys.hpp"
#include "platform/base/scope.hpp"

#include <fmt/core.h>

#include <cmath>

namespace talvoren {
namespace {

// Holds references to the caller's strings and header, so it must not outlive the call that builds
// it.
struct CashMovement {
    const std::string& cashBox;
    const std::string& number;
    double amount;
    bool correction;
    /// The header that the money belongs to: the loaded one for a correction.
    const TGnlUst& source;
    /// Of a box that is kept in a currency.
    std::optional<int> currency;
};

void fillRow(TXQuery& row, const TGnlFat& document, const CashMovement& movement) {
    const auto& source = movement.source;
    // The inequality acts as an exclusive or: a correction reverses the direction. A sale brings
    // money in (G) and its correction takes it out (C); for incoming documents it is the other way
    // round.
    const bool moneyOut = (directionOf(document.kind()) == incoming) != movement.correction;
    const auto& salesman = source.Pla_kodu.empty() ? document.Ust.Pla_kodu : source.Pla_kodu;

    row["KsMas_Kod"] = movement.cashBox;
    row["Tip"] = "F";
    row["IO"] = moneyOut ? "C" : "G";
    row["Tutar"] = movement.amount;
    row["FisNo"] = movement.number;
    row["Tarih"] = source.TARIH;
    row["CARI_MUH"] = "C";
    row["KOD"] = source.CARI_KODU;
    row["PLASIYER_KODU"] = salesman;
    row["Aciklama"] = fmt::format("{}.FT.:{} {}", leftText(source.Cari.CARI_ISIM, 20), movement.number,
                                  movement.correction ? "DÜZELTME" : "");
    row["KULL_ID"] = session().KullaniciNo;
    row["ENTEGREFKEY"] = EntRefKeyOlustur(source);
    // A correction's own row is written as not valid too, like the rows it cancels.
    row["GECERLI"] = switchLetter(!movement.correction);
    for (const auto* column : {"KAYNAK", "KRTSOZMASINCKEYNO", "TAKSIT"}) row[column] = 0;
    if (session().Proje) row["Proje_Kodu"] = document.Ust.Proje_Kodu;

    const auto& lines = document.Kalemler.Liste;
    // An empty currency never equals that of the line, so a box without one gets no rate. The test
    // for a positive DovizTut also protects the division: 3200 for 100 in currency gives a rate of
    // 32.
    if (!lines.empty() && movement.currency == lines[0].rest->StHar_DovTip && source.DovizTut > 0) {
        row["Kur"] = movement.amount / source.DovizTut;
        row["DovizTut"] = source.DovizTut;
    }
}

bool write(TGnlFat& document, const CashMovement& movement) {
    TXQuery row;
    row.RightChecking = false;
    row.TableName = "Kasa";
    row.MasterFields = {"SIRA"};
    row.AfterInsertOpr = aiNone;
    row.SetDefaultValue("Sube_Kodu", std::to_string(document.Sube));
    try {
        if (movement.correction)
            row.ExecSQL(sql("UPDATE KASA SET GECERLI = 'H' WHERE ENTEGREFKEY = {}", EntRefKeyOlustur(movement.source)));
        // The condition is never true: the query supplies the columns for the insert without
        // reading rows.
        row.OpenSQL("SELECT * FROM KASA WHERE 1 = 2");
        row.InsertRecord();
        fillRow(row, document, movement);
        row.Post();
        return true;
    } catch (const EDatabaseError&) {
        return document.HataForm.SorguHatasiEkle(false, row);
    }
}

} // namespace

bool KasaHareketiYaz(TGnlFat& document, const std::string& cashBox, double amount, const std::string& number) {
    if (amount == 0 || document.KasayaIslenmesinMi() || TeklifMi(document.kind()) || document.KapaliSatisFaturasiMi())
        return true;
    // The right to save the invoice covers its cash movement.
    const ScopedValue administrator{session().AdminMi, true};

    TXQuery box;
    // This query runs outside the try block of write, so a database error here reaches the caller
    // as an exception.
    if (!box.OpenSQL(sql("Select DOVIZLI, DOVIZTIPI From KasaMas Where KSMAS_KOD = {} And sube_Kodu = {}", cashBox,
                         document.Sube)))
        return false;

    const bool correction = amount < 0;
    // A correction falls back to the current header when no stored one was loaded. An amount of
    // -150 is written as 150 with the correction flag set.
    const bool wasLoaded = isRealDate(document.EskiUst.TARIH);
    CashMovement movement{cashBox, number, std::abs(amount), correction,
                          correction && wasLoaded ? document.EskiUst : document.Ust};
    if (box["Dovizli"].AsChar() == 'E') movement.currency = box["DovizTipi"].AsSmallInt();
    return write(document, movement);
}

} // namespace talvoren
