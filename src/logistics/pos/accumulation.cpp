#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "core/parameters/company.hpp"
#include "core/sql/sql_text.hpp"
#include "logistics/pos/engine.hpp"
#include "logistics/pos/formats/register_parser.hpp"
#include "logistics/pos/formats/register_settings.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/files.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <tuple>
#include <utility>
#include <vector>

namespace talvoren {
namespace {

// Staging: what Kumule sums, and how precisely.

/// A key's text field: as many characters as its place in the key holds, without the blanks that fill it.
std::string keyText(std::string_view text, int width) {
    return trimRight(leftText(text, width));
}

/// A price as its shortest text holds it, so that prices that print alike share an entry.
double keyPrice(double price) {
    return parseFloat(floatToText(price));
}

/// The decimals kept of an amount.
int amountDecimals(const TPosObj& engine, char kind) {
    const bool hundredths = engine.KurusluTutar || posSwitch("PICK&MIX") || session().YTLSirket();
    if (!hundredths) return 0;
    return kind == '1' || kind == '2' ? 10 : 2;
}

/// The first of the register's VAT slots that holds the rate, or 0. Slot 6 counts too: IBM POS sells from it, and its
/// VAT would otherwise be left to the rounding record.
int registerVatSlot(const TPosObj& engine, double rate) {
    for (int slot = 1; slot <= 6; ++slot)
        if (RoundDecimal(2, engine.parameterNumber("KDV" + std::to_string(slot))) == RoundDecimal(2, rate)) return slot;
    return 0;
}

/// The detail code that a StokAgaci value names; none for an item found through a barcode or a producer code.
std::string detailCode(const std::string& value) {
    return TPosObj::OnEkliMi(value, "D_") ? TPosObj::OnEkSonrasi(value, "D_") : std::string{};
}

// PosTempHazirla's steps.

/// "Statu.Dat" says 1 while the staging of an earlier file waits to be posted; a missing or unreadable one says not.
bool stagingPending(const TPosObj& engine) {
    std::error_code failed;
    const auto folder = engine.CalismaDizini.empty() ? std::filesystem::current_path(failed) : engine.CalismaDizini;
    for (const auto& entry : std::filesystem::directory_iterator{folder, failed}) {
        if (!sameText(entry.path().filename().string(), "Statu.Dat")) continue;
        std::ifstream file{entry.path()};
        int status = 0;
        return file >> status && status == 1;
    }
    return false;
}

void clearStaging(TPosObj& engine) {
    try {
        engine.IsSorgu->ExecSQL("DELETE FROM POSTEMP");
    } catch (const std::exception& failure) {
        throw Exception{std::string{"PosTemp Dosyası Silenemedi!"} + crlf + failure.what()};
    }
}

/// The account of each VAT slot that holds one of the rates.
void slotAccounts(TPosObj& engine, double rate, const std::string& account, const std::string& rateText) {
    if (const int slot = registerVatSlot(engine, rate); slot != 0)
        engine.EntegrasyonBilgisi.KdvHesaplari[slot - 1] = account.empty() ? "KODSUZ KDV " + rateText : account;
}

void sessionBranchAccounts(TPosObj& engine) {
    auto& info = engine.EntegrasyonBilgisi;
    const auto& parameters = company();
    info.SatisHesDet = parameters.StokEntegrasyon.SatisHesDet;
    info.MuhMustd = parameters.CariEntegrasyon.MuhMustd;
    info.SatIskEnt = parameters.FaturaEntegrasyon.SatIskEnt;
    if (!parameters.StokEntegrasyon.SatisHesKod.empty()) info.SatisHesabi = parameters.StokEntegrasyon.SatisHesKod;
    if (!parameters.CariEntegrasyon.MustHesKod.empty()) info.CariHesabi = parameters.CariEntegrasyon.MustHesKod;
    if (!parameters.FaturaEntegrasyon.VeriskHesKod[1].empty())
        info.IskontoHesabi = parameters.FaturaEntegrasyon.VeriskHesKod[1];
    for (int k = 1; k <= 5; ++k) {
        const double rate = parameters.KdvOrani(k);
        slotAccounts(engine, rate, parameters.FaturaEntegrasyon.TahedKdvHesKod[k], floatToText(rate));
    }
}

void otherBranchAccounts(TPosObj& engine) {
    TXQuery branch;
    if (!branch.OpenSQL(sql("SELECT * FROM TBLPARAM WHERE SUBE_KODU = {}", engine.SubeKodu))) return;
    auto& info = engine.EntegrasyonBilgisi;
    const auto text = [&](std::string_view column) { return branch[column].AsString(); };
    info.SatisHesDet = text("SATIS_HES_DET") == "E";
    info.MuhMustd = text("MUH_MUSTD") == "E";
    info.SatIskEnt = text("SAT_ISK_ENT") == "E";
    if (!text("SATIS_HES_KOD").empty()) info.SatisHesabi = text("SATIS_HES_KOD");
    if (!text("MUST_HES_KOD").empty()) info.CariHesabi = text("MUST_HES_KOD");
    if (!text("VERISK_HES_KOD_1").empty()) info.IskontoHesabi = text("VERISK_HES_KOD_1");
    for (int k = 1; k <= 5; ++k) {
        const auto number = std::to_string(k);
        const double rate = branch["KDV_ORAN_" + number].AsFloat();
        const int slot = registerVatSlot(engine, rate);
        if (slot != 0)
            slotAccounts(engine, rate, text("TAHED_KDV_HES_KOD_" + number),
                         floatToText(engine.parameterNumber("KDV" + std::to_string(slot))));
    }
}

/// The accounts that the branch of the file posts to.
void integrationAccounts(TPosObj& engine) {
    engine.durum("Entegrasyon Bilgileri Kontrol Ediliyor");
    if (!engine.Entegrasyon) return;
    auto& info = engine.EntegrasyonBilgisi;
    info.SatisHesabi = "KODSUZ STOK";
    info.CariHesabi = "KODSUZ CARI";
    info.IskontoHesabi = "KODSUZ ISKONTO";
    if (engine.SubeKodu == session().GetSubeKodu())
        sessionBranchAccounts(engine);
    else
        otherBranchAccounts(engine);
}

/// Each item met gets the sales and return accounts of its detail code, "KODSUZ" and the code when the branch has none.
class DetailAccounts {
public:
    explicit DetailAccounts(TPosObj& engine) : engine_{engine} {
        struct Detail {
            std::string code, sales, returns;
        };
        static const RecordTable<Detail> columns{
            {"MUH_DETAYKOD", &Detail::code}, {"SATIS_HESABI", &Detail::sales}, {"SATISTAN_IADE", &Detail::returns}};
        TXQuery details;
        for (const auto& row : details.rows(sql("SELECT * FROM STMUHDETAY WHERE SUBE_KODU = {}", engine.SubeKodu))) {
            Detail read;
            columns.load(row, read);
            accounts_.emplace(read.code, read.sales + ";" + read.returns);
        }
    }

