#pragma once

#include "ui/messages/window_messages.hpp"

#include <QWidget>
#include <utility>
#include <vector>

namespace talvoren {

/// Stands for the module main form: it hears what the forms tell it, and claims them for its process when asked to.
class TBasGFrm : public QWidget {
    Q_OBJECT

public:
    bool claims = false;
    std::vector<std::pair<ui::ModuleFormNotice, std::int32_t>> notices;

protected:
    bool event(QEvent* event) override;
};

} // namespace talvoren
