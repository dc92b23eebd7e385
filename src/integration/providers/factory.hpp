#pragma once

#include "integration/providers/provider.hpp"

namespace talvoren {

struct TARProviderFactory {
    /// The legacy, offline or online provider, as the company and the user's rights in the working program choose.
    static std::unique_ptr<TBaseARProvider> CreateProvider(const TARProviderBasligi& header, ProviderSwitches switches,
                                                           const std::optional<TMuhBaglanti>& connection = {});
};

struct TDurvekProviderFactory {
    /// The same with the company's own header and database: the entry for every posting module.
    static std::unique_ptr<TBaseARProvider> CreateProvider(ProviderSwitches switches);
};

/// For a poster that constructs its provider itself.
TARProviderBasligi ARProviderBasligiOlustur();

} // namespace talvoren