    void resolveAll() {
        std::vector<std::string> stockCodes;
        engine_.StokAgaci.Walk([&](const std::string&, const std::string& value) {
            if (value.starts_with("S_")) {
                auto stock = TPosObj::OnEkSonrasi(value, "S_");
                if (!engine_.StokAgaci.find(stock)) stockCodes.push_back(std::move(stock));
            } else if (value.starts_with("D_")) {
                resolve(TPosObj::OnEkSonrasi(value, "D_"));
            }
        });
        for (const auto& stock : stockCodes) addItem(stock);
    }

private:
    /// An item found through a barcode or a producer code: its own card gives the detail code.
    void addItem(const std::string& stock) {
        TXQuery card;
        if (!card.OpenSQL(sql("SELECT MUH_DETAYKODU FROM STSABIT {} WHERE STOK_KODU = {}", NoLockHint(), stock)))
            return;
        const auto detail = card["MUH_DETAYKODU"].AsString();
        engine_.StokAgaci.Add(stock, "D_" + detail);
        resolve(detail);
    }

    void resolve(const std::string& detail) {
        if (engine_.DetayHesapAgaci.find(detail)) return;
        const auto found = accounts_.find(detail);
        engine_.DetayHesapAgaci.Add(detail, found != accounts_.end() ? found->second : "KODSUZ " + detail);
    }

