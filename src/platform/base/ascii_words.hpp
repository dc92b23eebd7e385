#pragma once

// Eight bytes of ASCII text at a time, for the loops that every name and every statement passes through.

#include <cstdint>
#include <cstring>

namespace talvoren::asciiWords {

constexpr std::uint64_t eachByte(std::uint8_t byte) {
    return std::uint64_t{0x0101010101010101} * byte;
}

inline std::uint64_t load(const char* at) {
    std::uint64_t word = 0;
    std::memcpy(&word, at, sizeof word);
    return word;
}

inline void store(char* at, std::uint64_t word) {
    std::memcpy(at, &word, sizeof word);
}

/// a to z become A to Z in every byte; other bytes stay.
constexpr std::uint64_t upperAscii(std::uint64_t word) {
    // Each byte's high bit is set before the subtraction, so that no borrow crosses into the next byte.
    const auto atLeastA = (word | eachByte(0x80)) - eachByte('a');
    const auto beyondZ = (word | eachByte(0x80)) - eachByte('z' + 1);
    const auto small = atLeastA & ~beyondZ & ~word & eachByte(0x80);
    return word ^ (small >> 2);
}

static_assert(upperAscii(0x607A61407B5B7FE1) == 0x605A41407B5B7FE1);

/// Whether any byte of the word is `byte`.
constexpr bool holds(std::uint64_t word, std::uint8_t byte) {
    const auto zeroWhereEqual = word ^ eachByte(byte);
    return ((zeroWhereEqual - eachByte(1)) & ~zeroWhereEqual & eachByte(0x80)) != 0;
}

static_assert(holds(0x2741424344454647, '\'') && !holds(0x2841424344454647, '\'') && holds(0x00, 0));

} // namespace talvoren::asciiWords
