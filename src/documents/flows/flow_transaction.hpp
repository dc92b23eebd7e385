#pragma once

namespace talvoren {

/// Whose transaction a flow works in.
enum class FlowTransaction {
    own,         ///< One that it begins; it is refused when it cannot begin one.
    joinOrBegin, ///< Its caller's, or one that it begins when the caller has none: whole either way.
    none,        ///< Its caller's, if any. It neither begins nor rolls back, so without one a failure leaves what was
                 ///< written, as a client that holds its transactions itself expects.
};

/// A flow inside another works in the transaction of the outer one.
constexpr FlowTransaction nested(FlowTransaction outer) {
    return outer == FlowTransaction::none ? outer : FlowTransaction::joinOrBegin;
}

} // namespace talvoren
