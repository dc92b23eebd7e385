/*
 * Runs the end of production for a range of products, slips and dates through the production
 * library. The codes that bound the range are checked first; then the range goes to the library
 * together with three parameters from URMPAR, and the library's writing happens inside one
 * transaction. The library is reached through a port, so nothing here depends on how it writes the
 * slips.
 */
#include "core/data/transaction.hpp"
#include "core/parameters/company.hpp"
#include "core/session/environment.hpp"
#include "platform/base/scope.hpp"
#include "platform/base/text.hpp"
#include "production/ports.hpp"
#include "production/recipes/recipe_routines.hpp"
#include "production/run/production_record.hpp"
#include "root/arguments/production_posting.hpp"

namespace talvoren {

void TUretim::UretimSonuEntegre(TUretSonEnteg& UretSonEntegParam) {
    const auto bracket = enterSession();
    EntegrasyonAraligiKontrolu(UretSonEntegParam);
    TXQuery parametreler;
    parametreler.OpenSQL(SqlText{"SELECT * FROM URMPAR"});
    // URMPAR may have no row; the library then gets empty texts for these parameters.
    const auto text = [&](std::string_view column) {
        return parametreler.Found() ? parametreler[column].AsString() : std::string{};
    };

    auto* library = findPort<ProductionLibraryPort>();
    // A library that is absent and one that declines to load end alike, before a transaction is
    // opened. ProductionLibrary declines when its setting is off.
    if (!library || !library->Yukle()) {
        const auto unread =
            session().ProgramDizini + std::string{ProductionLibraryPort::library} + " dosyası okunamadı";
        HataVer(ErrorCode::libraryNotLoaded, unread, unread);
    }
    // Declared ahead of the transaction and therefore destroyed after it: when the library throws,
    // the transaction has ended before the library is closed.
    const ScopeExit unload{[library]() noexcept { library->DLLCikisIslemleri(); }};
    const EndOfProductionRange range{.session = CurrentDataGlobal(),
                                     .BasMamKod = UretSonEntegParam.BasMamKod,
                                     .BitMamKod = UretSonEntegParam.BitMamKod,
                                     .BasFisNo = UretSonEntegParam.BasFisNo,
                                     .BitFisNo = UretSonEntegParam.BitFisNo,
                                     .Mik = text("MIK"),
                                     .ReferansKod = UretSonEntegParam.ReferansKod,
                                     .MKod = text("MKOD"),
                                     .HKod = text("HKOD"),
                                     .BASTAR = UretSonEntegParam.BASTAR,
                                     .BITTAR = UretSonEntegParam.BITTAR,
                                     .FisNoKirilimli = UretSonEntegParam.FisNoKirilimli};
    Transaction transaction{connection(), TransactSupport()};
    reportingAs(ErrorCode::ruleBroken, "Üretim sonu entegrasyonu",
                [&] { callLibrary<ProductionLibraryPort>([&] { library->UretimSonuEntegrasyon(range); }); });
    transaction.commit();
}

// A blank end leaves the range open on that side and is not looked up. The range is taken by
// reference because the reference code may be cleared.
void TUretim::EntegrasyonAraligiKontrolu(TUretSonEnteg& range) {
    TXQuery check;
    for (const auto* product : {&range.BasMamKod, &range.BitMamKod})
        if (!isBlank(*product) &&
            !check.OpenSQL(AddNoLockHint(sql("SELECT STOK_KODU FROM STSABIT\r\nWHERE STOK_KODU={}", *product))))
            HataVer(ErrorCode::notDefined, "Tanımsız mamul kodu.", *product);
    for (const auto* slip : {&range.BasFisNo, &range.BitFisNo}) {
        if (isBlank(*slip)) continue;
        // Only the lookup uses the padded number. The range keeps it as typed, and rangeCondition
        // in the library pads it again.
        const auto number = PadLeft(trim(*slip), slipNumberWidth, '0');
        if (!check.OpenSQL(sql("SELECT DISTINCT URETSON_FISNO FROM STOKURS WHERE {}\r\nAND URETSON_FISNO={}",
                               check.KapsamKosulu(), number)))
            HataVer(ErrorCode::notDefined, "Girilen fisno sistemde kayıtlı değil.", number);
    }
    // Where the company keeps no reference codes, a given one is dropped without an error and does
    // not reach the library.
    if (!company().MuhRef) {
        range.ReferansKod.clear();
        return;
    }
    if (!isBlank(range.ReferansKod) &&
        !check.OpenSQL(sql("SELECT GRUP_KOD FROM MUHAREF WHERE\r\nGRUP_KOD={}", range.ReferansKod)))
        HataVer(ErrorCode::notDefined, "Tanımsız referans kodu.", range.ReferansKod);
}

} // namespace talvoren
