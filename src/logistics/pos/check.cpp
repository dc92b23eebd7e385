/*
 * Reads a register's sales file into the engine and walks it once, picking out the customer, item,
 * payment and VAT codes by the line layout of the register type and resolving them against the
 * database. What resolves goes into the engine's look-up trees, from which the accumulation later
 * takes stock codes and detail codes; what does not goes into the caller's error tree. Preparation
 * comes before the walk, because it may reload the branch's parameters, drop receipts already
 * transferred and set the line count. Both trees double as memory: a code found in either is not
 * queried again.
 */
#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "core/parameters/company.hpp"
#include "core/sql/dialect.hpp"
#include "logistics/pos/engine.hpp"
#include "logistics/pos/formats/register_line.hpp"
#include "logistics/pos/packages.hpp"
#include "logistics/pos/store.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/code_page.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace talvoren {
namespace {

/// A customer's card, or the card a barcode of CARIBARKOD names.
struct CustomerRow {
    std::string code;
    std::string account;
    // Filled only by readBarcodeCustomer, since the other queries for a customer do not select
    // BARKOD.
    std::string barcode;
};

const RecordTable<CustomerRow>& customerColumns() {
    static const RecordTable<CustomerRow> table{{"CARI_KOD", &CustomerRow::code}, {"M_KOD", &CustomerRow::account}};
    return table;
}

CustomerRow readBarcodeCustomer(const TXKavSet& row) {
    static const RecordTable<CustomerRow> table{
        {"CARI_KOD", &CustomerRow::code}, {"M_KOD", &CustomerRow::account}, {"BARKOD", &CustomerRow::barcode}};
    CustomerRow customer;
    table.load(row, customer);
    return customer;
}

/// What an item's card gives the check.
struct ItemRow {
    std::string code;
    // May be empty; StokKontrol then stores "D_" with nothing behind it.
    std::string detailCode;
};

ItemRow readItem(const TXKavSet& row) {
    static const RecordTable<ItemRow> table{{"STOK_KODU", &ItemRow::code}, {"MUH_DETAYKODU", &ItemRow::detailCode}};
    ItemRow item;
    table.load(row, item);
    return item;
}

// These types are looked up by FindKey alone: StokKontrol neither searches the barcode columns for
// them nor stores a bare detail entry without also loading the item's parcel components.
bool isInterposFamily(TPosTipi type) {
    return type == TPosTipi::ptInterpos || type == TPosTipi::ptEscortPos;
}

/// The first letter of a flag column, upper-cased; the default when it is empty.
char flagOf(const TXKavSet& row, std::string_view column, char empty = 'H') {
    // Trimmed first, so a column of blanks counts as empty and takes the default.
    const auto value = trim(row[column].AsString());
    return value.empty() ? empty : upperAscii(value.front());
}

/// One pass over a sales file: each code that cannot be resolved becomes an error, each that can a look-up entry.
class SalesFileCheck {
public:
    SalesFileCheck(TPosObj& engine, TBinaryTree& errors) : engine_{engine}, errors_{errors} {}

    bool run(const std::filesystem::path& path);

private:
    std::string field(int column, int length) const { return engine_.SatirAlani(line_, column, length); }
    char letter(int column) const { return engine_.SatirKarakteri(line_, column); }
    /// A barcode field, read as the parsing reads it.
    std::string barcodeOf(Column field) const {
        return barcodeCode(RegisterLine{itemAt(engine_.Satirlar, line_)}, field, engine_.StokKoduUzunlugu);
    }
    // Lets a check return early, so that a bad code repeated on many lines costs one round of
    // queries.
    bool failed(const std::string& key) const { return errors_.Find(key) != TBinaryTree::none; }
    /// A key keeps the first error found under it.
    void fail(const std::string& key, const std::string& message) { errors_.Add(key, message); }
    static void remember(TBinaryTree& tree, const std::string& key, const std::string& value) { tree.Add(key, value); }

    void prepare(const std::filesystem::path& path);
    void useBranchParameters();
    void checkLine();
    void checkGenius();
    void checkSps();
    void checkInterpos();
    void checkIbmPos();
    void checkNcr();
    void checkSiemensMarket();
    void checkSiemensTera();
    void checkBbc();

