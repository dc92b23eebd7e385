#pragma once

#include "printing/ports.hpp"

namespace talvoren {

/// The form that asks for a layout's values at print time, where the print may open a window; elsewhere the preset
/// values stand.
class DescriptionWindow final : public DescriptionFormPort {
public:
    bool TKavBasimForm(std::span<TAciklama> entries) override;
};

} // namespace talvoren
