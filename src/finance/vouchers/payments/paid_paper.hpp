#pragma once

#include "finance/cheques/paper.hpp"
#include "finance/vouchers/payments/payment_voucher.hpp"

// The inside of TDekCekSen.

namespace talvoren {

inline constexpr ErrorCode paymentFailed{-1};
inline constexpr std::string_view postingProgram = "PELVANTIS";

/// An error whose message is also its detail.
[[noreturn]] void refusePayment(TDekCekSen& voucher, ErrorCode code, const std::string& text);

/// The stored cheque or note that a voucher names.
class PaidPaper {
public:
    /// Error 401 when there is none, and 500 with the given text when it cannot be read.
    PaidPaper(TDekCekSen& voucher, TCekSenType type, std::string_view readFailure);

    /// As it was read.
    const Paper& paper() const { return paper_; }
    TXKavSet& row() { return row_; }
    const PaperKind& kind() const { return kind_; }

    /// Error 203 unless it waits or is paid.
    void requirePayable() const;
    bool TersIslem() const { return paper_.SC_SONDUR == paperState::paid; }

    /// Keeps others from it until the transaction ends. Raises when somebody has changed it since it was read.
    void lock();
    /// Sets its new state, and the further columns of a text such as ", YEDEK4 = 1".
    void updateState(DateTime date, const SqlText& further = {});

private:
    SqlText condition() const;
    SqlText statement() const;

    TDekCekSen& voucher_;
    const PaperKind& kind_;
    TXQuery row_;
    Paper paper_;
};

/// The currency of a customer's payment.
struct PaymentCurrency {
    std::int16_t CariDovizTipi = 0; ///< The one that the giver is tracked in, if any.
    std::int16_t OdemeDovizTipi = 0;
    double OdemeKuru = 0;
};

/// Completes the voucher's values, and reports the first that is wrong. It writes nothing.
PaymentCurrency MusteriEvrakKontrol(TDekCekSen& voucher, const PaidPaper& paper);

void BorcEvrakKontrol(TDekCekSen& voucher, const PaidPaper& paper);
/// Posts the payment of one of our own papers.
void BorcEvrakOdemeIsle(TDekCekSen& voucher, const PaidPaper& paper, DateTime date, std::int32_t DekontNumarasi);

} // namespace talvoren
