/*
 * Prints barcode labels for the lines of a stored document, for selected stock items and for price
 * list entries. Each entry point checks its input, reads the design and the data, and makes sure
 * of the page painter before it opens a LabelSheet. The labels are then placed inside printing,
 * which finishes the sheet whether or not the loop fails. LabelRun holds the checks shared by the
 * stock and price members, and the SQL builders below it turn the client's selection into queries.
 * The code relies on HataVer not returning: statements after a report take the checked condition
 * as met.
 */
#include "printing/labels/label_members.hpp"

#include "core/data/query.hpp"
#include "core/parameters/company.hpp"
#include "core/session/context.hpp"
#include "core/sql/dialect.hpp"
#include "documents/model/document.hpp"
#include "documents/storage/configurations.hpp"
#include "documents/storage/loading.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/settings.hpp"
#include "platform/base/text.hpp"
#include "printing/labels/label_sheet.hpp"
#include "printing/page/painter.hpp"
#include "root/arguments/label_filter.hpp"
#include "root/objects/error_collector.hpp"
#include "root/objects/merkez.hpp"

#include <fmt/core.h>

#include <array>
#include <cmath>

namespace talvoren::labels {

void requirePainter(TMerkez& reporter, std::string_view context, const PagePainterLoad& loaded) {
    // The missing routine is tested first because the library was found in that case. The last
    // report is reached only when no entry name was recorded.
    if (loaded.painter) return;
    if (!loaded.missingEntry.empty())
        reporter.HataVer(
            ErrorCode::entryPointMissing, context,
            fmt::format("{} dosyasında basım fonksiyonu bulunamadı ({}).", loaded.library, loaded.missingEntry));
    reporter.HataVer(ErrorCode::libraryNotLoaded, context, loaded.whyNot + " dosyası okunamadı.");
}

namespace {

constexpr std::string_view stockContext = " Stok kartından barkod basımı ";
constexpr std::string_view priceContext = " Fiyat Listesi barkod basımı ";
constexpr std::string_view documentMember = "Irsaliye/faturadan barkod basımı";
constexpr std::string_view documentContext = " Irsaliye/faturadan barkod basımı ";
constexpr std::string_view commercialKey = R"(Software\Kavrin\5.0\Ticari)";

void needPainter(TMerkez& reporter, std::string_view context) {
    requirePainter(reporter, context, pagePainter());
}

/// What was printed before a failure stays printed.
template <typename Loop>
void printing(LabelSheet& sheet, Loop&& loop) {
    try {
        // A failure here still finishes the sheet, so the labels placed before it are written, and
        // then goes on to the caller unchanged.
        loop();
    } catch (...) {
        try {
            sheet.Bitir();
        } catch (const std::exception&) {
            // Swallowed: the first failure is the one that the client hears of.
        }
        throw;
    }
    // Outside the try, so that a failure while finishing is passed on directly and does not finish
    // the sheet a second time.
    sheet.Bitir();
}

bool labelsItsLines(DocumentKind kind) {
    using enum DocumentKind;
    for (const auto allowed : {salesInvoice, purchaseInvoice, salesDispatch, purchaseDispatch, transfer, localTransfer,
                               receiptSlip, issueSlip})
        if (kind == allowed) return true;
    return false;
}

void rememberDesign(const std::string& designCode) {
    auto settings = Settings::load();
    settings.set(commercialKey, "LastBarcodeDesign", designCode);
    settings.save();
}

/// The labels of one line, or all for -1, from the stored document that the client's header names.
void documentLabels(TMerkez& reporter, const TGnlFat& client, int lineIndex, const std::string& designCode,
                    int copies) {
    const auto refuse = [&](ErrorCode code, std::string_view detail) {
        reporter.HataVer(code, documentContext, detail);
    };
    // The kind comes from the client's header and decides both whether labels are allowed and
    // which stored document is read.
    const auto kind = client.Ust.Tip;
    if (!labelsItsLines(kind))
        refuse(ErrorCode::ruleBroken, " Gönderilen fatura tipi alış/satış irsaliye, alış/satış fatura, depolar arası "
                                      "transfer veya ambar giriş/çıkış fişi tipinde olmalıdır.");
    // A count of 0 stands for one copy.
    if (copies == 0) copies = 1;
    // Only guards against an empty document: the labels themselves come from the stored lines read
    // below.
    if (client.Kalemler.KalemSayisi() < 1)
        refuse(ErrorCode::notDefined, " Gönderilen faturada en az bir kalem bilgisi bulunmalıdır.");
    auto design = EtiketDizayniOku(designCode);
    if (!design) refuse(ErrorCode::notDefined, "Geçersiz dizayn kodu.");

    THataForm collector;
    TGnlFat stored{collector, kind, client.Prm, {.SpYok = true}};
    // The header is read first, and the lines only if it was found. Either failure is reported as
    // the same missing document.
    if (!UstBilgiOku(stored, kind, client.Ust.FATIRS_NO.str(), client.Ust.CARI_KODU.str()) || !KalemleriOku(stored))
        refuse(ErrorCode::notDefined, "Fatura Bulunamadı.");
    // Remembered only once both the design and the document are known to exist, so a mistyped code
    // does not replace the last one that worked.
    rememberDesign(designCode);
    needPainter(reporter, documentContext);
    LabelSheet sheet{*std::move(design)};
    printing(sheet, [&] {
        // The whole selection is repeated for each copy, so lines A and B with two copies come out
        // as A, B, A, B. Each line also brings as many labels as its own quantity.
        for (int copy = 0; copy < copies; ++copy) sheet.StokSatirBarkodYaz(stored, lineIndex);
    });
}

/// One member's checks and lookups, each reporting under the member's context.
class LabelRun {
public:
    // A null object is refused here, so the other methods may use info_ without a test. refuse
    // needs only the reporter and the context, which are already set at this point.
    LabelRun(TMerkez& reporter, std::string_view context, TBarkodBilgi* info) : reporter_{reporter}, context_{context} {
        if (info == nullptr) refuse(ErrorCode::invalidObject, "Geçersiz barkodbilgi nesnesi.");
        info_ = info;
    }

