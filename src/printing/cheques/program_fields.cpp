/*
 * Turns numbered layout fields into text from an account row, a branch row and the company's
 * settings, and also opens a printer channel, writes a single field and spells amounts in words. A
 * field's ALANNO selects its value, which in most cases then goes through the engine's text,
 * number or date formatting. The caller owns the queries: SubeOku fills the branch query that
 * GenelSahaDegeri reads later, and the account query must be open before CariSahaDegeri is called.
 * KanalAc likewise comes before SahaYaz, which writes to its channel.
 */
#include "printing/cheques/program_fields.hpp"

#include "core/data/query.hpp"
#include "core/parameters/company.hpp"
#include "core/services/message_box.hpp"
#include "core/services/messages.hpp"
#include "core/session/context.hpp"
#include "core/sql/dialect.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/date_text.hpp"
#include "platform/base/letter_case.hpp"
#include "scripting/amount_words.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace talvoren {
namespace {

using enum SahaTuru;

constexpr int unknownFieldMessage = 1867;

/// The account fields 5000 to 5040 of a CaSabit row, but for the two made of several columns.
constexpr std::array<SutunSahasi, 35> accountFields{{
    {5000, "CARI_KOD", text},
    {5001, "CARI_TEL", text},
    {5002, "CARI_IL", text},
    {5003, "CARI_ISIM", text},
    {5004, "CARI_TIP", text},
    {5005, "GRUP_KODU", text},
    {5006, "RAPOR_KODU1", text},
    {5007, "RAPOR_KODU2", text},
    {5008, "CARI_ADRES", text},
    {5009, "CARI_ILCE", text},
    {5010, "VERGI_DAIRESI", text},
    {5011, "VERGI_NUMARASI", text},
    {5013, "POSTAKODU", text},
    {5014, "DETAY_KODU", wholeNumber},
    {5015, "NAKLIYE_KATSAYISI", number},
    {5016, "RISK_SINIRI", number},
    {5017, "TEMINATI", number},
    {5018, "CARISK", number},
    {5019, "CCRISK", number},
    {5020, "SARISK", number},
    {5021, "SCRISK", number},
    {5022, "CM_BORCT", number},
    {5023, "CM_ALACT", number},
    {5024, "CM_RAP_TARIH", date},
    {5025, "ISKONTO_TIPI", text},
    {5026, "ISKONTO_ORANI", number},
    {5027, "VADE_GUNU", wholeNumber},
    {5028, "LISTE_FIATI", wholeNumber},
    {5029, "ACIK1", text},
    {5030, "ACIK2", text},
    {5031, "ACIK3", text},
    {5032, "M_KOD", text},
    {5033, "DOVIZ_TIPI", wholeNumber},
    {5034, "HESAPTUTMASEKLI", text},
    {5037, "PLASIYER_KODU", text},
}};

std::string letter(bool on) {
    return on ? "E" : "H";
}

/// The first column of a lookup, or an empty text.
std::string lookupText(const SqlText& text) {
    TXQuery lookup;
    return lookup.OpenSQL(AddNoLockHint(text)) ? lookup.Fields(0).AsString() : std::string{};
}

// Without a branch row an empty text is still placed, so the field keeps whatever form the engine
// gives an empty value. CariSahaDegeri differs: without a row it returns a bare empty string.
std::string branchText(TBasim& engine, const TDizaynSaha& field, const TXQuery& branch, std::string_view column) {
    return engine.SahaMetniYerlestir(branch.IsEmpty() ? std::string{} : branch[column].AsString(), field);
}

// For 1250.75 this joins the words for 1250, ParaBirimi, the words for 75, ParaAltBirimi and then
// `closing`. For 1250.00 the second half is skipped, so the text ends with the blank after
// ParaBirimi and `closing` is not added.
std::string newCurrencyWords(double amount, std::string_view closing) {
    auto words = YaziIleTutar(0, std::trunc(amount)) + " " + company().ParaBirimi + " ";
    if (std::trunc(amount) != amount)
        words += YaziIleTutar(0, KurusKismi(amount)) + " " + company().ParaAltBirimi + std::string{closing};
    return words;
}

} // namespace

// An empty optional means that the number is unlisted, which lets the caller try fields of its
// own. A listed number gives a string even when its column is absent or blank, so callers must
// test the optional and not the string.
std::optional<std::string> SutunSahaDegeri(TBasim& engine, const TDizaynSaha& field, const TXQuery& row,
                                           std::span<const SutunSahasi> fields) {
    const auto found = std::ranges::find(fields, field.ALANNO, &SutunSahasi::number);
    if (found == fields.end()) return std::nullopt;
    const auto column = row.FindField(found->column);
    if (!column) return engine.SahaMetniYerlestir({}, field); // A column that this database does not keep.
    const auto& value = *column;
    switch (found->kind) {
    case text: return engine.SahaMetniYerlestir(value.AsString(), field);
    case number: return engine.SayiSahaMetni(field, false, value.AsFloat());
    // Read as an integer first and widened afterwards, because SayiSahaMetni takes a floating
    // value; integers up to 2^53 survive the cast exactly.
    case wholeNumber: return engine.SayiSahaMetni(field, false, static_cast<double>(value.AsLargeInt()));
    case date: return engine.TarihSahaMetni(field, value.AsDateTime());
    }
    return std::string{};
}

std::string TanimsizSaha(const TDizaynSaha& field) {
    // The box appears on each call, so a layout that repeats an unknown field brings it up
    // repeatedly.
    ShowMessageBox(fmt::format("{}\r\n{}", field.ALANNO, MessageText(unknownFieldMessage)), MessageKind::information);
    return {};
}

