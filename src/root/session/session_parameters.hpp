#pragma once

#include "root/session/sirket.hpp"

namespace talvoren {

/// Tells a client which optional applications the company uses.
class TSirketParametreler : public Object {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    explicit TSirketParametreler(TSirket& sirket) : sirket_{&sirket} {}

private:
    Ref<TSirket> sirket_;
};

} // namespace talvoren
