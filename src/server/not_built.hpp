#pragma once

#include "platform/automation/binding.hpp"
#include "root/objects/error_object.hpp"

namespace talvoren {

/// For ClassBuilder::with: members whose part of the suite this library does not have.
template <typename T>
auto notBuilt(std::vector<std::string_view> names) {
    return [names = std::move(names)](ClassBuilder<T>& table) {
        const auto refuse = [](T& self, Arguments) {
            self.HataVer(ErrorCode::notImplemented, notImplementedMessage, notImplementedDetail);
        };
        for (const auto name : names) table.method(name, refuse, "Arguments", "Not available: fails with 601");
    };
}

} // namespace talvoren
