#pragma once

#include "core/parameters/numbered.hpp"

#include <string>

// What is posted to the general ledger, and to which accounts. An operation may change a value for its own length,
// with ScopedValue; every reader of the session sees that at once.

namespace talvoren {

/// One kind of cheque or note.
struct TEnt {
    bool Entegre = false;
    std::string HesKod;
};

struct TCari_entegre {
    bool MuhMustd = false; ///< Accounts of type A, D, K and T post to their own code, not to MustHesKod.
    bool MuhSatd = false;  ///< Accounts of type M and S post to their own code, not to SatHesKod.
    std::string MustHesKod;
    std::string SatHesKod;
};

struct TStok_entegre {
    bool AlisHesDet = false;  ///< Purchases post to the item's account, not to AlisHesKod.
    bool SatisHesDet = false; ///< Sales post to the item's account, not to SatisHesKod.
    std::string AlisHesKod;
    std::string SatisHesKod;
    std::string IadeAlHesKod;  ///< Returns on the purchase side: goods that come back.
    std::string IadeSatHesKod; ///< Returns on the sales side: goods that are sent back.
    // The further sales accounts, which the sales codes '2', '3' and '4' select.
    std::string SatHesKod1;
    std::string SatHesKod2;
    std::string SatHesKod3;
};

struct TFatura_entegre {
    // What is posted
    bool SatisFaturaEnt = false;
    bool AlisFaturaEnt = false;
    bool DepoTransEnt = false;
    bool MikMuhaGecsin = false; ///< Quantities go into the ledger.
    char HangiMiktar = 0;       ///< Which of them.
    Numbered<std::string, 2> AlismHesKod;
    Numbered<std::string, 2> SatismHesKod;
    std::string YuvarlamaKodu; ///< The account of rounding differences.

    // Sales accounts by special code 1
    bool Okod1SatMuhKodd = false;
    int SatisKodAdedi = 0;
    Numbered<char, 4> KodunDegeri; ///< The special code that selects sales code N.
    Numbered<char, 4> SatisKodu;

    // Discounts
    bool SatIskEnt = false;
    bool AlisIskEnt = false;
    bool SatIskAlDegis = false;
    bool Ozelkod2Degisim = false; ///< The discount accounts change with special code 2, and none are loaded here.
    char Ozelkod2Degeri = 0;
    Numbered<std::string, 7> AlisHesKodIsk; ///< Of purchase discount N.
    Numbered<std::string, 7> VeriskHesKod;  ///< Of sales discount N.
    bool MalBazindaIskonto = false;         ///< Posted item by item.
    bool AliskMbaz = false;
    bool SatiskMbaz = false;
    char HangiIskonto = 0;
    char AliskHangiSatkod = 0;
    char SatiskHangiSatkod = 0;

    // VAT, by the number of its rate
    bool BirdenFazlaKdv = false;
    bool MalBazKdv = false; ///< Posted item by item.
    int KacKdv = 0;
    Numbered<float, 7> KdvOrani;             ///< Read it through TG_VClass::KdvOrani, which rounds.
    Numbered<std::string, 7> IndKdvHesKod;   ///< Deductible.
    Numbered<std::string, 7> TahedKdvHesKod; ///< Payable.
    Numbered<std::string, 7> IadeKdvInd;     ///< Deductible, of returns.
    Numbered<std::string, 7> IadeKdvOde;     ///< Payable, of returns.
};

} // namespace talvoren
