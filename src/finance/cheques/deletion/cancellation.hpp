#pragma once

#include "finance/cheques/deletion/deletion.hpp"

namespace talvoren {

/// Finds a slip of the session's branch, warns of its party and deletes it.
class TCekSenetTopluIptal {
public:
    TCekSenetTopluIptal(const PaperKind& kind, SlipDirection direction) : slip_{kind, slipSide(direction), {}} {}

    /// A12 stands for A00000000000012, unless only a slip with the short number exists.
    bool BordroBul(const std::string& number);
    /// Whatever the user answers, the deletion goes on.
    void SilmeUyarilari() const;
    void BordroSil(bool ownTransaction) const { deleteSlip(slip_, ownTransaction); }

private:
    bool find(std::string number);
    bool liesAtBank() const;

    SlipIdentity slip_;
    Paper first_;
};

// Each tells the user why, and is also true when it cannot find out.

/// The account is locked against movements.
bool accountIsLocked(const std::string& code);
/// The account is locked, or is a passive one that the user does not want to go on with.
bool BankaHesabiKilitliMi(const std::string& code);

} // namespace talvoren
