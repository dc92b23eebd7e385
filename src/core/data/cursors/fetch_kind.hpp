/*
 * Names the moves a cursor understands, each with a fixed number.
 */
#pragma once

namespace talvoren {

enum class FetchKind { current = 0, first = 1, next = 2, prior = 3, last = 4 };

} // namespace talvoren