// The emptiness test comes first because all later steps read the row. As a result an unknown
// number, such as 5012, is reported only when an account row exists.
std::string CariSahaDegeri(TBasim& engine, const TDizaynSaha& field, const TXQuery& account) {
    if (account.IsEmpty()) return {};
    if (auto value = SutunSahaDegeri(engine, field, account, accountFields)) return std::move(*value);
    const auto column = [&](std::string_view name) { return account[name].AsString(); };
    constexpr std::int16_t taxOffice = 5039;
    constexpr std::int16_t district = 5040;
    if (field.ALANNO == taxOffice)
        return engine.SahaMetniYerlestir(column("VERGI_DAIRESI") + " " + column("VERGI_NUMARASI"), field);
    if (field.ALANNO == district) {
        const auto town = column("CARI_ILCE");
        // CARI_ILCE "Çankaya" with CARI_IL "Ankara" gives "Çankaya/Ankara"; an empty CARI_ILCE
        // drops the slash too and gives "Ankara".
        return engine.SahaMetniYerlestir(town.empty() ? column("CARI_IL") : town + "/" + column("CARI_IL"), field);
    }
    return TanimsizSaha(field);
}

std::string GenelSahaDegeri(TBasim& engine, const TDizaynSaha& field, const TXQuery& branch) {
    // The qualified call is needed: the new variable already hides the function of the same name
    // inside its own initializer.
    auto& company = talvoren::company();
    const auto placed = [&](const std::string& value) { return engine.SahaMetniYerlestir(value, field); };
    switch (field.ALANNO) {
    case 7000: return placed(company.FirmaAdi);
    case 7001: return engine.SayiSahaMetni(field, false, company.SubeSayisi());
    case 7002: return placed(letter(company.MuhHesEnt));
    case 7003: return placed(company.ProgramDizini);
    case 7006: return placed(company.KullaniciAdi);
    case 7007: return placed(company.VeriTabaniAdi);
    case 7009: return placed(letter(company.LocalDepo));
    // The clock is read when the field is filled, so two such fields in one print can show
    // different times.
    case 7012: return placed(formatDateTime(company.formats.longTimeFormat, now(), company.formats));
    case 7013: return engine.TarihSahaMetni(field, today());
    case 7036: return branchText(engine, field, branch, "ADRES");
    case 7037: return branchText(engine, field, branch, "ILCE");
    case 7038: return branchText(engine, field, branch, "SEHIRKODU");
    case 7039: return branchText(engine, field, branch, "ULKEKODU");
    case 7042: return branchText(engine, field, branch, "VDAIRE");
    case 7043: return branchText(engine, field, branch, "VNO");
    case 7044: return branchText(engine, field, branch, "WEBADRESI");
    case 7040:
        return placed(branch.IsEmpty() ? std::string{}
                                       : lookupText(sql("SELECT SEHIRADI FROM SEHIRSABITOTR WHERE SEHIRKODU={}",
                                                        branch["SEHIRKODU"].AsString())));
    // Several rows of this city table can share one ULKEKODU; lookupText takes the name from the
    // first row it gets.
    case 7041:
        return placed(branch.IsEmpty() ? std::string{}
                                       : lookupText(sql("SELECT ULKEADI FROM SEHIRSABITOTR WHERE ULKEKODU={}",
                                                        branch["ULKEKODU"].AsString())));
    case 7045: return placed(std::to_string(engine.copy));
    // An unlisted general number stays blank without a message, unlike an unlisted account number,
    // which goes to TanimsizSaha.
    default: return {};
    }
}

void SubeOku(TXQuery& branch) {
    auto& company = talvoren::company();
    auto text = sql("SELECT * FROM TBLSUBELER");
    text.addLine(sql("WHERE {}", company.KapsamKosulu()));
    text.addLine(sql("AND ISLETME_KODU={}", company.IsletmeKodu));
    branch.OpenSQL(AddNoLockHint(text));
}

std::unique_ptr<TKavPrinter> KanalAc(const TBasim& engine) {
    const auto& general = engine.genel();
    return std::make_unique<TKavPrinter>(upperAscii(general.YAZICIKODU.str()), general.BASKIONIZLEME, 1, "",
                                         general.printerIndex, general.PRINTERPORT, general.ayarlar);
}

// `index` must name an existing field, as the result of Saha is dereferenced untested. `column` is
// handed on by reference, so one variable can serve successive fields of a row.
bool SahaYaz(TBasim& engine, TKavPrinter& channel, int index, int& column) {
    const auto& field = *engine.Saha(index);
    const auto item = TKavPrinter::KolonDoldur(field.SUTUN, field.UZUNLUK, false, engine.BasimModuStili(index),
                                               engine.SahaDegeri(field, true));
    return channel.SatirYaz(engine.ResimSahasiAyarla(index), column, std::span{&item, 1});
}

// Rounding absorbs binary error: 0.29 * 100 comes out just below 29, and truncating it would give
// 28. With the default rounding mode 7.125 gives 12 and 7.375 gives 38. A negative amount gives a
// negative result.
double KurusKismi(double amount) {
    constexpr double hundred = 100;
    return std::nearbyint((amount - std::trunc(amount)) * hundred);
}

std::string TutarYazisi(TBasim& engine, const TDizaynSaha& field, double amount) {
    if (!company().YTLSirket()) return engine.SahaMetniYerlestir(YaziIleTutar(field.ONDALIK, amount), field);
    return newCurrencyWords(amount, "");
}

// The closing blank matters only when there is a fraction: 12.00 already ends with the blank after
// ParaBirimi.
std::string YeniParaYazisi(double amount) {
    return newCurrencyWords(amount, " ");
}

} // namespace talvoren
