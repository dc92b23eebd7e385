#pragma once

#include "platform/base/errors.hpp"

#include <array>

namespace talvoren {

/// How the codes of the chart of accounts are divided into levels.
class TMuhRec {
public:
    bool HesapSeviyeSabit = false; ///< Each level's part of a code has a fixed length.
    int HesapSeviyeSayisi = 0;

    /// The length of a level's part. ERangeError unless the level is 1 to 10.
    int& SeviyeUzunlugu(int level) { return lengths_[indexOf(level)]; }
    int SeviyeUzunlugu(int level) const { return lengths_[indexOf(level)]; }

private:
    static constexpr int maxLevels = 10;

    static std::size_t indexOf(int level) {
        if (level < 1 || level > maxLevels) throw ERangeError{};
        return static_cast<std::size_t>(level - 1);
    }

    std::array<int, maxLevels> lengths_{};
};

} // namespace talvoren