    // Marked as not returning because callers go on to use what they have just tested, as design
    // does with its optional.
    [[noreturn]] void refuse(ErrorCode code, std::string_view detail) { reporter_.HataVer(code, context_, detail); }

    TBarkodBilgi& info() { return *info_; }

    void checkDesignCode() {
        if (info_->DizaynKodu.empty())
            refuse(ErrorCode::ruleBroken, "BarkodBilgi nesnesinin dizayn kodu sahası boş olamaz.");
    }

    EtiketDizayni design() {
        auto found = EtiketDizayniOku(info_->DizaynKodu);
        if (!found) refuse(ErrorCode::notDefined, "Geçersiz dizayn kodu.");
        return *std::move(found);
    }

    std::string configurationDescription() {
        // Without flexible configurations in the company, or without a code, the description is
        // empty and no query runs. A code that is given must exist.
        if (!company().EsnekYapi || info_->YapKod.empty()) return {};
        TXQuery query;
        if (!query.OpenSQL(sql("SELECT YAPACIK FROM ESNYAPMAS WHERE YAPKOD = {}", info_->YapKod)))
            refuse(ErrorCode::notDefined, "Geçersiz yapılandırma kodu.");
        return query.Fields(0).AsString();
    }

    // The letter is compared with the A_S column of the prices. A blank makes LabelSheet leave the
    // price of a stock label empty.
    char priceListLetter() const {
        switch (info_->FiyatListesi) {
        case TFiyatListesi::flAlis: return 'A';
        case TFiyatListesi::flSatis: return 'S';
        default: return ' ';
        }
    }

