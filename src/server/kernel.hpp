#pragma once

#include "root/session/kernel.hpp"

namespace talvoren {

class ClientCashier;
class ClientPrompts;

/// The kernel that clients create: TKernel with the factories of every floor.
class Kernel final : public TKernel {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    /// Over the data folder of the process, with the built-in ports.
    Kernel();
    explicit Kernel(const std::shared_ptr<const Installation>& installation);

private:
    ClientPrompts& prompts() const;
    ClientCashier& cashier() const;
};

} // namespace talvoren
