#pragma once

#include "platform/windows/serial_balance_windows.hpp"
#include "ui/forms/plain_form.hpp"
#include "ui/grids/string_grid.hpp"

#include <QPushButton>

namespace talvoren::ui {

/// "Seri Bakiye Listesi": one line for each serial of an item that still has a balance, with what came in, what
/// went out and the difference. The grid holds every line the server gives.
class TSeriBakForm : public TKavForm {
    Q_OBJECT

public:
    TSeriBakForm(WindowHost& host, QWidget* owner, const SerialBalanceSheet& sheet);

    TStrGrid& SeriBakGrid() { return grid_; }
    QPushButton& tamambtn() { return ok_; }
    const std::string& stockCode() const { return stockCode_; }

private:
    void fill(const std::vector<SerialBalanceLine>& lines);

    std::string stockCode_;
    TStrGrid grid_{this};
    QPushButton ok_{this};
};

} // namespace talvoren::ui
