#pragma once

#include "integration/records/reference_key.hpp"

namespace talvoren {

class TXKavSet;

/// One row of BNKHESTRA.
struct TBankaHareketKaydi {
    ShortText<15> KAVHESKODU;
    std::uint8_t HARTIPI = 0;
    DateTime TARIH;
    std::uint8_t HARTURU = 0;
    DateTime VADETARIH;
    DateTime EFFEKTIFTARIH;
    double FAIZORAN = 0;
    ShortText<1> BA;
    ShortText<8> PLASIYERKODU;
    ShortText<15> PROJEKODU;
    EntegRefKey ENTEGREFKEY;
    double TUTAR = 0;
    std::int16_t DOVIZTIPI = 0;
    double DOVIZTUTAR = 0;
    ShortText<50> ACIKLAMA;
    ShortText<15> BELGENO;
    /// YEDEK1: "E" once the bank has processed the collection, which may then no longer change.
    ShortText<3> processedByBank;
    std::int32_t deleteMode = 0;    ///< Which movements BankaHareketiSil takes: see keptMovementsCondition.
    std::int32_t collectionKey = 0; ///< YEDEK6: of a card collection's movement, the INCKEYNO of its TAHSILAT row.
    double YEDEK7 = 0;              ///< Free amounts, stored as given; no rule reads them.
    double YEDEK8 = 0;
    char ONAYTIPI = 0;
    std::int32_t ONAYNUM = 0;
    std::int32_t BNKKSTINCKEYNO = 0;
    double SPREADORAN = 0;
    double LIBORORAN = 0;
    std::int16_t TAKSIT = 0;
    ShortText<1> IHRACAT;
    std::int16_t DONEM = 0;
    double TAKSITTUTAR = 0;
    double TAKSITDOVTUTAR = 0;
    double KALANTUTAR = 0;
    double KALANDOVTUTAR = 0;
    std::int16_t HANGITAKSIT = 0;
};

/// Does nothing without an amount. Raises for an account that is unknown, locked, lacks its interest rates or is kept
/// in another currency. The branch -1 is the session's.
void BankaHareketiYaz(TBankaHareketKaydi record, bool log, int branch = -1);
/// Deletes the movements of the record's key. Raises when it names an account that is unknown or locked.
void BankaHareketiSil(const TBankaHareketKaydi& record);
/// For mode 1 the movements that a reversal keeps (YEDEK3 = 1), for any other mode the others.
SqlText keptMovementsCondition(bool leadingAnd, int mode);

struct BankLedgerAccount {
    std::string code;
    bool needsReference = false;
};
/// With `testBlock`, also whether the account's block is one of CREF1 to CREF5 in the row of accounting parameters.
BankLedgerAccount BankaMuhKoduAl(std::string_view bankAccount, const TXKavSet& parameters, bool testBlock);
/// Empty unless it is a posting account.
std::string BankaMuhKoduBul(std::string_view bankAccount);
/// 0 for an unknown account.
int BankaDovizTipi(std::string_view bankAccount);

} // namespace talvoren