    /// The item's balance over the warehouses of the range in the session's branch becomes the count.
    void countBalance(const std::string& stockCode) {
        // Receipts less issues, summed from the lower warehouse code upwards. The upper limit is
        // added only when it is not 0, so 0 leaves the range open.
        auto text = sql("SELECT SUM(TOP_GIRIS_MIK - TOP_CIKIS_MIK) FROM stokph WHERE STOK_KODU={} AND DEPO_KODU>= {}",
                        stockCode, info_->DepoKoduAlt);
        if (info_->DepoKoduUst != 0) text.addLine(sql(" AND DEPO_KODU<= {}", info_->DepoKoduUst));
        text.addLine(sql(" AND {}", session().KapsamKosulu()));
        TXQuery query;
        const double balance = query.OpenSQL(text) ? query.Fields(0).AsFloat() : 0;
        // A failed lookup counts as 0 and is refused too. The refusal ends the run at this item,
        // while the labels of earlier items are still written by printing.
        if (balance <= 0) refuse(ErrorCode::ruleBroken, R"(Stok bakiye miktarı "0" dan büyük olmalıdır.)");
        // Whole units only: a balance of 7.9 gives 7 labels. This overwrites the count in the
        // caller's own object, so after a run it holds the figure of the last item.
        info_->Adet = static_cast<int>(std::trunc(balance));
    }

