#pragma once

#include "core/services/window_host.hpp"
#include "integration/records/reference_key.hpp"

// The link between a screen and the ledger voucher of its record.

namespace talvoren {

class Object;

/// The control that opens the voucher.
struct VoucherButton {
    std::optional<int> module; ///< Its form's.
    int Tag = 0;               ///< The number of its caption's message, if it has one; the next is its hint's.
    std::string Caption;
    std::string Hint;
};

/// What a screen whose records are posted derives from.
class IEntegrasyonArayuzu {
public:
    /// The record has a voucher that this user must not change.
    virtual void MuhFisKilitliAyarla(bool locked) = 0;
    virtual std::string EntegRefKeyAl() = 0;
    virtual VoucherButton* voucherButton() { return nullptr; }

protected:
    ~IEntegrasyonArayuzu() = default;
};

bool YeniEntegrasyonAktif();
bool FormEntegrasyonArayuzuVar(Object& form);
EntegRefKey FormEntegRefKeyAl(Object& form);

// Without integrated accounting these three do nothing. The first two raise for a form without the interface.

/// Marks the form's button. Despite its name, true when the record is locked.
bool FormMuhFisiDegistirilebilir(Object& form);
void FormMuhFisDurumuAyarla(Object& form);
void FormMuhFisiniAc(Object& form);

void MuhFisDugmesiAyarla(VoucherButton& button, bool marked, const std::string& mark = {});

/// The ledger as the windows' forms reach it.
class FormLedger final : public FormLedgerPort {
public:
    void setOperationKind(const std::string& code) override;
    bool voucherExists(const std::string& key) override;
    bool voucherLocked(const std::string& key) override;
    void openVoucher(const std::string& key) override;
};

} // namespace talvoren
