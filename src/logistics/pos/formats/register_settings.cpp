#include "logistics/pos/formats/register_settings.hpp"

#include "core/data/query.hpp"
#include "core/parameters/company.hpp"
#include "core/session/context.hpp"
#include "core/sql/sql_text.hpp"
#include "logistics/pos/engine.hpp"
#include "logistics/pos/formats/register_line.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"

#include <algorithm>

namespace talvoren {

std::string parametre(const TPosObj& engine, std::string_view column) {
    return (*engine.ParamSorgu)[column].AsString();
}

bool parametreAcik(const TPosObj& engine, std::string_view column) {
    return parametre(engine, column).starts_with('E');
}

double parametreSayisi(const TPosObj& engine, std::string_view column) {
    return (*engine.ParamSorgu)[column].AsFloat();
}

double kasaKdvOrani(const TPosObj& engine, int slot) {
    return parametreSayisi(engine, "KDV" + std::to_string(slot));
}

int kasaKdvSlotu(const TPosObj& engine, double rate) {
    for (int slot = 1; slot <= 5; ++slot)
        if (RoundDecimal(2, kasaKdvOrani(engine, slot)) == RoundDecimal(2, rate)) return slot;
    return 0;
}

bool onlineAktarim(const TPosObj& engine) {
    return parametreAcik(engine, "ONLINEAKTARIM") &&
           (engine.PosTipi == TPosTipi::ptIBMGenius || engine.PosTipi == TPosTipi::ptNCR7400);
}

bool puanUygulamasi(const TPosObj& engine) {
    return parametreAcik(engine, "PUANUYGULAMASI") && engine.PosTipi == TPosTipi::ptNCR7400;
}

bool veresiyeMi(const TPosObj& engine, const std::string& code) {
    return std::ranges::count(split(parametre(engine, "VERESIYE"), ";"), code) != 0;
}

bool posAnahtari(std::string_view key) {
    return IsSwitchOn("POS", key);
}

std::string posAnahtarDegeri(std::string_view key) {
    return session().CustomPrm.ReadString("POS", key);
}

bool nakitKrediMi(const std::string& number) {
    return posAnahtari("NAKITKREDI") && std::ranges::count(split(posAnahtarDegeri("NAKITKREDI"), ";"), number) != 0;
}

bool karmaKoliVar(const TPosObj& engine) {
    return posAnahtari("KARMAKOLI") &&
           (engine.PosTipi == TPosTipi::ptInterpos || engine.PosTipi == TPosTipi::ptEscortPos);
}

bool koliBilesenleriEkle(TPosObj& engine, const FisKalemi& kalem) {
    if (!karmaKoliVar(engine)) return false;
    bool any = false;
    for (const auto& bilesen : engine.KoliBilesenleri) {
        if (bilesen.KoliKodu != kalem.Kod.str()) continue;
        auto yeni = std::make_unique<FisKalemi>();
        yeni->Kod = bilesen.UreticiKodu;
        yeni->Kod2 = kalem.Kod;
        yeni->Miktar = bilesen.Miktar * kalem.Miktar;
        yeni->Tutar =
            bilesen.OzelFiyat ? bilesen.FiyatVeyaPay / 100 * kalem.Tutar : bilesen.FiyatVeyaPay * yeni->Miktar;
        yeni->Kdv = bilesen.KoliKdv ? kalem.Kdv : bilesen.Kdv;
        engine.FisKalemleri.push_back(std::move(yeni));
        any = true;
    }
    return any;
}

namespace {

/// Where a receipt header keeps the fields of its tracking row.
struct TrackedHeader {
    char kind;
    Column store, pos, cashier, time;
};
constexpr TrackedHeader geniusHeader{'1', {48, 6}, {4, 6}, {54, 8}, {36, 12}};
constexpr TrackedHeader ncrHeader{'H', {2, 5}, {7, 3}, {16, 8}, {33, 6}};

} // namespace

void aktarilanFisKaydet(TPosObj& engine, int satir) {
    const RegisterLine line{itemAt(engine.Satirlar, satir)};
    const bool genius = engine.PosTipi == TPosTipi::ptIBMGenius;
    const auto& header = genius ? geniusHeader : ncrHeader;
    const bool isHeader = genius ? line.raw({1, 2}, false) == "01" : line.raw({1, 1}, false) == "H";
    if (!isHeader) return;
    const auto date = genius ? line.day({10, 2}, {13, 2}, {16, 4}) : line.day({31, 2}, {29, 2}, {72, 4});
    engine.IsSorgu->ExecSQL(
        sql("INSERT INTO TBLPOSAKTARILANLAR (SUBE_KODU, DEPO_KODU, MAGAZANO, POSNO, KASIYERNO, TARIH, SAAT, "
            "AKTARILDI, KAYITYAPANKUL, KAYITTARIHI) VALUES ({}, {}, {}, {}, {}, {}, {}, 0, {}, {})",
            engine.SubeKodu, engine.DepoKodu, line.text(header.store), line.text(header.pos), line.text(header.cashier),
            sqlDate(DateTime{static_cast<double>(date)}), line.text(header.time), session().KullaniciAdi,
            sqlDate(today())));
}

std::string onEkSonrasi(const std::string& value, std::string_view prefix) {
    if (!value.starts_with(prefix)) return {};
    if (prefix == "S_" && company().EsnekYapi) return trim(midText(value, 3, 35));
    return value.substr(prefix.size());
}

std::string yapilandirmaKodu(const std::string& value) {
    return company().EsnekYapi ? trim(midText(value, 38, 15)) : std::string{};
}

const std::string& agacDegeri(const TBinaryTree& tree, const std::string& key, std::string_view what) {
    if (const auto* value = tree.find(key)) return *value;
    throw Exception{key + std::string{what}};
}

OdemeBilgisi odemeBilgisi(const TPosObj& engine, const std::string& odemeTipi) {
    const auto& value = agacDegeri(engine.OdemeAgaci, odemeTipi, " Ödeme Tipi Bulunamadı");
    const auto first = value.find('_');
    const auto second = value.find('_', first == std::string::npos ? first : first + 1);
    const auto last = value.rfind('_');
    if (second == std::string::npos || last <= second) throw Exception{odemeTipi + " Ödeme Tipi Bulunamadı"};
    return {.numara = value.substr(0, first),
            .tur = value[first + 1],
            .kod = value.substr(second + 1, last - second - 1),
            .hesap = value.substr(last + 1)};
}

} // namespace talvoren