    void CariKontrol(const std::string& code);
    void StokKontrol(const std::string& code);
    void OdemeTipiKontrol(const std::string& type);
    void KdvHesapKontrol(int rate);
    void MagazaCarisiKontrol();
    void AktarilmisFisleriAyikla();
    bool AktarilmisFisMi(const AktarilanFis& receipt);
    std::string BarkoddanStokKodu(std::string barcode);
    std::string BarkodYapKodu(const std::string& barcode);
    SqlText OdemeSorgusu(const std::string& type) const;
    std::string paymentSlot(int slot) const;

    TPosObj& engine_;
    TBinaryTree& errors_;
    // Shared by several checks; opening it again replaces its row, so values are copied out before
    // the next query.
    TXQuery lookup_;
    // Index from 0 of the line that field, letter and barcodeOf read; messages and keys for people
    // add 1.
    int line_ = 0;
    // NCR with flexible items: set when an 'S' line has no barcode, so that the 'E' lines after it
    // are checked by their own code, until the next 'S' line decides anew.
    bool nextEntryCarriesCode_ = false;
    // Index of the last '<' line met, -1 before the first; the '>' line uses it to name the
    // receipt to skip.
    int bbcHeader_ = -1;
};

// True only when the error tree is empty at the end. False with no new error means that a Genius
// file was not a sales file, so the caller cannot judge by the tree alone.
bool SalesFileCheck::run(const std::filesystem::path& path) {
    engine_.BaslangicZamani = static_cast<std::uint32_t>(tickCount());
    engine_.durum(path.string() + " Dosyası Yükleniyor...");
    engine_.Satirlar = readLines(path, engine_.bounds);

    const auto customerFolder = upperAscii(replaceAll(trim(engine_.Parametre("cr_path_gelen")), "\\", "/"));
    // An empty folder setting is ruled out first, as empty text is contained in every path and
    // would turn each file into a customer file.
    engine_.CariDosyasiMi = engine_.ParametreAcik("cari_aktarim") && !customerFolder.empty() &&
                            contains(upperAscii(path.string()), customerFolder);
    // Decided before prepare, so a file that is turned away leaves the branch parameters and the
    // transferred receipts' records untouched.
    if (engine_.PosTipi == TPosTipi::ptIBMGenius && !engine_.CariDosyasiMi &&
        !contains(itemAt(engine_.Satirlar, 0), "GNDSALES.GDF"))
        return false;

    prepare(path);
    // Has to follow prepare, which sets ZRaporu from the parameters of the file's own branch.
    if (engine_.PosTipi == TPosTipi::ptIBMGenius && engine_.ZRaporu) MagazaCarisiKontrol();
    for (line_ = 0; line_ < engine_.SatirSayisi; ++line_) {
        const auto& text = engine_.Satirlar[static_cast<std::size_t>(line_)];
        if (text.empty()) continue;
        checkLine();
        if (line_ % engine_.IlerlemeAdimi == 0)
            engine_.durum(fmt::format("{} {}", line_, fromCodePage(text, registerAnsiPage)));
    }
    engine_.durum("");
    return errors_.Count() == 0;
}

// The order matters: the path is resolved first, the parameters are settled before ZRAPORU is read
// from them, and transferred receipts are removed before the lines are counted.
void SalesFileCheck::prepare(const std::filesystem::path& path) {
    engine_.DosyaYolunuCoz(path);
    useBranchParameters();
    engine_.ZRaporu = engine_.ParametreAcik("ZRAPORU");
    if (engine_.OnlineAktarimMi()) AktarilmisFisleriAyikla();
    engine_.readBranchCustomer();
    engine_.SatirSayisi = static_cast<std::int32_t>(engine_.Satirlar.size());
    // A tenth of the lines, kept from 1 to 32767: 7 lines give 0, raised to 1 because run divides
    // by it, and 400000 give 40000, lowered to fit 16 bits.
    engine_.IlerlemeAdimi = static_cast<std::int16_t>(std::clamp(engine_.SatirSayisi / 10, 1, 32767));
    // Also the case when every receipt of the file had been transferred before. The error makes
    // run return false although no line was checked.
    if (engine_.OnlineAktarimMi() && engine_.SatirSayisi == 0) fail("", "Satış Dosyasında Değişiklik Yok");
}

/// A file of another branch is checked with that branch's row of the run's register type, not with its first row.
void SalesFileCheck::useBranchParameters() {
    if (parseInteger(engine_.Parametre("Sube_Kodu")) == engine_.SubeKodu) return;
    engine_.ParametreleriOku(engine_.SubeKodu);
    // Payment types are resolved by branch and register type, so entries found under the previous
    // parameters must not answer for this branch.
    engine_.OdemeAgaci.Clear();
    if (!engine_.selectRegisterRow(engine_.PosTipi))
        throw Exception{fmt::format("{} Nolu Pos kaydı bulunamadı.", static_cast<int>(engine_.PosTipi))};
}

void SalesFileCheck::checkLine() {
    switch (engine_.PosTipi) {
    case TPosTipi::ptIBMGenius: return checkGenius();
    case TPosTipi::ptIBMSPS: return checkSps();
    case TPosTipi::ptInterpos:
    case TPosTipi::ptEscortPos: return checkInterpos();
    case TPosTipi::ptIBMPos: return checkIbmPos();
    case TPosTipi::ptNCR7400: return checkNcr();
    case TPosTipi::ptSiemensMarket: return checkSiemensMarket();
    case TPosTipi::ptSiemensTera: return checkSiemensTera();
    case TPosTipi::ptBBCPos: return checkBbc();
    }
}

// The record type decides which fields hold codes. A customer file gives its customer on '1'
// records, a sales file on '3' records and only with cari_aktarim on.
void SalesFileCheck::checkGenius() {
    switch (letter(2)) {
    case '1':
        if (engine_.CariDosyasiMi && !field(40, 24).empty()) CariKontrol(field(40, 24));
        break;
    case '2':
        StokKontrol(field(10, 24));
        if (engine_.ZRaporu) KdvHesapKontrol(parseInteger(field(43, 3)));
        break;
    case '3':
        OdemeTipiKontrol(field(10, 2));
        if (engine_.ParametreAcik("cari_aktarim") && !field(44, 24).empty()) CariKontrol(field(44, 24));
        break;
    case '5':
        // Of the '5' records, just these two kinds can name an item, and the field may be blank,
        // which is no error here.
        if ((field(4, 2) == "16" || field(4, 2) == "11") && !field(50, 24).empty()) StokKontrol(field(50, 24));
        break;
    default: break;
    }
}

void SalesFileCheck::checkSps() {
    if (letter(10) == '1') StokKontrol(barcodeOf({13, 20}));
    if (letter(10) == '3') OdemeTipiKontrol(field(11, 2));
}

void SalesFileCheck::checkInterpos() {
    switch (parseInteger(field(9, 2))) {
    case 4:
    case 25: StokKontrol(TPosObj::OemdenAnsi(field(22, 6))); break;
    // This record is checked as payment type "0", whatever the line holds, so the branch needs a
    // payment row for "0".
    case 9: OdemeTipiKontrol("0"); break;
    case 10: OdemeTipiKontrol(std::string(1, letter(27))); break;
    case 11: {
        // The customer code lies in two separate fields; they are joined before trimming, so
        // blanks between the parts stay.
        const auto code = trim(field(16, 12) + field(29, 8));
        if (engine_.ParametreAcik("cari_aktarim") && !code.empty()) CariKontrol(TPosObj::OemdenAnsi(code));
        break;
    }
    default: break;
    }
}

void SalesFileCheck::checkIbmPos() {
    if (letter(1) == '1') StokKontrol(barcodeOf({2, 12}));
    if (letter(1) == '6') OdemeTipiKontrol(field(2, 2));
}

// Without flexible items the 'E' line gives the item's code. With them the 'S' line's barcode
// does, and 'E' is consulted only when that barcode was empty.
void SalesFileCheck::checkNcr() {
    const bool flexible = company().EsnekYapi;
    switch (letter(1)) {
    case 'B':
        if (const auto code = withoutLeadingZeros(field(48, 16)); !code.empty()) CariKontrol(code);
        break;
    case 'S': {
        if (!flexible) break;
        const auto code =
            lengthMarkedBarcode(RegisterLine{itemAt(engine_.Satirlar, line_)}, {2, 20},
                                IsSwitchOn("POS", "BARKODUZUNLUK") ? std::optional<Column>{{77, 2}} : std::nullopt);
        // Set on every 'S' line, so one line's missing barcode does not carry over to the next
        // sale.
        nextEntryCarriesCode_ = code.empty();
        if (!code.empty()) StokKontrol(code);
        break;
    }
    case 'E':
        if (!flexible || nextEntryCarriesCode_) StokKontrol(TPosObj::OemdenAnsi(field(50, 20)));
        break;
    case 'P': OdemeTipiKontrol(field(2, 2)); break;
    default: break;
    }
}

void SalesFileCheck::checkSiemensMarket() {
    if (letter(1) == 'D') StokKontrol(TPosObj::OemdenAnsi(field(31, 20)));
    if (letter(1) != 'H') return;
    if (engine_.ParametreAcik("cari_aktarim") && !field(31, 16).empty()) CariKontrol(field(31, 16));
    const auto& formats = currentFormats();
    for (int slot = 0; slot < 10; ++slot) {
        // Slots lie 14 characters apart: slot 3 has its amount at 123 + 42 = 165. The file's dot
        // becomes the current decimal separator, without which the amount would not parse under a
        // comma setting.
        const auto amount = tryParseFloat(
            replaceAll(field(123 + 14 * slot, 12), ".", std::string(1, formats.decimalSeparator)), formats);
        // Unused slots hold zero or unreadable text; checking them would report payment types that
        // the receipt never used.
        if (amount && *amount != 0) OdemeTipiKontrol(paymentSlot(slot));
    }
}

void SalesFileCheck::checkSiemensTera() {
    if (letter(1) == 'S') StokKontrol(barcodeOf({2, 20}));
    if (letter(1) == 'P') OdemeTipiKontrol(field(2, 2));
}

void SalesFileCheck::checkBbc() {
    switch (letter(1)) {
    case '#': StokKontrol(TPosObj::OemdenAnsi(field(3, 20))); break;
    case '+': OdemeTipiKontrol(field(3, 2)); break;
    case '<': bbcHeader_ = line_; break;
    case '>':
        // The header's line index, as text, marks a receipt to leave out: one cancelled with
        // IPTAL, or one whose closing line lacks '&' in its place.
        if (field(40, 5) == "IPTAL" || letter(98) != '&') engine_.AtlanacakFisler.push_back(std::to_string(bbcHeader_));
        break;
    default: break;
    }
}

// With WINODETIP the type is the two characters before the amount, so slot 3 reads from 163.
// Otherwise the slot's position is the type, counted from 1: slot 3 gives "4".
std::string SalesFileCheck::paymentSlot(int slot) const {
    if (IsSwitchOn("POS", "WINODETIP")) return field(121 + 14 * slot, 2);
    return std::to_string(slot + 1);
}

// Tries the code as a customer code, then as a barcode. CariAgaci leads from what the file says to
// the customer code, and CariHesapAgaci from the customer code to the account, so a barcode needs
// both entries.
void SalesFileCheck::CariKontrol(const std::string& code) {
    const auto key = "C_" + code;
    if (failed(key) || engine_.CariAgaci.Find(code) != TBinaryTree::none) return;
    if (lookup_.OpenSQL(AddNoLockHint(sql("SELECT M_KOD FROM CASABIT WHERE CARI_KOD={}", code)))) {
        remember(engine_.CariHesapAgaci, code, lookup_["M_KOD"].AsString());
        remember(engine_.CariAgaci, code, code);
        return;
    }
    if (!lookup_.OpenSQL(
            sql("select MAS.M_KOD,MAS.CARI_KOD,BARKOD.BARKOD from CASABIT MAS INNER JOIN CARIBARKOD BARKOD "
                "ON (MAS.CARI_KOD = BARKOD.CARI_KOD) where BARKOD.BARKOD={}",
                code)))
        return fail(key, " Cari Kodu Bulunamadı");
    const auto customer = readBarcodeCustomer(lookup_);
    // Nothing is remembered for a card without an account, so the code stays an error for the
    // whole file.
    if (trim(customer.account).empty()) return fail(key, " Cari Muhasebe Kodu Bulunamadı");
    remember(engine_.CariHesapAgaci, customer.code, customer.account);
    remember(engine_.CariAgaci, customer.barcode, customer.code);
}

// The prefix of the stored value tells how the code was found: "D_" and the detail code for an
// item's own code, "S_" and the stock code for a barcode or another key of the item. The
// accumulation branches on these prefixes, so they must change in both places.
void SalesFileCheck::StokKontrol(const std::string& code) {
    const auto key = "S_" + code;
    if (failed(key) || engine_.StokAgaci.Find(code) != TBinaryTree::none) return;
    // Keyed by line number, so that blank codes on several lines are reported one by one: index 41
    // gives "S_42".
    if (code.empty()) return fail(fmt::format("S_{}", line_ + 1), " Satırında Stok kodu Boş");

    const bool flexible = company().EsnekYapi;
    auto& items = *engine_.StokSorgu;
    if (items.FindKey(code)) {
        // A configured item's stock code does not say which configuration was sold; only its
        // barcode leads to one.
        if (flexible && flagOf(items, "YAPILANDIR") == 'E')
            return fail(key, " Esnek uygulamasında stok kodu yerine barkod göndermelisiniz!");
        const auto item = readItem(items);
        const auto& stock = item.code;
        const auto detail = "D_" + item.detailCode;
        if (!isInterposFamily(engine_.PosTipi)) return remember(engine_.StokAgaci, code, detail);
        // When the register's code "123" finds stock "ABC", "123" leads to "S_ABC" and "ABC" to
        // its "D_" entry, so a sale is followed from one to the other.
        if (code != stock) remember(engine_.StokAgaci, code, "S_" + stock);
        remember(engine_.StokAgaci, stock, detail);
        return engine_.KoliBilesenleriYukle(stock, code);
    }
    if (isInterposFamily(engine_.PosTipi)) return fail(key, " Stok kodu Bulunamadı");

    const auto stock = BarkoddanStokKodu(code);
    if (stock.empty()) return fail(key, " Stok kodu Bulunamadı");
    if (!flexible) return remember(engine_.StokAgaci, code, "S_" + stock);
    const auto configuration = BarkodYapKodu(code);
    // FindKey moves the query to the stock's card before the flag is read. An empty flag counts as
    // 'H', and such an item may do without a configuration code.
    const bool plain = items.FindKey(stock) && flagOf(items, "YAPILANDIR") == 'H';
    if (configuration.empty() && !plain) return fail(key, " Barkod Yapılandırma Kodu Bulunamadı");
    // The stock code is fitted to 35 characters, so that the configuration code starts at a fixed
    // place in the value.
    remember(engine_.StokAgaci, code, "S_" + fitText(stock, 35) + fitText(configuration, 15));
}

std::string SalesFileCheck::BarkoddanStokKodu(std::string barcode) {
    if (IsSwitchOn("POS", "TARTILIURUN")) {
        const auto prefix = leftText(barcode, 2);
        // The barcode is cut when its first two characters occur anywhere in the setting's text:
        // with "27,28", a barcode starting with 27 keeps only its first StokKoduUzunlugu
        // characters, and those are searched for.
        if (!prefix.empty() && contains(session().CustomPrm.ReadString("POS", "TARTILIURUN"), prefix))
            barcode = leftText(barcode, engine_.StokKoduUzunlugu);
    }
    auto text = AddNoLockHint("Select Stok_Kodu From StSabit") +
                sql("\r\nWhere BarKod1 = {}\r\nOr BarKod2 = {}\r\nOr BarKod3 = {}", barcode, barcode, barcode);
    if (engine_.BarkodDosyadanMi)
        text +=
            "\r\nUNION\r\n" + AddNoLockHint("Select Stok_kodu From Stokbar") + sql("\r\nWhere BarKod = {}", barcode);
    auto& query = *engine_.IsSorgu;
    // The first row wins when several cards share the barcode; no row gives empty text, which the
    // caller reports as an error.
    const auto stock = query.OpenSQL(text) ? leftText(query.Fields(0).AsString(), 35) : std::string{};
    // The query belongs to the engine and serves other statements too, so it is closed, after the
    // stock code has been copied out.
    query.CloseIfActive();
    return stock;
}

std::string SalesFileCheck::BarkodYapKodu(const std::string& barcode) {
    TXQuery query;
    if (!query.OpenSQL(sql("SELECT YAPKOD FROM STOKBAR WHERE BARKOD={}", barcode))) return {};
    return leftText(query["YAPKOD"].AsString(), 15);
}

// Register type and branch come from the loaded parameters, not from SubeKodu, so
// useBranchParameters has to run before any payment is checked.
SqlText SalesFileCheck::OdemeSorgusu(const std::string& type) const {
    return sql(
        "SELECT ODEME_KOD, ODEME_CRKS  FROM TBLPOSODEME {} WHERE POS_TIPI = {} AND SUBE_KODU = {} AND ODEME_TIP = {}",
        NoLockHint(), parseInteger(engine_.Parametre("POS_TIPI")), parseInteger(engine_.Parametre("Sube_Kodu")), type);
}

// Stores type, kind, code and account in one text: type "02" paid into cash desk "KASA1" with
// account "100.01" becomes "2_K_KASA1_100.01" under the key "02".
void SalesFileCheck::OdemeTipiKontrol(const std::string& type) {
    const auto key = "O_" + type;
    if (failed(key) || engine_.OdemeAgaci.Find(type) != TBinaryTree::none) return;
    auto& payments = *engine_.OdemeSorgu;
    if (!payments.OpenSQL(OdemeSorgusu(type))) return fail(key, " Ödeme Tipi Bulunamadı");
    // An empty flag means a cash desk; anything other than 'K' is taken as a customer.
    const char kind = flagOf(payments, "ODEME_CRKS", 'K') == 'K' ? 'K' : 'C';
    const auto code = payments["ODEME_KOD"].AsString();
    const auto prefix = fmt::format("{}_{}_", parseInteger(type), kind);
    const bool found =
        kind == 'K'
            ? lookup_.OpenSQL(AddNoLockHint(
                  sql("Select Muh_Kod From KasaMas Where KsMas_Kod = {} And Sube_Kodu = {}", code, engine_.SubeKodu)))
            : lookup_.OpenSQL(AddNoLockHint(sql("Select M_KOD From CaSabit Where Cari_Kod = {}", code)));
    if (!found) return fail(key, " Ödeme Tipinin " + code + " Cari/Kasa Kodu Bulunamadı");
    remember(engine_.OdemeAgaci, type, prefix + code + "_" + lookup_.Fields(0).AsString());
}

void SalesFileCheck::MagazaCarisiKontrol() {
    const auto branch = std::to_string(engine_.SubeKodu);
    if (!lookup_.OpenSQL(
            sql("SELECT CARIKOD,CARIKOD2,ISIM,MUHKOD,MUHKOD2 FROM MAGAZALAR WHERE SUBEKODU ={}", engine_.SubeKodu)))
        return fail(branch, " Şubesi Mağazalarda Tanımlı Değil ");
    // Copied out of lookup_ before the queries below replace its row.
    const auto store = readStoreRow(lookup_);
    const auto customer = store.customer();
    const auto account = store.account();
    const auto& name = store.name;
    if (customer.empty()) return fail(branch, " Şubesinde Cari Kod Bulunamadı ");
    if (!lookup_.OpenSQL(sql("SELECT CARI_KOD,CARI_ISIM,RAPOR_KODU2 FROM CASABIT WHERE CARI_KOD={}", customer)))
        return fail(branch, " Şubesinde Cari Kartı Bulunamadı ");
    if (!lookup_.OpenSQL(sql("SELECT hesap_kodu FROM MUPLAN WHERE HESAP_KODU={}", account)))
        return fail(account, "Mağaza carisi Muhasebe Kodu Bulunamadı");
    // Stored only when store, card and account were all found: branch 3 gives "C_3" with account,
    // customer and name parted by slashes.
    remember(engine_.MagazaAgaci, "C_" + branch, account + "/" + customer + "/" + name);
}

// A rate needs two accounts, for 18 under the keys "18_E" and "18_H", one per value of the KDV
// column. An error under either key ends later checks of that rate.
void SalesFileCheck::KdvHesapKontrol(int rate) {
    struct Kind {
        char letter;
        std::string_view missing;
    };
    static constexpr Kind kinds[] = {{'E', "Kdv Muhasebe Kodu Bulunamadı"}, {'H', " Muhasebe Kodu Bulunamadı"}};
    if (failed(fmt::format("{}_E", rate)) || failed(fmt::format("{}_H", rate))) return;
    for (const auto& kind : kinds) {
        const auto key = fmt::format("{}_{}", rate, kind.letter);
        if (engine_.MagazaAgaci.Find(key) != TBinaryTree::none) continue;
        if (lookup_.OpenSQL(
                AddNoLockHint(sql("SELECT MUHKOD FROM  MUHASEBEKODLAR  WHERE ORAN={} AND KDV={}", rate, kind.letter))))
            remember(engine_.MagazaAgaci, key, lookup_["MUHKOD"].AsString());
        else
            fail(key, std::string{kind.missing});
    }
}

void SalesFileCheck::AktarilmisFisleriAyikla() {
    std::optional<DateTime> fileDay;
    const auto heads = std::min<std::size_t>(engine_.Satirlar.size(), 5);
    // Of the headers among the first five lines, the last one gives the day; without one, no old
    // record is deleted.
    for (std::size_t at = 0; at < heads; ++at)
        if (const auto receipt = engine_.AktarilanFisBasligi(static_cast<int>(at))) fileDay = receipt->Tarih;
    // Records from the day before the file's onwards are kept: a file of the 10th deletes those
    // dated before the 9th.
    if (fileDay)
        lookup_.ExecSQL(sql("DELETE FROM TBLPOSAKTARILANLAR WHERE SUBE_KODU = {} AND TARIH < {}", engine_.SubeKodu,
                            sqlDate(*fileDay - 1)));

    std::vector<std::string> kept;
    bool transferred = false;
    for (std::size_t at = 0; at < engine_.Satirlar.size(); ++at) {
        // A header decides for itself and for the lines after it up to the next header; lines
        // before the first header are kept.
        if (const auto receipt = engine_.AktarilanFisBasligi(static_cast<int>(at)))
            transferred = AktarilmisFisMi(*receipt);
        if (!transferred) kept.push_back(engine_.Satirlar[at]);
    }
    // Replaced only after the loop, because AktarilanFisBasligi reads the engine's lines by index
    // while it runs.
    engine_.Satirlar = std::move(kept);
}

// A receipt counts as transferred when a row matches in branch, depot, store, register, cashier,
// day and time together.
bool SalesFileCheck::AktarilmisFisMi(const AktarilanFis& receipt) {
    TXQuery query;
    return query.OpenSQL(AddNoLockHint(sql(
        "Select * From  TBLPOSAKTARILANLAR Where Sube_Kodu = {} And Depo_Kodu = {} And MagazaNo = {} And PosNo = {} "
        "And KasiyerNo = {} And Tarih = {} And Saat = {}",
        engine_.SubeKodu, engine_.DepoKodu, receipt.MagazaNo, receipt.PosNo, receipt.KasiyerNo, sqlDate(receipt.Tarih),
        receipt.Saat)));
}

} // namespace

