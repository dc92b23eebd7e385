#pragma once

namespace talvoren {

/// A static variable that is never destroyed, for what may still be needed while the process ends.
template <typename T>
union Lasting {
    Lasting() : value{} {}
    ~Lasting() {}

    T value;
};

} // namespace talvoren
