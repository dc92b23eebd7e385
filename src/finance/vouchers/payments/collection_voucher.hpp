#pragma once

#include "platform/base/date_time.hpp"

#include <cstdint>
#include <string>

namespace talvoren {

class TXKavSet;

/// The program that pays notes; any other pays cheques.
inline constexpr int notePaymentProgram = 3;

/// CEKSENTIP of the vouchers of a program.
constexpr int collectionVoucherType(int program) {
    return program == notePaymentProgram ? 3 : 1;
}

/// The voucher that collects a customer's cheque or note: it moves the money from the account where the paper waited
/// to the one that receives it. It works in its caller's session and transaction.
struct TDekTahsil {
    /// Posts it to the banks, the current accounts and the ledger. False, with HataMesaji, when that failed.
    bool Kaydet();
    /// Stores it as a row of CEKSENDEK.
    void SatirYaz();
    void SatirSil();

    TXKavSet& EvrakVerisi; ///< The paper's row.
    const TXKavSet& MuhParamVerisi;

    std::string SC_NO{};
    std::string SERI_NO{};
    std::int32_t DEKONT_NO = 0;
    std::int32_t DEKONT_PRGNO = 0;
    std::string FISNO{};
    DateTime ISLEM_TARIHI{};
    double DEKTUTAR = 0;
    std::int32_t DEKDOVTIPI = 0;
    double DEKDOVKUR = 0;
    double DEKKURFARKI = 0;
    std::string TAHTEMHES_KOD{}; ///< Where the paper waited.
    std::string GIDERHES_KOD{};
    std::string VIRMANHES_KOD{}; ///< What receives the money.
    std::string ALACAKCARI_KODU{};
    std::string BORCCARI_KODU{};
    double TAHSILMASRAFTUT = 0;
    double BANKABORCBEDELI = 0;
    std::string DEKONTACIK{};
    std::string DEKPLASKODU{};
    std::string DEKREFKODU{};
    std::string DEKPROJEKODU{};
    bool TERSISLEM = false; ///< It takes a collection back.
    std::string CariRaporKodu{};
    /// The currency that the giver is tracked in (I_YEDEK1 of its card), 0 for none. With one, the voucher's rate
    /// converts only the creditor's amount.
    std::int32_t giverCurrency = 0;
    std::string ModulSecimi{};
    bool RefKoduKullan = false;
    bool CalismaTarihiKullan = false;

    std::string HataMesaji{};
};

} // namespace talvoren