// Depends on SubeKodu as it stands at the call, so it is called again whenever the branch changes.
// The code is ten zeros and the branch number, not padded to a fixed length: 7 gives
// "00000000007", 12 gives "000000000012".
void TPosObj::readBranchCustomer() {
    const auto code = fmt::format("0000000000{}", SubeKodu);
    TXQuery lookup;
    if (lookup.OpenSQL(AddNoLockHint(sql("SELECT CARI_KOD,M_KOD FROM CASABIT WHERE CARI_KOD={}", code)))) {
        CustomerRow customer;
        customerColumns().load(lookup, customer);
        SubeCariKodu = customer.code;
        SubeCariMuhKodu = customer.account;
    } else {
        // A missing card is not an error here: the code is kept as built, and a fixed text stands
        // in for the account.
        SubeCariKodu = code;
        SubeCariMuhKodu = "İade Muh Kod";
    }
}

// Codes that cannot be resolved are collected in hataAgaci and give false; an exception means that
// the check itself broke off, and the trees may then be partly filled.
bool TPosObj::SatisDosyasiKontrol(const std::filesystem::path& yol, TBinaryTree& hataAgaci) {
    try {
        return SalesFileCheck{*this, hataAgaci}.run(yol);
    } catch (const std::exception& failure) {
        throw Exception{std::string{"Kontrol İşleminde Hata Oluştu!\r\n"} + failure.what()};
    }
}

} // namespace talvoren
