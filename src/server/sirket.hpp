#pragma once

#include "root/session/sirket.hpp"

namespace talvoren {

/// The company session that clients get: TSirket with the services of every floor.
class Sirket final : public TSirket {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    using TSirket::TSirket;
};

} // namespace talvoren
