#include "core/containers/process_cache.hpp"

#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "core/sql/dialect.hpp"

#include <fmt/core.h>

namespace talvoren {

std::string companyKey(int branchOrPlant) {
    // Companies of one name may live in two root folders, and an Oracle company is known by its login.
    const auto& current = session();
    return fmt::format("{}\n{}\n{}\n{}\n{}", current.KokDizin, current.VeriTabaniSunucusu, current.VeriTabaniAdi,
                       onOracle() ? current.VeriTabaniKullanicisi : "", branchOrPlant);
}

} // namespace talvoren
