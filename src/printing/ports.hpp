#pragma once

#include "core/port_bundle.hpp"
#include "printing/layout/layout.hpp"

#include <span>

namespace talvoren {

/// The form in which the user gives the values that a layout asks for at print time.
class DescriptionFormPort : public Port {
public:
    static constexpr std::string_view library = "Dizayn açıklama formu";

    /// False when the user cancels; each entry's value is preset, and takes what the user typed.
    virtual bool TKavBasimForm(std::span<TAciklama> entries) = 0;
};

} // namespace talvoren
