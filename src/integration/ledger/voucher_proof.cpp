#include "integration/ledger/voucher_proof.hpp"

#include "core/services/message_log.hpp"
#include "core/session/context.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/numbers.hpp"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace talvoren {
namespace {

ProofFailure failureOfProcess() {
    const char* asked = std::getenv("TALVOREN_PROOFS");
    return asked && std::string_view{asked} == "error" ? ProofFailure::error : ProofFailure::notice;
}

std::atomic<ProofFailure>& failureSetting() {
    static std::atomic<ProofFailure> setting{failureOfProcess()};
    return setting;
}

std::string whereIs(const VoucherId& voucher) {
    return "Ay: " + std::to_string(voucher.month) + ", fiş no: " + voucher.number;
}

void failProof(const std::string& text) {
    if (proofFailure() == ProofFailure::error) RaiseWarning(text);
    appendToMessageLog(session(), "ledger", text);
}

} // namespace

ProofFailure proofFailure() {
    return failureSetting().load();
}

void setProofFailure(ProofFailure failure) {
    failureSetting().store(failure);
}

void proveVoucher(const Ledger& ledger, const VoucherId& voucher, std::span<const TMuhFisSatiri> lines,
                  const TMuhFisSatiri* closing) {
    const double allowed = ledger.rounded(ledger.parameters.mostRounding);
    if (closing && closing->HES_KOD.str() == ledger.header.roundingAccount.str() && closing->TUTAR > allowed) {
        failProof("Fişin yuvarlama farkı satırı " + floatToText(closing->TUTAR) + ", en çok " + floatToText(allowed) +
                  " olabilir. " + whereIs(voucher));
        return;
    }
    Balance balance;
    for (const auto& line : lines) balance.add(line);
    if (const double left = ledger.rounded(balance.amount); std::abs(left) > allowed)
        failProof("Fiş dengede değil: borç ile alacak arasında " + floatToText(std::abs(left)) + " fark var. " +
                  whereIs(voucher));
}

} // namespace talvoren
