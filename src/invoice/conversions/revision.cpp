/*
 * Replaces a stored order with a new one from a given date on. The checks come first; then an
 * OrderRevision reads the old header, collects the old open lines, merges the object's lines into
 * them, saves the result and closes the old lines while passing their deliveries on. The steps
 * share one engine, the list of old lines and an index of lines by stock code and dates, so they
 * work only in that order. One transaction covers the writing.
 */
#include "invoice/conversions/revision.hpp"

#include "documents/numbering/document_number.hpp"
#include "documents/storage/line_rows.hpp"
#include "documents/storage/loading.hpp"
#include "documents/storage/stock_card.hpp"
#include "invoice/conversions/conversions.hpp"
#include "invoice/object/invoice.hpp"
#include "invoice/object/numbers.hpp"
#include "platform/base/letter_case.hpp"

#include <algorithm>
#include <map>

namespace talvoren {
namespace {

constexpr std::string_view Hata = "Sipariş Revizyon";
/// C_YEDEK6 of a line that is only planned.
constexpr char planned = 'P';

// The number tested here is that of the old order. The new one may be blank, as it is assigned
// later.
void checkRevision(TFatura& order, const std::string& number, DateTime start) {
    using enum ErrorCode;
    BelgeNoKontrol(order, number, Hata, "Revize edilecek sipariş numarası geçersiz");
    if (order.header().CARI_KODU.empty())
        order.HataVer(valueOutOfRange, Hata,
                      "Revize edilecek sipariş için üst bilgilerde cari kod bilgisi boş tanımlanmış");
    if (!SiparisMi(order.kind()))
        order.HataVer(valueOutOfRange, Hata,
                      "Sipariş Revizyon için yeni nesnenin Müşteri ya da Satıcı siparişi olması gerekiyor");
    if (!isRealDate(start)) order.HataVer(valueNotAllowed, Hata, "Sipariş revizyonda girilen tarih geçersiz");
    if (order.lines().empty())
        order.HataVer(valueOutOfRange, Hata, "Sipariş Revizyon için nesne içinde kalem bilgisi bulunamadı");
}

// Serves for one run: the lists and the highest link gathered on the way are not reset.
class OrderRevision {
public:
    OrderRevision(TFatura& order, std::string oldNumber, DateTime start)
        : order_{order},
          query_{order.query()},
          revision_{order.newEngine(order.kind())},
          oldNumber_{std::move(oldNumber)},
          start_{start} {}

    void run() {
        // Reads only, so an old order that is not found is refused before the transaction begins.
        takeOldHeader();
        TFaturaDocNumber numbers{order_.collector()};
        auto transaction = order_.beginTransaction();
        closePlannedLines();
        takeOpenLines();
        mergeClientsLines();
        // Saving comes before the handing over, because the deliveries are then given the
        // revision's number.
        totalAndSave(order_, *revision_, numbers);
        for (const auto& line : oldLines_) handOver(line);
        numbers.releaseWithDocument();
        transaction.commit();
        order_.header().FATIRS_NO = revision_->Ust.FATIRS_NO;
    }

private:
    // The row to close, and the link by which deliveries refer to it.
    struct OldLine {
        std::int32_t key;
        std::int32_t link;
    };
    using Delivery = std::tuple<std::string, DateTime, DateTime>;

    // Two lines are the same delivery if stock code and both dates agree. The code is compared in
    // upper case, and dates that are not real become one value, so two missing dates match.
    static Delivery deliveryOf(const TGnlKalem& line) {
        const auto given = [](DateTime date) { return isRealDate(date) ? date : DateTime{}; };
        return {upperLetters(line.rest->Stok_Kodu), given(line.rest->IRSALIYE_TARIH), given(line.rest->STHAR_TESTAR)};
    }

    // In SQL a comparison with null is not true, so without this a row with no letter would drop
    // out of the test for lines that are not planned.
    static SqlText spareLetter() { return SqlIsNull("C_Yedek6", TFieldType::ftString); }

    SqlText ofOldOrder() const {
        return sql("Where Fisno = {} And Sthar_Aciklama = {} And Sthar_Ftirsip = {}", oldNumber_,
                   revision_->Ust.CARI_KODU, codeOf(order_.kind()));
    }

