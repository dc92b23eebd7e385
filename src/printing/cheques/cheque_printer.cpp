/*
 * Prints cheques and notes from a table, row by row, through a printer channel. `BasimHazirla` has
 * to run before `Yazdir`, as it opens the channel and the queries; `BasimBitir` closes them again.
 * `Yazdir` goes through copies and documents, and `BelgeSahalariniBas` through the layout's fields
 * for each page. `ProgramSahaDegeri` finds a field's value by its number, reading the current rows
 * of `documents_`, `account_` and `branch_`, so these must stay in step.
 */
#include "printing/cheques/cheque_printer.hpp"

#include "core/parameters/company.hpp"
#include "core/services/messages.hpp"
#include "core/session/context.hpp"
#include "core/session/shown_formats.hpp"
#include "core/sql/value_text.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"
#include "printing/cheques/program_fields.hpp"
#include "printing/engine/text_page_walker.hpp"
#include "scripting/amount_words.hpp"

#include <array>
#include <cmath>

namespace talvoren {
namespace {

using enum SahaTuru;

constexpr int chequeModule = 1;
constexpr int documentMessage = 2315;

// Fields that are a column of the document row, with the kind that decides their formatting.
// Numbers that need a calculation or another table are handled in the switch of `BelgeSahaDegeri`.
constexpr std::array<SutunSahasi, 32> documentFields{{
    {6000, "SC_NO", text},
    {6005, "SC_VERENK", text},
    {6006, "SC_ABORCLU", text},
    {6007, "AS_C", text},
    {6008, "SC_VERILENK", text},
    {6009, "SC_VERYCM", text},
    {6010, "SC_BANKNO", text},
    {6011, "SC_SONDUR", text},
    {6012, "SC_YERI", text},
    {6013, "RAPOR_KODU", text},
    {6020, "SC_ALB_NO", text},
    {6021, "SC_VERB_NO", text},
    {6022, "YERI", text},
    {6023, "C_NUMARA", text},
    {6024, "UPDATE_KODU", text},
    {6034, "CEKSERI", text},
    {6035, "PLASIYER_KODU", text},
    {6217, "ACIKLAMA1", text},
    {6218, "ACIKLAMA2", text},
    {6219, "ACIKLAMA3", text},
    {6001, "SC_GIRTRH", date},
    {6002, "VADETRH", date},
    {6003, "SC_CIKTRH", date},
    {6004, "SC_ODETRH", date},
    {6037, "SON_ISLEM_TARIH", date},
    {6014, "TUTAR", number},
    {6015, "KURFARKI", number},
    {6030, "DOVTUT", number},
    {6033, "FIRMADOVTUT", number},
    {6029, "DOVTIP", wholeNumber},
    {6031, "GIRILDIGIYER", wholeNumber},
    {6032, "FIRMADOVTIP", wholeNumber},
}};

constexpr std::array<std::string_view, 12> monthNames{
    "OCAK", "ŞUBAT", "MART", "NİSAN", "MAYIS", "HAZİRAN", "TEMMUZ", "AĞUSTOS", "EYLÜL", "EKİM", "KASIM", "ARALIK",
};

// The name becomes part of the statement text in `BasimHazirla`, not a value in it, so only these
// four pass. Case does not matter: "msen" gives "MSEN".
std::string checkedTable(std::string_view type) {
    constexpr std::array<std::string_view, 4> tables{"MCEK", "MSEN", "BCEK", "BSEN"};
    auto table = upperAscii(type);
    if (std::ranges::find(tables, table) == tables.end())
        throw Exception{"Tanımsız çek/senet tablosu: " + std::string{type}};
    return table;
}

bool within(const TDizaynSaha& field, int first, int last) {
    return field.ALANNO >= first && field.ALANNO <= last;
}

} // namespace

TCekSenBas::TCekSenBas(std::int32_t layoutNumber, std::int32_t documentCount, std::string firstDocument,
                       const std::string& type)
    : TBasim{layoutNumber},
      type_{checkedTable(type)},
      firstDocument_{std::move(firstDocument)},
      documentCount_{documentCount} {}

TCekSenBas::~TCekSenBas() = default;

std::string TCekSenBas::BasimAnahtari() {
    return AnahtarMetni(AnahtarEtiketi::NO, firstDocument_);
}

std::string TCekSenBas::BelgeTanimi() {
    return ModuleMessageText(documentMessage, chequeModule) + " : " + firstDocument_;
}

bool TCekSenBas::AciklamalariSor() {
    return AciklamaFormu(AciklamalariTopla());
}

void TCekSenBas::BasimHazirla() {
    TBasim::BasimHazirla();
    channel_ = KanalAc(*this);
    SubeOku(branch_);
    // In number order from the first, which must be the document asked for: without it nothing prints.
    auto text = sql("Select * From {}", trustedSql(type_));
    text.addLine(sql("Where {}", company().KapsamKosulu()));
    // The query has no upper limit; `Yazdir` stops after the number of documents asked for.
    text.addLine(sql("AND SC_NO >= {} ORDER BY SC_NO", firstDocument_));
    // Trailing blanks are ignored on both sides, so a padded column still matches. If 12 is asked
    // for and the first row found is 15, the query is closed.
    if (documents_.OpenSQL(text) && trimRight(documents_["SC_NO"].AsString()) != trimRight(firstDocument_))
        documents_.CloseIfActive();
    if (!documents_.IsEmpty()) CariOku();
}

void TCekSenBas::CariOku() {
    // For these two tables the account is the one that gave the document, for the other two the
    // one it was given to.
    const bool received = type_ == "MCEK" || type_ == "MSEN";
    const auto code = documents_[received ? "SC_VERENK" : "SC_VERILENK"].AsString();
    auto text = sql("Select * From CaSabit");
    text.addLine(sql("Where Cari_Kod = {}", code));
    // Runs again for each document printed, so the previous account's result is closed first.
    account_.CloseIfActive();
    account_.OpenSQL(text);
}

bool TCekSenBas::Yazdir() {
    copy = 0;
    if (documents_.IsEmpty() || documentCount_ < 1 || genel().BASIMADEDI == 0) return false;
    // Turns false with the first page that fails and stays so. The page is printed before the old
    // result is tested, so later documents are still tried after a failure.
    bool printed = true;
    for (int number = 1; number <= genel().BASIMADEDI; ++number) {
        copy = static_cast<std::uint16_t>(number);
        // Each copy runs through the whole set again: two copies of three documents come out as 1,
        // 2, 3, 1, 2, 3.
        documents_.MoveFirst();
        for (int document = 1; document <= documentCount_ && !documents_.Eof(); ++document) {
            pageNumber = 1;
            currentDocument_ = document;
            // The account has to follow the document before any field is printed, or the page
            // would show the previous document's account.
            CariOku();
            if (!channel_->SayfaBasla(layoutNumber())) return false;
            // The page ends also when a field raises.
            printed = printStartedPage(*channel_, genel(), [this] { return BelgeSahalariniBas(); }) && printed;
            documents_.MoveNext();
        }
    }
    // Reached with a false result too, but the document is ended only when all pages succeeded.
    if (printed) channel_->BelgeBitir();
    return printed;
}

bool TCekSenBas::BelgeSahalariniBas() {
    if (SahaSayisi() == 0) return true;
    // The paper only moves forward, so the fields must be in row order. The first field sets the
    // starting row even if its condition then leaves it out.
    int current = Saha(0)->SATIR;
    if (current == 0) throw ERangeError{};
    // Rows count from 1. Fields on rows 4, 4 and 9 skip 3 lines here and 5 more before the last
    // field.
    if (!channel_->SatirAtla(current - 1)) return false;
    int column = 1;
    for (int index = 0; index < SahaSayisi(); ++index) {
        const auto& field = *Saha(index);
        // A field left out moves nothing; the next jump is counted from the last row reached.
        if (!KosulSaglaniyor(field)) continue;
        if (field.SATIR != current) {
            if (field.SATIR < current) throw ERangeError{};
            column = 1;
            if (!channel_->SatirAtla(field.SATIR - current)) return false;
            current = field.SATIR;
        }
        if (!SahaYaz(*this, *channel_, index, column)) return false;
    }
    return true;
}

void TCekSenBas::BasimBitir() {
    TBasim::BasimBitir();
    lookup_.CloseIfActive();
    documents_.CloseIfActive();
    account_.CloseIfActive();
    branch_.CloseIfActive();
    channel_.reset();
}

void TCekSenBas::BasimSonrasi() {
    TBasim::BasimSonrasi();
    // `BasimBitir` releases the channel, so the drawn pages can be fetched only while it is still
    // there; without one `pages` keeps its content.
    if (channel_ && channel_->WindowsBasimMi()) pages = channel_->pages();
}

std::string TCekSenBas::ProgramSahaDegeri(const TDizaynSaha& field) {
    if (within(field, 5000, 5405)) return CariEkSahaDegeri(field);
    if (within(field, 6000, 6219)) return BelgeSahaDegeri(field);
    if (within(field, 7000, 7045)) return GenelSahaDegeri(*this, field, branch_);
    // Numbers outside the three ranges give a warning and an empty value, and the print is not
    // stopped here.
    EksikSahaUyarisi(field);
    return {};
}

std::string TCekSenBas::CariEkSahaDegeri(const TDizaynSaha& field) {
    if (!within(field, 5111, 5114)) return CariSahaDegeri(*this, field, account_);
    if (account_.IsEmpty()) return {};
    TXQuery extension;
    // Without an extension row the field is still laid out, with empty text.
    if (!extension.OpenSQL(sql("SELECT * FROM CASABITEK WHERE CARI_KOD={}", account_["CARI_KOD"].AsString())))
        return SahaMetniYerlestir({}, field);
    constexpr std::array<std::string_view, 4> columns{"KULL1S", "KULL2S", "KULL3S", "KULL4S"};
    // The number picks the column: 5113 gives index 2, KULL3S. The range test at the top keeps the
    // index within the four.
    return SahaMetniYerlestir(extension[columns[field.ALANNO - 5111]].AsString(), field);
}

std::string TCekSenBas::BelgeSahaDegeri(const TDizaynSaha& field) {
    if (documents_.IsEmpty()) return {};
    // Plain columns are answered here; the switch below sees only the numbers that the table does
    // not have.
    if (auto value = SutunSahaDegeri(*this, field, documents_, documentFields)) return std::move(*value);
    const double amount = documents_["TUTAR"].AsFloat();
    const bool newCurrency = company().YTLSirket();
    const bool hasFraction = std::trunc(amount) != amount;
    // A lambda, so that the words are made only when case 6213 needs them.
    const auto placedWords = [&] { return SahaMetniYerlestir(YaziIleTutar(field.ONDALIK, amount), field); };
    switch (field.ALANNO) {
    case 6038: return TutarYazisi(*this, field, amount);
    case 6039: return SayiSahaMetni(field, false, documentCount_);
    case 6040: return SayiSahaMetni(field, false, currentDocument_);
    // The due date with day and year in words and the month by name; months count from 1, so March
    // reads index 2, "MART".
    case 6041: {
        const auto due = documents_["VADETRH"].AsDateTime();
        return SahaMetniYerlestir(YaziIleTutar(field.ONDALIK, due.day()) + " " +
                                      std::string{monthNames.at(due.month() - 1)} + " " +
                                      YaziIleTutar(field.ONDALIK, due.year()),
                                  field);
    }
    case 6042: {
        const auto receiver = documents_["SC_VERILENK"].AsString();
        auto text = sql("SELECT CARI_ISIM From CaSabit");
        text.addLine(sql("Where Cari_Kod = {}", receiver));
        // An account that is not found prints its code in place of the name.
        return SahaMetniYerlestir(lookup_.OpenSQL(text) ? lookup_["CARI_ISIM"].AsString() : receiver, field);
    }
    case 6205: {
        // The amount is formatted with the field's decimals and read back, so that the words name
        // the same rounded amount as the digits would.
        const auto shown = readShownNumber(SayiBicimle(15, field.ONDALIK, false, documents_["DOVTUT"].AsFloat()));
        return SahaMetniYerlestir(SayiyiYaziyaCevir(field.ONDALIK > 0, field.ONDALIK, shown), field);
    }
    case 6207: {
        try {
            auto text = sql("Select * From Kur");
            text.addLine(sql("Where Sira = {}", documents_["DOVTIP"].AsInteger()));
            return SahaMetniYerlestir(lookup_.OpenSQL(text) ? lookup_["ISIM"].AsString() : std::string{}, field);
        } catch (const Exception&) {
            return SahaMetniYerlestir({}, field);
        }
    }
    // With the new currency the amount is split over two fields: for 125.50 this one names 125 and
    // 6214 the fraction, while 125.00 leaves 6214 empty. Otherwise the whole amount stands here.
    case 6213: return newCurrency ? YaziIleTutar(0, std::trunc(amount)) : placedWords();
    case 6214: return newCurrency && hasFraction ? YaziIleTutar(0, KurusKismi(amount)) : std::string{};
    case 6215: return SayiSahaMetni(field, false, std::trunc(amount));
    case 6216: return SayiSahaMetni(field, false, KurusKismi(amount));
    // Other numbers within the document range print nothing and, unlike those outside all ranges,
    // give no warning.
    default: return {};
    }
}

std::optional<CekSenetBelgesi> CekSenetBelgesiAl(TCekSenType kind) {
    using enum TCekSenType;
    switch (kind) {
    case csMSEN: return CekSenetBelgesi{"MSEN", 12};
    case csBCEK: return CekSenetBelgesi{"BCEK", 11};
    case csBSEN: return CekSenetBelgesi{"BSEN", 15};
    // Covers csMCEK, for which `CekSenetBasimDizaynNo` raises before it creates a printer.
    default: return std::nullopt;
    }
}

bool CekSenetBasimDizaynNo(TCekSenType BelgeTipi, const std::string& BelgeNo, std::int32_t DizaynNo) {
    const auto document = CekSenetBelgesiAl(BelgeTipi);
    if (!document) throw Exception{" Bu belge tipi ( MCEK ) basımı desteklenmemektedir"};
    TCekSenBas printer{DizaynNo, 1, BelgeNo, std::string{document->table}};
    // Printing starts only once the layout has been read; a false from either step is the result.
    return printer.DizaynOku() && printer.Bas(document->designType, false, false, TekrarModu::none);
}

} // namespace talvoren
