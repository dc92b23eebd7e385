/*
 * Finds, records and checks document numbers. The client's calls open a session themselves, while
 * the checks work in their caller's. A number counts as taken when it is stored or reserved, and
 * the refusals are overlooked in a preview.
 */
#include "invoice/object/numbers.hpp"

#include "core/session/environment.hpp"
#include "core/sql/value_text.hpp"
#include "documents/numbering/last_numbers.hpp"
#include "documents/save/header_save.hpp"
#include "invoice/object/invoice.hpp"

namespace talvoren {
namespace {

// Only the first character counts, so "ABC" and "A01" both mean series A; empty text gives a
// blank.
NumberSeries seriesOf(const TFatura& invoice, std::string_view text) {
    return {FirstCharOf(text, ' '), invoice.parameters().FATURADA_SERI_VARMI.on()};
}

// Numbers from suppliers may repeat between accounts, so there the account is part of the key.
bool BelgeNoVarMi(TXQuery& query, const TGnlUst& header) {
    const auto kind = header.Tip;
    auto text = sql("Select * From {}\r\nWhere (FtIrSip = {}) and ", headerTable(kind), codeOf(kind));
    // Slips and other warehouse documents are told apart by Yedek. Null is replaced first, since
    // in SQL a null would fail the <> test and hide a row.
    if (DepoBelgesiMi(kind))
        text.addLine(sql("{} {} {} and", SqlIsNull("Yedek", TFieldType::ftString),
                         isWarehouseSlip(kind) ? SqlText{"="} : SqlText{"<>"}, spareLetter::slip));
    text.addLine(sql("(FATIRS_NO = {}) and ", header.FATIRS_NO));
    if (isNumberedBySupplier(kind)) text.addLine(sql("(CARI_KODU = {}) and ", header.CARI_KODU));
    return query.OpenSQL(text.addLine(session().KapsamKosulu()));
}

// Works on a copy, so the header keeps its own letter.
bool BelgeNoRezerveMi(TGnlFat& document) {
    auto asStored = document.Ust;
    asStored.Yedek = UstDurumHarfi(document);
    TFaturaDocNumber numbers{document.HataForm};
    numbers.SetDocumentInfo(asStored);
    return numbers.IsReserved();
}

} // namespace

std::string YeniNumara(TFatura& invoice, std::string_view Seri) {
    const auto bracket = invoice.enterSession();
    if (Seri.empty()) invoice.HataVer(ErrorCode::valueNotAllowed, "Yeni numara", "Seri boş geçilemez.");
    return SonBelgeNoGetir(invoice.query(), seriesOf(invoice, Seri), FaturaTipiDonustur(invoice.FaturaTip),
                           WantedNumber::next);
}

// The series is taken from the number being recorded, so the two cannot disagree.
void SonNumaraKaydet(TFatura& invoice) {
    const auto bracket = invoice.enterSession();
    const auto number = EtkinBelgeNo(invoice.document(), invoice.header().FATIRS_NO);
    if (!SonBelgeNoKaydet(invoice.query(), seriesOf(invoice, number), invoice.kind(), number))
        invoice.SorguHatasiVer(ErrorCode::statementFailed, "Son numara kaydedilemedi.", invoice.query());
}

void numberIfBlank(TFatura& invoice, ShortText<15>& number) {
    // Unlike a number that a client gives, the next one is cut to fit.
    if (number.empty())
        number = leftText(SonBelgeNoGetir(invoice.query(), {}, invoice.kind(), WantedNumber::next), number.capacity);
}

void BelgeNoKontrol(TFatura& invoice, const ShortText<15>& number, std::string_view Hata, std::string_view Detay) {
    // The length alone is not enough: 16 characters cut to 15 would pass it.
    if (number.wasCut() || textLength(number) != number.capacity)
        invoice.HataVerOnizlemeDisi(ErrorCode::valueOutOfRange, Hata, Detay);
}

void requireUnusedNumber(TFatura& invoice) {
    // The reservation is looked up only if no stored document has the number.
    if (BelgeNoVarMi(invoice.query(), invoice.header()) || BelgeNoRezerveMi(invoice.document()))
        invoice.HataVerOnizlemeDisi(ErrorCode::alreadyExists,
                                    invoice.header().FATIRS_NO.str() + " Nolu Evrak Daha önceden kaydedilmiş");
}

} // namespace talvoren
