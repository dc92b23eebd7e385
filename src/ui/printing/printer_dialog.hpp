#pragma once

#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace talvoren::ui {

/// The printer set-up ("Yazıcı Ayarları", `pdGenel`): the print queues by their index, "Varsayılan yazıcı" first for
/// -1. The queue chosen, or nothing when the person gave up.
std::optional<int> YaziciSec(QWidget* parent, const std::vector<std::string>& printers, int current);

} // namespace talvoren::ui
