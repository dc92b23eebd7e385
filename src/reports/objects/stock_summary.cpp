/*
 * Sums stock movements by month into blocks of a sheet, and holds the row, caption and value
 * helpers for such reports. The constructor fixes the year and the item query; Calistir then walks
 * the items and, in a breakdown, their projects. For each, sumMovements gathers the months in
 * aylar_ and passes the writing to the form's thread through onForm. The writers share top_, the
 * current block's first row, and genel_, the running grand total. Bitir closes the summary's block
 * after the last item.
 */
#include "reports/objects/stock_summary.hpp"

#include "core/data/query.hpp"
#include "core/localisation/localization_convert.hpp"
#include "core/parameters/company.hpp"
#include "core/services/messages.hpp"
#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "core/sql/dialect.hpp"
#include "documents/storage/configurations.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/numbers.hpp"
#include "reports/viewer/report_sheet_form.hpp"
#include "stock/costs/cost.hpp"

namespace talvoren {

namespace stock_summary {

namespace {

enum Nds { ndsQuantity = 1, ndsAmount = 3 };

} // namespace

std::string text(int number) {
    return ModuleMessageText(number, stockModule);
}

// The order is fixed: messages 721 to 732 take places 0 to 11, and 913 takes place 12.
std::vector<std::string> typeCaptions() {
    std::vector<std::string> captions;
    for (int number = 721; number <= 732; ++number) captions.push_back(text(number));
    captions.push_back(text(913));
    return captions;
}

// Top 0 means that no block exists yet, so the first starts at row 1. With blocks of 24 rows the
// next starts at 25 and reserves up to row 48; if SonrakiSatir sets the reserved row back below
// 25, the block starts at row 1 again.
int nextBlockTop(TRaporForm& form, int top) {
    top = top == 0 ? 1 : top + blockRows;
    int reserved = top + blockRows - 1;
    form.SonrakiSatir(reserved);
    // Past the sheet's last row the form began a new sheet.
    return reserved < top ? 1 : top;
}

// Values 0 to 3 go to columns 2 to 5; the even ones take the quantity format, the odd ones the
// amount format.
void writeValues(TRaporForm& form, int row, const Values& values) {
    for (int column = 0; column < 4; ++column)
        form.TBasisRaporForm::HucreYaz(values[column], 1, row, column + 2, 0,
                                       column % 2 == 0 ? ndsQuantity : ndsAmount);
}

SqlText itemConfiguration(const std::string& yapKod) {
    if (!company().EsnekYapi || yapKod.empty()) return {};
    return sql(" and Sthar.YapKod = {}", yapKod);
}

} // namespace stock_summary

namespace stayicm {

using namespace stock_summary;

namespace {

enum Message {
    stockCode = 506,
    stockName = 507,
    configurationCode = 2359,
    configurationText = 2401,
    projectCode = 1154,
    month = 740,
    quantityInHeading = 557,
    amountInHeading = 818,
    quantityOutHeading = 558,
    amountOutHeading = 561,
    firstMonth = 900,
    total = 822,
};

/// Stops the run where the form no longer takes its calls, or the run was cancelled.
struct Stopped {};

} // namespace

// A year below the calendar's floor, such as 0 or a two-digit 24, gives way to the current year.
// The Persian year's last day is looked up, because its twelfth month has 29 or 30 days.
std::pair<DateTime, DateTime> IcmalYili(int year) {
    const bool persian = IsFarsiSession();
    if (year < (persian ? 1300 : 1900)) year = parseInteger(LocalizationConvert::YearStr(today()));
    if (!persian) return {DateTime::of(year, 1, 1), DateTime::of(year, 12, 31)};
    const auto yearText = std::to_string(year);
    const auto lastDay = LocalizationConvert::DaysInMonthText(yearText, "12");
    return {LocalizationConvert::EncodeDateText(yearText, "01", "01"),
            LocalizationConvert::EncodeDateText(yearText, "12", std::to_string(lastDay))};
}

TStokRaporThread::TStokRaporThread(TRaporForm& form, TAylikIcmalAyarlari ayarlar)
    : TRaporThread{form},
      form_{form},
      ayarlar_{std::move(ayarlar)},
      stokQu_{std::make_unique<TXQuery>()},
      hareketQu_{std::make_unique<TXQuery>()},
      projeQu_{std::make_unique<TXQuery>()} {
    std::tie(ilkGun_, sonGun_) = IcmalYili(ayarlar_.Yil);
    // Built in the constructor, so the filter and sort are taken from the form before the worker
    // starts.
    stokSorgusu_ = itemQuery();
}

// Stop belongs here: once this destructor is done, the queries and this class's overrides are
// gone, and a worker still running would need them.
TStokRaporThread::~TStokRaporThread() {
    Stop();
}

// Both tables get the alias stokana, so conditions can name it in either mode. runItem takes the
// item code from column 0 of this SELECT *.
SqlText TStokRaporThread::itemQuery() const {
    const bool flexible = company().EsnekYapi && !ayarlar_.Icmal;
    SqlText text{" SELECT * FROM"};
    text.addLine(flexible ? SqlText{" stokanaesnek stokana "} : SqlText{" stokana stokana "});
    text.addLine(" Where " + session().KapsamKosulu());
    text.addLine(" and Depo_kodu = 0 ");
    if (!ayarlar_.Icmal && EsnekYapilandirmaAktifMi(ayarlar_.YapKodKosulu))
        text.addLine(" AND " + EsnekYapilandirmaFiltresi(ayarlar_.YapKodKosulu, "YAPKOD", false));
    form_.RaporFiltresiniSorguyaEkle(text);
    form_.RaporSiralamasiniSorguyaEkle(text);
    return AddNoLockHint(text);
}

// Summary rows are whole items, so the form's configuration restriction, left out of itemQuery
// there, is put on the movements here. In detail mode the row's own code is used. An empty result
// means no restriction, and the callers then add no line.
SqlText TStokRaporThread::variantLine(const std::string& yapKod) const {
    if (!ayarlar_.Icmal) return itemConfiguration(yapKod);
    if (!EsnekYapilandirmaAktifMi(ayarlar_.YapKodKosulu)) return {};
    return " AND " + EsnekYapilandirmaFiltresi(ayarlar_.YapKodKosulu, "STHAR.YAPKOD", false);
}

// Gives one row per date, direction and type. sumMovements reads the columns by position: 3 is the
// quantity, 4 and 5 are the amounts that HareketTutariSec chooses from.
SqlText TStokRaporThread::HareketSorgusu(const std::string& stokKodu, const std::string& yapKod) const {
    const auto& a = ayarlar_;
    SqlText text{" SELECT STHAR_TARIH , STHAR_GCKOD , STHAR_HTUR , SUM(STHAR_GCMIK) , SUM(STHAR_GCMIK * STHAR_NF) ,"};
    text.addLine(" SUM(STHAR_GCMIK * STHAR_IAF) FROM STHAR ");
    text.addLine(sql(" WHERE STHAR_TARIH BETWEEN {} AND {}", DateToDbStr(ilkGun_), DateToDbStr(sonGun_)));
    text.addLine(sql(" AND STOK_KODU = {}", stokKodu));
    if (!a.TipBas.empty()) text.addLine(sql(" AND STHAR_HTUR>= {}", a.TipBas));
    if (!a.TipBit.empty()) text.addLine(sql(" AND STHAR_HTUR<= {}", a.TipBit));
    if (a.HaricBas != '\0' && a.HaricBit != '\0')
        text.addLine(
            sql(" AND Not (STHAR_HTUR BETWEEN {} AND {})", std::string(1, a.HaricBas), std::string(1, a.HaricBit)));
    if (!a.Kod2Bas.empty() && !a.Kod2Bit.empty())
        text.addLine(sql(" AND STHAR_KOD2 BETWEEN {} AND {}", a.Kod2Bas, a.Kod2Bit));
    text.addLine(" AND " + session().KapsamKosulu());
    // Type E is left to costQuery: its amount is STHAR_NF itself, not a quantity times a price,
    // and it adds to the amount in without a quantity.
    text.addLine(sql(" AND sthar_htur <> {}", "E"));
    if (const auto configuration = variantLine(yapKod); !configuration.empty()) text.addLine(configuration);
    if (!projeKosulu_.empty()) text.addLine(trustedSql(projeKosulu_));
    text.addLine(" GROUP BY STHAR_TARIH , STHAR_GCKOD , STHAR_HTUR ");
    return AddNoLockHint(text);
}

SqlText TStokRaporThread::costQuery(const std::string& stokKodu, const std::string& yapKod) const {
    const auto& a = ayarlar_;
    SqlText text{" SELECT STHAR_TARIH, STHAR_GCKOD, STHAR_NF FROM  sthar "};
    text.addLine(sql(" WHERE STHAR_TARIH BETWEEN {} AND {}", DateToDbStr(ilkGun_), DateToDbStr(sonGun_)));
    text.addLine(sql(" AND STOK_KODU = {}", stokKodu));
    if (!a.Kod2Bas.empty() && !a.Kod2Bit.empty())
        text.addLine(sql(" AND STHAR_KOD2 BETWEEN {} AND {}", a.Kod2Bas, a.Kod2Bit));
    text.addLine(" and " + session().KapsamKosulu() + sql(" and  sthar_htur = {}", "E"));
    if (const auto configuration = variantLine(yapKod); !configuration.empty()) text.addLine(configuration);
    if (!projeKosulu_.empty()) text.addLine(trustedSql(projeKosulu_));
    return AddNoLockHint(text);
}

// Tells whether the type range takes in E, an empty end being open: B to H reads the costs, A to D
// does not.
bool TStokRaporThread::readsCosts() const {
    const bool fromBelow = ayarlar_.TipBas.empty() || ayarlar_.TipBas <= "E";
    const bool toAbove = ayarlar_.TipBit.empty() || ayarlar_.TipBit >= "E";
    return fromBelow && toAbove;
}

// With a range, its projects are tried for each item, and those without movements write no block.
// The condition is joined straight to WHERE, so it must bring its own leading space.
SqlText TStokRaporThread::projectQuery(const std::string& stokKodu, const std::string& yapKod) const {
    if (ayarlar_.ProjeAraligi) return trustedSql("SELECT PROJE_KODU FROM PROJE WHERE" + ayarlar_.ProjeKosulu);
    auto text = sql("SELECT DISTINCT( PROJE_KODU ) FROM STHAR WHERE STOK_KODU = {}", stokKodu);
    if (ayarlar_.Icmal) {
        if (EsnekYapilandirmaAktifMi(ayarlar_.YapKodKosulu))
            text += " AND " + EsnekYapilandirmaFiltresi(ayarlar_.YapKodKosulu, "STHAR.YAPKOD", false);
    } else if (company().EsnekYapi && !yapKod.empty()) {
        text += sql(" AND YAPKOD = {}", yapKod);
    }
    return text;
}

// A refused call becomes Stopped, which unwinds to the catch in Calistir. Some callbacks capture
// locals by reference, so SyncCall has to finish them before it returns.
void TStokRaporThread::onForm(const std::function<void()>& call) {
    if (!SyncCall(call)) throw Stopped{};
}

void TStokRaporThread::Hazirlik() {
    for (const int column : {2, 4}) form_.KolonFormatla(column, 1);
    for (const int column : {3, 5}) form_.KolonFormatla(column, 3);
}

void TStokRaporThread::Calistir() {
    try {
        stokQu_->OpenSQL(stokSorgusu_);
        if (IsCancelled()) return;
        genel_ = {};
        aylar_ = {};
        top_ = 0;
        // Without a breakdown the range condition holds for the whole run; with one, runItem sets
        // a condition for each project.
        projeKosulu_ = !ayarlar_.ProjeKirilimi && ayarlar_.ProjeAraligi ? " AND " + ayarlar_.ProjeKosulu : "";
        // A summary without projects has a single block, so its header comes before the items, and
        // each item then rewrites the same month rows.
        if (ayarlar_.Icmal && !ayarlar_.ProjeKirilimi) onForm([this] { writeBlockHeader({}, {}, {}, {}, {}); });
        for (; !stokQu_->Eof(); stokQu_->MoveNext()) {
            if (IsCancelled()) return;
            runItem();
        }
        if (ayarlar_.Icmal && ayarlar_.ProjeKirilimi) onForm([this] { GenelToplamYaz(); });
    } catch (const Stopped&) {
        // Swallowed: the form is closing or the run was stopped: the rows written so far stay.
    }
}

void TStokRaporThread::runItem() {
    const auto& q = *stokQu_;
    const auto stokKodu = q.Fields(0).AsString();
    const auto stokAdi = q["STOK_ADI"].AsString();
    const bool flexible = company().EsnekYapi && !ayarlar_.Icmal;
    const auto yapKod = q.FindField("YAPKOD") ? q["YAPKOD"].AsString() : std::string{};
    const auto yapAcik = flexible && q.FindField("YAPACIK") ? q["YAPACIK"].AsString() : std::string{};
    // Cleared for each item, so that its first block carries the code and name and its later
    // project blocks do not.
    yazildi_ = false;
    if (!ayarlar_.ProjeKirilimi) {
        sumMovements(stokKodu, stokAdi, yapKod, yapAcik, {});
        return;
    }
    for (projeQu_->OpenSQL(AddNoLockHint(projectQuery(stokKodu, yapKod))); !projeQu_->Eof(); projeQu_->MoveNext()) {
        if (IsCancelled()) throw Stopped{};
        if (ayarlar_.Icmal) aylar_ = {};
        const auto proje = projeQu_->Fields(0).AsString();
        // An empty code stands for movements without a project. They need IS NULL, since an
        // equality test never matches NULL in SQL.
        projeKosulu_ =
            proje.empty() ? " AND (PROJE_KODU IS NULL) " : " AND (PROJE_KODU =" + SqlQuote(proje).str() + ")";
        sumMovements(stokKodu, stokAdi, yapKod, yapAcik, proje);
    }
    // GenelToplamYaz also clears genel_, so the next item's projects add up from zero.
    if (!ayarlar_.Icmal && yazildi_) onForm([this] { GenelToplamYaz(); });
}

void TStokRaporThread::sumMovements(const std::string& stokKodu, const std::string& stokAdi, const std::string& yapKod,
                                    const std::string& yapAcik, const std::string& proje) {
    // In a summary without projects the months carry over from item to item: 10 in March for one
    // item and 5 for the next show as 15.
    if (!ayarlar_.Icmal) aylar_ = {};
    bool found = false;
    auto& q = *hareketQu_;
    for (q.OpenSQL(HareketSorgusu(stokKodu, yapKod)); !q.Eof(); q.MoveNext()) {
        found = true;
        const int ay = parseInteger(LocalizationConvert::MonthStr(q.Fields(0).AsDateTime()));
        const char gc = q.Fields(1).AsChar();
        const char tur = q.Fields(2).AsChar();
        const double miktar = q.Fields(3).AsFloat();
        const double tutar = HareketTutariSec(gc, tur, q.Fields(5).AsFloat(), q.Fields(4).AsFloat());
        // Slots 1 to 12 are the months. A G row of 5 in month 3 adds 5 to quantityIn of slot 3;
        // any other direction code counts as out.
        auto& kayit = aylar_.at(ay);
        kayit[gc == 'G' ? quantityIn : quantityOut] += miktar;
        kayit[gc == 'G' ? amountIn : amountOut] += tutar;
    }
    if (readsCosts())
        for (q.OpenSQL(costQuery(stokKodu, yapKod)); !q.Eof(); q.MoveNext()) {
            found = true;
            const int ay = parseInteger(LocalizationConvert::MonthStr(q.Fields(0).AsDateTime()));
            aylar_.at(ay)[amountIn] += q.Fields(2).AsFloat();
        }
    // Without rows no block is begun and top_ stays where it is.
    if (!found) return;
    onForm([&] {
        if (!ayarlar_.Icmal || ayarlar_.ProjeKirilimi) writeBlockHeader(stokKodu, stokAdi, yapKod, yapAcik, proje);
        yazildi_ = true;
        writeMonths();
        if (!ayarlar_.Icmal || ayarlar_.ProjeKirilimi) writeBlockTotal();
    });
}

// Calls the writers directly, not through onForm, so it must run on the form's thread. A summary
// without projects gets its totals only here, once the last item is in; top_ of 0 means there is
// no block to close.
void TStokRaporThread::Bitir() {
    if (!form_.Closing() && ayarlar_.Icmal && top_ > 0) {
        writeBlockTotal();
        if (!ayarlar_.ProjeKirilimi) GenelToplamYaz();
    }
    TRaporThread::Bitir();
}

// The pointers are null afterwards, so Calistir cannot run again on this object.
void TStokRaporThread::Temizle() {
    stokQu_.reset();
    hareketQu_.reset();
    projeQu_.reset();
}

// On the form's thread.

void TStokRaporThread::styleRow(int row, RaporSatirStili style, int lastColumn, int firstColumn) {
    // The callers give the last column before the first: 5, 2 styles columns 2 to 5.
    ApplyGridCellStyle(form_.RaporBook, row, row, form_.HucreStilleri, style, 1, lastColumn, firstColumn);
}

void TStokRaporThread::writeBlockHeader(const std::string& stokKodu, const std::string& stokAdi,
                                        const std::string& yapKod, const std::string& yapAcik,
                                        const std::string& proje) {
    auto& book = form_.RaporBook;
    top_ = nextBlockTop(form_, top_);
    const int T = top_;
    // With T = 1 and P() = 0 the headings are in row 4, the months in 5 to 16 and the total in 17.
    // With P() = 1 they all move down one row, which frees row 4 for the project.
    const int H = T + 3 + P();
    const auto pair = [&](int row, int caption, const std::string& value, int caption2, const std::string& value2) {
        book.SetTextRC(row, 1, text(caption));
        form_.TBasisRaporForm::HucreYaz(value, 0, row, 2);
        book.SetTextRC(row, 3, text(caption2));
        form_.TBasisRaporForm::HucreYaz(value2, 0, row, 4);
        for (const int column : {1, 3}) styleRow(row, RaporSatirStili::heading, column, column);
        for (const int column : {2, 4}) styleRow(row, RaporSatirStili::totals, column, column);
    };
    if (!ayarlar_.Icmal && !yazildi_) {
        pair(T + 1, stockCode, stokKodu, stockName, stokAdi);
        if (company().EsnekYapi) pair(T + 2, configurationCode, yapKod, configurationText, yapAcik);
    }
    if (ayarlar_.ProjeKirilimi) {
        book.SetTextRC(T + 3, 1, text(projectCode));
        form_.TBasisRaporForm::HucreYaz(proje, 0, T + 3, 2);
        styleRow(T + 3, RaporSatirStili::totals, 2);
    }
    int column = 1;
    for (const int caption : {month, quantityInHeading, amountInHeading, quantityOutHeading, amountOutHeading})
        book.SetTextRC(H, column++, text(caption));
    styleRow(H, RaporSatirStili::heading, 5);
    // Message numbers follow the row: 901 for the first month, 912 for the twelfth, then the
    // total's caption. Zeros fill the cells until writeMonths and writeBlockTotal replace them.
    for (int row = H + 1; row <= H + 13; ++row) {
        book.SetTextRC(row, 1, text(row == H + 13 ? total : firstMonth + row - H));
        writeValues(form_, row, {});
        styleRow(row, RaporSatirStili::heading, 1);
        styleRow(row, RaporSatirStili::detail, 5, 2);
    }
    book.SetActiveCell(H, 1);
}

void TStokRaporThread::writeMonths() {
    for (int ay = 1; ay <= 12; ++ay) writeValues(form_, top_ + 3 + P() + ay, aylar_[ay]);
}

// Adds the block's total to genel_ as well, so it must come before the GenelToplamYaz that is to
// include it.
void TStokRaporThread::writeBlockTotal() {
    Ay toplam{};
    for (int ay = 1; ay <= 12; ++ay)
        for (int column = 0; column < 4; ++column) toplam[column] += aylar_[ay][column];
    const int row = top_ + 16 + P();
    writeValues(form_, row, toplam);
    for (int column = 0; column < 4; ++column) genel_[column] += toplam[column];
    styleRow(row, RaporSatirStili::totals, 5);
}

void TStokRaporThread::GenelToplamYaz() {
    // Clear of the block total in both layouts: with top_ at 1 that total is in row 17 or 18, and
    // this one in row 20.
    const int row = top_ + 19;
    form_.RaporBook.SetTextRC(row, 1, text(total));
    writeValues(form_, row, genel_);
    styleRow(row, RaporSatirStili::totals, 5);
    genel_ = {};
}

} // namespace stayicm
} // namespace talvoren
