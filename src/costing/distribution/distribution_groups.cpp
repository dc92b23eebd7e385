/*
 * Decides where one source group ends and the next begins in a list of distribution rows. Only the
 * following row is compared, so rows of one source must be adjacent.
 */
#include "costing/distribution/distribution_groups.hpp"

#include "platform/base/numbers.hpp"

namespace talvoren {

bool AyniKaynakMi(const DistributionDefinition& row, const DistributionAccount& group, SourceParts parts) {
    return row.source.code != group.code || (parts.references && row.source.reference != group.reference) ||
           (parts.projects && row.source.project != group.project);
}

bool GrupSonuMu(std::span<const DistributionDefinition> rows, std::size_t current, double sharesSoFar,
                SourceParts parts) {
    const auto next = current + 1;
    // Returning here also keeps rows[next] below from reading past the end.
    if (next >= rows.size()) return true;
    // Percentages such as 33.3 do not add up to 100 exactly in binary.
    return AyniKaynakMi(rows[next], rows[current].source, parts) && RoundDecimal(8, sharesSoFar) == 100;
}

} // namespace talvoren
