#pragma once

#include "platform/automation/library.hpp"

/// Publishes an enumeration under its C++ names, so that each is written once and the compiler checks it.
#define TALVOREN_PUBLISH_ENUM(library, Type, ...)                                                                      \
    [&] {                                                                                                              \
        using enum Type;                                                                                               \
        (library).enumeration(#Type, namedConstants(#__VA_ARGS__, std::vector{__VA_ARGS__}));                          \
    }()

namespace talvoren {

/// `names` is the list "a, b, c".
template <typename Enum>
std::vector<Constant> namedConstants(std::string_view names, const std::vector<Enum>& values) {
    std::vector<Constant> constants;
    for (const auto& name : split(names, ",")) constants.emplace_back(trim(name), values.at(constants.size()));
    return constants;
}

// Each adds the classes and enumerations of one area.

void publishRoot(Library& library);
void publishMasterData(Library& library);
void publishCheques(Library& library);
void publishIntegration(Library& library);
void publishConditions(Library& library);
void publishVouchers(Library& library);
void publishBulkInvoicing(Library& library);
void publishStock(Library& library);
void publishPayments(Library& library);
void publishInvoice(Library& library);
void publishScripting(Library& library);
void publishCash(Library& library);

} // namespace talvoren
