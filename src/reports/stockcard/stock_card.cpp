/*
 * Carries the stock card from opening to its records: openStockCard checks that the card may open,
 * builds a StockCard, and hands the session's windows both the sheet of captions and switches and
 * the card itself as the desk they call back. Records are lists of named, typed columns that start
 * blank and are then filled from STSABIT and STSABITEK, from a new card's defaults or from another
 * item's card. The desks for units, prices, information, groups and scope are made at first use
 * and then kept by the card. The summary buttons come back here through openStockSummary.
 */
#include "reports/stockcard/stock_card.hpp"

#include "core/data/record_table.hpp"
#include "core/parameters/company.hpp"
#include "core/rights/rights.hpp"
#include "core/services/lookups.hpp"
#include "core/services/messages.hpp"
#include "core/services/window_host.hpp"
#include "core/session/environment.hpp"
#include "masterdata/items/code_resolution.hpp"
#include "masterdata/items/item.hpp"
#include "platform/windows/window_library.hpp"
#include "reports/accounting/group_codes.hpp"
#include "reports/filters/scope_panel.hpp"
#include "reports/filters/serial_balance.hpp"
#include "reports/objects/stock_movement_form.hpp"
#include "reports/objects/stock_summary_form.hpp"
#include "reports/stockcard/information.hpp"
#include "reports/stockcard/prices.hpp"
#include "reports/stockcard/stock_card_objects.hpp"
#include "reports/stockcard/units.hpp"
#include "reports/viewer/report_sheet_form.hpp"
#include "reports/viewer/report_window.hpp"
#include "root/session/kernel.hpp"
#include "stock/costs/cost_source.hpp"

