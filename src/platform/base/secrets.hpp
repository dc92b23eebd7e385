#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace talvoren {

/// Zeroes memory in a way that no optimiser leaves out.
void wipeBytes(void* bytes, std::size_t size) noexcept;

/// Overwrites the text, to its capacity, before its memory can go back to the heap: a freed copy of a password would
/// stay readable to whoever reads the process's memory or a dump of it.
template <typename Char>
void wipe(std::basic_string<Char>& secret) noexcept {
    // The bytes past the size may hold an earlier, longer content.
    wipeBytes(secret.data(), secret.capacity() * sizeof(Char));
    secret.clear();
}
template <typename T>
    requires std::is_trivially_copyable_v<T>
void wipe(std::vector<T>& secret) noexcept {
    wipeBytes(secret.data(), secret.capacity() * sizeof(T));
    secret.clear();
}

/// A copy of a secret that is wiped when it goes.
class WipedText {
public:
    explicit WipedText(std::string text) : text_{std::move(text)} {}
    ~WipedText() { wipe(text_); }
    WipedText(const WipedText&) = delete;
    WipedText& operator=(const WipedText&) = delete;

    const std::string& text() const { return text_; }
    std::string& edit() { return text_; }

private:
    std::string text_;
};

/// A secret that is kept for a while, such as a password: its bytes live in pages that no core dump holds, and are
/// wiped when the last copy goes. Copies share the bytes, which never change.
class SecretText {
public:
    SecretText() = default;
    SecretText(std::string_view text);
    SecretText(const char* text) : SecretText{std::string_view{text}} {}
    SecretText(const std::string& text) : SecretText{std::string_view{text}} {}
    /// Wipes the text that it takes.
    SecretText(std::string&& text);

    std::string_view view() const { return bytes_ ? std::string_view{bytes_.get(), size_} : std::string_view{}; }
    operator std::string_view() const { return view(); }
    /// Ends with a null, for interfaces of C.
    const char* c_str() const { return bytes_ ? bytes_.get() : ""; }
    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }

    bool operator==(std::string_view other) const { return view() == other; }
    // A template, so that a text converts to std::string_view alone, and two secrets compare without a conversion
    // either way round (C++20 also tries the reversed call, which a conversion would make as good as this one).
    template <std::same_as<SecretText> Other>
    bool operator==(const Other& other) const {
        return view() == other.view();
    }

private:
    std::shared_ptr<const char> bytes_;
    std::size_t size_ = 0;
};

/// Turns core dumps of the process off, unless they are allowed: a dump holds whatever the process held, passwords
/// too. Reading the process's memory through /proc is then its owner's and root's alone as well.
void keepOutOfCoreDumps(bool allowed);

} // namespace talvoren
