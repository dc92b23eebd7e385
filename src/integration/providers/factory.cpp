/*
 * Chooses the provider that carries a posting and builds the header it starts from.
 * TDurvekProviderFactory fills the header from the company's parameters and passes it to
 * TARProviderFactory, which decides from the session's switches and the user's rights in the
 * working program.
 */
#include "integration/providers/factory.hpp"

#include "core/parameters/company.hpp"
#include "core/rights/rights.hpp"
#include "integration/providers/legacy.hpp"
#include "integration/providers/offline.hpp"
#include "integration/providers/online.hpp"
#include "platform/base/checked.hpp"

namespace talvoren {

std::unique_ptr<TBaseARProvider> TARProviderFactory::CreateProvider(const TARProviderBasligi& header,
                                                                    ProviderSwitches switches,
                                                                    const std::optional<TMuhBaglanti>& connection) {
    const auto& current = session();
    // Tested first, because without integrated accounting the online switch and the user's right
    // have no say.
    if (!current.MuhEnteg) return std::make_unique<TLegacyProvider>(header, switches, connection);
    // With the company switch on, a right of 'H' gives the offline provider; with it off, 'E'
    // gives the online one.
    if (switchForUser(current.MuhCevrimici, KullaniciEkHak3Oku(current.GetModulNo(), current.GetProgramNo())))
        return std::make_unique<TOnlineARProvider>(header, switches, connection);
    return std::make_unique<TOfflineARProvider>(header, switches, connection);
}

std::unique_ptr<TBaseARProvider> TDurvekProviderFactory::CreateProvider(ProviderSwitches switches) {
    auto header = ARProviderBasligiOlustur();
    // ARProviderBasligiOlustur leaves this field at its default, so a poster that builds its own
    // provider must set it itself.
    header.namesUser = company().UserSor;
    return TARProviderFactory::CreateProvider(header, switches);
}

TARProviderBasligi ARProviderBasligiOlustur() {
    const auto& parameters = company();
    return {.customerAccount = parameters.CariEntegrasyon.MustHesKod,
            .supplierAccount = parameters.CariEntegrasyon.SatHesKod,
            .roundingAccount = parameters.FaturaEntegrasyon.YuvarlamaKodu,
            .vouchersByBranch = parameters.vouchersByBranch,
            .companyCurrency = narrow<std::uint8_t>(parameters.FirmaDovizTipi)};
}

} // namespace talvoren
