/*
 * Loads the lines of a stored document whose header has already been read. KalemleriOku builds a
 * movement key from the header, runs one query that joins lines and stock cards, and passes the
 * rows to a LineLoader. For each row the loader fills the line from its card, then from the row,
 * then from further queries on its own work_ query, and appends it. A count of the bare table at
 * the end shows whether the join lost a line. The loader must be built before the list is cleared,
 * since it takes the old line ids from it.
 */
#include "core/parameters/company.hpp"
#include "documents/storage/line_rows.hpp"
#include "documents/storage/loading.hpp"
#include "documents/storage/movement_query.hpp"
#include "documents/storage/stock_card.hpp"
#include "documents/totals/totals.hpp"
#include "masterdata/currencies/rates.hpp"
#include "platform/base/scope.hpp"
#include "stock/prices/price_list.hpp"

#include <map>

namespace talvoren {
namespace {

constexpr int itemLabel = 1728;
constexpr int noPartnerMessage = 1474;

// Without a branch in the key the condition covers all branches. An invoice marked
// severalBranchesInvoice needs that even when the caller did not ask for it, or the lines of its
// other branches would be missed.
MovementKey keyOfLines(const TGnlFat& document, bool allBranches) {
    const bool severalBranches = isInvoice(document.kind()) && document.Ust.Kapatilmis == severalBranchesInvoice;
    return MovementKey::of(document.Ust, allBranches || severalBranches ? std::nullopt : std::optional{document.Sube});
}

SqlText linesQuery(const TGnlFat& document, const MovementKey& key) {
    const bool fromTables = document.has(DocumentOption::bulkInvoice) && faturaSwitch("TABLOGETIR");
    const MovementSelect select{.cards = fromTables ? CardJoin::tables : CardJoin::view, .access = document.access()};
    return HareketSqlOlustur(key, select).addLine(sql("Order By {}.Sira", lineTable(key.kind, document.access())));
}

// Asked for each line and once more after loading, when the totals have to follow the replaced
// prices.
bool takesListPrices(const TGnlFat& document) {
    return isTransfer(document.kind()) && !document.YeniBelgeMi() && document.Ust.KOD2 != 'K' &&
           company().FiatSistemi && faturaSwitch("DARVESKOMBUL");
}

/// The fourth price of a list in a currency is the one in that currency.
void takeListPrice(const TGnlFat& document, TGnlKalem& line) {
    const auto& header = document.Ust;
    const auto listed = StokFiyatGetir(
        {PriceSide::sale, line.rest->Stok_Kodu, header.CARI_KODU, header.TARIH, header.Cari.LISTE_FIATI});
    // The currency has to be stored first, as the test for conversion below reads it back from the
    // line. With currency 1, a rate of 30 and a fourth price of 5, StHar_DovFiat becomes 5 and
    // StHar_BF 150. With currency 0, or without currency tracking, StHar_BF is the list's plain
    // price.
    line.rest.edit().StHar_DovTip = listed.CurrencyType.value_or(0);
    line.StHar_DovFiat = listed.Price4;
    const bool converted = document.Prm.DOVIZ_TAKIP.on() && line.rest->StHar_DovTip != 0;
    line.Yed_Bf = line.StHar_BF =
        converted ? KurDegeriAl(line.rest->StHar_DovTip, header.TARIH) * listed.Price4 : listed.price;
}

/// Makes the lines of a document from their rows.
class LineLoader {
public:
    LineLoader(TGnlFat& document, MovementKey key) : document_{document}, key_{std::move(key)} {
        // INCKEYNO is paired with the kind of table, because lines of different tables can have
        // the same number.
        for (const auto& line : document.Kalemler.Liste) formerIds_[rowOf(line)] = line.id();
        if (!isTransfer(document.kind())) return;
        partner_ = KarsiUstBilgisi(document);
        // KalemIncKeyNoBul looks in the branch of these default values, so the other half is
        // sought in the partner's branch and not in the document's.
        work_.SetDefaultValue("Sube_Kodu", std::to_string(partner_->Sube_Kodu));
    }

    bool load(TXQuery& rows) {
        document_.Kalemler.Temizle();
        // Covers each early return below, so a failure at the third row does not leave two lines
        // behind.
        ScopeExit allOrNone{[this] { document_.Kalemler.Temizle(); }};
        for (const auto& row : rows)
            if (!loadLine(row)) return false;
        if (!isComplete()) return false;
        allOrNone.dismiss();
        return true;
    }

private:
    using RowKey = std::pair<LineTable, std::int32_t>;

    static RowKey rowOf(const TGnlKalem& line) {
        return {KalemDetayTabloTipi(line.rest->StHar_FtIrSip), line.INCKEYNO};
    }

