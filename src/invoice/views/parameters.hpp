#pragma once

#include "platform/automation/object.hpp"

namespace talvoren {

class TFatura;
struct TFatuPrm;

/// Tells which optional features the company uses with an invoice object's kind. It keeps that object alive.
class TFatParametre final : public Object {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    /// Of no document: every member fails.
    TFatParametre() = default;
    explicit TFatParametre(TFatura& invoice);

    const TFatuPrm& parameters() const;

private:
    Ref<TFatura> invoice_;
};

} // namespace talvoren
