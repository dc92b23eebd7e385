#pragma once

#include "printing/ports.hpp"

namespace talvoren {

/// Asks for a layout's values in a window where the print may open one; elsewhere the preset values print.
class DescriptionWindow final : public DescriptionFormPort {
public:
    bool TKavBasimForm(std::span<TAciklama> entries) override;
};

} // namespace talvoren