    void takeOldHeader() {
        if (!UstBilgiOku(*revision_, order_.kind(), oldNumber_, order_.header().CARI_KODU))
            order_.HataVer(ErrorCode::notDefined, Hata, "Revize edilecek sipariş bilgisi bulunamadı");
        // Set after the header has been read, so the object's options are the ones that count.
        revision_->Secenekler = order_.document().Secenekler;
        // Sorting would renumber the lines, which the deliveries refer to.
        revision_->Prm.SIRALAMA_TURU = 'G';

        auto& header = revision_->Ust;
        header.ExGumTarih = start_;
        header.linkedNumber = oldNumber_;
        // The header that was read brought the old number, which must be replaced before saving;
        // the old one lives on in linkedNumber.
        header.FATIRS_NO = order_.header().FATIRS_NO;
        numberIfBlank(order_, header.FATIRS_NO);
    }

    void closePlannedLines() {
        query_.ExecSQL(sql("Update SipaTra  Set Sthar_Htur = {} {} And {} = {}", closedMovement, ofOldOrder(),
                           spareLetter(), planned));
    }

    void takeOpenLines() {
        // Lines dated before the start stay open in the old order. With a start on the 10th, a
        // line of the 9th is left alone and one of the 10th is taken over.
        const auto open = sql("Select * From Sipatra  {} And Irsaliye_Tarih >= {} And Sthar_Htur <> {} And {} <> {}"
                              " Order By Sira",
                              ofOldOrder(), sqlDate(start_), closedMovement, spareLetter(), planned);
        for (const auto& row : query_.rows(open)) {
            TGnlKalem line;
            // The stock card goes first, so that the values in the row, read next, prevail over
            // those of the card.
            order_.requireSuccess(StokKartiBilgileriniAl(*revision_, row["STOK_KODU"].AsString(), line,
                                                         SatisBelgesiMi(order_.kind()), false, {.newLine = false}));
            KalemiVeriKumesindenOku(row, line);
            oldLines_.push_back({line.INCKEYNO, line.Stra_SipKont});
            // Tracks the highest link in use. If the old lines have 3 and 7, the first added line
            // gets 8 and the next 9.
            lastLink_ = std::max(lastLink_, line.Stra_SipKont);
            append(line);
        }
    }

    void mergeClientsLines() {
        // Taken by value, so the object's own lines stay as they are.
        for (auto line : order_.lines()) {
            // A match changes only the quantity of the line already there, which keeps its link
            // and thus its deliveries. Added lines enter the index too, so a later client line
            // with the same code and dates changes the earlier one.
            if (const auto match = byDelivery_.find(deliveryOf(line)); match != byDelivery_.end()) {
                match->second->rest.edit().StHar_GCMik = line.rest->StHar_GCMik;
                continue;
            }
            line.Stra_SipKont = ++lastLink_;
            if (!line.rest->KoliStok) line.INCKEYNO = 0;
            append(line);
        }
    }

    void append(TGnlKalem& line) {
        auto& lines = revision_->Kalemler;
        // Counts from 1 in the order of adding: old lines first, then the client's.
        line.Sira = lines.KalemSayisi() + 1;
        line.rest.edit().FIRMA_DOVTUT = line.rest.edit().FIRMA_DOVMAL = 0;
        order_.requireSuccess(lines.KalemEkle(line));
        // With equal deliveries the first line keeps its place in the index. The pointer is to the
        // line in the list, so adding further lines must not move the earlier ones.
        byDelivery_.try_emplace(deliveryOf(line), &lines.SonKalem());
    }

    // The link stays the same and only the order number changes: a delivery that named link 3 of
    // the old order names link 3 of the revision. This works because old lines are appended with
    // the link that they had.
    void handOver(const OldLine& line) {
        query_.ExecSQL(sql("Update Sipatra  Set Sthar_Htur = {} Where Inckeyno = {}", closedMovement, line.key));
        query_.ExecSQL(sql("Update StHar  Set Sthar_SipNum = {0} ,Stra_SipKont = {1}"
                           " Where Sthar_GcKod = {2} And Sthar_SipNum = {3} And Stra_SipKont = {1}",
                           revision_->Ust.FATIRS_NO, line.link, directionOf(order_.kind()), oldNumber_));
    }

    TFatura& order_;
    TXQuery& query_;
    const std::unique_ptr<TGnlFat> revision_;
    const std::string oldNumber_;
    const DateTime start_;
    std::vector<OldLine> oldLines_;
    std::map<Delivery, TGnlKalem*> byDelivery_;
    std::int32_t lastLink_ = 0;
};

} // namespace

void SiparisRevizyon(TFatura& order, const std::string& RevizyonSipNo, DateTime BaslangicTarihi) {
    const auto bracket = order.enterSession();
    checkRevision(order, RevizyonSipNo, BaslangicTarihi);
    order.collector().clear();
    OrderRevision{order, RevizyonSipNo, BaslangicTarihi}.run();
}

} // namespace talvoren
