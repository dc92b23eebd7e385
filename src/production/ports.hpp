#pragma once

#include "core/port_bundle.hpp"
#include "core/session/context.hpp"
#include "platform/base/date_time.hpp"

#include <string>

namespace talvoren {

/// A range of production-end records, as the production record hands it to the production library.
struct EndOfProductionRange {
    TBasisDataGlobal session;
    std::string BasMamKod, BitMamKod, BasFisNo, BitFisNo;
    std::string Mik, ReferansKod, MKod, HKod; ///< The library gives them their meaning.
    DateTime BASTAR, BITTAR;
    bool FisNoKirilimli = false;
};

/// The sibling library that integrates finished production. It works in the caller's session and transaction.
class ProductionLibraryPort : public Port {
public:
    static constexpr std::string_view library = "TalvorenXUretim.so";

    /// False when it cannot be loaded.
    virtual bool Yukle() = 0;
    virtual void UretimSonuEntegrasyon(const EndOfProductionRange& range) = 0;
    /// After every call, whether it failed or not.
    virtual void DLLCikisIslemleri() = 0;
};

} // namespace talvoren
