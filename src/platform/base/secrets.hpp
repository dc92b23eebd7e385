#pragma once

#include <string>

namespace talvoren {

/// Overwrites the text, to its capacity, before its memory can go back to the heap: a freed copy of a password would
/// stay readable to whoever reads the process's memory or a dump of it.
void wipe(std::string& secret) noexcept;

/// A copy of a secret that is wiped when it goes.
class WipedText {
public:
    explicit WipedText(std::string text) : text_{std::move(text)} {}
    ~WipedText() { wipe(text_); }
    WipedText(const WipedText&) = delete;
    WipedText& operator=(const WipedText&) = delete;

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

/// Turns core dumps of the process off, unless they are allowed: a dump holds whatever the process held, passwords
/// too. Reading the process's memory through /proc is then its owner's and root's alone as well.
void keepOutOfCoreDumps(bool allowed);

} // namespace talvoren
