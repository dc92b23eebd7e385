/*
 * Fills a report sheet with blocks of stock movements, summed by movement type and direction. The
 * constructor fixes the items' query; runItems then writes a block for each item, each project or
 * each project of an item, or one for the whole selection, as the settings ask. It reads the
 * queries itself and hands sheet writes to the form through onForm. A block goes header,
 * movements, total: the header sets top_, from which the later rows are counted, and the total
 * moves blok_ into genel_. Bitir closes with the grand total.
 */
#include "reports/objects/stock_movement.hpp"

#include "core/data/query.hpp"
#include "core/parameters/company.hpp"
#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "core/sql/dialect.hpp"
#include "documents/storage/configurations.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/letter_case.hpp"
#include "reports/viewer/report_sheet_form.hpp"

namespace talvoren::stharicm {

using namespace stock_summary;

namespace {

// Numbers of the texts shown on the sheet, passed to text().
enum Message {
    stockCode = 506,
    stockName = 507,
    configurationCode = 2359,
    configurationText = 2401,
    projectCode = 1154,
    typeHeading = 601,
    quantityInHeading = 557,
    amountInHeading = 818,
    quantityOutHeading = 558,
    amountOutHeading = 561,
    total = 822,
    balance = 559,
    lastNetPrice = 754,
    lastGrossPrice = 568,
    preparingItem = 815,
    finished = 816,
    blankType = 2201,
    unknownType = 2208,
};

/// Stops the run where the form no longer takes its calls, or the run was cancelled.
struct Stopped {};

} // namespace

/// What the blocks of an item show of its row of the items' query.
struct TStokRaporThread::Stok {
    std::string kod;
    std::string ad;
    std::string yapKod;
    std::string yapAcik;
    std::string birim;
    double bakiye = 0;
    double sonZodFiat = 0;
    double sonBrFiat = 0;
};

// Builds the items' query once, for the run and for the subqueries derived from it. The two error
// texts are loaded here because readMovements throws them outside the onForm calls in which the
// run looks up its other texts.
TStokRaporThread::TStokRaporThread(TRaporForm& form, THareketIcmalAyarlari ayarlar)
    : TRaporThread{form},
      form_{form},
      ayarlar_{std::move(ayarlar)},
      stokQu_{std::make_unique<TXQuery>()},
      hareketQu_{std::make_unique<TXQuery>()},
      projeQu_{std::make_unique<TXQuery>()},
      blankTypeText_{text(blankType)},
      unknownTypeText_{text(unknownType)} {
    const bool flexible = company().EsnekYapi && !ayarlar_.Icmal;
    SqlText text{" SELECT * FROM"};
    text.addLine(flexible ? SqlText{" stokanaesnek stokana "} : SqlText{" stokana stokana "});
    text.addLine(" Where " + session().KapsamKosulu());
    text.addLine(" and Depo_kodu = 0 ");
    // With Icmal set the configuration filter is left out here and applied to the movements
    // instead, in HareketSorgusu and projectQuery.
    if (!ayarlar_.Icmal && EsnekYapilandirmaAktifMi(ayarlar_.YapKodKosulu))
        text.addLine(" AND " + EsnekYapilandirmaFiltresi(ayarlar_.YapKodKosulu, "YAPKOD", false));
    form_.RaporFiltresiniSorguyaEkle(text);
    form_.RaporSiralamasiniSorguyaEkle(text);
    stokSorgusu_ = text;
}

TStokRaporThread::~TStokRaporThread() {
    // Ends the run while this class's members still exist; by the time the base's destructor runs,
    // the queries and settings would be gone.
    Stop();
}

// Reworks the items' query into a subquery that yields codes only, so movements are limited to the
// same items the report selects. The first star becomes Stok_Kodu.
SqlText TStokRaporThread::itemCodeList() const {
    auto text = stokSorgusu_.str();
    if (const auto star = text.find('*'); star != std::string::npos) text.replace(star, 1, "Stok_Kodu");
    // The search uses an upper-case copy because the clause may be written in any case. The
    // ordering has to go, since SQL Server rejects a plain ORDER BY inside a subquery.
    if (const auto order = upperAscii(text).find("ORDER BY"); order != std::string::npos) text.erase(order);
    return trustedSql(std::move(text), stokSorgusu_.author());
}

// With ProjeAraligi the projects come from their own table, including those without movements.
// Otherwise they are the distinct codes found on the selected items' movements.
SqlText TStokRaporThread::projectQuery() const {
    if (ayarlar_.ProjeAraligi) return trustedSql("SELECT PROJE_KODU FROM PROJE WHERE " + ayarlar_.ProjeKosulu);
    auto text = "SELECT DISTINCT( PROJE_KODU ) FROM STHAR WHERE STOK_KODU IN ( " + itemCodeList() + " ) ";
    if (ayarlar_.Icmal && EsnekYapilandirmaAktifMi(ayarlar_.YapKodKosulu))
        text.addLine("And " + EsnekYapilandirmaFiltresi(ayarlar_.YapKodKosulu, "STHAR.YAPKOD", false));
    return text;
}

// An empty stokKodu asks for the movements of the whole selection, otherwise for one item and its
// configuration. readMovements reads the columns by position: type, direction, quantity, net
// amount, cost amount, plain sum of STHAR_NF.
SqlText TStokRaporThread::HareketSorgusu(const std::string& stokKodu, const std::string& yapKod) const {
    SqlText text{" SELECT STHAR_HTUR , STHAR_GCKOD,"};
    text.addLine(" SUM(STHAR_GCMIK), SUM(STHAR_GCMIK * STHAR_NF),SUM(STHAR_GCMIK * STHAR_IAF),SUM(STHAR_NF) ");
    text.addLine(" FROM STHAR ");
    if (!stokKodu.empty()) {
        text.addLine(sql(" WHERE STOK_KODU = {}", stokKodu) + " and " + session().KapsamKosulu());
        if (const auto configuration = itemConfiguration(yapKod); !configuration.empty()) text.addLine(configuration);
    } else {
        text.addLine(" WHERE " + session().KapsamKosulu());
        text.addLine(" And Stok_Kodu in (" + itemCodeList() + ")");
        if (EsnekYapilandirmaAktifMi(ayarlar_.YapKodKosulu))
            text.addLine("And " + EsnekYapilandirmaFiltresi(ayarlar_.YapKodKosulu, "STHAR.YAPKOD", false));
    }
    // Holds the whole project range or the single project of the current block, and is empty when
    // projects play no part.
    if (!projeKosulu_.empty()) text.addLine(trustedSql(projeKosulu_));
    text.addLine(" GROUP BY STHAR_HTUR, STHAR_GCKOD ");
    return AddNoLockHint(text);
}

// Chooses which of the three sums counts as the amount. Incoming type E takes the plain sum: a row
// of quantity 0 with STHAR_NF 50 gives a product of 0, yet counts as 50. With ozelMaliyet the cost
// amount replaces the net one for incoming L and M, and for outgoing types G to M inclusive.
double TStokRaporThread::Tutar(char gc, char tur, bool ozelMaliyet, double netTutar, double maliyetTutar,
                               double netToplam) {
    if (gc == 'G') {
        if (tur == 'E') return netToplam;
        return ozelMaliyet && (tur == 'L' || tur == 'M') ? maliyetTutar : netTutar;
    }
    return ozelMaliyet && tur >= 'G' && tur <= 'M' ? maliyetTutar : netTutar;
}

// The callers' lambdas hold locals by reference, so the call must have finished when this returns.
// A refused call throws, which spares the callers a check after each write.
void TStokRaporThread::onForm(const std::function<void()>& call) {
    if (!SyncCall(call)) throw Stopped{};
}

// Columns 2 and 4 hold quantities and 3 and 5 amounts; the formats 1 and 3 are the ones HareketYaz
// passes for its cells.
void TStokRaporThread::Hazirlik() {
    for (const int column : {2, 4}) form_.KolonFormatla(column, 1);
    for (const int column : {3, 5}) form_.KolonFormatla(column, 3);
}

void TStokRaporThread::Calistir() {
    try {
        // Only Stopped is caught here, so other exceptions, such as those for a bad movement type,
        // leave the method.
        runItems();
    } catch (const Stopped&) {
        // Swallowed: the form is closing or the run was stopped: the rows written so far stay.
    }
}

void TStokRaporThread::runItems() {
    stokQu_->ReportQuery = true;
    stokQu_->OpenSQL(stokSorgusu_);
    // The items' query is opened even with Icmal set, where its rows are not read, because an
    // empty selection must end the run before a block is written.
    if (stokQu_->IsEmpty()) {
        onForm([this] { form_.RaporStatus = text(finished); });
        return;
    }
    if (IsCancelled()) return;
    blok_ = {};
    top_ = 0;
    // With a breakdown this starts empty, as setProjectCondition replaces it for each project.
    // Without one, the range applies unchanged to each movement query.
    projeKosulu_ = !ayarlar_.ProjeKirilimi && ayarlar_.ProjeAraligi ? " AND " + ayarlar_.ProjeKosulu : "";
    if (ayarlar_.Icmal && ayarlar_.ProjeKirilimi) {
        for (projeQu_->OpenSQL(AddNoLockHint(projectQuery())); !projeQu_->Eof(); projeQu_->MoveNext()) {
            if (IsCancelled()) return;
            const auto proje = projeQu_->Fields(0).AsString();
            setProjectCondition(proje);
            onForm([&] { writeBlockHeader(nullptr, proje); });
            readMovements(nullptr);
            onForm([this] { writeBlockTotal(nullptr); });
        }
        return;
    }
    if (ayarlar_.Icmal) {
        onForm([this] { writeBlockHeader(nullptr, {}); });
        readMovements(nullptr);
        // No total is written here: Bitir adds it for this one block once the run is over.
        return;
    }
    for (; !stokQu_->Eof(); stokQu_->MoveNext()) {
        if (IsCancelled()) return;
        const auto& q = *stokQu_;
        // A column the query does not return gives an empty string, since the two item sources
        // need not offer the same columns.
        const auto column = [&](std::string_view name) {
            const auto field = q.FindField(name);
            return field ? field->AsString() : std::string{};
        };
        // The balance is total in minus total out: 120 in and 45 out give 75.
        const Stok stok{.kod = q.Fields(0).AsString(),
                        .ad = column("Stok_Adi"),
                        .yapKod = column("YAPKOD"),
                        .yapAcik = column("YAPACIK"),
                        .birim = column("OLCU_BR1"),
                        .bakiye = q["TOP_GIRIS_MIK"].AsFloat() - q["TOP_CIKIS_MIK"].AsFloat(),
                        .sonZodFiat = q["SON_GIR_ZOD_FIAT"].AsFloat(),
                        .sonBrFiat = q["SON_GIR_BR_FIAT"].AsFloat()};
        runItem(stok);
    }
}

void TStokRaporThread::setProjectCondition(const std::string& proje) {
    // Movements without a project arrive as an empty code and need IS NULL, because an SQL
    // comparison with = never matches null.
    projeKosulu_ = proje.empty() ? " AND (PROJE_KODU IS NULL) " : " AND (PROJE_KODU =" + SqlQuote(proje).str() + ")";
}

// Writes one block for the item or, with ProjeKirilimi, one for each project. In the second case
// the item's details appear only in its first block and its prices once, under its last.
void TStokRaporThread::runItem(const Stok& stok) {
    const auto status = [&] { form_.RaporStatus = text(preparingItem) + stok.kod; };
    if (!ayarlar_.ProjeKirilimi) {
        onForm([&] {
            status();
            writeBlockHeader(&stok, {});
        });
        readMovements(&stok);
        onForm([&] { writeBlockTotal(&stok); });
        return;
    }
    // Cleared for each item, so that the first block shows the item's code and name again.
    projeYazildi_ = false;
    for (projeQu_->OpenSQL(AddNoLockHint(projectQuery())); !projeQu_->Eof(); projeQu_->MoveNext()) {
        // Thrown rather than returned, so the run ends here and no price line is written under an
        // unfinished item.
        if (IsCancelled()) throw Stopped{};
        const auto proje = projeQu_->Fields(0).AsString();
        setProjectCondition(proje);
        onForm([&] {
            status();
            writeBlockHeader(&stok, proje);
        });
        readMovements(&stok);
        onForm([&] { writeBlockTotal(&stok); });
        projeYazildi_ = true;
    }
    // top_ still points at the item's last block. An item for which the query returned no project
    // has no block, and so no price line.
    if (projeYazildi_) onForm([&] { writePriceLine(stok, top_ + 21, 0); });
}

// Runs the movement query for an item, or for the whole selection when stok is null, and sends
// each grouped row to the sheet. The block's header must be written first, because it sets top_.
void TStokRaporThread::readMovements(const Stok* stok) {
    auto& q = *hareketQu_;
    for (q.OpenSQL(HareketSorgusu(stok ? stok->kod : std::string{}, stok ? stok->yapKod : std::string{})); !q.Eof();
         q.MoveNext()) {
        const auto htur = q.Fields(0).AsString();
        const char tur = htur.empty() ? ' ' : htur.front();
        // Each type has its row; any other letter would land on a row of its neighbours' or outside the block.
        if (tur == ' ') throw Exception{blankTypeText_};
        if (tur < firstType || tur > lastType) throw Exception{unknownTypeText_ + htur};
        const char gc = q.Fields(1).AsChar();
        const double miktar = q.Fields(2).AsFloat();
        const double tutar =
            Tutar(gc, tur, ayarlar_.OzelMaliyet, q.Fields(3).AsFloat(), q.Fields(4).AsFloat(), q.Fields(5).AsFloat());
        // The order is quantity in, amount in, quantity out, amount out. A direction other than G
        // counts as out, and the side not concerned stays 0.
        const Degerler degerler{gc == 'G' ? miktar : 0, gc == 'G' ? tutar : 0, gc == 'G' ? 0 : miktar,
                                gc == 'G' ? 0 : tutar};
        onForm([&] { HareketYaz(tur, gc, degerler); });
    }
}

void TStokRaporThread::Bitir() {
    // A closing form gets no more writes, but the base's Bitir runs either way.
    if (!form_.Closing()) {
        form_.RaporStatus = text(finished);
        // The single block of a run without breakdown gets its total here, before GenelToplamYaz,
        // because writeBlockTotal is what carries blok_ into genel_. A top_ of 0 means no block
        // was started.
        if (ayarlar_.Icmal && !ayarlar_.ProjeKirilimi && top_ > 0) writeBlockTotal(nullptr);
        // Moves the grand total five rows down, from top_ + 18 + P() to top_ + 23 + P(), past the
        // balance and price lines, which reach as far as row 21 of the last block.
        if (!ayarlar_.Icmal) top_ += 5;
        GenelToplamYaz();
    }
    TRaporThread::Bitir();
}

void TStokRaporThread::Temizle() {
    stokQu_.reset();
    hareketQu_.reset();
    projeQu_.reset();
}

// On the form's thread.

void TStokRaporThread::styleRow(int row, RaporSatirStili style, int lastColumn, int firstColumn, int group) {
    // The last column comes before the first in the parameters, so a call ending in 3, 2 styles
    // columns 2 to 3.
    ApplyGridCellStyle(form_.RaporBook, row, row, form_.HucreStilleri, style, group, lastColumn, firstColumn);
}

void TStokRaporThread::writePriceLine(const Stok& stok, int row, int group) {
    auto& book = form_.RaporBook;
    book.SetTextRC(row, 1, text(lastNetPrice));
    form_.TBasisRaporForm::HucreYaz(stok.sonZodFiat, 1, row, 2, 0, 3);
    book.SetTextRC(row, 3, text(lastGrossPrice));
    form_.TBasisRaporForm::HucreYaz(stok.sonBrFiat, 1, row, 4, 0, 3);
    // Group 0 is the line under an item's last project block, styled as one strip of totals;
    // inside a block the captions and the prices are styled apart.
    if (group == 0) {
        styleRow(row, RaporSatirStili::totals, 4, 1, 0);
        return;
    }
    for (const int column : {1, 3}) styleRow(row, RaporSatirStili::heading, column, column);
    for (const int column : {2, 4}) styleRow(row, RaporSatirStili::totals, column, column);
}

// Lays out an empty block that the movements then fill. A null stok leaves out the item's details,
// and so does projeYazildi_ once the item's first project block has been written.
void TStokRaporThread::writeBlockHeader(const Stok* stok, const std::string& proje) {
    auto& book = form_.RaporBook;
    top_ = nextBlockTop(form_, top_);
    const int T = top_;
    // The heading row. The types follow from H + 1, and H + 14 is the total row, the same row as T
    // + 17 + P() in writeBlockTotal.
    const int H = T + 3 + P();
    const auto pair = [&](int row, int caption, const std::string& value, int caption2, const std::string& value2) {
        book.SetTextRC(row, 1, text(caption));
        form_.TBasisRaporForm::HucreYaz(value, 0, row, 2);
        if (caption2 != 0) book.SetTextRC(row, 3, text(caption2));
        if (!value2.empty()) form_.TBasisRaporForm::HucreYaz(value2, 0, row, 4);
        for (const int column : {1, 3}) styleRow(row, RaporSatirStili::heading, column, column);
        for (const int column : {2, 4}) styleRow(row, RaporSatirStili::totals, column, column);
    };
    if (stok != nullptr && !projeYazildi_) {
        pair(T + 1, stockCode, stok->kod, stockName, stok->ad);
        if (company().EsnekYapi) pair(T + 2, configurationCode, stok->yapKod, configurationText, stok->yapAcik);
        book.SetTextRC(T + 19, 1, text(balance));
        // The balance from the item's own record; with ProjeKirilimi writeBlockTotal overwrites it
        // with the project's balance.
        form_.TBasisRaporForm::HucreYaz(stok->bakiye, 1, T + 19, 2, 0, 1);
        form_.TBasisRaporForm::HucreYaz(stok->birim, 0, T + 19, 3);
        styleRow(T + 19, RaporSatirStili::heading, 1);
        styleRow(T + 19, RaporSatirStili::totals, 3, 2);
        if (!ayarlar_.ProjeKirilimi) writePriceLine(*stok, T + 20, 1);
    }
    if (ayarlar_.ProjeKirilimi) {
        book.SetTextRC(T + 3, 1, text(projectCode));
        form_.TBasisRaporForm::HucreYaz(proje, 0, T + 3, 2);
        styleRow(T + 3, RaporSatirStili::heading, 2);
    }
    int column = 1;
    for (const int caption : {typeHeading, quantityInHeading, amountInHeading, quantityOutHeading, amountOutHeading})
        book.SetTextRC(H, column++, text(caption));
    styleRow(H, RaporSatirStili::heading, 5);
    const auto captions = typeCaptions();
    for (int row = H + 1; row <= H + 14; ++row) {
        book.SetTextRC(row, 1, row == H + 14 ? text(total) : captions[row - H - 1]);
        // Each row gets initial values because HareketYaz touches only the types that have
        // movements.
        writeValues(form_, row, {});
        styleRow(row, RaporSatirStili::heading, 1);
        styleRow(row, RaporSatirStili::detail, 5, 2);
    }
    book.SetActiveCell(H, 1);
}

void TStokRaporThread::HareketYaz(char tur, char gc, const Degerler& degerler) {
    // Equals H + 1 plus the type's distance from firstType, so the type after firstType lands on H
    // + 2. The caller has checked the range.
    const int row = top_ + 4 + P() + (tur - firstType);
    const int first = gc == 'G' ? quantityIn : quantityOut;
    for (const int at : {first, first + 1}) {
        // The cell is set, not added to, which relies on the query giving one row for a type and
        // direction; only blok_ accumulates. Position 0 goes to column 2 and position 3 to column
        // 5, and even positions are quantities.
        form_.TBasisRaporForm::HucreYaz(degerler[at], 1, row, at + 2, 0, at % 2 == 0 ? 1 : 3);
        blok_[at] += degerler[at];
    }
    styleRow(row, RaporSatirStili::detail, form_.RaporBook.LastCol(), 2);
}

void TStokRaporThread::writeBlockTotal(const Stok* stok) {
    const int T = top_;
    if (stok != nullptr && ayarlar_.ProjeKirilimi) {
        form_.RaporBook.SetTextRC(T + 19, 1, text(balance));
        // What the project's movements add up to, in minus out. It has to be read before the loop
        // below clears blok_.
        form_.TBasisRaporForm::HucreYaz(blok_[quantityIn] - blok_[quantityOut], 1, T + 19, 2, 0, 1);
        form_.TBasisRaporForm::HucreYaz(stok->birim, 0, T + 19, 3);
        styleRow(T + 19, RaporSatirStili::heading, 3);
    }
    const int row = T + 17 + P();
    writeValues(form_, row, blok_);
    // Adds first and clears second, so the next block starts from zero: blocks with 10 and 5 in
    // leave 15 in genel_.
    for (int at = 0; at < 4; ++at) genel_[at] += blok_[at], blok_[at] = 0;
}

void TStokRaporThread::GenelToplamYaz() {
    // One row below the last block's total, plus the five rows Bitir adds when Icmal is off.
    const int row = top_ + 18 + P();
    writeValues(form_, row, genel_);
    form_.RaporBook.SetTextRC(row, 1, text(total));
    styleRow(row, RaporSatirStili::totals, 5, 1, 0);
}

} // namespace talvoren::stharicm
