#pragma once

#include "scripting/script_object.hpp"

#include <functional>

namespace talvoren {

/// A line ends at CR, LF or both; the last one need not end.
std::vector<std::string> linesOf(std::string_view text);

/// A text of someone else's. The functions keep alive whatever they reach.
struct SharedText {
    std::function<std::string()> read;
    std::function<void(const std::string&)> write;
};

/// A list of lines, from 0. It has its own, or shows and changes a shared text.
class TKavIntStrings : public ScriptObject {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    struct Line {
        std::string text;
        std::int32_t number = 0; ///< Whatever a script attaches.
    };

    explicit TKavIntStrings(SharedText shared = {}) : shared_{std::move(shared)} {}

    const std::vector<Line>& lines() { return currentLines(); }
    std::string Text();
    void SetText(const std::string& text);

protected:
    std::vector<Line>& currentLines();
    /// To be called after each change of the lines.
    void publish();
    std::string Strings(int index);

private:
    void Add(std::string line);
    void takeLinesOf(std::string_view text);
    std::string joinedLines() const;

    std::vector<Line> lines_;
    SharedText shared_;
    std::string lastShared_; ///< The shared text, as it was when the lines last agreed with it.
};

/// The same, with the members that count, replace and remove lines.
class TKavStrings : public TKavIntStrings {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    using TKavIntStrings::TKavIntStrings;

private:
    std::size_t Count() { return lines().size(); }
    void Clear() { SetText({}); }
    void Delete(int index);
    void SetStrings(int index, std::string line);
    std::int32_t Objects(int index);
    void SetObjects(int index, std::int32_t number);
};

} // namespace talvoren
