/*
 * Names the messages of the slip deletion as constants of module and number, whose text is looked
 * up only when text() is called.
 */
#pragma once

#include "core/services/messages.hpp"

namespace talvoren::slipMessage {

struct Message {
    int module;
    int number;

    // ModuleMessageText takes the number first, the reverse of the members' order: {100, 410} asks
    // for message 410 of module 100.
    std::string text() const { return ModuleMessageText(number, module); }
};

inline constexpr Message receivedPapersMoved{255, 2578};
inline constexpr Message givenPapersMoved{100, 473};
inline constexpr Message accountLocked{255, 1369};
inline constexpr Message bankAccountLocked{currentModule, -1372};
inline constexpr Message bankAccountPassive{currentModule, -861};
inline constexpr Message movementsNotDeleted{100, 410};
inline constexpr Message papersNotDeleted{100, 411};
inline constexpr Message papersNotReturned{100, 412};
inline constexpr Message partsNotDeleted{9, 1357};
inline constexpr Message ledgerNotWritten{100, 462};
inline constexpr Message deletionFailed{29, 207};
inline constexpr Message receivingSlipDeleted{currentModule, 897};
inline constexpr Message givingSlipDeleted{currentModule, 898};

} // namespace talvoren::slipMessage
