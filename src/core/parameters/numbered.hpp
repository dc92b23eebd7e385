#pragma once

#include "platform/base/errors.hpp"

#include <array>

namespace talvoren {

/// The values of the columns X_1 to X_N, reached by the number in the column's name.
template <typename T, int N>
class Numbered {
public:
    static constexpr int size() { return N; }
    T& operator[](int number) { return values_[indexOf(number)]; }
    const T& operator[](int number) const { return values_[indexOf(number)]; }
    bool operator==(const Numbered&) const = default;

    auto begin() { return values_.begin(); }
    auto end() { return values_.end(); }
    auto begin() const { return values_.begin(); }
    auto end() const { return values_.end(); }

private:
    static std::size_t indexOf(int number) {
        if (number < 1 || number > N) throw Exception{"Hatalı sıra numarası."};
        return static_cast<std::size_t>(number - 1);
    }

    std::array<T, N> values_{};
};

} // namespace talvoren
