#pragma once

#include "integration/providers/provider.hpp"

namespace talvoren {

/// For a company without integrated accounting: each record becomes a row of the transfer table MUHAGEC.
class TLegacyProvider final : public TBaseARProvider {
public:
    TLegacyProvider(TARProviderBasligi header, ProviderSwitches switches, std::optional<TMuhBaglanti> connection = {});

private:
    /// Retires the key's rows at once. A failure forgets the run, and is raised whatever InTransaction says.
    void DoProcessOldRecord(const EntegRefKey& key) override;
    void DoProcessNewRecord(std::string_view branch) override;
    void DoProcessNoticeRecord(std::string_view branch, std::string_view text) override;

    void write(const TMuhKayit& record, std::string_view branch, DateTime createdAt);
};

/// Retires the live staging rows of a key unless `integrated` is 'H', and says whether there were any.
bool MuhagecEskiKayitIptal(std::string_view key, char integrated, ProviderSwitches switches);

} // namespace talvoren
