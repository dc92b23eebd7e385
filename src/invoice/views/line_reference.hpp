#pragma once

#include "documents/model/line_sequence.hpp"
#include "platform/automation/ref.hpp"

namespace talvoren {

class TFatura;
class TGnlFat;

/// Leads to a line of one of an invoice object's engines for as long as the line is there, wherever sorting puts it.
/// It keeps that object alive.
class LineReference {
public:
    /// Of no line.
    LineReference() = default;
    LineReference(TFatura& invoice, TGnlFat& document, LineSequence& lines, LineId id);

    // Each raises once the line is gone.
    TGnlKalem& line() const;
    TFatura& invoice() const;
    TGnlFat& document() const;
    /// The invoice, whether the line is there or not; null for none.
    TFatura* owner() const { return invoice_.get(); }

private:
    Ref<TFatura> invoice_;
    TGnlFat* document_ = nullptr;
    LineSequence* lines_ = nullptr;
    LineId id_ = LineId::none;
};

} // namespace talvoren
