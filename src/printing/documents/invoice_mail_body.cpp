/*
 * Builds the HTML of a mail about a commercial document from top to bottom: a header table, a
 * table of lines and a table of totals. columnsOf settles the columns from the document's
 * parameters and the session, and gives each one a heading and a function that reads its value
 * from a line. FaturaHTMLOlustur walks that one list for the headings and again for each row, so
 * that cells and headings stay aligned. Texts are escaped as they enter a table, so the helpers
 * that produce them return plain text.
 */
#include "printing/documents/invoice_mail_body.hpp"

#include "core/data/query.hpp"
#include "core/localisation/dates.hpp"
#include "core/parameters/company.hpp"
#include "core/services/messages.hpp"
#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "core/session/shown_formats.hpp"
#include "core/sql/value_text.hpp"
#include "documents/model/document.hpp"
#include "documents/model/switches.hpp"
#include "platform/base/date_text.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/text.hpp"
#include "services/messaging/html_mail.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace talvoren {
namespace {

// The module in which the message numbers of these labels are looked up; a number without its
// module does not identify a text.
constexpr int invoiceModule = 1;
// One switch with two uses: whether it is on decides if the notes column appears, and its setting
// gives the number of the database column to read.
constexpr std::string_view noteSwitch = "EPOSTASATIRACIKLAMA";

std::string message(int number) {
    return ModuleMessageText(number, invoiceModule);
}

std::string amount(double value) {
    return shownAmount(2, true, true, value);
}

/// Empty for a date that was never set.
std::string day(DateTime date) {
    return IsNullDate(date) ? std::string{} : dateToText(date, shownFormats());
}

/// "CODE NAME", the code and its blank cut to 16 characters and the whole to 116.
std::string accountText(const std::string& code, const std::string& name) {
    // The inner cut comes first, so a code of 15 characters keeps its blank, while one of 16 or
    // more loses it and the name follows directly. "120" and "DEPO" give "120 DEPO".
    return leftText(leftText(code + " ", 16) + name, 116);
}

// Escapes both label and value itself, so callers must hand over plain text; text escaped
// beforehand would show its entities in the mail.
void headerRow(THTML& page, const std::string& label, const std::string& value) {
    page.AddText(fmt::format(R"(<TR><TH Align="LEFT">{}</TH><TD Align="LEFT">{}</TD></TR>)", htmlEscaped(label),
                             htmlEscaped(value)),
                 false);
}

/// A column of the lines table: its heading and each line's value.
struct Column {
    std::string heading;
    // May refer to the document from which the column was made, so a column must not be used after
    // that document is gone.
    std::function<std::string(const TGnlKalem&)> value;
};

// The order here is the order in the mail. The first two columns, code and name, must stay first,
// because FaturaHTMLOlustur picks the alignment by position.
std::vector<Column> columnsOf(const TGnlFat& document) {
    const auto& parameters = document.Prm;
    const bool discounts = parameters.MAL_BAZI_ISKONTOSU == 'E';
    const auto& kalemler = document.Kalemler;
    std::vector<Column> columns{
        {message(500), [](const TGnlKalem& l) { return l.rest->Stok_Kodu.str(); }},
        {message(1575), [](const TGnlKalem& l) { return l.card->MALADI.str(); }},
    };
    if (company().EsnekYapi) {
        columns.push_back({message(3129), [](const TGnlKalem& l) { return l.rest->YAPKOD.str(); }});
        columns.push_back({message(3130), [](const TGnlKalem&) { return std::string{}; }});
    }
    columns.push_back({message(508), [](const TGnlKalem& l) { return std::to_string(l.rest->Depo_Kodu); }});
    columns.push_back({message(666), [](const TGnlKalem& l) { return std::to_string(l.rest->receivingWarehouse); }});
    columns.push_back({message(513), [](const TGnlKalem& l) { return std::to_string(l.rest->StHar_DovTip); }});
    columns.push_back({message(515), [](const TGnlKalem& l) { return amount(l.StHar_DovFiat); }});
    columns.push_back({message(501), [](const TGnlKalem& l) { return amount(l.rest->StHar_GCMik); }});
    if (parameters.MAL_FAZLASI_ISKONTO == 'E')
        columns.push_back({message(511), [](const TGnlKalem& l) { return amount(l.rest->StHar_MalFisk); }});
    columns.push_back({message(505), [](const TGnlKalem& l) { return amount(l.StHar_BF); }});
    if (discounts) {
        columns.push_back({message(510), [](const TGnlKalem& l) { return amount(l.SatIsk[1]); }});
        constexpr int headings[] = {512, 3659, 3660, 3661, 3662};
        // Level 1 is already in, under heading 510. With KADEMELI 3 the loop adds level 2 under
        // 512 and level 3 under 3659, and it stops at 6 because there are five headings. The level
        // is captured by value, as the loop variable is gone when the function runs.
        for (int level = 2; level <= 6 && parameters.KADEMELI >= level; ++level)
            columns.push_back(
                {message(headings[level - 2]), [level](const TGnlKalem& l) { return amount(l.SatIsk[level]); }});
    }
    // The line total comes from the document's list, not from the line alone. The capture refers
    // to the document's own Kalemler, so it still holds after this function returns.
    columns.push_back({message(961), [&kalemler](const TGnlKalem& l) { return amount(kalemler.KalemTutari(l)); }});
    columns.push_back({message(519), [](const TGnlKalem& l) { return day(l.rest->STHAR_TESTAR); }});
    // Compares the number behind the document kind, so the order of the enum's values matters:
    // kinds 0 to 3 get the order number column.
    if (static_cast<int>(document.Ust.Tip) <= 3)
        columns.push_back({message(525), [](const TGnlKalem& l) { return l.rest->StHar_SipNum.str(); }});
    if (parameters.EK_ALAN == 'E')
        columns.push_back({message(1058), [](const TGnlKalem& l) { return l.rest->EKALAN.str(); }});
    // The heading ends with the database column's name, so a setting of 3 ends it with ACIKLAMA3.
    // The value function runs a query for each line shown.
    if (faturaSwitch(noteSwitch))
        columns.push_back({message(1606) + "ACIKLAMA" + faturaSetting(noteSwitch),
                           [&document](const TGnlKalem& l) { return SatirAciklamasiOku(document, l); }});
    if (session().Proje)
        columns.push_back({message(1588), [](const TGnlKalem& l) { return l.rest->Proje_Kodu.str(); }});
    return columns;
}

} // namespace

