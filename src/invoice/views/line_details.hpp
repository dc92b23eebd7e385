#pragma once

#include "invoice/views/line_reference.hpp"
#include "platform/automation/object.hpp"

namespace talvoren {

/// A view of the customs details of a line.
class TKalemDetay final : public Object {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }
    /// Its failures are its document's.
    void memberFailed(const std::exception& failure) noexcept override;

    explicit TKalemDetay(LineReference reference) : reference_{std::move(reference)} {}

private:
    KalemDetayKaydi& details() const { return reference_.line().details; }

    LineReference reference_;
};

} // namespace talvoren
