#pragma once

#include "integration/ledger/vouchers.hpp"

namespace talvoren {

enum class Side : char { debit = '1', credit = '2' };

/// A row of MUHFIS, without its place in a voucher.
struct TMuhFisSatiri {
    ShortText<35> HES_KOD;
    DateTime TARIH;
    Side BA = Side::debit;
    ShortText<50> ACIKLAMA;
    double TUTAR = 0; ///< A magnitude, rounded.
    double MIKTAR = 0;
    ShortText<15> REF_KOD;
    std::uint8_t DOVIZTIP = 0;
    double DOVIZTUT = 0;
    std::uint8_t FIRMADOVTIP = 0;
    double FIRMADOVTUT = 0;
    char UPDATEKODU = ' ';
    DateTime EVRAKTARIHI;
    char YONTEM = ' ';
    EntegRefKey ENTEGREFKEY;
    ShortText<15> PROJE_KODU;
    char SUBELI = ' ';
    std::int32_t SUBE_KODU = 0;
    std::int32_t ISLEMSIRANO = 0;
    LineForm KAYITSEKLI = LineForm::direct;
    ShortText<50> GUID;
    ShortText<2> MGECDK;

    bool hasAmount() const { return TUTAR != 0 || DOVIZTUT != 0 || FIRMADOVTUT != 0; }
};

/// Debits less credits.
struct Balance {
    double amount = 0;
    double currencyAmount = 0;

    void add(const TMuhFisSatiri& line);
};

TMuhFisSatiri lineOfRecord(const Ledger& ledger, const TMuhKayit& record);
/// The line that undoes the dataset's current row of MUHFIS.
TMuhFisSatiri reversingLine(const TXKavSet& row);
/// The other side of a run that ends with this record; nothing when the run balances or there is no account for it.
std::optional<TMuhFisSatiri> balancingLine(const Ledger& ledger, const TMuhKayit& last, Balance balance);

/// The description of a balancing line on the rounding account, which tells the ledger's closings from a poster's own
/// rounding records there.
std::string roundingClosingText();

/// Adds the line to the voucher, unless the company's currency rules leave it without an amount.
void FisSatiriYaz(const Ledger& ledger, OpenVoucher& voucher, TMuhFisSatiri line);

} // namespace talvoren
