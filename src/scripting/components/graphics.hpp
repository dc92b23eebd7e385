#pragma once

#include "scripting/script_object.hpp"

#include <optional>

// The drawing values and the colour routines of scripts. Colours are the class library's: 0x00BBGGRR, or 0xFF0000nn
// for system colour nn.

namespace talvoren {

struct RectBounds {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};

/// A rectangle of its own: changing it changes nothing else.
class TKavRect final : public ScriptObject {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    using Bounds = RectBounds;
    explicit TKavRect(Bounds bounds = {}) : bounds_{bounds} {}
    const Bounds& bounds() const { return bounds_; }
    /// The rectangle that a script passed as the object of a member: found by its reference, as the member would.
    static Bounds of(const Variant& object);

private:
    friend struct RectFields;
    Bounds bounds_;
};

class TKavPoint final : public ScriptObject {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TKavPoint(std::int32_t x = 0, std::int32_t y = 0) : x_{x}, y_{y} {}

private:
    friend struct PointFields;
    std::int32_t x_;
    std::int32_t y_;
};

/// The colour routines that `KavrinCore.GraphUtil` hands out.
class TKavGraphUtil final : public ScriptObject {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }
};

/// "clWebSnow" and the like for a colour of the web table, else "#RRGGBB".
std::string ColorToWebName(std::uint32_t colour);
/// "#RRGGBB" or "RRGGBB"; "Invalid Color string" for anything else.
std::uint32_t WebStringToColor(std::string_view text);
/// A name of the web table, compared without case; "Invalid Color string" for an unknown one.
std::uint32_t WebNameToColor(std::string_view name);
/// Fills the rectangle on the canvas with a gradient between the colours: 0 from left to right, 1 from top to bottom.
void GradientFill(const Variant& canvas, std::int32_t start, std::int32_t end, const Variant& area,
                  std::int32_t direction);
/// The colour with its luminance moved by `step` on the scale 0 to 240 of hue, luminance and saturation.
std::uint32_t adjustLuminance(std::uint32_t colour, double step);

} // namespace talvoren
