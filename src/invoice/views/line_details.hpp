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
    // A line without details gets them on the first put, not on a get.
    const KalemDetayKaydi& details() const { return reference_.line().details.get(); }
    KalemDetayKaydi& editDetails() const { return reference_.line().details.edit(); }

    LineReference reference_;
};

} // namespace talvoren