namespace talvoren {
namespace {

constexpr int stockModule = 4;
// Set on the session when the card opens; the next pair serves only to ask for the query right
// that shows the warehouse page.
constexpr ModuleProgram cardProgram{stockModule, 16};
constexpr ModuleProgram warehouseProgram{stockModule, 70};

std::string message(int number) {
    return ModuleMessageText(number, stockModule);
}

// The alternative chosen here is also the column's type from then on: cellOf reads it back to
// decide how to convert a database field. Kinds other than text, real and date start as an integer
// zero.
StockRecord::Value emptyValue(FieldKind kind) {
    switch (kind) {
    case FieldKind::text: return std::string{};
    case FieldKind::real: return 0.0;
    case FieldKind::date: return StockDate{};
    default: return std::int32_t{0};
    }
}

/// Every column of the two rows, empty, in the order of the item object's fields.
StockRecord blankRecord() {
    StockRecord record;
    for (const auto& field : IStokTemelBilgi.fields)
        record.columns.push_back({std::string{field.name}, emptyValue(field.kind)});
    // The prefix keeps the columns of the second row apart from those of the first, since both
    // have names such as STOK_KODU. loadColumns and the callers of set rely on this exact
    // spelling.
    for (const auto& field : IStokEkBilgi.fields)
        record.columns.push_back({"STSABITEK." + std::string{field.name}, emptyValue(field.kind)});
    return record;
}

// The value passed as kind is what the column holds now; only its type matters, not its content.
// The case numbers are positions in StockRecord::Value, so reordering its alternatives would
// convert fields to the wrong type.
StockRecord::Value cellOf(const TField& field, const StockRecord::Value& kind) {
    if (field.IsNull()) {
        // A null field must not change the column's type, so the present value is copied and reset
        // within its own alternative: text becomes empty, a number zero.
        auto empty = kind;
        std::visit([](auto& value) { value = std::decay_t<decltype(value)>{}; }, empty);
        return empty;
    }
    switch (kind.index()) {
    case 0: return field.AsString();
    case 1: return field.AsFloat();
    case 2: return StockDate{field.AsDateTime().days()};
    default: return field.AsInteger();
    }
}

// Fills one half of the record per call, the STSABIT columns or, with extension set, the STSABITEK
// ones. The other half is left as it was, so the two calls can follow each other on the same
// record.
void loadColumns(const TXQuery& row, StockRecord& record, bool extension) {
    for (auto& [name, value] : record.columns) {
        const bool ofExtension = name.starts_with("STSABITEK.");
        if (ofExtension != extension) continue;
        // The prefix is ten characters long, so "STSABITEK.TUR" is looked up as "TUR". A column
        // that the row lacks keeps its present value.
        if (const auto field = row.FindField(ofExtension ? name.substr(10) : name)) value = cellOf(*field, value);
    }
}

} // namespace

StockCard::StockCard(std::shared_ptr<const ModuleContext> context)
    : context_{context ? std::move(context) : ModuleContext::read()} {}

// Defined here because the header only declares Objects, and the unique_ptr to it can be destroyed
// only where that type is complete.
StockCard::~StockCard() = default;

StockCardSheet StockCard::sheet(const std::string& code) const {
    const auto& session = company();
    const auto stock = context_->stock();
    StockCardSheet sheet;
    sheet.caption = "Stok Kartı Kayıtları";
    bool userFields = false;
    for (int number = 1; number <= 16; ++number) {
        // Parameters BASLIK1 to BASLIK16 go to positions 0 to 15. One caption that is not blank is
        // enough to show the page of user fields.
        auto& caption = sheet.userCaptions[static_cast<std::size_t>(number - 1)];
        caption = trim(stock.text("BASLIK" + std::to_string(number)));
        userFields = userFields || !caption.empty();
    }
    sheet.pages = {{"StokMas1TabSheet", "Stok Kartı-1"},
                   {"tsOlcuBirim", "Ölçü Birimleri"},
                   {"StokMas2TabSheet", "Stok Kartı-2"},
                   {"fiyatbilgi", "Fiyatlar"},
                   {"StokEkTabSheet", "Ek Bilgiler"},
                   {"UserDefFields", "Kul.Tan.Sahalar", userFields},
                   {"StokTutMikTabSheet", "Tutar/Miktar Bilgileri"},
                   {"StokBilgiTabSheet", "Stok Bilgisi"},
                   {"StokEczaTabSheet", "Ecza", false},
                   // The right to the warehouse balances was evaluated and then ignored; without it the page is hidden.
                   {"DepoSheet", "Lokal Depo Bak. Bil.",
                    KullaniciHaklari(warehouseProgram.ModulNo, warehouseProgram.ProgramNo).query},
                   {"SeriSheet", "Seri Takibi", session.tracksSerials},
                   {"fiatsheet", "Fiyat Bilgileri"},
                   {"EsnekTab", "Diğer Bilgiler"},
                   {"DovizBilgileri", "Döviz Bilgileri"}};
    // Each entry is a control's name, an equals sign and its caption; the name has to match the
    // control for the caption to reach it.
    sheet.labels = {"STOK_KODUDB=" + message(506),
                    "STOK_ADI=" + message(507),
                    "Kopyakod=" + message(1360),
                    "INGISIM=İngilizce İsim",
                    "MUH_DETAYKODU=Muh. Detay Kodu",
                    "DEPO_KODU=Depo Kodu",
                    "RISK_SURESI=Risk Süresi",
                    "ZAMAN_BIRIMI=Zaman Birimi",
                    "ALIS_KDV_KODU=Alış KDV Oranı",
                    "KDV_ORANI=Satış KDV Oranı",
                    "ONCEKI_KOD=Önceki Kod",
                    "SONRAKI_KOD=Sonraki Kod",
                    "BARKOD1=Barkod 1",
                    "BARKOD2=Barkod 2",
                    "BARKOD3=Barkod 3",
                    "SONSTOKKODU=Son Stok Kodu",
                    "GRUP_KODU=Grup Kodu",
                    "KOD_1=Kod 1",
                    "KOD_2=Kod 2",
                    "KOD_3=Kod 3",
                    "KOD_4=Kod 4",
                    "KOD_5=Kod 5",
                    "SATICI_KODU=Satıcı Kodu",
                    "URETICI_KODU=Üretici Kodu",
                    "GENISLIK=Genişlik",
                    "BOY=Boy",
                    "EN=En",
                    "BIRIM_AGIRLIK=Birim Ağırlık",
                    "NAKLIYET_TUT=Nakliyet Tutarı",
                    "Dagitici_Kodu=Dağıtıcı Kodu",
                    "dbHacimKodu=Hacim Kodu",
                    "GUMRUKTARIFEKODU=Gümrük Tarife Kodu",
                    "KUL_MIK=Kullanım Oranı",
                    "OtvGrp=" + (IsSwitchOn("FATURA", "OZELILETISIMVERGISI") ? message(1977) : std::string{"ÖTV"}),
                    "OtvTut=ÖTV Değeri",
                    "C_YEDEK6=Tartılı ürün",
                    "MGRUP=Maliyet Grubu",
                    "TUR=Türü",
                    "ToplamPuan=Puan Değeri",
                    "BirimPuan=Birim Puan",
                    "FIKTIF_MAM=Fiktif mamul",
                    "cbYapilandir=Yapılandırılır",
                    "cbSBOMVarMi=Yapılandırma reçetesi var",
                    "dbBagliStokKod=Bağlı Stok Kodu",
                    "dbYapKod=Yapılandırma Kodu",
                    "cmbCikisYeri=Ambar Çıkış Yeri",
                    "dbedtMsrfMrk=Ambar Masraf",
                    "Bilgi_Memo=Stok Bilgisi",
                    "GIRIS_SERI=Girişte seri takibi",
                    "CIKIS_SERI=Çıkışta seri takibi",
                    "SERI_BAK=Seri bakiye kontrolü",
                    "SERI_MIK=Seri miktarı",
                    "SERI_GIR_OT=Girişte otomatik seri",
                    "SERI_CIK_OT=Çıkışta otomatik seri",
                    "C_Yedek5=Farklı seriler",
                    "SERI_BASLANGIC=Seri Başlangıcı",
                    "SeriBakiyezleme1=Seri Bakiye İzleme",
                    "StokKartKopyalama1=Stok Kartı Kopyalama",
                    "BalayanlarnSonuncusu1=" + message(1402),
                    "YabancDilGirii1=Yabancı Dil Girişi",
                    "KAYITYAPANKUL=Kaydeden",
                    "KAYITTARIHI=Kayıt Tarihi",
                    "DUZELTMEYAPANKUL=Düzelten",
                    "DUZELTMETARIHI=Düzeltme Tarihi"};
    sheet.kinds = {{"M", message(1188)}, {"Y", message(1189)}, {"A", message(1190)},
                   {"I", message(1191)}, {"B", message(1192)}, {"T", message(1193)},
                   {"D", message(1194)}, {"F", message(1443)}, {"R", message(2638)}};
    sheet.issuePlaces = {{"M", "M Masraf Merkezi"},
                         {"S", "S Stok Kodu"},
                         {"A", "A Ana Mal Grp."},
                         {"G", "G Mal Grp."},
                         {"F", "F Serbest"}};
    sheet.taxKinds = {{"0", message(1518)}, {"1", message(1519)}, {"2", message(1520)}};
    sheet.taxInputs = {{"0", message(779)}, {"1", message(642)}};
    // The titles are added in the order listed, which is not numeric (582 comes after 584), so
    // sorting the numbers would shift titles to other columns.
    for (const int number : {506, 507, 580, 581, 583, 584, 582, 585, 586, 655, 676})
        sheet.gridTitles.push_back(message(number));
    sheet.checkDigits = stock.isOn("CHECK_DIGIT");
    sheet.uniqueManufacturer = stock.isOn("URETICI_K");
    sheet.foreignLanguageEntry = IsSwitchOn("SABITKART", "YABANCIDILGIRISI") && !onOracle();
    sheet.usageRatio = IsSwitchOn("FATURA", "GUMUSTEVKIFATUYGULAMASI");
    sheet.flexible = session.EsnekYapi;
    sheet.costGroup = !SubeBazindaMaliyetMi();
    sheet.specialPriceGroup = session.FiatSistemi;
    // Without the parameter the sheet keeps its own default for the decimals, which a plain read
    // would overwrite.
    if (stock.has("MIK_HANE")) sheet.priceDecimals = stock.integer("MIK_HANE");
    sheet.code = code;
    sheet.units = stockUnitsSheet();
    sheet.prices = stockPricesSheet();
    sheet.information = stockInformationSheet();
    return sheet;
}

// The STSABIT row alone decides whether the item exists. If its STSABITEK row is missing, the item
// is still returned, with those columns blank. A blank code gives nothing, without a query;
// checkCode relies on this when its search finds no code.
std::optional<StockRecord> StockCard::stored(const std::string& code) {
    TXQuery row;
    if (isBlank(code) || !row.OpenSQL(sql("SELECT * FROM STSABIT WHERE STOK_KODU={}", code))) return std::nullopt;
    auto record = blankRecord();
    // The same query object is opened again for the second row, so the first has to be copied into
    // the record before that.
    loadColumns(row, record, false);
    if (row.OpenSQL(sql("SELECT * FROM STSABITEK WHERE STOK_KODU={}", code))) loadColumns(row, record, true);
    record.freeText = freeText(code);
    return record;
}

// Tries the typed text as an exact item code first, and only then searches more widely, so an
// item's own code wins over a match found by other means. Where the search leads to an item, the
// answer carries that item's stored code and not the typed text. If neither finds one, the answer
// is a new card that already has the trimmed text as its code.
StockCodeAnswer StockCard::checkCode(const std::string& typed) {
    const auto code = trim(typed);
    if (auto item = stored(code)) return {StockCodeAnswer::Outcome::existing, std::move(*item)};
    TXQuery search;
    const auto other =
        CaristokKoduBul(search, code, "", {.barcodeTable = barcodes_.BarkodDosyadanMi(), .stockCode = false});
    if (auto item = stored(other)) return {StockCodeAnswer::Outcome::existing, std::move(*item)};
    auto fresh = newRecord();
    fresh.set("STOK_KODU", code);
    return {StockCodeAnswer::Outcome::fresh, std::move(fresh)};
}

StockRecord StockCard::newRecord() {
    // Columns not set below stay as blankRecord made them: empty text, zero or an empty date.
    auto record = blankRecord();
    for (const auto* column : {"PAY_1", "PAYDA_1", "PAY2", "PAYDA2", "FORMUL_TOPLAMI"}) record.set(column, 1.0);
    record.set("FIAT_BIRIMI", std::string{"1"});
    record.set("KILIT", std::string{"H"});
    record.set("SIP_POLITIKASI", std::string{"S"});
    record.set("STSABITEK.TUR", std::string{"D"});
    for (const auto* column : {"MAMULMU", "BILESENMI", "ESKI_RECETE"}) record.set(column, std::string{"H"});
    record.set("ONAYTIPI", std::string{"A"});
    const auto& session = company();
    // In the default company the card gets company 0 and branch -1; otherwise it gets the
    // session's own numbers, for example 3 and 2 in branch 2 of company 3.
    record.set("ISLETME_KODU", session.VarsayilanIsletmeMi() ? 0 : std::int32_t{session.IsletmeKodu});
    record.set("SUBE_KODU", session.VarsayilanIsletmeMi() ? -1 : std::int32_t{session.GetSubeKodu()});
    struct SerialSwitches {
        std::string entry;
        std::string exit;
    };
    static const RecordTable<SerialSwitches> serialColumns{{"Giris_Otomatik", &SerialSwitches::entry},
                                                           {"Cikis_Otomatik", &SerialSwitches::exit}};
    TXQuery serials;
    // SeriParam is read only where the company tracks serials. Without that, or without a row
    // there, both automatic serial columns stay empty text and do not become "H".
    if (session.tracksSerials &&
        serials.OpenSQL(AddNoLockHint("Select Giris_Otomatik,Cikis_Otomatik From SeriParam"))) {
        SerialSwitches switches;
        serialColumns.load(serials, switches);
        record.set("SERI_GIR_OT", trim(switches.entry));
        record.set("SERI_CIK_OT", trim(switches.exit));
    }
    return record;
}

std::string StockCard::freeText(const std::string& code) {
    return loadFreeText(code);
}

// Starts from the whole stored source, then takes out what belongs to that item alone: barcodes,
// previous and next codes, approval and free text. A column added to the tables is therefore
// copied unless it is reset here. An unknown or blank source gives nothing, and the card passed in
// supplies only its code.
std::optional<StockRecord> StockCard::copyOf(const std::string& source, const StockRecord& card) {
    auto copy = stored(trim(source));
    if (!copy) return std::nullopt;
    for (const auto* column : {"BARKOD1", "BARKOD2", "BARKOD3", "ONCEKI_KOD", "SONRAKI_KOD"})
        copy->set(column, std::string{});
    for (const auto* column : {"MAMULMU", "BILESENMI", "ESKI_RECETE"}) copy->set(column, std::string{"H"});
    // The copy's approval is its own: keeping the source's would mark the source's approval deleted with the copy.
    copy->set("ONAYNUM", 0);
    copy->set("ONAYTIPI", std::string{"A"});
    // Both rows carry the item code, so both columns must change; otherwise the copy's STSABITEK
    // columns would still name the source.
    const auto code = card.text("STOK_KODU");
    copy->set("STOK_KODU", code);
    copy->set("STSABITEK.STOK_KODU", code);
    copy->freeText.clear();
    // Keeps the link to the source, which the record's own columns no longer show.
    copy->copiedFrom = trim(source);
    return copy;
}

std::vector<StockLine> StockCard::items() {
    using L = StockLine;
    static const RecordTable<L> columns{
        {"STOK_KODU", &L::code},
        {"STOK_ADI", &L::name},
        {"OLCU_BR1", [](auto& line) -> auto& { return line.units[0]; }},
        {"OLCU_BR2", [](auto& line) -> auto& { return line.units[1]; }},
        {"OLCU_BR3", [](auto& line) -> auto& { return line.units[2]; }},
        {"PAY_1", &L::PAY_1},
        {"PAYDA_1", &L::PAYDA_1},
        {"PAY2", &L::PAY2},
        {"PAYDA2", &L::PAYDA2},
        {"SATIS_FIAT1", &L::SATIS_FIAT1},
        {"ALIS_FIAT1", &L::ALIS_FIAT1},
    };
    std::vector<StockLine> lines;
    TXQuery rows;
    rows.OpenSQL(
        "SELECT STOK_KODU,STOK_ADI,OLCU_BR1,OLCU_BR2,PAY_1,PAYDA_1,OLCU_BR3,PAY2,PAYDA2,SATIS_FIAT1,ALIS_FIAT1 "
        "FROM STSABIT ORDER BY STOK_KODU");
    // The line is added first and filled in place through the returned reference, which saves a
    // copy per row for a list of the whole item table.
    for (; !rows.Eof(); rows.MoveNext()) columns.load(rows, lines.emplace_back());
    return lines;
}

void StockCard::showSerialBalances(const std::string& code) {
    SeriBakiyeGoster(trim(code));
}

void StockCard::foreignLanguageEntry(const std::string& code) {
    if (!isBlank(code)) MultiLanguageDataEntry(trim(code), 0);
}

// The maximum is one of text, not of number: with "AB9" and "AB10" stored, the prefix "AB" gives
// "AB9". MAX returns a row even when no code matches, with a null in it, so an unmatched prefix
// reaches the last line and not the early return.
std::string StockCard::highestWithPrefix(const std::string& prefix) {
    TXQuery row;
    if (!row.OpenSQL(sql("SELECT MAX(STOK_KODU) FROM STSABIT  WHERE STOK_KODU LIKE {}", likePrefix(prefix)))) return {};
    return row.Fields(0).AsString();
}

// The card owns this table, so the reference is good only as long as the card lives.
GroupCodeDesk& StockCard::groupCodes() {
    if (!groups_) groups_ = std::make_unique<GroupCodeTable>("STGRUP");
    return *groups_;
}

ScopeDesk& StockCard::scopeDesk() {
    if (!scope_) scope_ = talvoren::scopeDesk();
    return *scope_;
}

// Later calls return the same desk. As a shared pointer, it can outlive the card if the caller
// keeps it.
std::shared_ptr<StockUnitsDesk> StockCard::unitsDesk() {
    if (!units_) units_ = std::make_shared<StockUnits>();
    return units_;
}

std::shared_ptr<StockPricesDesk> StockCard::pricesDesk() {
    if (!prices_) prices_ = std::make_shared<StockPrices>();
    return prices_;
}

std::shared_ptr<StockInformationDesk> StockCard::informationDesk() {
    // Passing openStockSummary is what makes the summary buttons work; a StockInformation built
    // without an opener raises an error for them.
    if (!information_) information_ = std::make_shared<StockInformation>(openStockSummary);
    return information_;
}

std::optional<SerialDefaults> StockCard::serialDefaults(const std::string& SERI_BAK) {
    // The namespace is needed: the member hides the free function of the same name, and an
    // unqualified call would call itself without end.
    return talvoren::serialDefaults(SERI_BAK);
}

GroupEntrySheet StockCard::groupEntrySheet(const std::string& code) {
    return {.caption = message(680), .codeCaption = message(521), .nameCaption = message(828), .code = code};
}

void openStockSummary(const std::string& reportId, const std::string& code) {
    // Only the monthly id is compared; any other id starts the movement summary.
    const std::shared_ptr<TBasisRaporForm> form =
        reportId == monthlySummaryReport ? StokAylikIcmalBaslat(code) : StokHareketIcmaliBaslat(code);
    // Without a window the report runs to its end here, as the summaries' own start button does.
    if (RaporPenceresiAc(form)) return;
    // A failure of the run comes back as a stored exception and is thrown again here, so that it
    // reaches the caller of the button.
    if (const auto failure = form->RaporBitene()) std::rethrow_exception(failure);
}

bool openStockCard(const std::string& code, std::shared_ptr<const ModuleContext> context) {
    if (!context) context = ModuleContext::read();
    if (!context->stockCardOpen) return false;
    auto* windows = sessionWindows();
    // Both refusals come before the session is touched, so a card that cannot open leaves the
    // module and program numbers as they were.
    if (windows == nullptr) return false;
    // The context is moved into the card and must not be used below this line.
    auto card = std::make_shared<StockCard>(std::move(context));
    session().SetModulNo(cardProgram.ModulNo);
    session().SetProgramNo(cardProgram.ProgramNo);
    // The sheet is built after the session has the card's numbers. The card goes along as a shared
    // pointer, so the window can keep it after this function returns.
    windows->openStockCard(sessionWindowHost(), card->sheet(trim(code)), card);
    return true;
}

} // namespace talvoren
