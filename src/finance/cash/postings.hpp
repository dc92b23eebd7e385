#pragma once

#include "finance/cash/movement.hpp"
#include "integration/records/staging_record.hpp"

namespace talvoren {

class TMerkez;

/// Writes what a cash movement means for the accounts, the bank and the ledger, under the movement's key. Whatever
/// goes to the ledger is left out in a company that posts nothing. Failures are raised.
class CashPostings {
public:
    CashPostings(TMerkez& owner, const CashMovement& movement)
        : owner_{owner}, movement_{movement}, key_{EntegrasyonAnahtariOlustur(movement)} {}

    void CariHareketiOlustur();
    void CariOdemeMuhasebeKaydi();
    void FaturaMuhasebeKaydi();
    void MuhtelifMuhasebeKaydi();
    /// For the incoming row: KsMas_Kod receives from the other cash box.
    void TransferMuhasebeKaydi();
    void BankaHareketiMuhasebeKaydi();
    void CekSenetMuhasebeKaydi(const std::string& account);

    /// Takes back all of the above.
    void cancel();

private:
    TMuhKayit ledgerLine(const std::string& account) const;
    TMuhKayit lineWithReference(const std::string& account) const;
    TMuhKayit KdvMuhasebeKaydi(double amount) const;
    TMuhKayit cancellationNotice() const;
    void post(std::vector<TMuhKayit> lines, std::string_view failureText = integrationFailed);

    static constexpr std::string_view integrationFailed = "Entegrasyon kaydı başarısız.";

    TMerkez& owner_;
    const CashMovement& movement_;
    const EntegRefKey key_;
};

} // namespace talvoren
