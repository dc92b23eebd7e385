/*
 * Prints one voucher by giving the layout engine the values that its program fields ask for.
 * BasimHazirla reads the line count, the totals of both sides and the lines; every move to a line
 * then reloads the account and stock cards, so ProgramSahaDegeri answers from the cursors as they
 * stand. One query object, lookup_, serves the count, the sums and the name lookups in turn, so a
 * result must be read before the next of these runs. BasimBitir closes the cursors and releases
 * the channel, which ends the order of calls.
 */
#include "printing/vouchers/voucher_printer.hpp"

#include "core/data/record_table.hpp"
#include "core/parameters/company.hpp"
#include "core/sql/value_text.hpp"
#include "platform/base/text.hpp"
#include "printing/cheques/program_fields.hpp"
#include "printing/engine/text_page_walker.hpp"
#include "scripting/amount_words.hpp"

namespace talvoren {
namespace {

using enum SahaTuru;

// The kinds of record whose stored pictures EVRAK keeps.
constexpr std::uint8_t ttStok = 1;
constexpr std::uint8_t ttCari = 2;
constexpr std::size_t pictureCodeLength = 50;

// Line fields that are a plain copy of a DekoTra column, with the kind that decides how the value
// is read. The numbers from 8036 on are worked out in lineValue and have no row here.
constexpr std::array<SutunSahasi, 38> lineFields{{
    {8000, "SERI_NO", text},
    {8003, "FISNO", text},
    {8007, "C_M", text},
    {8008, "KOD", text},
    {8009, "REFERANS", text},
    {8010, "CRAPKOD", text},
    {8011, "PLASIYER", text},
    {8012, "ACIKLAMA1", text},
    {8013, "ACIKLAMA2", text},
    {8014, "ACIKLAMA3", text},
    {8015, "ACIKLAMA4", text},
    {8016, "B_A", text},
    {8020, "DOVTL", text},
    {8023, "YEDEK1", text},
    {8024, "YEDEK2", text},
    {8028, "YEDEK6", text},
    {8033, "PROJE_KODU", text},
    {8034, "EXPORTREFNO", text},
    {8004, "TARIH", date},
    {8005, "VALORTRH", date},
    {8032, "YEDEK10", date},
    {8017, "TUTAR", number},
    {8019, "MIKTAR", number},
    {8022, "DOVTUT", number},
    {8025, "YEDEK3", number},
    {8026, "YEDEK4", number},
    {8027, "YEDEK5", number},
    {8001, "DEKONT_NO", wholeNumber},
    {8002, "SIRA_NO", wholeNumber},
    {8006, "VALORGUN", wholeNumber},
    {8018, "KDV_ORAN", wholeNumber},
    {8021, "DOVTIP", wholeNumber},
    {8029, "YEDEK7", wholeNumber},
    {8030, "YEDEK8", wholeNumber},
    {8031, "YEDEK9", wholeNumber},
    {8035, "EXEXPENSETYPE", wholeNumber},
}};

// Stock card fields by number. A number between 4000 and 4094 that gets no value through this
// table ends in TanimsizSaha.
constexpr std::array<SutunSahasi, 45> stockFields{{
    {4000, "STOK_KODU", text},
    {4001, "URETICI_KODU", text},
    {4002, "STOK_ADI", text},
    {4003, "GRUP_KODU", text},
    {4004, "KOD_1", text},
    {4005, "KOD_2", text},
    {4006, "SATICI_KODU", text},
    {4007, "OLCU_BR1", text},
    {4008, "OLCU_BR2", text},
    {4011, "OLCU_BR3", text},
    {4014, "FIAT_BIRIMI", text},
    {4020, "ZAMAN_BIRIMI", text},
    {4059, "ONCEKI_KOD", text},
    {4060, "SONRAKI_KOD", text},
    {4061, "BARKOD1", text},
    {4062, "BARKOD2", text},
    {4063, "BARKOD3", text},
    {4092, "KOD_3", text},
    {4093, "KOD_4", text},
    {4094, "KOD_5", text},
    {4009, "PAY_1", number},
    {4010, "PAYDA_1", number},
    {4012, "PAY2", number},
    {4013, "PAYDA2", number},
    {4015, "AZAMI_STOK", number},
    {4016, "ASGARI_STOK", number},
    {4017, "TEMIN_SURESI", number},
    {4018, "KUL_MIK", number},
    {4019, "RISK_SURESI", number},
    {4021, "SATIS_FIAT1", number},
    {4022, "SATIS_FIAT2", number},
    {4023, "SATIS_FIAT3", number},
    {4024, "SATIS_FIAT4", number},
    {4025, "ALIS_FIAT1", number},
    {4027, "DOV_ALIS_FIAT", number},
    {4028, "DOV_MAL_FIAT", number},
    {4029, "DOV_SATIS_FIAT", number},
    {4037, "BIRIM_AGIRLIK", number},
    {4038, "NAKLIYET_TUT", number},
    {4051, "FORMUL_TOPLAMI", number},
    {4026, "SAT_DOV_TIP", wholeNumber},
    {4036, "MUH_DETAYKODU", wholeNumber},
    {4039, "KDV_ORANI", wholeNumber},
    {4040, "ALIS_DOV_TIP", wholeNumber},
    {4041, "DEPO_KODU", wholeNumber},
}};

// Both ends belong to the range: for 5000 to 5040, the fields 5000 and 5040 are in and 5041 is
// out.
bool within(const TDizaynSaha& field, int first, int last) {
    return field.ALANNO >= first && field.ALANNO <= last;
}

struct LineAmounts {
    double amount = 0;
    double vat = 0;
    double withholding = 0;
    double levy = 0; ///< The SSDF levy.
};

// These four columns and the signs in zodAmount match the third sum in sumsOfSide. Change them
// together, or the amounts of the single lines no longer add up to the printed totals.
const RecordTable<LineAmounts>& amountColumns() {
    using A = LineAmounts;
    static const RecordTable<A> table{
        {"TUTAR", &A::amount}, {"YEDEK3", &A::vat}, {"YEDEK4", &A::withholding}, {"YEDEK5", &A::levy}};
    return table;
}

/// With its VAT, less what is withheld and levied.
double zodAmount(const TXQuery& line) {
    LineAmounts amounts;
    amountColumns().load(line, amounts);
    // With TUTAR 1000, YEDEK3 200, YEDEK4 50 and YEDEK5 10 this gives 1000 + 200 - 50 - 10 = 1140.
    return amounts.amount + amounts.vat - amounts.withholding - amounts.levy;
}

/// The code of the line when its kind is that letter, else empty.
std::string codeOfKind(const TXQuery& line, std::string_view kind) {
    return line["C_M"].AsString() == kind ? line["KOD"].AsString() : std::string{};
}

} // namespace

TDekBas::TDekBas(std::int32_t layoutNumber, std::string series, std::int32_t voucherNumber, std::string preparer,
                 std::string approver, std::string checker)
    : TBasim{layoutNumber},
      series_{std::move(series)},
      voucherNumber_{voucherNumber},
      preparer_{std::move(preparer)},
      approver_{std::move(approver)},
      checker_{std::move(checker)} {}

TDekBas::~TDekBas() = default;

// Names the voucher by number and series, the same pair that voucherCondition selects by.
// BelgeTanimi returns this text too.
std::string TDekBas::BasimAnahtari() {
    return AnahtarMetni(AnahtarEtiketi::NO, std::to_string(voucherNumber_)) +
           AnahtarMetni(AnahtarEtiketi::SERINO, series_);
}

std::string TDekBas::BelgeTanimi() {
    return BasimAnahtari();
}

bool TDekBas::AciklamalariSor() {
    return AciklamaFormu(AciklamalariTopla());
}

// The picture belongs to the card of the current line, so the result changes with each move. When
// the card query found no row, the code is empty while the table kind is still set; a field with
// any other number gets a default source.
ResimKaynagi TDekBas::ResimKaynagiAl(const TDizaynSaha& field) {
    constexpr std::int16_t stockPicture = 4500;
    constexpr std::int16_t accountPicture = 5408;
    const auto code = [](const TXQuery& row, std::string_view column) {
        return row.IsEmpty() ? std::string{} : leftText(row[column].AsString(), pictureCodeLength);
    };
    if (field.ALANNO == stockPicture) return {.tableKind = ttStok, .code = code(stock_, "STOK_KODU")};
    if (field.ALANNO == accountPicture) return {.tableKind = ttCari, .code = code(account_, "CARI_KOD")};
    return {};
}

// ---- Preparing

SqlText TDekBas::voucherCondition() const {
    // The count, the sums and the line query share this condition, so they cover the same rows. It
    // has to stay a plain chain of AND terms, because sumsOfSide adds one more after it.
    auto text = sql("Where {}", company().KapsamKosulu());
    text.addLine(sql("AND SERI_NO = {}", series_));
    text.addLine(sql("AND DEKONT_NO = {}", voucherNumber_));
    return text;
}

// Without a GROUP BY the query yields a single row, even when no line is on that side. Column 0 is
// the count, so the sums start at column 1 and land in the order of Sums: TUTAR at 0, DOVTUT at 1,
// the zod amount at 2. A query that does not open gives three zeros.
TDekBas::Sums TDekBas::sumsOfSide(char side) {
    auto text = sql("Select COUNT(*),SUM(TUTAR),SUM(DOVTUT),SUM(TUTAR+YEDEK3-YEDEK4-YEDEK5) From DekoTra");
    text.addLine(voucherCondition());
    text.addLine(sql("AND B_A = {}", std::string(1, side)));
    if (!lookup_.OpenSQL(text)) return {};
    return {lookup_.Fields(1).AsFloat(), lookup_.Fields(2).AsFloat(), lookup_.Fields(3).AsFloat()};
}

void TDekBas::BasimHazirla() {
    TBasim::BasimHazirla();
    channel_ = KanalAc(*this);
    SubeOku(branch_);
    // Cleared before the early return below, so a voucher without rows ends with zero lines and
    // zero totals instead of those of an earlier run. In that case lines_ is not opened here.
    debit_ = credit_ = {};
    lineCount_ = 0;
    auto count = sql("Select Count(*) From DekoTra");
    count.addLine(voucherCondition());
    if (!lookup_.OpenSQL(count) || lookup_.Fields(0).AsInteger() < 1) return;
    lineCount_ = lookup_.Fields(0).AsInteger();
    debit_ = sumsOfSide('B');
    credit_ = sumsOfSide('A');
    // In the order of the lines' keys, which is the order they were entered in.
    lines_.TableName = "DEKOTRA";
    lines_.MasterFields = {"INCKEYNO"};
    auto text = sql("Select * From DekoTra");
    text.addLine(voucherCondition());
    lines_.OpenSQL(text);
    ToplamSahalariniNumarala();
}

// Works on the row where lines_ stands, so it has to follow the move. A line of kind C passes its
// KOD to the account query and an empty code to the stock query, kind S does the reverse, and any
// other kind passes an empty code to both. Both cards are reopened each time, so the card of the
// line before cannot remain.
void TDekBas::readLineCards() {
    accountCode_ = codeOfKind(lines_, "C");
    auto account = sql("Select * From CaSabit");
    account.addLine(sql("Where Cari_Kod = {}", accountCode_));
    account_.CloseIfActive();
    account_.OpenSQL(account);
    stockCode_ = codeOfKind(lines_, "S");
    auto stock = sql("Select * From StSabit");
    stock.addLine(sql("Where STOK_KODU = {}", stockCode_));
    stock_.CloseIfActive();
    stock_.OpenSQL(stock);
}

void TDekBas::SatiraGit(int line) {
    TBasim::SatiraGit(line);
    lines_.MoveFirst();
    lines_.MoveBy(line);
    readLineCards();
}

// ---- Printing

bool TDekBas::Yazdir() {
    // Uses the channel that BasimHazirla opened, so it has to run after that and before BasimBitir
    // releases it. Each line the walker asks for comes back through goToLine.
    TextPageWalker walker{*this, *channel_, PageBreak::afterRow, [this](int line) { goToLine(line); }};
    return walker.printCopies();
}

// The number is only tested for 0, which rewinds; any other value means one step on. A caller that
// skips or repeats a line would get the wrong row, and needs SatiraGit instead.
void TDekBas::goToLine(int line) {
    // The walker asks for the lines in order, each copy from the first.
    if (line == 0)
        lines_.MoveFirst();
    else
        lines_.MoveNext();
    readLineCards();
}

// Needs the channel, so it has to come before BasimBitir resets it.
void TDekBas::BasimSonrasi() {
    TBasim::BasimSonrasi();
    keepPrinted(channel_.get(), output, pages);
}

// After an early return in BasimHazirla some of these queries were never opened, hence the close
// that first asks whether they are active.
void TDekBas::BasimBitir() {
    TBasim::BasimBitir();
    account_.CloseIfActive();
    lines_.CloseIfActive();
    lookup_.CloseIfActive();
    branch_.CloseIfActive();
    stock_.CloseIfActive();
    channel_.reset();
}

std::vector<VeriKumesi> TDekBas::VeriKumeleri() {
    try {
        std::vector<VeriKumesi> sets;
        TXQuery views;
        // The list of views is still being read while the data of each view is opened, so every
        // view gets a query of its own.
        for (const auto& view :
             views.rows(sql("SELECT *  FROM    FASTREPORTDATA WHERE  DIZAYNID={}", std::to_string(layoutNumber())))) {
            const auto name = view["DATAVIEW"].AsString();
            auto text = storedSql("SELECT * FROM " + name) + NoLockHint();
            // The bracket opened here is closed two lines further on, so that the sort order, when
            // the view has one, follows the whole condition.
            text.addLine(sql("WHERE ( SERI_NO={}", series_));
            text.addLine(sql("AND DEKONT_NO={}", std::to_string(voucherNumber_)));
            text.addLine(")");
            if (const auto order = view["ORDERBY"].AsString(); !order.empty())
                text.addLine(storedSql(" ORDER BY " + order));
            auto query = std::make_unique<TXQuery>();
            query->OpenSQL(text);
            // The set takes over the query, which therefore stays open after this method has
            // returned.
            sets.push_back({.name = name, .query = std::move(query)});
        }
        return sets;
    } catch (const Exception& failure) {
        // There is no partial result: when one view fails, the sets opened before it are destroyed
        // and the failure goes on as a warning.
        RaiseWarning(failure.what());
    }
}

// ---- Program fields

std::string TDekBas::ProgramSahaDegeri(const TDizaynSaha& field) {
    // The number range alone picks the source of the value. The ranges do not overlap, so the
    // order of the tests is free. A number outside all of them goes to EksikSahaUyarisi and, if
    // that returns, prints as empty text.
    if (within(field, 5000, 5040)) return CariSahaDegeri(*this, field, account_);
    if (within(field, 8000, 8059)) return lineValue(field);
    if (within(field, 7000, 7045)) return GenelSahaDegeri(*this, field, branch_);
    if (within(field, 4000, 4094)) return stockValue(field);
    EksikSahaUyarisi(field);
    return {};
}

std::string TDekBas::stockValue(const TDizaynSaha& field) {
    // A line that is not a stock line normally has no card, and its stock fields stay blank. This
    // test comes first so that TanimsizSaha is reached only when a card is there and the number is
    // unknown.
    if (stock_.IsEmpty()) return {};
    if (auto value = SutunSahaDegeri(*this, field, stock_, stockFields)) return std::move(*value);
    return TanimsizSaha(field);
}

std::string TDekBas::accountName() {
    // The kind letter picks the table, and every letter other than C, B and S falls to the ledger
    // accounts in MUPLAN.
    const auto kind = lines_["C_M"].AsString();
    auto text = kind == "C"   ? sql("SELECT CARI_ISIM FROM CASABIT WHERE CARI_KOD = ")
                : kind == "B" ? sql("SELECT ACIKLAMA FROM BNKHESSABIT WHERE KAVHESKODU = ")
                : kind == "S" ? sql("SELECT STOK_ADI FROM STSABIT WHERE STOK_KODU = ")
                              : sql("SELECT HS_ADI FROM MUPLAN WHERE HESAP_KODU = ");
    // Completes the condition that each text above leaves open after its equals sign. For kind S
    // and KOD A1 the query reads STOK_ADI where STOK_KODU equals A1.
    text.addLine(sql("{}", lines_["KOD"].AsString()));
    return lookup_.OpenSQL(text) ? lookup_.Fields(0).AsString() : std::string{};
}

// Answers in stages. Totals and the three names belong to the whole voucher and come first, since
// they need no current line; then come the plain columns, and last the values worked out from the
// current line. The names and totals therefore still print when there are no lines.
std::string TDekBas::lineValue(const TDizaynSaha& field) {
    const auto placed = [&](const std::string& value) { return SahaMetniYerlestir(value, field); };
    const auto amount = [&](double value) { return SayiSahaMetni(field, false, value); };
    switch (field.ALANNO) {
    // The index follows Sums: 0 is TUTAR, 1 is DOVTUT and 2 is the zod amount. Field 8042, for
    // example, shows the DOVTUT total of the credit side.
    case 8037: return amount(debit_[0]);
    case 8038: return amount(credit_[0]);
    case 8041: return amount(debit_[1]);
    case 8042: return amount(credit_[1]);
    case 8048: return amount(debit_[2]);
    case 8050: return amount(credit_[2]);
    case 8039: return TutarYazisi(*this, field, debit_[0]);
    case 8040: return TutarYazisi(*this, field, credit_[0]);
    case 8049: return TutarYazisi(*this, field, debit_[2]);
    case 8051: return TutarYazisi(*this, field, credit_[2]);
    case 8043: return placed(YaziIleTutar(field.ONDALIK, debit_[1]));
    case 8044: return placed(YaziIleTutar(field.ONDALIK, credit_[1]));
    case 8052: return placed(preparer_);
    case 8053: return placed(approver_);
    case 8054: return placed(checker_);
    case 8055: return YeniParaYazisi(debit_[0]);
    case 8056: return YeniParaYazisi(credit_[0]);
    case 8058: return YeniParaYazisi(debit_[2]);
    case 8059: return YeniParaYazisi(credit_[2]);
    default: break;
    }
    if (lines_.IsEmpty()) return {}; // Past the last line, its values stand.
    if (auto value = SutunSahaDegeri(*this, field, lines_, lineFields)) return std::move(*value);
    switch (field.ALANNO) {
    case 8036: return placed(accountName());
    case 8046: return amount(zodAmount(lines_));
    case 8047: return TutarYazisi(*this, field, zodAmount(lines_));
    case 8057: return YeniParaYazisi(zodAmount(lines_));
    case 8045: {
        // A currency name is looked up only for a line with a DOVTUT above zero and a DOVTIP of at
        // least 1. A line with DOVTUT 250 and DOVTIP 0 prints nothing here and runs no query.
        if (lines_["DOVTUT"].AsFloat() <= 0 || lines_["DOVTIP"].AsInteger() < 1) return {};
        auto text = sql("Select * From Kur");
        text.addLine(sql("Where Sira = {}", lines_["DOVTIP"].AsInteger()));
        return lookup_.OpenSQL(text) ? placed(lookup_["ISIM"].AsString()) : std::string{};
    }
    default: return {};
    }
}

bool DekontBasimDizaynNo(std::int32_t DizaynNo, const std::string& SeriNo, std::int32_t DekontNo,
                         const std::string& Hazirlayan, const std::string& Onaylayan, const std::string& KontrolEden) {
    constexpr std::int32_t voucherDesign = 14;
    TDekBas printer{DizaynNo, SeriNo, DekontNo, Hazirlayan, Onaylayan, KontrolEden};
    // When DizaynOku returns false, Bas is not called and the result is false. The printer lives
    // only for this call, so its pages and output are gone afterwards.
    return printer.DizaynOku() && printer.Bas(voucherDesign, false, false, TekrarModu::none);
}

} // namespace talvoren
