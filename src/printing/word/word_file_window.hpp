#pragma once

#include "printing/word/word_print.hpp"

namespace talvoren {

/// The dialog that asks where a Word output is saved, where the print may open a window; elsewhere the name it was
/// given stands.
class WordFileWindow final : public WordFileFormPort {
public:
    bool TfrmMsWordForm(std::string& fileName) override;
};

} // namespace talvoren
