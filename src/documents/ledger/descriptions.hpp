#pragma once

#include "documents/ledger/subject.hpp"

namespace talvoren {

/// What a ledger line stands for. The numbers are those that the description service knows.
enum class LineKind {
    goods = 0,
    discount = 1,
    vat = 2,
    firstExtra = 3,
    secondExtra = 4,
    specialTax = 5,
    currentAccount = 6,
    rounding = 7,
    extraCost = 8,
};

using LedgerDescription = ShortText<50>;

/// The account's name, the document's number and a word for the kind of line.
LedgerDescription MuhasebeAciklamasi(const TransferSubject& subject, LineKind kind);

/// Lets the description service, where there is one, word the lines its own way.
class DescriptionService {
public:
    explicit DescriptionService(TGnlFat& document) : document_{document} {}

    std::string CariSatirAciklamasi(LineKind kind, const std::string& ownDescription);

private:
    TGnlFat& document_;
    std::unique_ptr<TXQuery> headerRow_;
};

/// " R:" and the line's reference code, if it has one.
std::string ReferansEki(const TGnlKalem& line);

} // namespace talvoren
