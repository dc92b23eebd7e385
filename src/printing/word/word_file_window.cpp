/*
 * Asks the print windows for a Word file name; without windows the given name stands, and without
 * an answer the result is false.
 */
#include "printing/word/word_file_window.hpp"

#include "core/services/window_host.hpp"
#include "printing/preview/print_session_windows.hpp"

namespace talvoren {

bool WordFileWindow::TfrmMsWordForm(std::string& fileName) {
    auto* windows = printWindows();
    if (windows == nullptr) return true;
    auto chosen = windows->askWordFile(sessionWindowHost(), fileName);
    if (!chosen) return false;
    fileName = std::move(*chosen);
    return true;
}

} // namespace talvoren