    TPosObj& engine_;
    std::map<std::string, std::string, std::less<>> accounts_;
};

/// Posts what an earlier run staged as the file that staged it: its branch, register and name give the movements,
/// the key and the receipts to confirm. The file being read gets its own back after.
void postWaitingStaging(TPosObj& engine, int modul, int program) {
    const auto waiting = engine.readPendingTransfer();
    // Its rows are another branch's: this session would post nothing and mark them done, and they would be lost.
    if (waiting && TPosObj::belongsToOtherBranch(*waiting))
        throw Exception{fmt::format("{} Nolu Şubenin Bekleyen Aktarımı Var: Önce O Şubenin Aktarımını Yapınız.",
                                    *waiting->OturumSubesi)};
    const PendingTransfer current{
        .SubeKodu = engine.SubeKodu, .DepoKodu = engine.DepoKodu, .DosyaAdi = engine.DosyaAdi};
    const auto customer = std::pair{engine.SubeCariKodu, engine.SubeCariMuhKodu};
    const auto restore = [&](const PendingTransfer& file) {
        engine.SubeKodu = file.SubeKodu;
        engine.DepoKodu = file.DepoKodu;
        engine.DosyaAdi = file.DosyaAdi;
        engine.EntegrasyonBilgisi = {};
    };
    const auto restoreCurrent = [&] {
        restore(current);
        std::tie(engine.SubeCariKodu, engine.SubeCariMuhKodu) = customer;
    };
    try {
        if (waiting) restore(*waiting);
        // Returns pass through the customer of the waiting file's branch.
        engine.readBranchCustomer();
        integrationAccounts(engine);
        engine.PosSatislariniIsle(false, narrow<std::int16_t>(modul), narrow<std::int16_t>(program));
    } catch (const std::exception& failure) {
        restoreCurrent();
        throw Exception{std::string{"Daha Önceki Kayıtlar Kavrin'e İşlenemedi!"} + crlf + failure.what()};
    }
    restoreCurrent();
}

void detailAccounts(TPosObj& engine) {
    if (!engine.Entegrasyon || !engine.EntegrasyonBilgisi.SatisHesDet || engine.StokAgaci.Count() == 0) return;
    engine.durum("Stok Detay Kodları Listesi Hazırlanıyor");
    DetailAccounts{engine}.resolveAll();
}

void parseLines(TPosObj& engine) {
    engine.Fis = ReceiptState{};
    const auto parser = parserFor(engine);
    const int step = std::max<int>(engine.IlerlemeAdimi, 1);
    for (int index = 0; std::cmp_less(index, engine.Satirlar.size()); ++index) {
        const auto& line = engine.Satirlar[static_cast<std::size_t>(index)];
        if (isBlank(line)) continue;
        engine.Fis.SatirIndeksi = index;
        if (index % step == 0) engine.durum(std::to_string(index) + " " + fromCodePage(line, registerAnsiPage));
        try {
            parser->Satir(index);
        } catch (const std::exception& failure) {
            throw Exception{engine.DosyaAdi + ": " + std::to_string(index + 1) + " nolu satirda hata olustu" + crlf +
                            failure.what()};
        }
    }
}

/// Types whose receipt discount waits for the next header spread it for the last receipt at the file's end.
bool spreadsAtHeader(TPosTipi type) {
    return type == TPosTipi::ptIBMSPS || type == TPosTipi::ptIBMPos || type == TPosTipi::ptNCR7400 ||
           type == TPosTipi::ptSiemensTera;
}

// FisKapat's steps.

std::string rateText(double rate) {
    return floatToText(rate);
}

/// With PICK&MIX later sales of the line's item join it.
void mergeSales(TPosObj& engine, std::size_t index) {
    auto& line = *engine.FisKalemleri[index];
    for (auto later = index + 1; later < engine.FisKalemleri.size(); ++later) {
        auto& other = *engine.FisKalemleri[later];
        if (other.Kod != line.Kod || other.Tur != '2') continue;
        line.Tutar += other.Tutar;
        line.Miktar += other.Miktar;
        other.Miktar = other.Fiyat = other.Tutar = 0;
    }
}

/// A promotion quantity is a whole number of the sale's units when its amount is.
std::optional<double> wholeUnits(double amount, double price) {
    if (price == 0) return std::nullopt;
    const double units = amount / price;
    const double whole = std::round(units);
    if (whole <= 0 || std::abs(units - whole) > 1e-9 * std::max(1.0, whole)) return std::nullopt;
    return whole;
}

/// The promotion line of the sale's item and line number takes its share of the sale.
void applyPromotion(TPosObj& engine, std::size_t index) {
    auto& sale = *engine.FisKalemleri[index];
    const auto found = std::find_if(
        engine.FisKalemleri.begin() + static_cast<std::ptrdiff_t>(index), engine.FisKalemleri.end(),
        [&](const auto& line) { return line->Kod == sale.Kod && line->Tur == '5' && line->SatirNo == sale.SatirNo; });
    if (found == engine.FisKalemleri.end()) return;
    auto& promotion = **found;
    const auto takeDiscount = [&] {
        if (!promotion.PromosyonIsaretli) return;
        sale.PickMixIskonto -= promotion.Iskonto;
        promotion.Iskonto = 0;
    };
    // The sale's quantity and amount are sums of its folded lines, so they are compared as figures.
    if (sameFigure(promotion.Tutar, sale.Tutar)) {
        promotion.Miktar = sale.Miktar;
        sale.Miktar = 0;
    } else if (const auto units = wholeUnits(promotion.Tutar, sale.Fiyat)) {
        promotion.Fiyat = sale.Fiyat;
        promotion.Kdv = sale.Kdv;
        promotion.Miktar = *units;
        sale.Fiyat = sale.Tutar / sale.Miktar;
        sale.Miktar -= promotion.Miktar;
        sale.Tutar = sale.Miktar * sale.Fiyat;
        takeDiscount();
        promotion.Fiyat = 0;
    } else {
        promotion.Tutar = atMost(promotion.Miktar, sale.Miktar) ? sale.Fiyat : sale.Tutar;
        promotion.Kdv = sale.Kdv;
        const double unitAmount = sale.Tutar / sale.Miktar;
        if (atMost(promotion.Miktar, sale.Miktar)) {
            sale.Miktar -= promotion.Miktar;
        } else {
            promotion.Miktar = sale.Miktar;
            sale.Miktar = 0;
        }
        sale.Tutar = sale.Miktar * unitAmount;
        takeDiscount();
    }
    if (sameFigure(sale.Miktar, 0)) sale.Miktar = sale.Fiyat = sale.Tutar = 0;
}

bool pickMixSale(const FisKalemi& line) {
    return !line.Kod.empty() && line.Tur == '2' && line.Miktar != 0;
}

/// The stock code of what the register sold, and its detail code when sales post by detail code.
struct SoldItem {
    std::string stock;
    std::string detail;
};

SoldItem soldItem(TPosObj& engine, FisKalemi& line) {
    const auto& value = lookupValue(engine.StokAgaci, line.Kod, " Stok kodu Bulunamadı");
    SoldItem item{.stock = value.starts_with("S_") ? TPosObj::OnEkSonrasi(value, "S_") : line.Kod.str()};
    if (engine.EntegrasyonBilgisi.SatisHesDet) item.detail = detailCode(value);
    line.YapKod = TPosObj::YapilandirmaKodu(value);
    if (engine.PosTipi != TPosTipi::ptIBMGenius) line.Fiyat = 0;
    return item;
}

/// The sales account: the item's detail code's, its return account for a return, or the branch's.
std::string salesAccount(TPosObj& engine, const SoldItem& item) {
    std::string account = engine.EntegrasyonBilgisi.SatisHesabi;
    if (engine.EntegrasyonBilgisi.SatisHesDet) {
        auto detail = item.detail;
        if (detail.empty()) detail = detailCode(lookupValue(engine.StokAgaci, item.stock, " Stok kodu Bulunamadı"));
        account = lookupValue(engine.DetayHesapAgaci, detail, " Detay Kodu Bulunamadı");
    }
    const auto separator = account.find(';');
    if (separator == std::string::npos) return account;
    return engine.Fis.BelgeTipi == '2' ? account.substr(separator + 1) : account.substr(0, separator);
}

/// The VAT account of a rate: the register slot's, or for a return the company's return VAT account of that rate.
std::optional<std::string> vatAccount(TPosObj& engine, double rate) {
    const int slot = registerVatSlot(engine, rate);
    if (slot == 0) return std::nullopt;
    if (engine.Fis.BelgeTipi != '2') return engine.EntegrasyonBilgisi.KdvHesaplari[slot - 1].str();
    for (int k = 1; k <= 5; ++k)
        if (company().KdvOrani(k) == RoundDecimal(2, rate)) return company().FaturaEntegrasyon.IadeKdvInd[k];
    return "İADE KDV";
}

void stageAccounts(TPosObj& engine, const FisKalemi& line, const SoldItem& item) {
    const std::int32_t invoice =
        engine.ParametreAcik(register_switches::numbersInvoiceAccounts) && engine.Fis.BelgeTipi == '1'
            ? engine.FaturaSayaci
            : 0;
    const double net = line.Tutar - line.Iskonto;
    const double zod = divide(net, line.Kdv / 100 + 1);
    stage(engine, {.kind = '1',
                   .code = salesAccount(engine, item),
                   .gross = company().FaturaEntegrasyon.SatIskEnt ? line.Iskonto + zod : zod,
                   .localDepo = invoice});
    if (const auto account = vatAccount(engine, line.Kdv))
        stage(engine, {.kind = '2',
                       .code = *account,
                       .gross = divide(net * line.Kdv, line.Kdv + 100),
                       .vat = line.Kdv,
                       .localDepo = invoice});
    if (line.Iskonto != 0 && engine.EntegrasyonBilgisi.SatIskEnt)
        stage(engine, {.kind = '6', .code = engine.EntegrasyonBilgisi.IskontoHesabi, .gross = line.Iskonto});
}

void closeLine(TPosObj& engine, std::size_t index, bool pickMix) {
    auto& line = *engine.FisKalemleri[index];
    const auto& receipt = engine.Fis;
    if (pickMix && !receipt.PromosyonVar)
        line.PickMixIskonto = 0;
    else
        line.Iskonto += line.PickMixIskonto;
    if (pickMix && pickMixSale(line)) mergeSales(engine, index);
    if (pickMix && pickMixSale(line)) applyPromotion(engine, index);

    const auto item = soldItem(engine, line);
    // A free line carries no discount into its stock movement, whose discount is a share of the amount.
    stage(engine, {.kind = '0',
                   .sub = receipt.BelgeTipi,
                   .code = item.stock,
                   .parcel = line.Kod2,
                   .price = line.Fiyat,
                   .configuration = line.YapKod,
                   .salesman = line.Plasiyer,
                   .discount = line.Tutar == 0 ? 0 : line.Iskonto,
                   .gross = line.Tutar,
                   .quantity = line.Miktar,
                   .vat = line.Kdv,
                   .localDepo = engine.DepoKodu});
    if (engine.Entegrasyon) stageAccounts(engine, line, item);
    if (pickMix && line.PickMixIskonto != 0)
        stage(engine, {.kind = '9',
                       .sub = 'I',
                       .code = rateText(line.Kdv),
                       .discount = line.PickMixIskonto,
                       .gross = line.PickMixIskonto,
                       .localDepo = receipt.PosNo});
}

} // namespace

bool TPosObj::PosTempHazirla(int modul, int program) {
    durum("POSTemp_in son durumu kontrol ediliyor");
    const bool pending = stagingPending(*this);
    durum("POSTemp Dosyası Hazırlaniyor");
    // The rows that an earlier run left are posted before anything is emptied; until that posting stands, the run
    // stops here and leaves them.
    if (pending) postWaitingStaging(*this, modul, program);
    clearStaging(*this);
    integrationAccounts(*this);
    detailAccounts(*this);
    parseLines(*this);
    stagePoints(*this);
    durum("");
    if (spreadsAtHeader(PosTipi)) spreadPositiveReceiptDiscount(*this);
    try {
        FisKapat();
    } catch (const std::exception& failure) {
        throw Exception{std::string{"Kümülasyon İşleminde Hata Oluştu!"} + crlf + failure.what()};
    }
    return true;
}

bool TPosObj::BekleyenAktarimiIsle(int modul, int program) {
    Temizle(); // drops a staging whose file never reached YEDEK: that file is read again
    if (!stagingPending(*this)) return false;
    ZRaporu = ParametreAcik("ZRAPORU");
    postWaitingStaging(*this, modul, program);
    return true;
}

void TPosObj::Kumule(char kayitTipi, char tip, const std::string& kod, const std::string& koliStok, double fiyat,
                     const std::string& yapKod, const std::string& plasiyer, double iskonto, double brutTutar,
                     double miktar, double kdv, std::int32_t localDepo, std::int32_t tarih) {
    StagingKey key{.KayitTipi = kayitTipi,
                   .Kod = keyText(kod, 35),
                   .Tarih = tarih,
                   .Tip = tip,
                   .LocalDepo = localDepo,
                   .Plasiyer = keyText(plasiyer, 8),
                   .YapKod = keyText(yapKod, 15),
                   .Fiyat = keyPrice(fiyat),
                   .KoliStok = KarmaKoliVar() ? keyText(koliStok, 35) : std::string{}};
    auto& value = KumulasyonAgaci[std::move(key)];
    value.Miktar = roundSignificant(value.Miktar + requireFinite(miktar), 3);
    value.BrutTutar =
        roundSignificant(value.BrutTutar + requireFinite(brutTutar * TutarCarpani), amountDecimals(*this, kayitTipi));
    value.Iskonto = roundSignificant(value.Iskonto + requireFinite(iskonto * TutarCarpani), 5);
    value.Kdv = static_cast<int>(RoundDecimal(0, kdv));
}

void TPosObj::FisKapat() {
    if (!FisKalemleri.empty()) {
        if (Fis.BelgeTipi == '1') ++FaturaSayaci;
        const bool pickMix = posSwitch("PICK&MIX");
        for (std::size_t index = 0; index < FisKalemleri.size(); ++index) closeLine(*this, index, pickMix);
        FisKalemleriniTemizle();
    }
    // Also after a receipt without lines, so that its total and discount never pass to the next.
    Fis.FisToplami = 0;
    Fis.FisIskontosu = 0;
}

void TPosObj::OdemeKumule(const std::string& odemeTipi, bool iade, double tutar) {
    const auto paid = paymentOf(*this, odemeTipi);
    const int number = ParametreAcik("kumulasyon") ? 0 : parseInteger(paid.number);
    stage(*this, {.kind = iade ? '8' : '3',
                  .sub = paid.kind,
                  .code = fitText(paid.code, 33) + odemeTipi,
                  .gross = tutar,
                  .localDepo = number});
}

void TPosObj::FisKalemleriniTemizle() {
    FisKalemleri.clear();
    Fis.SonKalem = nullptr;
}

} // namespace talvoren
