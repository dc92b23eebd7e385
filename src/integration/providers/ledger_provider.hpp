#pragma once

#include "integration/providers/provider.hpp"

namespace talvoren {

/// The base of the providers of integrated accounting, which reverse or delete old lines as the user's rights say.
class TVelnokeARProvider : public TBaseARProvider {
protected:
    using TBaseARProvider::TBaseARProvider;

    virtual void ReverseOldRecords(const EntegRefKey& key) = 0;
    virtual void DeleteOldRecords(const EntegRefKey& key) = 0;
    virtual void WriteRecords(std::string_view branch) = 0;

private:
    /// Reports its failure as WriteRecords does.
    void DoProcessOldRecord(const EntegRefKey& key) final;
    void DoProcessNewRecord(std::string_view branch) final { WriteRecords(branch); }
};

/// A user's extra right overrules the company's switch only when it says 'E' or 'H'.
constexpr bool switchForUser(bool companySwitch, std::optional<char> extraRight) {
    return companySwitch ? extraRight != 'H' : extraRight == 'E';
}

} // namespace talvoren
