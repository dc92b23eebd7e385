/*
 * Makes one stored document out of another: an invoice of a dispatch note, a dispatch note or
 * invoice of an order, or a copy of a document. Each conversion checks its input, opens a
 * transaction on the source object and lets the engine write from a working copy, so the loaded
 * document is not what the engine changes. The order and copy paths then read the written document
 * back, total it and save it through totalAndSave, while the note path goes straight to loading
 * the invoice. Numbers are released and the transaction committed last, and targets are told their
 * number only after that.
 */
#include "invoice/conversions/conversions.hpp"

#include "core/data/record_table.hpp"
#include "documents/flows/conversion/dispatch_billing.hpp"
#include "documents/flows/conversion/order_delivery.hpp"
#include "documents/flows/moving/copy.hpp"
#include "documents/save/header_save.hpp"
#include "documents/save/save.hpp"
#include "documents/storage/loading.hpp"
#include "invoice/calculation/calculation.hpp"
#include "invoice/conversions/key_checks.hpp"
#include "invoice/object/invoice.hpp"
#include "invoice/object/numbers.hpp"

namespace talvoren {
namespace {

using enum ErrorCode;

/// The engine's conversions change the engine that they work on.
std::unique_ptr<TGnlFat> workingCopy(TFatura& source) {
    // The new engine is built by the source, so it shares the source's collector and parameters,
    // and what it complains of can be reported through the source.
    const auto& original = source.document();
    auto copy = source.newEngine(original.kind());
    copy->Ust = original.Ust;
    copy->EskiUst = original.EskiUst;
    copy->FatuEk = original.FatuEk;
    copy->Secenekler = original.Secenekler;
    copy->work = original.work;
    for (const auto& line : original.Kalemler.Liste) copy->Kalemler.Liste.append(line);
    // Comes after the loop because it has to see the complete list of lines.
    copy->Kalemler.KalemleriYedekle();
    return copy;
}

/// A document that the engine has written and not yet put into effect.
std::unique_ptr<TGnlFat> readPending(TFatura& source, DocumentKind kind, const std::string& number,
                                     const std::string& account) {
    // The header is read first and the lines only if it was found. A failure of either throws, so
    // the caller gets a filled document or none.
    auto pending = source.newEngine(kind);
    source.requireSuccess(UstBilgiOku(*pending, kind, number, account, {.bySpareLetter = true}) &&
                          KalemleriOku(*pending));
    return pending;
}

/// Locks the rows until the transaction ends.
bool openLocked(TXQuery& query, const SqlText& columns, const SqlText& table, const SqlText& condition) {
    // Has to run inside an open transaction, or the lock would not outlast the statement. Both
    // callers are reached only after beginTransaction.
    return query.OpenSQL(sql("Select {} From {} Where {}", columns, table, condition), table, condition);
}

/// Another object may have billed or deleted the note since it was loaded.
void requireUnbilled(TFatura& note) {
    const auto& header = note.header();
    // The kind is part of the condition, so a note whose FtIrSip has changed since it was loaded
    // is not found, just like one that was deleted.
    const auto stored = sql("FtIrSip = {} And FatIrs_No = {} And Cari_Kodu = {} And Sube_Kodu = {}", codeOf(header.Tip),
                            header.FATIRS_NO, header.CARI_KODU, header.Sube_Kodu);
    // The kind is tested first: for anything but a dispatch note no query runs and the refusal
    // follows directly. A row that is found stays locked, so the answer still holds when the
    // engine bills the note.
    if (isDispatchNote(header.Tip) &&
        openLocked(note.query(), "FtIrSip", headerTable(header.Tip, TableAccess::direct), stored))
        return;
    // FaturaHatasiVer builds its text from the collector, so the warning must be there before the
    // call.
    note.collector().warn("Belge, faturalanmamış bir irsaliye değil.");
    note.FaturaHatasiVer();
}

/// What has been delivered of an order line, as its row keeps it.
struct Delivery {
    std::int32_t line = 0;
    double quantity = 0;
    double freeGoods = 0;
};

Delivery deliveryOf(const TXKavSet& row) {
    // Built once and shared by all calls. The names must be among the columns that
    // refreshDeliveries selects.
    static const RecordTable<Delivery> table{
        {"IncKeyNo", &Delivery::line}, {"FIRMA_DOVTUT", &Delivery::quantity}, {"FIRMA_DOVMAL", &Delivery::freeGoods}};
    Delivery delivery;
    table.load(row, delivery);
    return delivery;
}

/// More may have been delivered since the order was loaded. Nothing is left of a line that is closed or gone.
void refreshDeliveries(TXQuery& rows, TGnlFat& order) {
    // Closed rows are left out here, so that further down they look the same as rows that are
    // gone.
    openLocked(rows, "IncKeyNo, FIRMA_DOVTUT, FIRMA_DOVMAL", lineTable(order.kind(), TableAccess::direct),
               sql("FisNo = {} And StHar_FtIrSip = {} And StHar_HTur <> {}", order.Ust.FATIRS_NO, codeOf(order.kind()),
                   closedMovement));
    // Maps the key of a line to its delivered quantity and delivered free goods.
    std::unordered_map<std::int32_t, std::pair<double, double>> delivered;
    for (const auto& row : rows) {
        const auto [line, quantity, freeGoods] = deliveryOf(row);
        delivered[line] = {quantity, freeGoods};
    }

    for (auto& line : order.Kalemler.Liste) {
        const auto found = delivered.find(line.INCKEYNO);
        // A line without an open row counts as delivered in full. With a quantity of 10 and 2
        // free, it gets 10 and 2, which leaves nothing to deliver; if its row says 4 and 0, it
        // gets 4 and 0, and 6 and 2 are left.
        std::tie(line.rest.edit().TesMik, line.rest.edit().TesMFMik) =
            found != delivered.end() ? found->second : std::pair{line.quantity(), line.freeGoods()};
    }
}

// Runs before the transaction begins and reports through the note, even where the fault lies in
// the target.
void checkBilling(TFatura& note, TFatura& target) {
    constexpr std::string_view Hata = "İrsaliyeden fatura oluşturma";
    const auto& wanted = target.header();
    // The constructor of TFatura sets this option, so a note that still carries it counts as
    // entered by the client and not as read from storage.
    if (note.document().has(DocumentOption::enteredByClient))
        note.HataVer(wrongUse, Hata, "İrsaliye nesnesinin üst bilgileri okunmalı");
    if (note.lines().empty()) note.HataVer(wrongUse, Hata, "İrsaliye nesnesinin kalem bilgileri okunmalı");
    BelgeNoKontrol(note, wanted.FATIRS_NO, Hata, "Fatura nesnesinde numara değeri geçersiz");
    if (!isRealDate(wanted.TARIH)) note.HataVer(keyMissing, Hata, "Fatura nesnesinde tarih değeri geçersiz");
    if (!isRealDate(wanted.ENTEGRE_TRH))
        note.HataVer(keyMissing, Hata, "Fatura nesnesinde entegre tarih değeri geçersiz");
    // The cash code is demanded of the target, but whether it is needed is decided by the type of
    // the note.
    if (note.header().TIPI == ft_Kapali && isBlank(wanted.KS_KODU))
        note.HataVer(keyMissing, Hata, "Fatura nesnesinde kasa kodu değeri geçersiz");
    if (target.FaturaTip != TFaturaTip::ftSFat && target.FaturaTip != TFaturaTip::ftAFat)
        note.HataVer(keyMissing, Hata, "Nesne tipi satış veya alış faturası olmalı");
    // The test above goes by the target's FaturaTip and this one by the Tip in its header, so both
    // have to suit the note.
    if (directionOf(wanted.Tip) != directionOf(note.kind()))
        note.HataVer(keyMissing, Hata,
                     "Fatura ve irsaliye nesnelerindeki tipler Giriş/Çıkış olarak farklılık gösteriyor");
}

void checkDelivery(TFatura& order, TFatura* target) {
    constexpr std::string_view Hata = "Siparis --> Irsaliye / Fatura";
    if (order.document().has(DocumentOption::enteredByClient))
        order.HataVer(wrongUse, Hata, "Sipariş nesnesinin üst bilgileri okunmalı");
    if (order.lines().empty()) order.HataVer(wrongUse, Hata, "Sipariş nesnesinin kalem bilgileri okunmalı");
    // The pointer may be null. This test must stay ahead of the first use of the target, and it
    // protects the lines below because HataVer throws.
    if (!target) order.HataVer(wrongUse, Hata, "Hedef nesnenin tanımlı olması gerekir");
    // A range test, so it depends on the order of the enumerators: one inserted between these two
    // would be accepted as a target.
    if (target->FaturaTip < TFaturaTip::ftSFat || target->FaturaTip > TFaturaTip::ftAIrs)
        order.HataVer(wrongUse, Hata, "Hedef nesne tipi fatura veya irsaliye olmalı");
    BelgeNoKontrol(order, target->header().FATIRS_NO, Hata, "Hedef nesne için belge numarası tanımlanmalı");
    if (!isRealDate(target->header().TARIH))
        order.HataVer(keyMissing, Hata, "Fatura/İrsaliye nesnesinde tarih değeri geçersiz");
    if (directionOf(FaturaTipiDonustur(target->FaturaTip)) != directionOf(order.kind()))
        order.HataVer(keyMissing, Hata, "Sipariş ve Fatura/İrsaliye nesneleri için G/C tipi uyumsuz");
    if (!SiparisMi(order.kind())) order.HataVer(wrongUse, Hata, "Belge bir sipariş olmalı");
}

// Needs the caller's transaction, as it locks the order's rows and then writes. The engine works
// from the refreshed deliveries, so a quantity that was delivered in the meantime is not delivered
// twice.
std::unique_ptr<TGnlFat> writePendingDelivery(TFatura& order, TFatura& target, TFaturaDocNumber& numbers) {
    const auto engine = workingCopy(order);
    refreshDeliveries(order.query(), *engine);
    const DeliveryRequest request{.kind = FaturaTipiDonustur(target.FaturaTip),
                                  .number = target.header().FATIRS_NO,
                                  .date = target.header().TARIH,
                                  .transaction = FlowTransaction::none};
    order.requireSuccess(SiparisIrsaliyeFaturaya(*engine, request, &numbers));

    // Goes by the number in the engine's header and not the requested one, since the engine's is
    // the number that the document was written under.
    auto delivery = readPending(order, request.kind, engine->Ust.FATIRS_NO, engine->Ust.CARI_KODU);
    using enum DocumentOption;
    // Joins the options that came with the reading and those of the target. A target starts with
    // enteredByClient, which would come along, so it is taken out afterwards: this document was
    // read, not entered.
    delivery->Secenekler = delivery->Secenekler | target.document().Secenekler | DocumentOptions{loaded, madeFromOrder};
    delivery->Secenekler.remove(enteredByClient);
    return delivery;
}

} // namespace

// Callers begin the transaction first. Totals are computed before saving, and whether conditions
// set the prices is asked of the source, not of the made document.
void totalAndSave(TFatura& source, TGnlFat& made, TFaturaDocNumber& numbers) {
    ToplamlariHesaplaYuvarla(made, pricesByConditions(source));
    source.requireSuccess(BelgeKaydet(made, &numbers));
}

// The note object itself ends up holding the invoice; objFatura supplies the number, kind and
// dates and gets back only the number.
void Irsaliye2Fatura(TFatura& note, TFatura& objFatura) {
    const auto bracket = note.enterSession();
    checkBilling(note, objFatura);
    note.collector().clear();
    const auto engine = workingCopy(note);
    engine->Secenekler.add(DocumentOption::automated);
    auto& wanted = objFatura.header();
    const BillingRequest request{.number = wanted.FATIRS_NO,
                                 .kind = FaturaTipiDonustur(objFatura.FaturaTip),
                                 .date = wanted.TARIH,
                                 .integrationDate = wanted.ENTEGRE_TRH,
                                 .transaction = FlowTransaction::none};

    // Declared ahead of the transaction, so when something throws, the transaction is ended before
    // the numbers are destroyed.
    TFaturaDocNumber numbers{note.collector()};
    auto transaction = note.beginTransaction();
    requireUnbilled(note);
    note.requireSuccess(IrsaliyeFaturaya(*engine, request, &numbers));
    // Must precede load, which replaces the note's document. Until dismissed after the commit, it
    // can put the old document back.
    auto held = note.holdDocument();
    note.load(request.kind, engine->Ust.FATIRS_NO, engine->Ust.CARI_KODU);
    if (note.SonNumaraYazilsin()) SonNumaraKaydet(note);
    numbers.releaseWithDocument();
    transaction.commit();
    held.dismiss();
    // Set after the commit, so a failed billing leaves the target's number as it was.
    wanted.FATIRS_NO = engine->Ust.FATIRS_NO;
}

// The order object keeps its own document, so unlike the other two conversions there is nothing to
// hold or to load again.
void Siparis2IrsFat(TFatura& order, TFatura* objYeniBelge) {
    const auto bracket = order.enterSession();
    checkDelivery(order, objYeniBelge);
    order.collector().clear();

    TFaturaDocNumber numbers{order.collector()};
    auto transaction = order.beginTransaction();
    const auto delivery = writePendingDelivery(order, *objYeniBelge, numbers);
    totalAndSave(order, *delivery, numbers);
    numbers.releaseWithDocument();
    transaction.commit();
    objYeniBelge->header().FATIRS_NO = delivery->Ust.FATIRS_NO;
}

void Kopyala(TFatura& source, const std::string& YeniFaturaNo, bool TeslimMikDusulsun, bool SifirEksiMikKalemAktarilsin,
             bool EskiSipKapatilsin, bool YurtIci) {
    const auto bracket = source.enterSession();
    source.reportingAsCollected([&] {
        // Inside the wrapper, because a failed check warns and aborts, and the wrapper turns that
        // into an error with the collected text. The wrapper also clears the collector.
        NumaraCariKontrol(source, YeniFaturaNo, source.header().CARI_KODU, KeyUse::copy);
        // The padded number and the source's account serve for writing, reading back and loading,
        // so the three go by the same key.
        CopyRequest request{.number = paddedNumber(YeniFaturaNo),
                            .account = source.header().CARI_KODU,
                            .transaction = FlowTransaction::none,
                            .YurtIci = YurtIci,
                            .EskiSipKapatilsin = EskiSipKapatilsin,
                            .SifirEksiMikKalemAktarilsin = SifirEksiMikKalemAktarilsin,
                            .TeslimMikDusulsun = TeslimMikDusulsun};

        TFaturaDocNumber numbers{source.collector()};
        auto transaction = source.beginTransaction();
        // The working copy lives only for this statement. The result is taken from storage on the
        // next line.
        source.requireSuccess(BelgeKopyala(*workingCopy(source), request, &numbers));
        const auto copy = readPending(source, source.kind(), request.number, request.account);
        copy->Secenekler.set(DocumentOption::noNotice, !source.EPostaGonderilsin());
        totalAndSave(source, *copy, numbers);
        auto held = source.holdDocument();
        source.load(source.kind(), request.number, request.account);
        numbers.releaseWithDocument();
        transaction.commit();
        held.dismiss();
    });
}

} // namespace talvoren
