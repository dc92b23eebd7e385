#pragma once

#include <span>
#include <string>

namespace talvoren {

/// An account of a distribution definition, with its reference code and project.
struct DistributionAccount {
    std::string code;
    std::string reference;
    std::string project;
};

/// A row of DAGITIM: the source whose balance is shared out, its target and the account credited.
struct DistributionDefinition {
    DistributionAccount source;
    DistributionAccount target;
    DistributionAccount credit;
    double ORAN = 0;
    double MIKTAR = 0;
    std::string ACIKLAMA;
};

/// Which parts of a source tell its groups apart besides its account.
struct SourceParts {
    bool references = false; ///< MUHAPRM.REF is 'E'.
    bool projects = false;   ///< The company uses projects.
};

/// True when the definition belongs to another source group than the one given: texts compare exactly.
bool AyniKaynakMi(const DistributionDefinition& row, const DistributionAccount& group, SourceParts parts);
/// True when the row is the last of the rows, or the next one starts another group and the percentages of the
/// group up to the row come to 100: that row takes the rest of the balance.
bool GrupSonuMu(std::span<const DistributionDefinition> rows, std::size_t current, double sharesSoFar,
                SourceParts parts);

} // namespace talvoren
