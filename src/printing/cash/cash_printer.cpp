/*
 * Prints the receipt of one cash movement through a text layout, or writes the same fields as rows
 * of text for an HTML page. TKasaDizaynBas overrides the steps of TBasim: BasimHazirla opens the
 * channel, Yazdir places the fields and BasimBitir releases the channel. Both kinds of output
 * start from placements(), which sorts the fields by row and column, because the code after it
 * moves down the page and along each row. Field values come from one table of numbered functions,
 * which also feeds the public catalogue.
 */
#include "printing/cash/cash_printer.hpp"

#include "core/data/query.hpp"
#include "core/localisation/dates.hpp"
#include "core/parameters/company.hpp"
#include "core/services/messages.hpp"
#include "core/session/context.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/text.hpp"
#include "printing/cheques/program_fields.hpp"
#include "printing/engine/text_page_walker.hpp"
#include "services/messaging/html_mail.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <variant>

namespace talvoren {
namespace {

using Deger = std::variant<std::string, double, DateTime>;

/// What a field's value is read from.
struct Kaynak {
    const TKasaBasim& line;
    CashBookLayout book;
    int copy;
};

struct Alan {
    std::int16_t number;
    // Decides which alternative ProgramSahaDegeri takes out of the variant: text needs a string,
    // date a DateTime, and both number kinds a double. A mismatch compiles, but raises
    // std::bad_variant_access when the field prints.
    KasaAlanTuru kind;
    Deger (*value)(const Kaynak&);
};

using enum KasaAlanTuru;

std::string str(const auto& value) {
    return value.str();
}

std::string receiptTitle(const TKasaBasim& line) {
    return line.IO.str() == moneyIn ? "Kasa Tahsil Fişi" : "Kasa Tediye Fişi";
}

/// The name of the account or ledger account that Kod is the code of; empty for any other.
std::string partyName(const TKasaBasim& line) {
    const auto& party = line.Cari_Muh.str();
    if (party == cashParty::account) return CariIsmiAl(line.Kod.str());
    if (party != cashParty::ledger) return {};
    TXQuery chart;
    return chart.OpenSQL(sql("SELECT HS_ADI FROM MUPLAN WHERE HESAP_KODU = {}", line.Kod.str()))
               ? chart["HS_ADI"].AsString()
               : std::string{};
}

// Layouts refer to these numbers through ALANNO, so changing one changes what an existing layout
// prints. Whole numbers are widened to double, as the variant holds no integer.
constexpr Alan fields[] = {
    {3000, text, [](const Kaynak& s) -> Deger { return str(s.line.Fisno); }},
    {3001, date, [](const Kaynak& s) -> Deger { return s.line.Tarih; }},
    {3002, date, [](const Kaynak& s) -> Deger { return s.line.DuzeltmeTarihi; }},
    {3003, text, [](const Kaynak& s) -> Deger { return str(s.line.Proje_Kodu); }},
    {3004, text, [](const Kaynak& s) -> Deger { return str(s.line.IO); }},
    {3005, text, [](const Kaynak& s) -> Deger { return str(s.line.Tip); }},
    {3006, text, [](const Kaynak& s) -> Deger { return str(s.line.Cari_Muh); }},
    {3007, text, [](const Kaynak& s) -> Deger { return str(s.line.Update_Kodu); }},
    {3008, text, [](const Kaynak& s) -> Deger { return str(s.line.KsMas_Kod); }},
    {3009, text, [](const Kaynak& s) -> Deger { return str(s.line.Plasiyer_Kodu); }},
    {3010, text, [](const Kaynak& s) -> Deger { return str(s.line.Kod); }},
    {3011, text, [](const Kaynak& s) -> Deger { return str(s.line.Aciklama); }},
    {3012, number, [](const Kaynak& s) -> Deger { return s.line.Tutar; }},
    {3013, number, [](const Kaynak& s) -> Deger { return s.line.DovizTut; }},
    {3014, number, [](const Kaynak& s) -> Deger { return s.line.Kur; }},
    {3015, wholeNumber, [](const Kaynak& s) -> Deger { return s.line.OdemeTuru; }},
    {3016, wholeNumber, [](const Kaynak& s) -> Deger { return double(s.line.Sira); }},
    {3017, wholeNumber, [](const Kaynak& s) -> Deger { return double(s.line.Sube_Kodu); }},
    {3018, text, [](const Kaynak& s) -> Deger { return s.line.SC_VERENK; }},
    {3019, text, [](const Kaynak& s) -> Deger { return s.line.giverName; }},
    {3020, text, [](const Kaynak& s) -> Deger { return s.line.SC_VERILENK; }},
    {3021, text, [](const Kaynak& s) -> Deger { return s.line.receiverName; }},
    {3022, date, [](const Kaynak& s) -> Deger { return s.line.VADETRH; }},
    {3023, text, [](const Kaynak& s) -> Deger { return s.line.CEKSERI; }},
    {3024, date, [](const Kaynak& s) -> Deger { return s.line.SC_GIRTRH; }},
    {3025, text, nullptr}, // The amount in words, which takes the field's decimals.
    {3026, text, [](const Kaynak& s) -> Deger { return partyName(s.line); }},
    {3027, text, [](const Kaynak& s) -> Deger { return receiptTitle(s.line); }},
    {3028, wholeNumber, [](const Kaynak& s) -> Deger { return double(static_cast<int>(s.book)); }},
    {3029, wholeNumber, [](const Kaynak& s) -> Deger { return double(s.copy); }},
    {3030, date, [](const Kaynak&) -> Deger { return today(); }},
    {3031, text, [](const Kaynak&) -> Deger { return company().KullaniciAdi; }},
    {3032, text, [](const Kaynak&) -> Deger { return company().FirmaAdi; }},
};
// Must stay the number of the entry without a function, since ProgramSahaDegeri tests for it
// before calling through the table.
constexpr std::int16_t amountInWords = 3025;

const Alan* findField(std::int16_t number) {
    const auto found = std::ranges::find(fields, number, &Alan::number);
    return found == std::end(fields) ? nullptr : &*found;
}

/// A movement keeps a date that was never set as zero or as the null date; it prints empty.
bool unset(DateTime date) {
    return date == DateTime{} || IsNullDate(date);
}

constexpr int printingModule = 29;
constexpr int outputFailedMessage = 452;

/// Prints with the layout; false after a cancel, and raises when the output failed.
bool printed(TKasaDizaynBas& printer, std::int32_t designType, bool logged) {
    printer.DizaynOku();
    if (printer.Bas(designType, logged, false, TekrarModu::none)) return true;
    // A false from Bas alone doesn't tell a cancel from a failure. The flag set by AciklamalariSor
    // does, and testing it before the throw keeps a cancel from being reported as failed output.
    if (printer.cancelled()) return false;
    throw Exception{ModuleMessageText(outputFailedMessage, printingModule)};
}

} // namespace

std::span<const KasaAlani> KasaAlanKatalogu() {
    // Built on the first call and kept until the program ends, so the span returned stays valid.
    static const auto catalogue = [] {
        std::vector<KasaAlani> all;
        for (const auto& field : fields) all.push_back({field.number, field.kind});
        return all;
    }();
    return catalogue;
}

// Copies the movement, so the caller's need not outlive the printer.
TKasaDizaynBas::TKasaDizaynBas(std::int32_t layoutNumber, const TKasaBasim& line, CashBookLayout book, Cikti output)
    : TBasim{layoutNumber}, line_{line}, book_{book}, output_{output} {}

TKasaDizaynBas::~TKasaDizaynBas() = default;

std::string TKasaDizaynBas::BasimAnahtari() {
    return AnahtarMetni(AnahtarEtiketi::KASAKODU, line_.KsMas_Kod.str()) +
           AnahtarMetni(AnahtarEtiketi::NO, line_.Fisno.str());
}

// Also gives the header of the HTML page, which escapes it.
std::string TKasaDizaynBas::BelgeTanimi() {
    return fmt::format("{} {} {}", receiptTitle(line_), line_.KsMas_Kod.str(), line_.Fisno.str());
}

bool TKasaDizaynBas::AciklamalariSor() {
    cancelled_ = !AciklamaFormu(AciklamalariTopla());
    return !cancelled_;
}

// HTML goes straight to Yazdir, so the rows are written whatever the base class would do here.
bool TKasaDizaynBas::WordIleBas() {
    return output_ == Cikti::html ? Yazdir() : TBasim::WordIleBas();
}

void TKasaDizaynBas::BasimHazirla() {
    TBasim::BasimHazirla();
    // writeRows appends to what a row already holds, so rows of an earlier print would mix with
    // the new ones.
    rows_.clear();
    // HTML opens no channel, which is why Yazdir has to return before its copy loop in that case.
    if (output_ == Cikti::layout) channel_ = KanalAc(*this);
}

void TKasaDizaynBas::BasimSonrasi() {
    TBasim::BasimSonrasi();
    keepPrinted(channel_.get(), output, pages_);
}

void TKasaDizaynBas::BasimBitir() {
    TBasim::BasimBitir();
    channel_.reset();
}

// ---- Fields

std::string TKasaDizaynBas::ProgramSahaDegeri(const TDizaynSaha& field) {
    const auto* found = findField(field.ALANNO);
    if (!found) {
        EksikSahaUyarisi(field);
        return {};
    }
    if (field.ALANNO == amountInWords) return TutarYazisi(*this, field, line_.Tutar);
    const auto value = found->value({line_, book_, copy});
    switch (found->kind) {
    case text: return SahaMetniYerlestir(std::get<std::string>(value), field);
    case date: {
        const auto day = std::get<DateTime>(value);
        // An unset date is placed as empty text, so the field still goes through the same placing
        // as other text.
        return unset(day) ? SahaMetniYerlestir({}, field) : TarihSahaMetni(field, day);
    }
    default: return SayiSahaMetni(field, false, std::get<double>(value));
    }
}

// ---- The print

/// The fields by the row and column they print on; a row above the page is a range error.
std::vector<TKasaDizaynBas::Yer> TKasaDizaynBas::placements() {
    std::vector<Yer> placed;
    for (int index = 0; index < SahaSayisi(); ++index) {
        const auto& field = *Saha(index);
        // A field of the lines area counts from KALBASSAT: with KALBASSAT 12 and SATIR 3 it prints
        // on row 15.
        const int row = field.area() == SahaYeri::lines ? genel().KALBASSAT + field.SATIR : field.SATIR;
        // Rows count from 1: printRows starts there and writeRows indexes with row - 1, so a 0
        // would reach before the first element.
        if (row < 1) throw ERangeError{};
        placed.push_back({row, index});
    }
    // Stable, so fields at the same row and column keep their order in the layout.
    std::ranges::stable_sort(placed, [this](const Yer& left, const Yer& right) {
        return std::pair{left.row, Saha(left.index)->SUTUN} < std::pair{right.row, Saha(right.index)->SUTUN};
    });
    return placed;
}

bool TKasaDizaynBas::Yazdir() {
    // Worked out once for all copies. Whether a field is shown is decided later, in each copy.
    const auto fields = placements();
    if (output_ == Cikti::html) {
        copy = 1;
        writeRows(fields);
        return true;
    }
    copy = 0;
    if (genel().BASIMADEDI == 0) return false;
    // A failed copy does not stop the next, but the print has failed.
    bool all = true;
    for (int number = 1; number <= genel().BASIMADEDI; ++number) {
        copy = static_cast<std::uint16_t>(number);
        // The call stands left of the && because the other order would skip the remaining copies
        // after a failure. If copy 2 of 3 fails, copy 3 is still tried and the result is false.
        all = printCopy(fields) && all;
    }
    if (all) channel_->BelgeBitir();
    return all;
}

/// One page, which ends also when a field raises.
bool TKasaDizaynBas::printCopy(const std::vector<Yer>& fields) {
    return channel_->SayfaBasla(layoutNumber()) &&
           printStartedPage(*channel_, genel(), [&] { return printRows(fields); });
}

bool TKasaDizaynBas::printRows(const std::vector<Yer>& fields) {
    int current = 1;
    int column = 1;
    for (const auto& [row, index] : fields) {
        // Tested before moving down, so a field that is left out causes no line feed.
        if (!KosulSaglaniyor(*Saha(index))) continue;
        if (row != current) {
            // Moves by the difference: fields on rows 3, 3 and 7 skip 2, then nothing, then 4. The
            // sort in placements() keeps it from being negative.
            if (!channel_->SatirAtla(row - current)) return false;
            current = row;
            column = 1;
        }
        if (!SahaYaz(*this, *channel_, index, column)) return false;
    }
    return true;
}

/// As a text printer places them, without control codes and pictures.
void TKasaDizaynBas::writeRows(const std::vector<Yer>& fields) {
    for (const auto& [row, index] : fields) {
        const auto& field = *Saha(index);
        if (field.SAHATIPI == 'R' || !KosulSaglaniyor(field)) continue;
        // Rows without fields stay as empty strings: fields on rows 2 and 5 give five rows, with
        // 1, 3 and 4 empty. Growing comes before the reference below is taken, as a resize may
        // move the strings.
        if (std::ssize(rows_) < row) rows_.resize(row);
        auto& shown = rows_[row - 1];
        // Columns count from 1, so a field with SUTUN 11 has the row padded to 10 characters
        // first. Appending like this relies on the sort by column.
        shown =
            PadRight(shown, field.SUTUN - 1) + TKavPrinter::MetniSigdir(SahaDegeri(field, true), field.UZUNLUK, false);
    }
    for (auto& shown : rows_) shown = trimRight(shown);
}

// ---- For clients

void KasaMakbuzBasimDizaynID(std::int32_t kind, const TKasaBasim& line, CashBookLayout book, std::int32_t design) {
    TKasaDizaynBas printer{design, line, book};
    // The result can be dropped: false means a cancel, and failed output has already raised.
    printed(printer, kind, true);
}

std::string KasaFisiHTML(const TKasaBasim& line, CashBookLayout book, std::int32_t design) {
    TKasaDizaynBas printer{design, line, book, TKasaDizaynBas::Cikti::html};
    if (!printed(printer, kasaFisiDizaynTipi, false)) return {};
    THTML page;
    page.AddHeader(htmlEscaped(printer.BelgeTanimi()));
    // PRE keeps the runs of blanks that hold the columns, which HTML would otherwise merge. The
    // rows are still escaped, as a < or & in a value would be read as markup.
    page.AddText("<PRE>", false);
    for (const auto& row : printer.rows()) page.AddText(htmlEscaped(row), false);
    page.AddText("</PRE>", false);
    page.AddFooter();
    return page.GetText();
}

std::string CashReceiptPrinter::TalvorenXEPostaBasim(int, const TKasaBasim& line, CashBookLayout layout,
                                                     std::int32_t design) {
    // The module number has no effect on the receipt. A cancel comes back as an empty text, which
    // the caller must expect.
    return KasaFisiHTML(line, layout, design);
}

} // namespace talvoren
