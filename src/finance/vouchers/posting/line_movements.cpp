/*
 * Turns one voucher line into its movement row outside the ledger. writeMovement picks the writer
 * by the line's kind: a stock line becomes an INSERT into STHAR, a bank line goes through
 * BankaHareketiYaz and an account line through writeOrRefuse. The three writers take their data
 * from the same PostedLine and post the amount with VAT, though a stock row holds a net price as
 * well. The row's branch and slip number come from stockBranch and stockSlipNumber, which
 * posted_line.hpp also offers to other code.
 */
#include "core/data/query.hpp"
#include "core/parameters/company.hpp"
#include "core/sql/value_text.hpp"
#include "finance/vouchers/posting/common.hpp"
#include "finance/vouchers/posting/posted_line.hpp"
#include "integration/postings/bank_account.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/clock.hpp"

namespace talvoren {
namespace {

DateTime dueDate(const PostedLine& line) {
    return line.stored.ValorTrh + line.valueDays;
}

// The slip number goes in front only if the switch is on and there is one, so the text never
// starts with a lone space: slip F7 and text Rent give "F7 Rent". Unlike numberedDescription, this
// cuts nothing to a width.
std::string movementDescription(const PostedLine& line, DescriptionKind kind) {
    const auto& slip = line.stored.Fisno;
    const auto& text = line.stored.Aciklama1;
    return describe(kind, line.row, line.switches.numbersInDescription && !slip.empty() ? slip + " " + text : text);
}

/// The sign of a value without a quantity is in its price.
double netPrice(const PostedLine& line) {
    if (line.quantity > 0) return line.amount / line.quantity;
    const bool debitOfValue = line.debit && line.quantity == 0;
    // With the switch off, a debit of 100 without a quantity gives -100 and a credit gives 100;
    // with the switch on, both signs turn round. For value-only lines, fillStockLine in
    // line_records.cpp chooses the ledger account by the same switch, so the two must change
    // together.
    return debitOfValue == IsSwitchOn("DEKONT", "ETIPLIHAREKET") ? line.amount : -line.amount;
}

void writeStockMovement(const PostedLine& line) {
    constexpr int descriptionWidth = 35;
    const bool counted = line.quantity > 0;
    // One unit stands in for a missing quantity, which keeps the divisions by units away from
    // zero. With 4 units, an amount of 100 and VAT of 18, the gross price is 29.5 and the net
    // price 25.
    const double units = counted ? line.quantity : 1;
    const double quantity = !counted && line.switches.quantityless ? 0 : units;
    const double currencyPrice = counted ? (line.currencyAmount + line.currencyVat) / units : line.currencyAmount;

    // Each element fills the columns on the matching row of the INSERT's column list, and position
    // is the only link between them. A value-only line is entered as 'G' on either side, so its
    // direction shows only in the sign of the net price.
    const SqlText values[]{
        sql("{},{},{},{},{}", line.code, sqlDate(line.date), netPrice(line), line.gross() / units,
            line.valueOnly() ? 'E' : 'D'),
        sql("{},{},{},{}", line.numberedDescription(descriptionWidth), line.valueOnly() || line.debit ? 'G' : 'C',
            quantity, sqlDate(today())),
        sql("{},{},{}", stockBranch(line.engine), stockSlipNumber(line.series, line.number),
            SQLDegerVeyaNull(line.project)),
        sql("'Z',{},{}", SQLDegerVeyaNull(line.representative), line.stored.Sira_No),
        sql("{},{},{},{}", line.currency, currencyPrice, line.stored.Kdv_Oran, line.engine.DepoKodu),
    };
    TXQuery{}.ExecSQL(sql("INSERT INTO STHAR (STOK_KODU,STHAR_TARIH,STHAR_NF,STHAR_BF,STHAR_HTUR,"
                          "STHAR_ACIKLAMA,STHAR_GCKOD,STHAR_GCMIK,DuzeltmeTarihi,"
                          "SUBE_KODU,FISNO,PROJE_KODU,"
                          "STHAR_FTIRSIP,PLASIYER_KODU,SIRA,"
                          "STHAR_DOVTIP,STHAR_DOVFIAT,STHAR_KDV,DEPO_KODU) VALUES({})",
                          joinSql(values, ",")));
}

void writeBankMovement(const PostedLine& line) {
    TBankaHareketKaydi movement;
    movement.KAVHESKODU = line.code;
    movement.TARIH = movement.EFFEKTIFTARIH = line.date;
    movement.VADETARIH = dueDate(line);
    movement.HARTURU = bankMovementKind::voucher;
    movement.BA = line.debit ? "B" : "A";
    movement.PLASIYERKODU = line.representative;
    movement.PROJEKODU = line.project;
    movement.ENTEGREFKEY = line.engine.EntegRefKey;
    movement.TUTAR = line.gross();
    movement.DOVIZTIPI = line.currency;
    movement.DOVIZTUTAR = line.currencyAmount + line.currencyVat;
    movement.ACIKLAMA = movementDescription(line, DescriptionKind::bankMovement);
    movement.BELGENO = line.documentNumber();
    BankaHareketiYaz(movement, true, line.engine.HareketSubesi());
}

void writeAccountMovement(const PostedLine& line) {
    auto movement = newVoucherMovement(line.code, line.date);
    movement.ENT_REF_KEY = line.engine.EntegRefKey;
    movement.SUBE_KODU = line.engine.HareketSubesi();
    movement.VADE_TARIHI = dueDate(line);
    movement.ODEME_GUNU = line.valueDays;
    movement.BELGE_NO = line.documentNumber();
    movement.ACIKLAMA = movementDescription(line, DescriptionKind::accountMovement);
    movement.RAPOR_KODU = company().CrapKod ? FirstCharOf(line.stored.CRapKod, ' ') : ' ';
    if (company().CrapKod) movement.RAPOR_KODU2 = line.stored.Rapor_Kodu2;
    movement.PLASIYER_KODU = line.representative;
    movement.PROJE_KODU = line.project;
    movement.MIKTAR = line.quantity;
    setSide(movement, line.debit, line.gross());

    // Only a line without a currency of its own is converted: a gross of 118 at a Kur of 4 is
    // stored as 29.5 in the engine's DovizTipi. If the engine has no currency either, type 0 and
    // the line's own currency amounts are stored.
    const auto converted = line.currency == 0 ? line.converted(line.gross()) : std::nullopt;
    movement.DOVIZ_TURU = narrow<std::uint8_t>(converted ? line.engine.DovizTipi : line.currency);
    movement.DOVIZ_TUTAR = converted.value_or(line.currencyAmount + line.currencyVat);
    writeOrRefuse(movement);
}

} // namespace

void writeMovement(const PostedLine& line) {
    switch (line.kind) {
    case PostedLine::Kind::account: return writeAccountMovement(line);
    case PostedLine::Kind::bank: return writeBankMovement(line);
    case PostedLine::Kind::stock: return writeStockMovement(line);
    case PostedLine::Kind::ledger: return;
    }
}

std::string stockSlipNumber(std::string_view series, std::string_view number) {
    // Both parts are trimmed, so a padded series "A " and number 12 give A/12, whereas
    // documentNumber() joins them as they are.
    return trim(series) + "/" + trim(number);
}

int stockBranch(const TGenelDekont& engine) {
    // With the switch off, the branch is the session's, even if the engine posts its other
    // movements to another one.
    return IsSwitchOn("DEKONT", "STOKSUBEGIRILECEK") ? engine.HareketSubesi() : session().GetSubeKodu();
}

} // namespace talvoren
