#pragma once

#include "platform/automation/object.hpp"

namespace talvoren {

/// The sums of a cash box, in local currency. It holds Devir + Giris - Cikis.
class TKasaBakiye : public Object {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    /// Null for a box without movements.
    static Ref<TKasaBakiye> of(const std::string& cashBox);

    std::string KsMas_Kod;
    double Giris = 0;
    double Cikis = 0;
    double Devir = 0;
};

} // namespace talvoren
