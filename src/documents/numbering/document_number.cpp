/*
 * Looks in the header tables for whether a document number is taken and for the highest one in its
 * series. SetDocumentInfo must run first: both queries use the copy it keeps in Ust, and
 * document() throws without one.
 */
#include "documents/numbering/document_number.hpp"

#include "core/sql/value_text.hpp"
#include "root/objects/error_collector.hpp"

#include <fmt/core.h>

namespace talvoren {

SqlText numberedKindCondition(DocumentKind kind) {
    if (!isDispatchNote(kind)) return sql(" FtIrSip = {} ", codeOf(kind));
    return sql(" (FtIrSip = {}  OR   FtIrSip = {} ) ", codeOf(kind), codeOf(billedKindOf(kind)));
}

SqlText numberedSpareCondition(char spare) {
    // An empty result does not mean a blank letter: the search then runs over rows with whatever
    // letter they have.
    if (!spareLetter::isSet(spare) || spare == spareLetter::localTransfer || spare == spareLetter::priceOnly) return {};
    return sql("\r\nAnd Yedek = {}", spare);
}

TFaturaDocNumber::TFaturaDocNumber(THataForm& collector)
    : TDocNumberController{"Dummy", "Dummy"}, HataForm{collector} {}

void TFaturaDocNumber::SetDocumentInfo(const TGnlUst& header) {
    Ust = Document{header.Tip, header.FATIRS_NO, header.CARI_KODU, header.Yedek};
    // A kind of value 2 without a spare letter gives "FDoc_2_0"; a kind numbered by supplier also
    // gets "_" and the account, which keeps the suppliers' keys apart.
    Fonksiyon =
        fmt::format("FDoc_{}_{}", static_cast<int>(header.Tip), header.Yedek ? textOfLetter(header.Yedek) : "0");
    if (isNumberedBySupplier(header.Tip)) Fonksiyon += "_" + header.CARI_KODU.str();
    Numara = header.FATIRS_NO;
}

bool TFaturaDocNumber::NumberExists(const std::string& number) {
    const auto& [kind, ownNumber, account, spare] = document();
    auto statement =
        sql("Select FtIrSip From {}\r\nWhere {}\r\n And FatIrs_No = {}{}", headerTable(kind, TableAccess::direct),
            numberedKindCondition(kind), number, numberedSpareCondition(spare));
    if (isNumberedBySupplier(kind)) statement.addLine(sql("And Cari_Kodu = {}", account));
    return open(statement);
}

std::string TFaturaDocNumber::LastDocumentNumber() {
    const auto& [kind, number, account, spare] = document();
    // Fills the prefix up to the number's own length: for a prefix A and a number of five
    // characters the bounds are A0000 and A9999, which keeps Max out of other series.
    const auto bound = [&](const char* digits) { return leftText(prefixOf(number) + digits, textLength(number)); };
    open(sql("Select Max(FatIrs_No) From {}\r\nWhere FtIrSip = {}\r\nAnd FatIrs_No >= {}\r\nAnd FatIrs_No <= {}{}",
             headerTable(kind, TableAccess::direct), codeOf(kind), bound("00000000000000"), bound("99999999999999"),
             numberedSpareCondition(spare)));
    return Query.Fields(0).AsString();
}

const TFaturaDocNumber::Document& TFaturaDocNumber::document() const {
    if (!Ust) throw Exception{"TFaturaDocNumber internal error. Master information pointer cannot be null!"};
    return *Ust;
}

bool TFaturaDocNumber::open(const SqlText& statement) {
    return reportingFailure(HataForm, Query, [&] { return Query.OpenSQL(statement); });
}

} // namespace talvoren
