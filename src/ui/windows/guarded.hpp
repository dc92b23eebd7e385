#pragma once

#include "ui/forms/basis_form.hpp"

#include <exception>

namespace talvoren::ui {

/// A handler whose failure is shown on its form: nothing may leave a toolkit event, and the server's lookups raise.
template <typename Handler>
auto guarded(TBasisKavForm& form, Handler handler) {
    return [&form, handler = std::move(handler)] {
        try {
            handler();
        } catch (const std::exception& failure) {
            form.showFailure(failure);
        }
    };
}

} // namespace talvoren::ui
