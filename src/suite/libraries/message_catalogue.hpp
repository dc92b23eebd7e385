#pragma once

#include "core/ports.hpp"
#include "suite/embedded_files.hpp"

#include <map>

namespace talvoren {

/// The texts of message files, whose lines are: MODULE NUMBER "text". A module of * answers for every module that has
/// no text of its own.
class MessageTable {
public:
    /// Fails for a malformed line, and for a message that has two different texts.
    explicit MessageTable(std::span<const EmbeddedFile> files);

    std::optional<std::string_view> find(int module, int number) const;

private:
    void addLine(std::string_view line);

    std::map<std::pair<int, int>, std::string_view> texts_;
};

/// The built-in messages, in Turkish for every language. One that has no text is given by its number, never as empty.
class MessageCatalogue final : public MessagePort {
public:
    std::string GetMessage(int module, int language, int number) override;
};

} // namespace talvoren
