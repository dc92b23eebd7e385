#pragma once

#include "core/port_bundle.hpp"
#include "core/session/context.hpp"

#include <atomic>

namespace talvoren {

class MustahsilMakbuzu;

/// The producer-receipt library: it makes the receipts, and keeps their rules, numbers and rows.
class ProducerReceiptPort : public Port {
public:
    static constexpr std::string_view library = "talvoren-mustahsil.so";

    /// A new receipt that works for the session of the snapshot.
    virtual std::shared_ptr<MustahsilMakbuzu> getMustahsilObj(const TBasisDataGlobal& context) = 0;
    /// Called when the last user lets go of the library.
    virtual void DLLCikisIslemleri() = 0;

    /// The receipts, and the headers and lines that they handed out, that hold the library.
    std::atomic<int> users = 0;
};

} // namespace talvoren
