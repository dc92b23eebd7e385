#pragma once

#include "core/data/query.hpp"
#include "finance/cash/cash_object.hpp"

namespace talvoren {

/// What a movement must pass before anything is written. The checks also settle its currency, and each refusal is
/// reported as an error of the owner.
class CashChecks {
public:
    CashChecks(TMerkez& owner, CashMovement& movement) : owner_{owner}, movement_{movement} {}

    void IslemKontrol(TKasaIslem kind);
    void CekSenetOdemeKontrol(TCekSenType kind);

private:
    /// Without a detail, the message is both.
    [[noreturn]] void refuse(ErrorCode code, std::string_view message, std::string_view detail = {});
    void require(bool holds, std::string_view message, std::string_view detail = {});
    bool lookUp(SqlText statement, std::string_view failureText);
    std::optional<CashBox> lookUpBox(const std::string& code, std::string_view failureText);

    void DovizTipiBelirle(const CashBox& box);
    void completeParty();
    void checkLetters();
    void checkDirection();
    void checkAmount();
    void checkProject();
    void checkSalesman();
    void BankaHesabiKontrol();
    void checkTransfer(TKasaIslem kind);
    void checkPartyCurrency();
    void checkReferenceCode();

    void checkChequeLetters(TCekSenType kind);
    void checkCheque(TCekSenType kind);
    void checkChequeParty();

    TMerkez& owner_;
    CashMovement& movement_;
    TXQuery query_;
};

} // namespace talvoren
