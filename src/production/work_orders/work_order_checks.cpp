/*
 * Checks a work order before it is saved and completes it on the way. The checks work on Alanlar
 * in place, so later ones see what earlier ones trimmed, padded or resolved. A broken rule leaves
 * through warn, which does not return, so the first one ends the run. The order matters: the
 * product code is settled before the quantity is converted and the sales-order line is looked up
 * with it, and the top work order may then replace the sales order. The lookups share one reader,
 * so a row has to be loaded before the next statement opens.
 */
#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "core/parameters/company.hpp"
#include "core/services/messages.hpp"
#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "core/sql/dialect.hpp"
#include "masterdata/items/code_resolution.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/text.hpp"
#include "production/work_orders/work_order.hpp"

namespace talvoren {
namespace {

constexpr int revisionWidth = 8;

// The values are message numbers of workOrderModule, so they have to agree with the message texts
// and cannot be renumbered freely.
enum Warning {
    lockedProduct = 818,
    numberTooLong = 2720,
    numberTaken = 2721,
    productEmpty = 2722,
    productUnknown = 2723,
    projectUnknown = 2724,
    topOrderUnknown = 2725,
    notAProduct = 2726,
    quantityMissing = 2727,
    orderLineUnknown = 2728,
    productTooLong = 2730,
    spareTooLong = 2731,
    descriptionTooLong = 2732,
    orderTooLong = 2733,
    projectTooLong = 2734,
    revisionTooLong = 2735,
    variantTooLong = 2736,
    topProductTooLong = 2737,
    topVariantTooLong = 2738,
    orderLineMissing = 2739,
    revisionUnknown = 2740,
    topProductUnknown = 2741,
};

// Callers rely on this not returning: checkProduct reads its optional right after the test that
// warns when it is empty.
[[noreturn]] void warn(Warning number) {
    RaiseWarning(ModuleMessageText(number, workOrderModule));
}

/// Trims the text, and refuses it when it is longer than the width.
void trimTo(std::string& text, int width, Warning tooLong) {
    // Trimmed first, so blanks at the ends do not count towards the width, and the trimmed text
    // stays in the field.
    text = trim(text);
    if (textLength(text) > width) warn(tooLong);
}

using F = WorkOrderFields;

/// What a part takes of its top work order.
const RecordTable<F>& topOrderColumns() {
    // Loaded into a separate record, because STOK_KODU is here the product of the top order and
    // would overwrite that of the part.
    static const RecordTable<F> table{
        {"SIPARIS_NO", &F::SiparisNo}, {"SIPKONT", &F::SipKont}, {"STOK_KODU", &F::StokKodu}};
    return table;
}

/// What a part takes of the sales-order line of its top work order.
const RecordTable<F>& topLineColumns() {
    // Loaded straight into Alanlar: here STOK_KODU goes to TepeMam, so the part keeps its own
    // product.
    static const RecordTable<F> table{
        {"STOK_KODU", &F::TepeMam}, {"STHAR_TESTAR", &F::TepeTarih}, {"YAPKOD", &F::TepeYapKod}};
    return table;
}

} // namespace

bool TIsEmriEngine::Kontrol() {
    // The row is handed on because checkQuantity needs its unit factors and its formula total.
    const auto product = checkProduct();
    checkQuantity(product);
    checkRevision();
    checkProject();
    // Trimmed before checkTopOrder, which takes an empty reference as no top work order; blanks
    // alone must count as empty.
    Alanlar.RefIsEmriNo = trim(Alanlar.RefIsEmriNo);
    checkSalesOrder();
    checkTopOrder();
    // With the switch on, the session's branch replaces one that the client has set.
    if (IsSwitchOn("URETIM", "IEREHBERSUBEKISIT")) Alanlar.SubeKodu = session().GetSubeKodu();
    checkTexts();
    checkTopProduct();
    // A broken rule throws, so there is no false to return.
    return true;
}

// A text under 15 characters is completed by YeniIsEmriNo, whether it is empty, a prefix or a
// whole number. One of exactly 15 must not be stored yet.
void TIsEmriEngine::checkNumber() {
    auto& number = Alanlar.IsEmriNo;
    number = trim(number);
    if (textLength(number) < workOrderNumberWidth) {
        number = YeniIsEmriNo(number);
        return;
    }
    if (textLength(number) > workOrderNumberWidth) warn(numberTooLong);
    if (reader_->OpenSQL(sql("SELECT ISEMRINO FROM ISEMRI {} WHERE ISEMRINO = {}", NoLockHint(), number)))
        warn(numberTaken);
}

void TIsEmriEngine::checkProductCode() {
    Alanlar.StokKodu = trim(Alanlar.StokKodu);
    // Without EsnekYapi a configuration given by the client is dropped, so it does not stay in the
    // record.
    if (company().EsnekYapi)
        trimTo(Alanlar.YapKod, 15, variantTooLong);
    else
        Alanlar.YapKod.clear();
    // Tested after trimming, so a code of blanks alone is refused as empty.
    if (Alanlar.StokKodu.empty()) warn(productEmpty);
    if (textLength(Alanlar.StokKodu) > 35) warn(productTooLong);
}

// A code that names no product may be another's code for it, a manufacturer's code or a barcode. It is resolved once:
// a code that resolves to an item that is still no product would otherwise send the checks round without end.
std::optional<TIsEmriEngine::ProductRow> TIsEmriEngine::checkProduct() {
    checkNumber();
    checkProductCode();
    auto product = readProduct(Alanlar.StokKodu, Alanlar.YapKod);
    if (!product) {
        // Barcodes are searched only when the company's setting says so.
        const auto resolved =
            CaristokYapKoduBul(*reader_, Alanlar.StokKodu, "", {.barcodeTable = params_->BarkodDosyadanMi});
        if (!resolved.found()) warn(productUnknown);
        // The resolved code and configuration replace the typed ones, and from here on the checks
        // and the saved row use them.
        Alanlar.StokKodu = resolved.stockCode;
        Alanlar.YapKod = resolved.configuration;
        // A number that the first pass completed to 15 characters is now looked up in ISEMRI as
        // well.
        checkNumber();
        checkProductCode();
        product = readProduct(Alanlar.StokKodu, Alanlar.YapKod);
        if (!product) warn(productUnknown);
    }
    if (product->Kilitli) warn(lockedProduct);
    Alanlar.StokAdi = product->StokAdi;
    if (!product->Mamul) warn(notAProduct);
    // Such a product carries no priority, whatever the client gave.
    if (product->Fiktif) Alanlar.Oncelik = 0;
    return product;
}

// Gives nullopt when no row matches and leaves the verdict to the caller: checkProduct then tries
// the code as another's, checkTopProduct warns at once.
std::optional<TIsEmriEngine::ProductRow> TIsEmriEngine::readProduct(const std::string& code,
                                                                    const std::string& variant) {
    // With EsnekYapi on, the configuration has to match the one asked for. With it off, only a
    // record without a configuration matches, which keeps the configured variants out.
    const auto configuration = company().EsnekYapi ? sql("{}={}", SqlIsNull("ESN.YAPKOD", TFieldType::ftString),
                                                         SqlValueText(variant, TFieldType::ftString, false))
                                                   : SqlText{" ESN.YAPKOD IS NULL "};
    // The formula total of the flexible record, else that of the card, as everywhere in production.
    if (!reader_->OpenSQL(
            sql(" SELECT ESN.MAMULMU,COALESCE(NULLIF(ESN.XFORMUL_TOPLAMI, 0), FORMUL_TOPLAMI) "
                "FORMUL_TOPLAMI,KILIT,STOK_ADI,FIKTIF_MAM,  OLCU_BR1,OLCU_BR2,OLCU_BR3,PAY_1,PAYDA_1,PAY2,"
                "PAYDA2  FROM STSABIT {}  INNER JOIN ESNSTMAS ESN {} ON (ESN.STOKKODU=STOK_KODU)  WHERE "
                "STOK_KODU<>{} AND {} AND STOK_KODU = {}",
                NoLockHint(), NoLockHint(), "URETIM", configuration, code)))
        return std::nullopt;
    using P = ProductRow;
    // Each name must be among the columns selected above; FORMUL_TOPLAMI is the computed one.
    static const RecordTable<P> columns{
        {"STOK_ADI", &P::StokAdi},
        {"KILIT", &P::Kilitli},
        {"MAMULMU", &P::Mamul},
        {"FIKTIF_MAM", &P::Fiktif},
        {"FORMUL_TOPLAMI", &P::FormulToplami},
        {"PAY_1", &P::Pay1},
        {"PAYDA_1", &P::Payda1},
        {"PAY2", &P::Pay2},
        {"PAYDA2", &P::Payda2},
    };
    ProductRow product;
    columns.load(*reader_, product);
    return product;
}

void TIsEmriEngine::checkQuantity(const std::optional<ProductRow>& product) {
    auto& quantity = Alanlar.Miktar;
    // Turns a quantity in unit 2 or 3 into unit 1: with Pay1 1 and Payda1 12, 10 in unit 2 becomes
    // 120. A Pay of 0 is passed over, as it would be the divisor.
    if (quantity > 0 && Alanlar.Olcubr > 1 && product) {
        if (Alanlar.Olcubr == 2 && product->Pay1 != 0) quantity = quantity * product->Payda1 / product->Pay1;
        if (Alanlar.Olcubr == 3 && product->Pay2 != 0) quantity = quantity * product->Payda2 / product->Pay2;
        // Set to 1 so that a second check of the same record, after a refused save, does not
        // convert the quantity again.
        Alanlar.Olcubr = 1;
    }
    // Zero or less counts as not given and is replaced by the product's formula total, which needs
    // the product row.
    if (quantity <= 0) {
        if (!product) warn(quantityMissing);
        quantity = product->FormulToplami;
    }
}

void TIsEmriEngine::checkRevision() {
    auto& revision = Alanlar.RevNo;
    trimTo(revision, revisionWidth, revisionTooLong);
    // No revision stays empty; padding it would make eight zeros and look up a revision that
    // nobody asked for.
    if (revision.empty()) return;
    // The width was tested before padding: 12 becomes 00000012.
    revision = PadLeft(revision, revisionWidth, '0');
    if (!reader_->OpenSQL(sql("SELECT * FROM PLANLANAN_BILDEG {} WHERE REVIZYONNO = {}", NoLockHint(), revision)))
        warn(revisionUnknown);
}

void TIsEmriEngine::checkProject() {
    trimTo(Alanlar.ProjeKodu, 15, projectTooLong);
    // The width holds in every case, but the project is looked up only under the switch under
    // which insertOrder also writes it.
    if (!session().Proje || Alanlar.ProjeKodu.empty()) return;
    if (!reader_->OpenSQL(sql("SELECT PROJE_KODU FROM PROJE {} WHERE TUR = {} AND PROJE_KODU = {}", NoLockHint(), "M",
                              Alanlar.ProjeKodu)))
        warn(projectUnknown);
}

void TIsEmriEngine::checkSalesOrder() {
    trimTo(Alanlar.SiparisNo, workOrderNumberWidth, orderTooLong);
    // An empty number or 15 zeros means no sales order, and the line is then not checked.
    // Otherwise the line must carry the product of this work order, so the code has to be resolved
    // by now.
    if (Alanlar.SiparisNo.empty() || Alanlar.SiparisNo == std::string(workOrderNumberWidth, '0')) return;
    if (Alanlar.SipKont < 1) warn(orderLineMissing);
    if (!reader_->OpenSQL(sql("SELECT FISNO FROM SIPATRA {} WHERE FISNO = {} AND STOK_KODU = {} AND STRA_SIPKONT = {}"
                              " AND STHAR_HTUR <> {}",
                              NoLockHint(), Alanlar.SiparisNo, Alanlar.StokKodu, Alanlar.SipKont, "K")))
        warn(orderLineUnknown);
}

// A part of another work order is for the sales-order line of that one, and takes its top product from that line.
void TIsEmriEngine::checkTopOrder() {
    auto& reference = Alanlar.RefIsEmriNo;
    if (reference.empty()) return;
    reference = PadLeft(reference, workOrderNumberWidth, '0');
    if (!reader_->OpenSQL(
            sql("SELECT SIPARIS_NO,SIPKONT,STOK_KODU FROM ISEMRI {} WHERE ISEMRINO = {}", NoLockHint(), reference)))
        warn(topOrderUnknown);
    WorkOrderFields top;
    topOrderColumns().load(*reader_, top);
    const auto& topOrder = top.SiparisNo;
    // An order that names itself is not a part of another, and then nothing is copied from the
    // order found.
    const bool part = reference != Alanlar.IsEmriNo;
    if (part) {
        // Replaces a sales order that the client gave, even one that checkSalesOrder has accepted.
        Alanlar.SiparisNo = topOrder;
        Alanlar.SipKont = top.SipKont;
    }
    // Without a sales order or a product there is no line to read, and the top product fields stay
    // as they were given.
    if (topOrder.empty() || top.StokKodu.empty()) return;
    auto line = sql("SELECT STOK_KODU,STHAR_TESTAR,YAPKOD FROM SIPATRA {} WHERE FISNO = {} AND STOK_KODU = {}",
                    NoLockHint(), topOrder, top.StokKodu);
    // A line number of 0 is not known, so it must not narrow the search.
    if (Alanlar.SipKont > 0) line += sql(" AND STRA_SIPKONT = {}", Alanlar.SipKont);
    if (!reader_->OpenSQL(line + sql(" AND STHAR_HTUR <> {}", "K"))) warn(topOrderUnknown);
    if (!part) return;
    Alanlar.TepeSipNo = topOrder;
    Alanlar.TepeSipKont = Alanlar.SipKont;
    // The reader still stands on the line found above; no other statement may run on it in
    // between.
    topLineColumns().load(*reader_, Alanlar);
}

void TIsEmriEngine::checkTexts() {
    // Pointers, so that the trimmed texts land in the fields themselves and not in copies.
    for (auto* spare : {&Alanlar.Yedek1, &Alanlar.Yedek2, &Alanlar.Yedek3, &Alanlar.Yedek4})
        trimTo(*spare, 80, spareTooLong);
    trimTo(Alanlar.Aciklama, 35, descriptionTooLong);
}

// Runs after checkTopOrder, so the widths and the lookup cover what the sales-order line gave as
// well as what the client typed.
void TIsEmriEngine::checkTopProduct() {
    trimTo(Alanlar.TepeYapKod, 35, topVariantTooLong);
    trimTo(Alanlar.TepeMam, 35, topProductTooLong);
    if (!Alanlar.TepeMam.empty() && !readProduct(Alanlar.TepeMam, Alanlar.TepeYapKod)) warn(topProductUnknown);
}

} // namespace talvoren