// Finds the note by the document's kind code, number and account and the line's Sira, within the
// query's own scope condition. A line without a record gives an empty text, not an error.
std::string SatirAciklamasiOku(const TGnlFat& document, const TGnlKalem& line) {
    // The switch names a column by its number: anything else would become part of the SQL.
    const auto number = faturaSetting(noteSwitch);
    // One character that is not a digit is enough to refuse the setting: "3" leads to ACIKLAMA3,
    // while "-3" or "3 " throws before a query is built.
    if (!std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; }))
        throw EConvertError{fmt::format("'{}' is not a valid integer value", number)};
    const auto& header = document.Ust;
    TXQuery query;
    const auto column = "ACIKLAMA" + number;
    if (!query.OpenSQL(sql("SELECT {} FROM SSATIRAC\r\nWHERE BGTIP = {}\r\nAnd FATNO = {}\r\nAnd CKOD = {}\r\n"
                           "And SIRANO = {}\r\nAND {}",
                           sqlName(column), std::string(1, codeOf(header.Tip)), header.FATIRS_NO.str(),
                           header.CARI_KODU.str(), line.Sira, query.KapsamKosulu())))
        return {};
    return query[column].AsString();
}

// `line` is recognised by its address, so it must point into this document's Kalemler.Liste; a
// copy of the line would match nothing and leave a table of headings without rows. Null takes in
// the whole document.
std::string FaturaHTMLOlustur(const TGnlFat& document, const std::string& subject, const TGnlKalem* line) {
    const auto& header = document.Ust;
    THTML page;
    page.AddHeader(htmlEscaped(subject));
    page.AddTag(HtmlTag::CENTER, false);
    page.AddTag(HtmlTag::TABLE, false, R"(Width="100%")");
    headerRow(page, message(1592), accountText(header.CARI_KODU.str(), header.Cari.CARI_ISIM.str()));
    headerRow(page, message(1142), header.FATIRS_NO.str());
    headerRow(page, message(503), day(header.TARIH));
    if (!header.Pla_kodu.str().empty()) headerRow(page, message(518), header.Pla_kodu.str());
    if (!header.CARI_KOD2.str().empty())
        headerRow(page, "Teslim Cari Bilgileri",
                  accountText(header.CARI_KOD2.str(), header.TeslimCari.CARI_ISIM.str()));
    // Only the two order kinds show this date; other kinds have no such row.
    if (header.Tip == DocumentKind::purchaseOrder || header.Tip == DocumentKind::salesOrder)
        headerRow(page, message(519), day(header.SIPARIS_TEST));
    if (!header.Proje_Kodu.str().empty()) headerRow(page, message(1588), header.Proje_Kodu.str());
    headerRow(page, message(926), day(header.ODEMETARIHI));
    if (!header.ACIKLAMA.str().empty()) headerRow(page, message(731), header.ACIKLAMA.str());
    // The code is a single character, and both a zero and a blank count as not set.
    if (header.KOD1 != 0 && header.KOD1 != ' ') headerRow(page, message(728), std::string(1, header.KOD1));
    if (header.KOD2 != 0 && header.KOD2 != ' ') headerRow(page, message(729), std::string(1, header.KOD2));
    page.AddTag(HtmlTag::TABLE, true);
    page.AddTag(HtmlTag::HR, false);

    // Built once for headings and rows alike, so both have the same columns in the same order.
    const auto columns = columnsOf(document);
    page.AddTag(HtmlTag::TABLE, false, R"(Width="100%")");
    std::string headings = "<TR>";
    for (const auto& column : columns) headings += "<TH>" + htmlEscaped(column.heading) + "</TH>";
    page.AddText(headings + "</TR>", false);
    const auto& lines = document.Kalemler.Liste;
    for (const auto& each : lines) {
        if (line && &each != line) continue;
        std::string row = "<TR>";
        // The columns at index 0 and 1, code and name, keep the default alignment of a cell; the
        // others are centred.
        for (std::size_t index = 0; index < columns.size(); ++index)
            row += fmt::format("<TD{}>{}</TD>", index < 2 ? "" : R"( Align="CENTER")",
                               htmlEscaped(columns[index].value(each)));
        page.AddText(row + "</TR>", false);
    }
    page.AddTag(HtmlTag::TABLE, true);
    page.AddTag(HtmlTag::HR, false);

    // The totals are those of the whole document, so a mail about one line leaves them out, as
    // does a document without lines.
    if (!lines.empty() && !line) {
        page.AddTag(HtmlTag::TABLE, false, R"(Width="100%")");
        // Rows behind a test for zero vanish when there is nothing to show; the gross amount, KDV
        // and the grand total stay even at zero.
        if (header.DovizTut != 0) headerRow(page, message(1133), amount(header.DovizTut));
        headerRow(page, message(1128), amount(header.BRUTTUTAR));
        if (header.SAT_ISKT != 0) headerRow(page, message(821), amount(header.SAT_ISKT));
        if (header.MFAZ_ISKT != 0) headerRow(page, message(511), amount(header.MFAZ_ISKT));
        constexpr int discountLabels[] = {708, 710, 712};
        // The document counts its general discounts from 1 and the label array from 0: n = 2 takes
        // label 710 with GenIskOran[2] and GenIskTutar[2].
        for (int n = 1; n <= 3; ++n)
            if (header.GenIskTutar[n] != 0)
                headerRow(page, message(discountLabels[n - 1]),
                          fmt::format(" %{} s {}", shownNumber(-1, true, header.GenIskOran[n]),
                                      amount(header.GenIskTutar[n])));
        headerRow(page, message(1650), amount(header.KDV));
        if (header.FAT_ALTM1 != 0) headerRow(page, message(1642), amount(header.FAT_ALTM1));
        if (header.FAT_ALTM2 != 0) headerRow(page, message(1643), amount(header.FAT_ALTM2));
        headerRow(page, message(824), amount(header.GENELTOPLAM));
        page.AddTag(HtmlTag::TABLE, true);
        page.AddTag(HtmlTag::HR, false);
    }
    // Closes the CENTER opened before the first table. Tags are opened and closed by hand here, so
    // each block must close its own before the next begins.
    page.AddTag(HtmlTag::CENTER, true);
    page.AddFooter();
    return page.GetText();
}

} // namespace talvoren
