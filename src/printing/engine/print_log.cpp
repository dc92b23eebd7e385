#include "printing/engine/print_log.hpp"

#include "core/data/query.hpp"
#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "core/sql/dialect.hpp"
#include "core/sql/sql_text.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"

#include <array>

namespace talvoren {
namespace {

constexpr std::array<std::string_view, 13> tagNames{
    "YERKODU", "NO",       "TIP",    "STOK", "CARI",        "AY",         "KASAKODU",
    "KESIDE",  "CEKSENET", "SERINO", "YIL",  "KAMYONPLAKA", "GELIRGIDER",
};

constexpr std::array<std::string_view, 7> textChannels{"PRN", "LPT1", "LPT2", "COM1", "COM2", "FILE", "NULL"};

/// This library, as the log names the program that printed.
constexpr std::string_view applicationName = "libtalvoren.so";

} // namespace

std::string AnahtarMetni(AnahtarEtiketi tag, std::string_view value) {
    const auto name = tagNames[static_cast<std::size_t>(tag)];
    return "<" + std::string{name} + ">" + upperTurkish(trim(value)) + "</" + std::string{name} + ">";
}

void BasimLogKaydiYaz(const BasimLogKaydi& row) {
    const auto& current = session();
    TXQuery query;
    query.SetLog(false);
    query.ExecSQL(
        sql("INSERT INTO DZNBASIMLOG ({},MODULNO, PROGRAMNO, KULLANICINO, ISTEMCIADI, YAZICIADI, UYGULAMAADI, "
            "DIZAYNTIPI, DIZAYNNO, ANAHTAR, KAYITYAPANKUL, KAYITTARIHI, HATA) Values ({},{},{},{},{},{},{},{},"
            "{},{},{},{},{})",
            sqlName(current.GetKapsamAlani()), current.GetSubeKoduSQL(), current.GetModulNo(), current.GetProgramNo(),
            current.KullaniciNo, current.BilgisayarAdi, row.printer, applicationName, row.designType, row.layoutNumber,
            row.key, current.KullaniciAdi, now(), row.error));
}

std::optional<SonBasim> SonBasimBilgisi(std::string_view key) {
    TXQuery query;
    query.SetLog(false);
    const auto found =
        onOracle()
            ? query.OpenSQL(
                  sql("SELECT * FROM (SELECT KAYITNO, KAYITYAPANKUL, KAYITTARIHI FROM DZNBASIMLOG WHERE "
                      "ANAHTAR = {} AND (HATA='' OR HATA IS NULL) ORDER BY KAYITTARIHI DESC) WHERE ROWNUM < 2",
                      key))
            : query.OpenSQL(sql("SELECT TOP 1 KAYITNO, KAYITYAPANKUL, KAYITTARIHI FROM DZNBASIMLOG WHERE ANAHTAR = {} "
                                "AND (HATA='' OR HATA IS NULL) ORDER BY KAYITTARIHI DESC",
                                key));
    if (!found) return std::nullopt;
    return SonBasim{.user = query["KAYITYAPANKUL"].AsString(), .time = query["KAYITTARIHI"].AsDateTime()};
}

std::string PortAdi(int channel) {
    if (channel >= 0 && channel < std::ssize(textChannels)) return std::string{textChannels[channel]};
    return {};
}

} // namespace talvoren
