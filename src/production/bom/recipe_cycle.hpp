#pragma once

#include <string>

namespace talvoren {

/// "Reçete kendini içeriyor: P > C > X > P": the shortest way from the component down to the product in the
/// component's explosion, for a line of the product that would close it.
std::string recipeCycleWay(const std::string& product, const std::string& productVariant, const std::string& component,
                           const std::string& componentVariant);

} // namespace talvoren
