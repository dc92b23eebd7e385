#pragma once

#include <stdexcept>
#include <string>

namespace talvoren::ui {

/// The program's warning: a message for the person, nothing more.
class EKavrinWarning : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a hook says until what it stands for is built.
class ENotAvailable : public EKavrinWarning {
public:
    explicit ENotAvailable(const std::string& what) : EKavrinWarning{what + " is not available"} {}
};

} // namespace talvoren::ui
