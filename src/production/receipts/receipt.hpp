#pragma once

#include "core/session/context.hpp"
#include "production/receipts/receipt_records.hpp"
#include "root/objects/error_object.hpp"

#include <vector>

namespace talvoren {

/// What the library refuses, with the code that the client is told.
class EReceiptRefused : public EKavrinWarning {
public:
    EReceiptRefused(ErrorCode refusal, const std::string& text) : EKavrinWarning{text}, code{refusal} {}
    ErrorCode code;
};

/// One producer receipt of the library: new after Init, saved by Sakla, read by MakbuzOku, and cancelled by
/// MakbuzIptal, which keeps its number and takes back what it posted. Each member works for the session that it was
/// made for; one that fails leaves the rows as they were.
class MustahsilMakbuzu {
public:
    explicit MustahsilMakbuzu(TBasisDataGlobal context) : context_{std::move(context)} {}

    /// A new receipt for the producer's account, which must exist.
    void Init(const std::string& CariKod);
    /// The number that the next receipt of the branch counts on from.
    void SonNumaraYaz(const std::string& number);
    std::string SonNumaraOku();

    std::int32_t KalemAdedi() const { return static_cast<std::int32_t>(lines_.size()); }
    MustahsilUstBilgi& Ust() { return header_; }
    /// Raises outside the lines.
    MustahsilKalemi& Kalem(std::int32_t index);
    /// A line of the item, which must exist, in the receipt's warehouse and project on its date.
    MustahsilKalemi& KalemEkle(const std::string& StokKodu);

    /// Writes the receipt with its lines and serial numbers, and posts it: over what it posted before, if it was saved.
    void Sakla();
    /// Takes back its postings and marks it cancelled.
    void MakbuzIptal();
    /// The receipt of that number in the session's branch, with its lines.
    void MakbuzOku(const std::string& number);
    /// The number that its postings stand under; empty unless it is saved.
    std::string postedNumber() const { return state_ == State::saved ? savedNumber_ : std::string{}; }

private:
    enum class State { fresh, saved, cancelled };

    void requireSavable() const;
    void completeLines();
    void workOutTotals();

    TBasisDataGlobal context_;
    MustahsilUstBilgi header_;
    std::vector<MustahsilKalemi> lines_;
    State state_ = State::fresh;
    std::string savedNumber_; ///< What the rows are kept under.
};

} // namespace talvoren