    bool loadLine(const TXKavSet& row) {
        TGnlKalem line;
        const auto code = row["STOK_KODU"].AsString();
        if (!StokKartiniKaleme(document_, code, line, {.joinedRow = &row, .newLine = false})) {
            document_.HataForm.addError(documentMessage(itemLabel) + code + "\r\nKalem okunamadı.");
            return false;
        }
        // The card comes first and the row second, so that what the document stored wins over
        // today's card.
        readRow(row, line);
        if (partner_ && !findPartner(line)) return false;
        if (document_.keepsLineNotes()) SatirAciklamaOku(work_, line);
        if (isExport(document_.Ust.TIPI)) KalemDetayOku(work_, line);
        if (takesListPrices(document_)) takeListPrice(document_, line);
        if (!document_.Kalemler.KalemEkle(line, &row, false)) return false;

        line.flags.remove(LineFlag::joinedColumns);
        // The old id can be found only now that the row has given the line its INCKEYNO and
        // STHAR_FTIRSIP. A line that was not in the list before gets LineId::none.
        const auto former = formerIds_.find(rowOf(line));
        document_.Kalemler.Liste.append(line, former == formerIds_.end() ? LineId::none : former->second);
        return true;
    }

    void readRow(const TXKavSet& row, TGnlKalem& line) const {
        // KoliStok is set twice on purpose. Before the read it tells readQuantities which columns
        // to take; the read then sets it from the parcel link alone, so it is set again to respect
        // KarmaKoliKullanilirMi.
        const bool parcelHead = KarmaKoliKullanilirMi() && storedParcelLink(row) == parcelHeadLink;
        line.flags.add(LineFlag::joinedColumns);
        line.rest.edit().KoliStok = parcelHead;
        KalemiVeriKumesindenOku(row, line);
        line.rest.edit().KoliStok = parcelHead;

        // The card's factor may have changed since.
        if (TGnlKalem::isFurtherUnit(line.rest->OLCUBR) && line.rest->Cevrim > 0)
            line.setFactorOfUnit(line.rest->OLCUBR, line.rest->Cevrim);
        if (isOrderOrOffer(document_.kind())) {
            line.rest.edit().TesMik = line.rest->FIRMA_DOVTUT;
            line.rest.edit().TesMFMik = line.rest->FIRMA_DOVMAL;
        }
    }

    bool findPartner(TGnlKalem& line) {
        line.IncKeyNo2 = KalemIncKeyNoBul(document_, work_, partner_->Tip, line.Sira, partner_->Yedek,
                                          partner_->CARI_KODU, partner_->FATIRS_NO);
        // Both 0 and -1 count as not found, and one line without its other half makes the whole
        // load fail.
        if (line.IncKeyNo2 > 0) return true;
        document_.HataForm.warn(documentMessage(itemLabel) + line.rest->Stok_Kodu.str() + crlf +
                                documentMessage(noPartnerMessage));
        return false;
    }

    /// The join hides a line whose card is gone, or belongs to another branch.
    bool isComplete() {
        // Uses the same key as the rows did, but no card. With five rows in the table and four
        // lines loaded, the load fails instead of showing a document that is one line short.
        work_.OpenSQL(
            sql("Select Count(*) From {}{}", lineTable(key_.kind, document_.access()), movementCondition(key_)));
        if (work_.Fields(0).AsInteger() == document_.Kalemler.KalemSayisi()) return true;
        document_.HataForm.addError("Belgenin bazı kalemlerinin stok kartı bulunamadı.");
        return false;
    }

    TGnlFat& document_;
    MovementKey key_;
    std::optional<TGnlUst> partner_;
    std::map<RowKey, LineId> formerIds_;
    TXQuery work_;
};

} // namespace

bool KalemleriOku(TGnlFat& document, bool allBranches) {
    const auto key = keyOfLines(document, allBranches);
    if (!document.Query.OpenSQL(AddNoLockHint(linesQuery(document, key)))) return false;
    if (!LineLoader{document, key}.load(document.Query)) return false;

    if (takesListPrices(document)) ToplamlariHesapla(document);
    if (isWarehouseSlip(document.kind()))
        document.Ust.IlkKalemAciklama = trim(document.Kalemler.IlkKalem().rest->StHar_Aciklama);
    return true;
}

std::int32_t KalemIncKeyNoBul(const TGnlFat& document, TXQuery& query, DocumentKind kind, std::int32_t Sira, char spare,
                              std::string_view account, std::string_view number) {
    // The key is given no branch, so the query has no branch condition until one is added below.
    auto text = HareketSqlOlustur({kind, std::string{number}, std::string{account}, spare},
                                  {.columns = "IncKeyNo", .bareTable = true});
    text.addLine(sql("And Sira = {}", Sira));
    // Orders, and lookups for a closed sales invoice, search all branches.
    if (!SiparisMi(kind) && !document.KapaliSatisFaturasiMi())
        text.addLine("And " +
                     (query.DefaultValues.empty() ? sql("(Sube_Kodu = {})", document.Sube) : query.KapsamKosulu()));
    return query.OpenSQL(AddNoLockHint(text)) ? query.Fields(0).AsInteger() : -1;
}

} // namespace talvoren
