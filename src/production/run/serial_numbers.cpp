/*
 * Makes serial numbers for a produced quantity and ties them to a stock movement. The constructor
 * reads the general settings and StokKoduAta the item's; Tarih and HareketAnahtari must also be
 * set before SeriUretVeEsle. That call lists the serials, drawing each number from the automatic
 * numbering or from a stored counter, and then matches the list to the movement.
 */
#include "production/run/serial_numbers.hpp"

#include "core/data/record_table.hpp"
#include "core/data/structure_number.hpp"
#include "core/data/transaction.hpp"
#include "core/session/environment.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"

#include <cmath>
#include <cstdint>

namespace talvoren {
namespace {

std::string twoDigits(int number) {
    return PadLeft(std::to_string(number), 2, '0');
}

const RecordTable<TSerialManager::Parts>& partColumns() {
    using P = TSerialManager::Parts;
    static const RecordTable<P> table{
        {"STOKKOD_BASLANGIC", &P::code}, {"SERIYIL", &P::year}, {"SERIAY", &P::month}, {"SERIGUN", &P::day},
        {"C_YEDEK1", &P::time},          {"SERIUZ", &P::width},
    };
    return table;
}

} // namespace

TSerialManager::TSerialManager() {
    TXQuery settings;
    if (settings.OpenSQL(AddNoLockHint(
            SqlText{"SELECT STOKKOD_BASLANGIC, SERIYIL, SERIAY, SERIGUN, C_YEDEK1, SERIUZ FROM SERIPARAM"})))
        partColumns().load(settings, Ayarlar);
}

void TSerialManager::StokKoduAta(const std::string& Kod) {
    StokKodu = Kod;
    static const RecordTable<Item> columns{{"SERI_MIK", &Item::byPiece}, {"SERI_BASLANGIC", &Item::Baslangic}};
    // Cleared first, so that an item without a card does not inherit the previous item's piece
    // counting and beginning.
    Stok = {};
    if (TXQuery card; card.OpenSQL(sql("SELECT SERI_MIK, SERI_BASLANGIC FROM STSABIT WHERE STOK_KODU = {}", Kod)))
        columns.load(card, Stok);
}

void TSerialManager::SeriUretVeEsle(double Miktar) {
    const auto serials = SeriListesiOlustur(Miktar);
    if (!serials.empty()) SeriHareketleriniEsleVarsayilan(serials, HareketAnahtari);
}

std::vector<SerialItem> TSerialManager::SeriListesiOlustur(double Miktar) {
    const bool byPiece = Stok.byPiece;
    const double Adim = byPiece ? 1 : Miktar;
    const auto& Baslangic = Stok.Baslangic;
    std::vector<SerialItem> serials;
    // A serial a piece, or one for the whole quantity; none for none. The pieces are counted in decimals: 25 kits of
    // 0.28 each make 7 pieces, though the binary product is a shade above.
    const std::int64_t count = !(Miktar > 0) ? 0
                               : byPiece     ? static_cast<std::int64_t>(std::ceil(RoundDecimal(10, Miktar)))
                                             : 1;
    serials.reserve(static_cast<std::size_t>(count));
    for (std::int64_t n = 0; n < count; ++n) serials.push_back({.SeriNo = SeriNumarasiUret(Baslangic), .Miktar = Adim});
    return serials;
}

std::string TSerialManager::SeriNumarasiUret(const std::string& Baslangic) {
    // The item's automatic numbering goes first; the beginning, the date parts and the counter
    // matter only when it returns nothing.
    if (auto numbered = NextStructureNumber(NumberKind::serial, NumaraSorgu, SayacSorgu, StokKodu); !numbered.empty())
        return numbered;
    // An item without a beginning counts under the key "0", which is not printed in the serial.
    // The counter depends on this key alone: items with the same beginning share it, and a new
    // month does not restart it.
    const auto Taban = Baslangic.empty() ? std::string{"0"} : Baslangic;
    const auto serial = (Taban == "0" ? std::string{} : Taban) + tarihParcalari();
    auto Sayac = std::to_string(SayacAl(Taban));
    // The counter fills what the text leaves of the width. With beginning AB, year and month on,
    // March 2024, width 12 and counter 7, the text AB202403 has 8 characters, so 0007 is added:
    // AB2024030007.
    if (Ayarlar.width != 0) Sayac = PadLeft(Sayac, Ayarlar.width - textLength(serial), '0');
    return serial + Sayac;
}

// The order of the parts is fixed. The day comes from Tarih but the time from the clock, read once
// so that hour and minute belong together: 5 March 2024 numbered at 14:07 gives 202403051407 with
// all but the code on.
std::string TSerialManager::tarihParcalari() const {
    std::string parts;
    if (Ayarlar.code) parts += StokKodu;
    if (Ayarlar.year) parts += std::to_string(Tarih.year());
    if (Ayarlar.month) parts += twoDigits(Tarih.month());
    if (Ayarlar.day) parts += twoDigits(Tarih.day());
    if (Ayarlar.time) {
        const auto time = now().timeOfDay();
        parts += twoDigits(time.hour) + twoDigits(time.minute);
    }
    return parts;
}

/// The increment takes the number in one statement, so two producers never get the same one; its lock keeps others
/// out until the number is read. The key stops a second first row.
std::int64_t TSerialManager::SayacAl(const std::string& Taban) {
    auto transaction = Transaction::unlessOpen(SayacSorgu.attachedConnection());
    SayacSorgu.ExecSQL(sql("UPDATE SERINUM SET ARTAN = ARTAN + 1 WHERE BASLANGIC = {}", Taban));
    // For a new beginning the update touches no row and the select finds none, so 1 is both
    // inserted and returned. The next call raises it to 2 and returns that.
    std::int64_t Sayac = 1;
    if (SayacSorgu.OpenSQL(sql("SELECT ARTAN FROM SERINUM WHERE BASLANGIC = {}", Taban)))
        Sayac = SayacSorgu.Fields(0).AsLargeInt();
    else
        SayacSorgu.ExecSQL(sql("INSERT INTO SERINUM (SUBE_KODU, BASLANGIC, ARTAN) VALUES ({}, {}, 1)",
                               session().GetSubeKodu(), Taban));
    // Only after the read or the insert, since committing earlier would release the lock and let
    // another producer raise the counter in between.
    transaction.commit();
    return Sayac;
}

} // namespace talvoren
