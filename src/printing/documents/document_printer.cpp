/*
 * Prints one document through a numbered layout by giving the TBasim engine its line count, field
 * values, data sets and output channel. BasimHazirla opens the channel, Yazdir walks the pages and
 * copies, BasimSonrasi keeps the printed result, and BasimBitir releases the channel and the stock
 * query, so they have to run in that order. During the walk goToLine sets the current line and
 * reads its stock card; ProgramSahaDegeri then resolves a field number against that shared state.
 * Numbers from 4000 to 4094 come from the stock card, and the others from tables that pair a
 * number and kind with a small reader function.
 */
#include "printing/documents/document_printer.hpp"

#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "documents/model/document.hpp"
#include "documents/notices/notices.hpp"
#include "documents/storage/movement_query.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/letter_case.hpp"
#include "printing/engine/print_log.hpp"
#include "printing/engine/text_page_walker.hpp"
#include "scripting/amount_words.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <variant>

namespace talvoren {
namespace {

using Value = std::variant<std::string, double, DateTime>;

/// What a field's value is read from.
struct FieldSource {
    // Borrowed, like `line`: ProgramSahaDegeri builds a FieldSource on the stack for a single
    // field, and the readers return values rather than references into it.
    const TGnlFat& document;
    const TGnlKalem* line; ///< None outside the lines.
    int lineNumber;        ///< From 1.
    int lineCount;
    int page;
    int copy;
};

// `kind` and the type that `value` returns must agree: text needs a std::string, date a DateTime,
// and both number and wholeNumber a double. ProgramSahaDegeri picks the variant's alternative by
// `kind`, so a mismatch compiles but throws std::bad_variant_access when the field prints. That is
// why the integer members are wrapped in double(...) in the tables.
struct ProgramField {
    std::int16_t number;
    DocumentFieldKind kind;
    // A plain function pointer is enough because the lambdas in the tables capture nothing, and it
    // lets the tables be constexpr.
    Value (*value)(const FieldSource&);
};

using enum DocumentFieldKind;

std::string str(const auto& value) {
    return value.str();
}

// Needs a current line, as `line` is dereferenced untested; ProgramSahaDegeri ensures this for the
// 8000 fields. Field 8021 builds on it too: an amount of 200 with StHar_KDV 18 gives 200 * 18 /
// 100 = 36.
double lineAmount(const FieldSource& source) {
    return source.document.Kalemler.KalemTutari(*source.line);
}

// The account of the document, as its engine read the card.
constexpr ProgramField accountFields[] = {
    {5000, text, [](const FieldSource& s) -> Value { return str(s.document.Ust.Cari.CARI_KOD); }},
    {5001, text, [](const FieldSource& s) -> Value { return str(s.document.Ust.Cari.CARI_TEL); }},
    {5002, text, [](const FieldSource& s) -> Value { return str(s.document.Ust.Cari.CARI_IL); }},
    {5003, text, [](const FieldSource& s) -> Value { return str(s.document.Ust.Cari.CARI_ISIM); }},
    {5005, text, [](const FieldSource& s) -> Value { return str(s.document.Ust.Cari.GRUP_KODU); }},
    {5006, text, [](const FieldSource& s) -> Value { return str(s.document.Ust.Cari.RAPOR_KODU[1]); }},
    {5007, text, [](const FieldSource& s) -> Value { return str(s.document.Ust.Cari.RAPOR_KODU[2]); }},
    {5008, text, [](const FieldSource& s) -> Value { return str(s.document.Ust.Cari.CARI_ADRES); }},
    {5009, text, [](const FieldSource& s) -> Value { return str(s.document.Ust.Cari.CARI_ILCE); }},
    {5010, text, [](const FieldSource& s) -> Value { return str(s.document.Ust.Cari.VERGI_DAIRESI); }},
    {5011, text, [](const FieldSource& s) -> Value { return str(s.document.Ust.Cari.VERGI_NUMARASI); }},
    {5012, text, [](const FieldSource& s) -> Value { return str(s.document.Ust.Cari.FAX); }},
    {5013, text, [](const FieldSource& s) -> Value { return str(s.document.Ust.Cari.POSTAKODU); }},
    {5016, number, [](const FieldSource& s) -> Value { return s.document.Ust.Cari.RISK_SINIRI; }},
    {5022, number, [](const FieldSource& s) -> Value { return s.document.Ust.Cari.CM_BORCT; }},
    {5023, number, [](const FieldSource& s) -> Value { return s.document.Ust.Cari.CM_ALACT; }},
    {5026, number, [](const FieldSource& s) -> Value { return s.document.Ust.Cari.ISKONTO_ORANI; }},
    {5027, wholeNumber, [](const FieldSource& s) -> Value { return double(s.document.Ust.Cari.VADE_GUNU); }},
    {5029, text, [](const FieldSource& s) -> Value { return str(s.document.Ust.Cari.ACIK[1]); }},
    {5030, text, [](const FieldSource& s) -> Value { return str(s.document.Ust.Cari.ACIK[2]); }},
    {5031, text, [](const FieldSource& s) -> Value { return str(s.document.Ust.Cari.ACIK[3]); }},
    {5032, text, [](const FieldSource& s) -> Value { return str(s.document.Ust.Cari.M_KOD); }},
    {5037, text, [](const FieldSource& s) -> Value { return str(s.document.Ust.Cari.PLASIYER_KODU); }},
    {5039, text,
     [](const FieldSource& s) -> Value {
         return str(s.document.Ust.Cari.VERGI_DAIRESI) + " " + str(s.document.Ust.Cari.VERGI_NUMARASI);
     }},
    {5040, text,
     [](const FieldSource& s) -> Value {
         const auto& card = s.document.Ust.Cari;
         // The slash is written only when CARI_ILCE has a text, so an account without one shows
         // CARI_IL alone.
         return card.CARI_ILCE.str().empty() ? str(card.CARI_IL) : str(card.CARI_ILCE) + "/" + str(card.CARI_IL);
     }},
    {5041, text, [](const FieldSource& s) -> Value { return str(s.document.Ust.CARI_KOD2); }},
    {5042, text, [](const FieldSource& s) -> Value { return str(s.document.Ust.TeslimCari.CARI_ISIM); }},
    {5043, text, [](const FieldSource& s) -> Value { return str(s.document.Ust.TeslimCari.CARI_ADRES); }},
};

// The header and the totals.
constexpr ProgramField headerFields[] = {
    {6000, text, [](const FieldSource& s) -> Value { return str(s.document.Ust.FATIRS_NO); }},
    {6001, date, [](const FieldSource& s) -> Value { return s.document.Ust.TARIH; }},
    {6002, text, [](const FieldSource& s) -> Value { return documentName(s.document.Ust.Tip); }},
    {6003, text, [](const FieldSource& s) -> Value { return str(s.document.Ust.CARI_KODU); }},
    {6004, text, [](const FieldSource& s) -> Value { return str(s.document.Ust.ACIKLAMA); }},
    {6005, text, [](const FieldSource& s) -> Value { return str(s.document.Ust.Pla_kodu); }},
    {6006, text, [](const FieldSource& s) -> Value { return str(s.document.Ust.Proje_Kodu); }},
    {6007, date, [](const FieldSource& s) -> Value { return s.document.Ust.SIPARIS_TEST; }},
    {6008, date, [](const FieldSource& s) -> Value { return s.document.Ust.ODEMETARIHI; }},
    {6009, wholeNumber, [](const FieldSource& s) -> Value { return double(s.document.Ust.ODEMEGUNU); }},
    {6010, number, [](const FieldSource& s) -> Value { return s.document.Ust.BRUTTUTAR; }},
    {6011, number, [](const FieldSource& s) -> Value { return s.document.Ust.SAT_ISKT; }},
    {6012, number, [](const FieldSource& s) -> Value { return s.document.Ust.MFAZ_ISKT; }},
    {6013, number, [](const FieldSource& s) -> Value { return s.document.Ust.GenIskTutar[1]; }},
    {6014, number, [](const FieldSource& s) -> Value { return s.document.Ust.GenIskTutar[2]; }},
    {6015, number, [](const FieldSource& s) -> Value { return s.document.Ust.GenIskTutar[3]; }},
    {6016, number, [](const FieldSource& s) -> Value { return s.document.Ust.KDV; }},
    {6017, number, [](const FieldSource& s) -> Value { return s.document.Ust.FAT_ALTM1; }},
    {6018, number, [](const FieldSource& s) -> Value { return s.document.Ust.FAT_ALTM2; }},
    {6019, number, [](const FieldSource& s) -> Value { return s.document.Ust.GENELTOPLAM; }},
    {6020, number, [](const FieldSource& s) -> Value { return s.document.Ust.DovizTut; }},
    {6021, number, [](const FieldSource& s) -> Value { return s.document.Ust.TOPLAM_MIK; }},
    {6022, number, [](const FieldSource& s) -> Value { return s.document.Ust.YUVARLAMA; }},
    {6023, number, [](const FieldSource& s) -> Value { return s.document.Ust.GenIskOran[1]; }},
    {6024, number, [](const FieldSource& s) -> Value { return s.document.Ust.GenIskOran[2]; }},
    {6025, number, [](const FieldSource& s) -> Value { return s.document.Ust.GenIskOran[3]; }},
    {6026, text, [](const FieldSource& s) -> Value { return YaziIleTutarDovizli(s.document.Ust.GENELTOPLAM); }},
    {6027, text, [](const FieldSource& s) -> Value { return str(s.document.Ust.linkedNumber); }},
    {6028, text, [](const FieldSource& s) -> Value { return str(s.document.Ust.SIPARIS_NUMARASI); }},
    {6029, wholeNumber, [](const FieldSource& s) -> Value { return double(s.document.Ust.DovizTip); }},
};

// The print itself.
constexpr ProgramField generalFields[] = {
    {7000, wholeNumber, [](const FieldSource& s) -> Value { return double(s.page); }},
    {7001, wholeNumber, [](const FieldSource& s) -> Value { return double(s.copy); }},
    {7002, date, [](const FieldSource&) -> Value { return today(); }},
    {7003, wholeNumber, [](const FieldSource& s) -> Value { return double(s.lineCount); }},
    {7004, text, [](const FieldSource&) -> Value { return session().KullaniciAdi; }},
    {7005, wholeNumber, [](const FieldSource& s) -> Value { return double(s.document.Ust.Sube_Kodu); }},
};

// The current line; outside the lines each gives an empty text.
constexpr ProgramField lineFields[] = {
    {8000, text, [](const FieldSource& s) -> Value { return str(s.line->rest->Stok_Kodu); }},
    {8001, number, [](const FieldSource& s) -> Value { return s.line->rest->StHar_GCMik; }},
    {8002, number, [](const FieldSource& s) -> Value { return s.line->StHar_BF; }},
    {8003, number, [](const FieldSource& s) -> Value { return s.line->StHar_NF; }},
    {8004, number, [](const FieldSource& s) -> Value { return lineAmount(s); }},
    {8005, number, [](const FieldSource& s) -> Value { return s.line->SatIsk[1]; }},
    {8006, number, [](const FieldSource& s) -> Value { return s.line->SatIsk[2]; }},
    {8007, number, [](const FieldSource& s) -> Value { return s.line->SatIsk[3]; }},
    {8008, number, [](const FieldSource& s) -> Value { return s.line->StHar_KDV; }},
    {8009, number, [](const FieldSource& s) -> Value { return s.line->rest->StHar_MalFisk; }},
    {8010, number, [](const FieldSource& s) -> Value { return s.line->rest->StHar_GCMik2; }},
    {8011, number, [](const FieldSource& s) -> Value { return s.line->StHar_DovFiat; }},
    {8012, wholeNumber, [](const FieldSource& s) -> Value { return double(s.line->rest->StHar_DovTip); }},
    {8013, wholeNumber, [](const FieldSource& s) -> Value { return double(s.line->rest->Depo_Kodu); }},
    {8014, wholeNumber, [](const FieldSource& s) -> Value { return double(s.lineNumber); }},
    {8015, date, [](const FieldSource& s) -> Value { return s.line->rest->STHAR_TESTAR; }},
    {8016, text, [](const FieldSource& s) -> Value { return str(s.line->rest->StHar_SipNum); }},
    {8017, text, [](const FieldSource& s) -> Value { return str(s.line->rest->YAPKOD); }},
    {8018, text, [](const FieldSource& s) -> Value { return str(s.line->details->STHAR_STISIM); }},
    {8019, text, [](const FieldSource& s) -> Value { return str(s.line->notes->ACIKLAMA[1]); }},
    {8020, number, [](const FieldSource& s) -> Value { return s.line->StHar_BF * s.line->rest->StHar_GCMik; }},
    {8021, number, [](const FieldSource& s) -> Value { return lineAmount(s) * s.line->StHar_KDV / 100; }},
};

/// A stock-card column of the line's item.
struct StockField {
    // Holds a column name instead of a reader function, since these values come from the open
    // stock query and not from the document in memory.
    std::int16_t number;
    DocumentFieldKind kind;
    std::string_view column;
};

// The numbers have gaps, for instance 4030 to 4035. A layout that uses a number from a gap still
// reaches stockValue, which warns about it.
constexpr StockField stockFields[] = {
    {4000, text, "STOK_KODU"},
    {4001, text, "URETICI_KODU"},
    {4002, text, "STOK_ADI"},
    {4003, text, "GRUP_KODU"},
    {4004, text, "KOD_1"},
    {4005, text, "KOD_2"},
    {4006, text, "SATICI_KODU"},
    {4007, text, "OLCU_BR1"},
    {4008, text, "OLCU_BR2"},
    {4009, number, "PAY_1"},
    {4010, number, "PAYDA_1"},
    {4011, text, "OLCU_BR3"},
    {4012, number, "PAY2"},
    {4013, number, "PAYDA2"},
    {4014, text, "FIAT_BIRIMI"},
    {4015, number, "AZAMI_STOK"},
    {4016, number, "ASGARI_STOK"},
    {4017, number, "TEMIN_SURESI"},
    {4018, number, "KUL_MIK"},
    {4019, number, "RISK_SURESI"},
    {4020, text, "ZAMAN_BIRIMI"},
    {4021, number, "SATIS_FIAT1"},
    {4022, number, "SATIS_FIAT2"},
    {4023, number, "SATIS_FIAT3"},
    {4024, number, "SATIS_FIAT4"},
    {4025, number, "ALIS_FIAT1"},
    {4026, wholeNumber, "SAT_DOV_TIP"},
    {4027, number, "DOV_ALIS_FIAT"},
    {4028, number, "DOV_MAL_FIAT"},
    {4029, number, "DOV_SATIS_FIAT"},
    {4036, wholeNumber, "MUH_DETAYKODU"},
    {4037, number, "BIRIM_AGIRLIK"},
    {4038, number, "NAKLIYET_TUT"},
    {4039, wholeNumber, "KDV_ORANI"},
    {4040, wholeNumber, "ALIS_DOV_TIP"},
    {4041, wholeNumber, "DEPO_KODU"},
    {4051, number, "FORMUL_TOPLAMI"},
    {4059, text, "ONCEKI_KOD"},
    {4060, text, "SONRAKI_KOD"},
    {4061, text, "BARKOD1"},
    {4062, text, "BARKOD2"},
    {4063, text, "BARKOD3"},
    {4092, text, "KOD_3"},
    {4093, text, "KOD_4"},
    {4094, text, "KOD_5"},
};

// Lists the stock fields first and then the four program tables. Nothing removes duplicates here;
// the numbers stay unique because each table keeps to its own thousand, from 4000 to 8000.
std::vector<DocumentField> makeCatalogue() {
    std::vector<DocumentField> all;
    for (const auto& field : stockFields) all.push_back({field.number, field.kind});
    // The arrays differ in length and therefore in type; wrapping them in spans gives the list one
    // element type. findField repeats this list, so a new table must be added in both places, or
    // its fields would be offered in the catalogue but not found when printing.
    for (const std::span<const ProgramField> fields :
         {std::span<const ProgramField>{accountFields}, std::span<const ProgramField>{headerFields},
          std::span<const ProgramField>{generalFields}, std::span<const ProgramField>{lineFields}})
        for (const auto& field : fields) all.push_back({field.number, field.kind});
    return all;
}

// Serves both table types, as it asks only for a member called `number`. The result points into
// the table itself and is null for an unlisted number; the search is linear, so the tables need no
// sorting.
template <typename Field>
const Field* find(std::span<const Field> fields, std::int16_t number) {
    const auto found = std::ranges::find(fields, number, &Field::number);
    return found == fields.end() ? nullptr : &*found;
}

/// A field of the document's account, header, print or line.
const ProgramField* findField(std::int16_t number) {
    for (const std::span<const ProgramField> fields :
         {std::span<const ProgramField>{accountFields}, std::span<const ProgramField>{headerFields},
          std::span<const ProgramField>{generalFields}, std::span<const ProgramField>{lineFields}})
        if (const auto* found = find(fields, number)) return found;
    return nullptr;
}

} // namespace

std::span<const DocumentField> documentFieldCatalogue() {
    // Built on the first call and kept until the program ends, so the returned span stays valid
    // for callers that hold on to it.
    static const auto catalogue = makeCatalogue();
    return catalogue;
}

// Only stores its arguments. The printer and channel are settled in BasimHazirla, where the
// layout's own settings can fill in what was not given here.
TFatDizaynBas::TFatDizaynBas(std::int32_t layoutNumber, TGnlFat& document, int printerIndex, bool stream)
    : TBasim{layoutNumber}, document_{document}, printerIndex_{printerIndex}, stream_{stream} {}

// Defined in this source, where TKavPrinter is a complete type, as the owning pointer channel_
// needs that to delete it.
TFatDizaynBas::~TFatDizaynBas() = default;

std::string TFatDizaynBas::BasimAnahtari() {
    const auto& header = document_.Ust;
    // The parentheses matter: they build a string of one character, the type's code. With braces
    // the 1 would become a character of its own.
    return AnahtarMetni(AnahtarEtiketi::TIP, std::string(1, codeOf(header.Tip))) +
           AnahtarMetni(AnahtarEtiketi::NO, header.FATIRS_NO.str()) +
           AnahtarMetni(AnahtarEtiketi::CARI, header.CARI_KODU.str());
}

std::string TFatDizaynBas::BelgeTanimi() {
    return fmt::format("{} {} {}", documentName(document_.Ust.Tip), document_.Ust.FATIRS_NO.str(),
                       document_.Ust.CARI_KODU.str());
}

// Gives an empty source whatever the field, so this printer supplies no picture of its own.
ResimKaynagi TFatDizaynBas::ResimKaynagiAl(const TDizaynSaha&) {
    return {};
}

// Counts the lines held in memory, not the rows of the KALEMLER data set. Field 7003 shows this
// number.
int TFatDizaynBas::SatirSayisi() {
    return document_.Kalemler.KalemSayisi();
}

// No line is left out, so the line number in field 8014, which is the index plus one, runs without
// gaps.
bool TFatDizaynBas::SatirAtlansin(int) {
    return false;
}

// Moves the base engine's position as well as this class's own. The walker in Yazdir calls
// goToLine directly and so leaves out the base step.
void TFatDizaynBas::SatiraGit(int line) {
    TBasim::SatiraGit(line);
    goToLine(line);
}

// The index must be stored before readStock, which takes the item code from that line. An index
// outside the lines is allowed and means that there is no current line.
void TFatDizaynBas::goToLine(int line) {
    lineIndex_ = line;
    readStock();
}

void TFatDizaynBas::BasimHazirla() {
    TBasim::BasimHazirla();
    // A printer chosen by the caller wins over the layout's; noPrinter is the value that means
    // none was chosen.
    const int printer = printerIndex_ == TGenel::noPrinter ? genel().printerIndex : printerIndex_;
    // The first match decides: a forced channel, then the stream, then the layout's port. With
    // both forcedChannel_ and stream_ set, the forced channel is used.
    const int channel = forcedChannel_ ? channelNumber(*forcedChannel_)
                        : stream_      ? channelNumber(PrintChannel::stream)
                                       : genel().PRINTERPORT;
    channel_ = std::make_unique<TKavPrinter>(upperAscii(genel().YAZICIKODU.str()), genel().BASKIONIZLEME, 1, "",
                                             printer, channel, genel().ayarlar);
    ToplamSahalariniNumarala();
}

void TFatDizaynBas::BasimSonrasi() {
    TBasim::BasimSonrasi();
    // Must run before BasimBitir, which destroys the channel that is passed on here.
    keepPrinted(channel_.get(), output, pages_);
}

// Opens the header, the lines and the account card afresh from the database. The header is found
// by the same three values that BasimAnahtari puts in the print key: type, number and account
// code.
std::vector<VeriKumesi> TFatDizaynBas::VeriKumeleri() {
    const auto& header = document_.Ust;
    const auto kind = document_.kind();
    const auto access = document_.access();
    std::vector<VeriKumesi> sets;
    const auto open = [&](std::string name, const SqlText& text) {
        // Each query lives on the heap and belongs to its set, so its address does not change when
        // the vector grows or is moved.
        auto query = std::make_unique<TXQuery>();
        query->OpenSQL(text);
        // The set is added whatever OpenSQL returns, so callers get the same three names in the
        // same order even when a query finds no row.
        sets.push_back({.name = std::move(name), .query = std::move(query)});
    };
    open("FATURA",
         AddNoLockHint(sql("Select * From {} Where FTIRSIP = {} And FATIRS_NO = {} And CARI_KODU = {}",
                           headerTable(kind, access), codeOf(kind), header.FATIRS_NO.str(), header.CARI_KODU.str())));
    const auto key = MovementKey::of(header, document_.Sube);
    // Without the explicit order the database could return the lines in any sequence.
    open("KALEMLER", HareketSqlOlustur(key, {.cards = CardJoin::view, .access = access})
                         .addLine(sql("Order By {}.Sira", lineTable(kind, access))));
    open("CARI", AddNoLockHint(sql("Select * From CASABIT Where CARI_KOD = {}", header.CARI_KODU.str())));
    return sets;
}

void TFatDizaynBas::BasimBitir() {
    TBasim::BasimBitir();
    // Yazdir dereferences channel_, so another print needs BasimHazirla again after this point.
    channel_.reset();
    stock_.CloseIfActive();
}

// Runs one query per move to a line, also when neighbouring lines hold the same item. stockFound_
// is the only sign that stock_ belongs to the current line: when the index is out of range the
// query is not reopened and may still hold the previous item's row.
void TFatDizaynBas::readStock() {
    const auto& lines = document_.Kalemler.Liste;
    stockFound_ =
        lineIndex_ >= 0 && lineIndex_ < static_cast<int>(lines.size()) &&
        stock_.OpenSQL(sql("Select * From StSabit\r\nWhere STOK_KODU = {}", lines[lineIndex_].rest->Stok_Kodu.str()));
}

// ---- Fields

std::string TFatDizaynBas::ProgramSahaDegeri(const TDizaynSaha& field) {
    const auto number = field.ALANNO;
    // Stock numbers branch off before findField, which does not know them and would lead to a
    // warning for each. 4094 is the last number in stockFields, so a higher one added there needs
    // this limit raised.
    if (number >= 4000 && number <= 4094) return stockValue(field);
    const auto* found = findField(number);
    // Tested before the line check below, so an unknown number in the 8000s is warned about even
    // outside the lines.
    if (!found) {
        EksikSahaUyarisi(field);
        return {};
    }
    const auto& lines = document_.Kalemler.Liste;
    const bool onLine = lineIndex_ >= 0 && lineIndex_ < static_cast<int>(lines.size());
    // Has to come before the reader is called: the 8000 readers dereference `line`, which is null
    // outside the lines. Account, header and general fields do not touch it and print anywhere.
    if (number >= 8000 && !onLine) return {};
    // The index counts from 0 and the printed number from 1, so index 0 shows as 1 in field 8014.
    const FieldSource source{
        document_, onLine ? &lines[lineIndex_] : nullptr, lineIndex_ + 1, SatirSayisi(), pageNumber, copy};
    const auto value = found->value(source);
    switch (found->kind) {
    case text: return SahaMetniYerlestir(std::get<std::string>(value), field);
    case date: return TarihSahaMetni(field, std::get<DateTime>(value));
    // Takes both number and wholeNumber, as the readers store either as a double.
    default: return SayiSahaMetni(field, false, std::get<double>(value));
    }
}

std::string TFatDizaynBas::stockValue(const TDizaynSaha& field) {
    const auto* found = find(std::span<const StockField>{stockFields}, field.ALANNO);
    // An unlisted number is warned about even when the item has no card, because this test comes
    // before stockFound_.
    if (!found) {
        EksikSahaUyarisi(field);
        return {};
    }
    // Guards the column read below: without it a line whose item has no card could read a missing
    // row or the row of an earlier item.
    if (!stockFound_) return {};
    const auto column = stock_[found->column];
    switch (found->kind) {
    case text: return SahaMetniYerlestir(column.AsString(), field);
    case wholeNumber: return SayiSahaMetni(field, false, column.AsInteger());
    default: return SayiSahaMetni(field, false, column.AsFloat());
    }
}

// ---- The print

bool TFatDizaynBas::AciklamalariSor() {
    return AciklamaFormu(AciklamalariTopla());
}

bool TFatDizaynBas::Yazdir() {
    // The walker writes to *channel_, so BasimHazirla must have run. Its callback moves lineIndex_
    // and the stock row together, which keeps the 4000 and 8000 fields on the same line. Capturing
    // `this` is enough, as the walker does not outlive this call.
    TextPageWalker walker{*this, *channel_, PageBreak::afterLine, [this](int line) { goToLine(line); }};
    return walker.printCopies();
}

} // namespace talvoren
