#pragma once

#include "platform/windows/window_scripts.hpp"

#include <QPointer>
#include <QString>

class QWidget;

namespace talvoren::ui {

class TBasisKavForm;
class TStrGrid;

/// What a reader's script fills: the active form of the application, or the form the reader was opened for while no
/// form of the system is active.
class DataMatrixFormScreen : public DataMatrixScreen {
public:
    explicit DataMatrixFormScreen(TBasisKavForm* targetForm) : targetForm_{targetForm} {}

    void sendKeys(const std::string& keys) override;
    std::string activeFormCaption() const override;
    std::string activeControlName() const override;
    void writeControl(const ComponentId& control, const std::string& value) override;
    void writeGridCell(const GridId& grid, std::optional<std::int32_t> column, std::optional<std::int32_t> row,
                       const std::string& value) override;
    std::int32_t gridRowCount(const GridId& grid) const override;
    void processMessages() override;

private:
    TBasisKavForm& activeForm() const;
    /// The composite grids of the active form, by name.
    TStrGrid& grid(const GridId& id) const;

    QPointer<TBasisKavForm> targetForm_;
};

/// Writes a text into a control as the suite does into any windowed control: an edit's, a memo's, a combo box's text,
/// or the "text" property of another.
void SetControlText(QWidget& control, const QString& text);

} // namespace talvoren::ui
