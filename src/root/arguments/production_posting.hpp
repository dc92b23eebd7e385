/*
 * Holds three ranges, a reference code and the choice to post slip by slip, which is off at the
 * start.
 */
#pragma once

#include "platform/automation/object.hpp"

namespace talvoren {

/// The range of production slips to post.
class TUretSonEnteg : public Object {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    std::string BasMamKod;
    std::string BitMamKod;
    std::string BasFisNo;
    std::string BitFisNo;
    bool FisNoKirilimli = false;
    std::string ReferansKod;
    DateTime BASTAR;
    DateTime BITTAR;
};

} // namespace talvoren
