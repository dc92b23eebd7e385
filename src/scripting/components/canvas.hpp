#pragma once

#include "scripting/components/wrappers.hpp"

// The drawing objects of a control's canvas. The window library draws; these forward each member to it.

namespace talvoren {

class TKavBrush final : public KavRootObject {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }
    using KavRootObject::KavRootObject;
};

class TKavPen final : public KavRootObject {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }
    using KavRootObject::KavRootObject;
};

/// It keeps the brush and the pen it made, so that each request gives the same two.
class TKavCanvas final : public KavRootObject {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }
    explicit TKavCanvas(ComponentRef canvas);

    const Ref<TKavBrush>& Brush() const { return brush_; }
    const Ref<TKavPen>& Pen() const { return pen_; }
    /// The canvas that a script passed as the object of a member: found by its reference, as the member would.
    static TKavCanvas& of(const Variant& object);

private:
    Ref<TKavBrush> brush_;
    Ref<TKavPen> pen_;
};

} // namespace talvoren