    /// A label printer takes every copy at once; any other printer one label a call.
    void print(LabelSheet& sheet, bool batch, BarkodIstegi request) {
        // Must come before the count is read below, since it sets that count afresh for each item.
        if (info_->BakiyeMiktarBas) countBalance(request.StokKodu);
        request.Adet = batch ? info_->Adet : 1;
        // With a count of 5, a batch is one call for five labels and otherwise five calls for one.
        // Both fill five cells, but the separate calls look up the item and its price each time.
        for (int call = 0; call < (batch ? 1 : info_->Adet); ++call) sheet.BarkodYaz(request);
    }

private:
    TMerkez& reporter_;
    std::string_view context_;
    TBarkodBilgi* info_ = nullptr;
};

SqlText ordering(const TBarkodBilgi& info) {
    // A blank order adds nothing and leaves the sequence to the database.
    return trim(info.SiralamaKisit).empty() ? SqlText{} : " ORDER BY " + clientSql(info.SiralamaKisit);
}

SqlText configurationFilter(const TBarkodBilgi& info) {
    const auto code = info.YapKod.empty() ? SqlText{} : sql("RYAPKOD = {}", info.YapKod);
    return EsnekYapilandirmaFiltresi(code, "YAPKOD", false);
}

/// Only a stock prefix: the prefix alone joins the items.
bool byPrefixAlone(const TBarkodBilgi& info) {
    // Texts of blanks alone count as not set, so they do not force the longer form of the join.
    for (const auto* text :
         {&info.SqlKisit, &info.GrupKodu, &info.KOD1, &info.KOD2, &info.Kod3, &info.Kod4, &info.Kod5})
        if (!trim(*text).empty()) return false;
    return !info.StokKodu.empty();
}

// Joins the prices to the selected items. The result ends in an open WHERE or AND, so the caller
// must add a condition directly after it. Both sources carry the alias stokana, which the
// conditions of StokFiltresi refer to.
SqlText joinClause(const TBarkodBilgi& info) {
    const bool flexible = company().EsnekYapi;
    const SqlText source = flexible ? SqlText{"stokanaesnek stokana"} : SqlText{"stokana stokana"};
    if (byPrefixAlone(info)) {
        // The parenthesis opened after ON stays open so that the configuration filter can join the
        // same condition. It is closed on return.
        auto text =
            sql(" INNER JOIN {} ON ( stokkodu like {} and stokana.stok_kodu=stokkodu", source, info.StokKodu + "%");
        if (flexible) text += " and " + configurationFilter(info);
        return text + ") WHERE";
    }
    auto text =
        sql(" INNER JOIN {} ON ( STOKKODU = STOK_KODU ) Where Stok_Kodu Is Not Null {}", source, StokFiltresi(info));
    if (EsnekYapilandirmaAktifMi(info.YapKod.empty() ? SqlText{} : sql("{}", info.YapKod)))
        return text + " and (" + configurationFilter(info) + ") AND ";
    return text + " AND ";
}

SqlText priceGroup(const TBarkodBilgi& info, std::string_view prefix, std::string_view end) {
    // No group means the prices without a group, not those of every group. The prefix and the end
    // must be fixed SQL text, whereas the group comes from the client and goes through sql.
    if (trim(info.FIYATGRUBU).empty()) return trustedSql(fmt::format("{}FIYATGRUBU IS NULL{}", prefix, end));
    return trustedSql(std::string{prefix}) + sql("FIYATGRUBU = {}", info.FIYATGRUBU) + trustedSql(std::string{end});
}

} // namespace

// An empty result means that nothing narrows the selection. Because each condition starts with
// AND, the text must follow a condition that is already there.
SqlText StokFiltresi(const TBarkodBilgi& info) {
    SqlText text;
    // The code is a prefix: AB selects AB as well as AB01.
    if (!info.StokKodu.empty()) text += sql(" AND STOKANA.STOK_KODU LIKE {}", info.StokKodu + "%");
    if (!info.GrupKodu.empty()) text += sql(" AND STOKANA.GRUP_KODU = {}", info.GrupKodu);
    const std::array codes{&info.KOD1, &info.KOD2, &info.Kod3, &info.Kod4, &info.Kod5};
    // The position in the array gives the column: Kod3 at index 2 is compared with KOD_3, so the
    // order must not change.
    for (std::size_t index = 0; index < codes.size(); ++index)
        if (!codes[index]->empty()) text += sql(" AND STOKANA.KOD_{} = {}", index + 1, *codes[index]);
    if (!trim(info.SqlKisit).empty()) text += " AND " + clientSql(info.SqlKisit);
    return text;
}

SqlText StokSorgusu(const TBarkodBilgi& info) {
    // The condition that is always true gives the following ones, which begin with AND, something
    // to attach to.
    SqlText text{"SELECT DISTINCT STOK_KODU FROM STOKANA WHERE 1=1"};
    if (info.UpdateKodu == TUpdateKodu::ukDegisenler) text.addLine(sql(" AND UPDATE_KODU ={}", "X"));
    const auto filter = StokFiltresi(info);
    if (!filter.empty()) text.addLine(filter);
    return AddNoLockHint(text);
}

// Builds the price query in one of two forms. With prices beginning on 1 January, 1 March and 1
// April and the date 15 March, the form for prices in force finds that of 1 March. The other form
// finds none of them, since it wants a price that begins on 15 March itself.
SqlText FiyatSorgusu(const TBarkodBilgi& info, char letter) {
    const bool flexible = company().EsnekYapi;
    const auto date = sql("{}", DateToDbStr(info.Tarih));
    // Every price in force on the date, or those that begin on it.
    const bool inForce = info.UpdateKodu == TUpdateKodu::ukHepsi;
    SqlText text{inForce ? SqlText{"SELECT DISTINCT stokkodu,fiyat1,fiyat2,fiyat3,fiyat4 "}
                         : SqlText{"SELECT stokkodu,fiyat1,fiyat2,fiyat3,fiyat4 "}};
    if (flexible) text.addLine(",YAPKOD,YAPACIK ");
    text.addLine(inForce ? SqlText{"FROM STOKFIAT A"} : SqlText{"FROM STOKFIAT AS A"});
    text.addLine(joinClause(info));
    text.addLine((inForce ? SqlText{" BASTAR <= "} : SqlText{" BASTAR = "}) + date);
    text.addLine(sql("AND A_S = {}", letter));
    if (inForce) {
        // Tested on the latest price that has begun: if that one has already ended, no older price
        // takes its place.
        text.addLine(sql("AND ((BITTAR Is Null) Or (BITTAR >= {}))", date));
        // The latest price that has begun by the date, not a later one.
        text.addLine(sql("AND  BASTAR  =(SELECT MAX(BASTAR) FROM STOKFIAT WHERE A_S = A.A_S AND STOKKODU = A.STOKKODU "
                         "AND BASTAR <= {} ",
                         date));
        // Closes the subquery. The group is repeated inside it so that the latest start is sought
        // within the same group; otherwise a newer price of another group would hide this one.
        text.addLine(priceGroup(info, "AND ", ")"));
    }
    return text.addLine(priceGroup(info, "And ", ""));
}

void IrsFatBarkodBas(TMerkez& reporter, TGnlFat* Fatura, const std::string& DizaynKodu, int BasimAdeti) {
    if (Fatura == nullptr) reporter.HataVer(ErrorCode::invalidObject, documentMember, "Geçersiz fatura nesnesi.");
    // The index -1 stands for all lines.
    documentLabels(reporter, *Fatura, -1, DizaynKodu, BasimAdeti);
}

void IrsFatBarkodKalemBas(TMerkez& reporter, TGnlFat* Fatura, int KalemNo, const std::string& DizaynKodu,
                          int BasimAdedi) {
    if (Fatura == nullptr) reporter.HataVer(ErrorCode::invalidObject, documentMember, "Geçersiz fatura nesnesi.");
    const int lines = Fatura->Kalemler.KalemSayisi();
    if (lines < 1)
        reporter.HataVer(ErrorCode::ruleBroken, documentMember, "Fatura kalem adedi sıfırdan büyük olmalıdır");
    if (KalemNo < 1 || KalemNo > lines)
        reporter.HataVer(ErrorCode::ruleBroken, documentMember, "Geçersiz kalem numarası bilgisi");
    documentLabels(reporter, *Fatura, KalemNo - 1, DizaynKodu, BasimAdedi);
}

void StokBarkodBas(TMerkez& reporter, TBarkodBilgi* EtiketBilgi) {
    LabelRun run{reporter, stockContext, EtiketBilgi};
    auto& info = run.info();
    run.checkDesignCode();
    // The given count matters only when it is not to be replaced by each item's balance.
    if (!info.BakiyeMiktarBas && info.Adet < 1)
        run.refuse(ErrorCode::ruleBroken, R"(Etiket sayısı "0" dan büyük olmalıdır.)");
    const auto configuration = run.configurationDescription();
    const auto design = run.design();
    const char letter = run.priceListLetter();

    // Kept without the order because the clearing of the marks below uses it again as a subquery.
    const auto items = StokSorgusu(info);
    TXQuery query;
    // The client's own conditions and order are part of this statement, so a failure is reported
    // as an invalid SQL clause.
    try {
        query.OpenSQL(items + ordering(info));
    } catch (const Exception&) {
        run.refuse(ErrorCode::none, "Geçersiz sql cümlesi.");
    }
    if (query.IsEmpty()) run.refuse(ErrorCode::notDefined, "Kısıtlara uygun stok bulunamadı.");
    needPainter(reporter, stockContext);

    // The design is copied, since the loop still asks it how to print.
    LabelSheet sheet{design};
    printing(sheet, [&] {
        for (; !query.Eof(); query.MoveNext())
            run.print(sheet, design.topluBasar(),
                      {.StokKodu = query.Fields(0).AsString(),
                       .FiyatListesi = letter,
                       .Tarih = now(),
                       .YapKod = info.YapKod,
                       .YapAcik = configuration});
    });
    // Reached only when printing has succeeded, because printing passes failures on. After a
    // failed run the marks remain and the same items can be selected again.
    if (info.UpdateKoduSifirlansin) {
        TXQuery clearing;
        clearing.ExecSQL(
            sql("UPDATE STSABIT SET UPDATE_KODU={} WHERE STOK_KODU IN ({}) AND UPDATE_KODU ={}", "", items, "X"));
    }
}

void FiyatListesiBarkodBas(TMerkez& reporter, TBarkodBilgi* EtiketBilgi) {
    LabelRun run{reporter, priceContext, EtiketBilgi};
    auto& info = run.info();
    run.checkDesignCode();
    const auto design = run.design();
    const auto configuration = run.configurationDescription();
    const char letter = run.priceListLetter();

    TXQuery query;
    // Unlike stock labels, a selection without prices ends quietly, before the painter is asked
    // for.
    if (!query.OpenSQL(FiyatSorgusu(info, letter) + ordering(info))) return;
    needPainter(reporter, priceContext);
    LabelSheet sheet{design};
    // Only the stock code is taken from each row. The price is looked up again by LabelSheet, so
    // the request must carry the same date, group and update code as the query.
    printing(sheet, [&] {
        for (; !query.Eof(); query.MoveNext())
            run.print(sheet, design.topluBasar(),
                      {.StokKodu = query["stokkodu"].AsString(),
                       .FiyatListesi = letter,
                       .Tarih = info.Tarih,
                       .FIYATGRUBU = info.FIYATGRUBU,
                       .UpdateKodu = static_cast<int>(info.UpdateKodu),
                       .YapKod = info.YapKod,
                       .YapAcik = configuration});
    });
}

} // namespace talvoren::labels
