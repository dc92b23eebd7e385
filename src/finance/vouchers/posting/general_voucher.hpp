#pragma once

#include "core/services/numeric_display.hpp"
#include "integration/records/reference_key.hpp"

#include <functional>

namespace talvoren {

class TBaseARProvider;
class TXKavSet;

enum class LinePosting : std::uint8_t { changed = 2, added = 3 };

/// Posts a voucher's line to the current account, bank account or item that it names, and to the ledger. It works in
/// its caller's session and transaction. Fill in the fields and call SatirIsle; one engine may serve line after line.
class TGenelDekont {
public:
    TGenelDekont();

    /// Posts the line by itself, in place of its earlier postings. A failure is raised, and described in HataMesaji.
    void SatirIsle();
    /// Posts it as one of a document's lines. The caller has undone the earlier postings, and runs the provider after
    /// the last line; a failure empties the provider.
    void SatirIsle(TBaseARProvider& Saglayici);

    /// The branch that the line's movements belong to.
    int HareketSubesi() const;
    /// The line is entered for another branch, and the session may do that.
    bool namesOwnBranch() const;

    // The caller's datasets, each on its row
    TXKavSet* SatirVerisi = nullptr;                 ///< DEKOTRA
    const TXKavSet* DekontParametreleri = nullptr;   ///< DEKOPRM
    const TXKavSet* MuhasebeParametreleri = nullptr; ///< MUHAPRM

    LinePosting Islem = LinePosting::added;
    bool YeniKayit = false; ///< The ledger has nothing of the line, so nothing is looked for.
    talvoren::EntegRefKey EskiEntegRefKey;
    talvoren::EntegRefKey EntegRefKey;

    double StopajTutari = 0;
    double SsdfTutari = 0;
    std::string StopajHesapKodu;
    std::string SsdfHesapKodu;
    std::int16_t DovizTipi = 0; ///< With Kur, the currency of postings that have none of their own.
    double Kur = 0;
    bool MuhRefKullan = false;
    std::int32_t DepoKodu = 0;
    NdsValues NdsDegerleri;
    bool KdvKoduAyli = false; ///< The VAT accounts end with the month.

    std::string HataMesaji;

private:
    void reportingFailure(const std::function<void()>& work);
    talvoren::EntegRefKey removalKey() const;
    void CariHareketleriniSil();
    void BankaHareketleriniSil();
    void StokHareketleriniSil();
};

/// Whether the session may post to other branches than its own.
bool SubeSecimiVarMi();

} // namespace talvoren
