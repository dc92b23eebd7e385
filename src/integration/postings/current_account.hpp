#pragma once

#include "integration/records/reference_key.hpp"

namespace talvoren {

class TKVPCall;

enum class MovementOperation : char { none = 0, insert = 'I', update = 'U', remove = 'D' };

/// One row of CAHAR, in the order of KVP_CAHAR_DBOP's parameters. Its amount is on one side, and 0 on the other.
struct TCariHareketKaydi {
    ShortText<15> CARI_KOD;
    DateTime TARIH;
    DateTime VADE_TARIHI;
    ShortText<15> BELGE_NO;
    ShortText<50> ACIKLAMA;
    char HKA = 0;
    double BORC = 0;
    double ALACAK = 0;
    std::uint8_t DOVIZ_TURU = 0;
    double DOVIZ_TUTAR = 0;
    char RAPOR_KODU = 0;
    char F9SC = 0;
    char HAREKET_TURU = 0;
    std::int32_t SUBE_KODU = 0;
    double MIKTAR = 0;
    double points = 0; ///< F_YEDEK1: the points of a loyalty movement.
    std::int32_t ODEME_GUNU = 0;
    ShortText<8> PLASIYER_KODU;
    EntegRefKey ENT_REF_KEY;
    ShortText<15> RAPOR_KODU2;
    std::int32_t INC_KEY_NUMBER = 0;
    /// An update finds its row by INC_KEY_NUMBER. So does a removal; without a number it takes the rows of exactly
    /// its key, or, for a voucher's key and no account, those that begin with it.
    MovementOperation operation = MovementOperation::none;
    ShortText<15> PROJE_KODU;
    char ONAYTIPI = 0;
    std::int32_t ONAYNUM = 0;
};

inline void CariHareketKaydiTemizle(TCariHareketKaydi& record) {
    record = {};
}

struct MovementResult {
    /// The account that is locked against movements, if that is why nothing was written.
    std::string lockedAccount;
    /// INC_KEY_NUMBER of an inserted row; else -1.
    std::int32_t number = -1;

    explicit operator bool() const { return lockedAccount.empty(); }
};

/// Rounds the amounts and inserts, updates or deletes, unless the account is locked. Database failures are raised.
[[nodiscard]] MovementResult CariHareketYaz(TCariHareketKaydi record);

/// Makes the call one of KVP_CAHAR_DBOP with the record as it stands, for a poster that rounds and checks by itself.
void prepareMovementCall(TKVPCall& call, const TCariHareketKaydi& record);
/// Runs a prepared call; the new row's number after an insert, else -1.
std::int32_t CariHareketSiraAl(TKVPCall& call);

/// The account's own ledger account or that of its kind, as the parameters say; empty when nothing is posted.
std::string CariMuhasebeKoduBul(std::string_view code);

struct AccountCurrency {
    char DovizliMi = 'H';
    std::uint8_t DovizTipi = 0;
};
/// Nothing for an unknown account.
std::optional<AccountCurrency> CariDovizBilgisiAl(std::string_view code);

struct AccountKind {
    char CariTip = ' '; ///< 'A' a customer, 'S' a supplier, 'D' another; blank for an unknown account.
    std::uint8_t DovizTipi = 0;
};
/// Nothing for an empty code. A failed read raises: taken for an account without a currency, it would let papers of
/// another currency onto the account.
std::optional<AccountKind> CariTipDovizAl(std::string_view code);

/// Closes movements, given by their numbers, against the account's open ones. False when that was not done.
bool OzelHesapKapat(const std::string& account, bool debitSide, std::span<const std::int32_t> movements, int number);

} // namespace talvoren
