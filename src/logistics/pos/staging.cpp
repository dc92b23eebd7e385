#include "core/data/query.hpp"
#include "core/data/transaction.hpp"
#include "core/parameters/company.hpp"
#include "core/sql/dialect.hpp"
#include "logistics/pos/engine.hpp"
#include "logistics/pos/packages.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/date_text.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/files.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"

namespace talvoren {
namespace fs = std::filesystem;
namespace {

constexpr int rowsPerBatch = 150;

bool onAs400() {
    return session().VeriTabaniTipi == dtAS400;
}

/// The decimals that an entry's gross amount keeps.
int grossDecimals(const TPosObj& engine, char kind) {
    const bool cents = engine.KurusluTutar || IsSwitchOn("POS", "PICK&MIX") || session().YTLSirket();
    if (!cents) return 0;
    return kind == '1' || kind == '2' ? 10 : 2;
}

/// The optional columns that a row of the file carries.
struct Columns {
    bool representative;
    bool configuration;
    bool onlineKey;
    bool parcel;
};

SqlText insertOf(const TPosObj& engine, const StagingKey& key, const StagingValue& value, Columns columns) {
    SqlText names =
        "INSERT INTO TBLPOSTEMP (SUBE_KODU,KAYIT_TIPI,KOD,TARIH,TIP, LOCAL_DEPO,MIKTAR,BRUT_TUTAR,ISKONTO,KDV";
    SqlText values = sql(") VALUES({},\r\n{},{},{},{},{},{},{},{},{}", company().GetSubeKodu(), key.KayitTipi,
                         trim(key.Kod), sqlDate(DateTime{static_cast<double>(key.Tarih)}), key.Tip, key.LocalDepo,
                         FloatToSqlStr(RoundDecimal(3, value.Miktar)),
                         FloatToSqlStr(RoundDecimal(grossDecimals(engine, key.KayitTipi), value.BrutTutar)),
                         FloatToSqlStr(RoundDecimal(5, value.Iskonto)), value.Kdv);
    const bool saleLine = key.KayitTipi == '0';
    if (columns.representative && saleLine) {
        names += ",PLASIYER";
        values += sql("\r\n,{}", trim(key.Plasiyer));
    }
    if (columns.configuration && saleLine && !trim(key.YapKod).empty()) {
        names += ",YAPKOD";
        values += sql("\r\n,{}", trim(key.YapKod));
    }
    if (columns.onlineKey) {
        names += ",STHARINCKEYNO";
        values += "\r\n,0";
    }
    if (columns.parcel) {
        names += ",KOLISTOK";
        values += sql("\r\n,{}", trim(key.KoliStok));
    }
    return names + ",Fiyat\r\n" + values + sql(",{});", FloatToSqlStr(key.Fiyat));
}

/// Sends the rows a batch at a time, each one anonymous block; the caller's transaction makes them one.
void writeRows(TPosObj& engine) {
    const Columns columns{.representative = company().PlasiyerVar,
                          .configuration = company().EsnekYapi,
                          .onlineKey = engine.OnlineAktarimMi(),
                          .parcel = engine.KarmaKoliVar()};
    SqlText batch;
    int count = 0;
    const auto flush = [&] {
        if (batch.empty()) return;
        const auto block = onAs400() ? sql("Call runblocksql({})", batch.str()) : "Begin\r\n" + batch + "\r\nEnd;";
        engine.IsSorgu->ExecSQL(block);
        batch = {};
    };
    for (const auto& [key, value] : engine.KumulasyonAgaci) {
        if (count++ % rowsPerBatch == 0) flush();
        batch.addLine(insertOf(engine, key, value, columns));
    }
    flush();
}

/// Where a sales file is kept: YEDEK beside it. Online every transfer of the file keeps its own copy, stamped with
/// the time.
struct Backup {
    fs::path path;
    std::string stamp; ///< empty unless online
};

Backup backupOf(const TPosObj& engine, const fs::path& file) {
    if (!file.has_parent_path()) throw Exception{"Dosya yedeklenemez: " + file.string()};
    const auto folder = entryWithoutCase(file.parent_path(), "YEDEK");
    privateFolderBelow(file.parent_path(), folder.filename());
    const auto backup = folder / file.filename();
    if (!engine.OnlineAktarimMi()) return {backup, {}};
    const auto& formats = currentFormats();
    auto stamp = "_" + formatDateTime(formats.shortDateFormat, now(), formats) + "_" +
                 replaceAll(formatDateTime(formats.longTimeFormat, now(), formats), ":", "");
    stamp = replaceAll(replaceAll(stamp, "/", "-"), "\\", "-"); // a separator of the date would name a folder
    return {backup.string() + stamp, stamp};
}

std::string notMoved(const fs::path& file, const Backup& backup) {
    if (backup.stamp.empty())
        return "Dosya Tasinamadi. Kayıtlar tamamlanamadı!\r\n" + file.string() + "-->" + backup.path.string();
    const auto plain = backup.path.string().substr(0, backup.path.string().size() - backup.stamp.size());
    return plain + " dosyası " + file.string() + backup.stamp + "olarak yedeklenemedi";
}

void clearOldBackup(const fs::path& backup) {
    std::error_code failure;
    if (fs::exists(fs::symlink_status(backup)) && !fs::remove(backup, failure))
        throw Exception{"Dosya Silinemedi.!-->" + backup.string()};
}

/// The staging of a file that could not be moved would post it again with the file: drop it.
void undoStaging(TPosObj& engine) noexcept {
    try {
        engine.IsSorgu->ExecSQL(sql("DELETE FROM TBLPOSTEMP WHERE SUBE_KODU = {}", company().GetSubeKodu()));
        engine.writeStatus(std::nullopt);
    } catch (...) {
        // Swallowed: Temizle finds the file outside YEDEK, and drops what is left.
    }
}

} // namespace

bool TPosObj::PosTempYaz(const fs::path& yol) {
    try {
        durum("Kayıtlar POSTemp Tablosuna Yazılıyor...");
        IsSorgu->SetSQL({});
        const auto backup = backupOf(*this, yol);
        clearOldBackup(backup.path);
        {
            Transaction transaction;
            writeRows(*this);
            transaction.commit();
        }
        try {
            writeStatus(PendingTransfer{.Yedek = backup.path,
                                        .SubeKodu = SubeKodu,
                                        .DepoKodu = DepoKodu,
                                        .DosyaAdi = DosyaAdi,
                                        .OturumSubesi = company().GetSubeKodu()});
        } catch (const std::exception& failure) {
            undoStaging(*this);
            throw Exception{std::string{"Statu.Dat Dosyası Güncellenmedi.\r\n"} + failure.what()};
        }
        durum("Dosya YEDEK Dizinine Taşınıyor...");
        std::error_code failure;
        fs::rename(yol, backup.path, failure);
        if (failure) {
            undoStaging(*this);
            throw Exception{notMoved(yol, backup)};
        }
    } catch (const std::exception& failure) {
        throw Exception{std::string{"Dosyaya Yazma İşleminde Hata Oluştu!\r\n"} + failure.what()};
    }
    return true;
}

} // namespace talvoren
