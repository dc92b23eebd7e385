#pragma once

#include "platform/automation/object.hpp"

#include <string>
#include <vector>

namespace talvoren {

/// A list of texts, as clients are handed one or hand one in.
class TKavStrList : public Object {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    explicit TKavStrList(std::vector<std::string> texts = {}) : texts_{std::move(texts)} {}

    int Count() const { return static_cast<int>(texts_.size()); }
    std::string Text() const;
    void SetText(const std::string& text);
    // A negative index reads as an empty text, and takes none.
    std::string Strings(int index) const;
    void SetStrings(int index, const std::string& text);
    /// The new text's index.
    int Add(const std::string& text);

private:
    std::vector<std::string> texts_;
};

} // namespace talvoren
