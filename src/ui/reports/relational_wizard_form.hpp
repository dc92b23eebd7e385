#pragma once

#include "platform/windows/relational_windows.hpp"
#include "ui/forms/basis_form.hpp"

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace talvoren::ui {

class TViewKisit;

/// The relational report wizard: the view, the fields, the filters and sort, the print set-up, one page each. Every
/// choice goes to the desk and the pages are drawn again from what it then holds; it closes when the desk asks.
class TQLRWizardFrm final : public TBasisKavForm {
    Q_OBJECT

public:
    static constexpr int mrOk = 1;
    static constexpr int mrCancel = 2;

    TQLRWizardFrm(WindowHost& host, RelationalWizardDesk& desk);
    ~TQLRWizardFrm() override;

    void refresh();

protected:
    void closeEvent(QCloseEvent* event) override;
    /// Escape is "İptal".
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* page(const char* name);
    QPushButton* button(const char* name, const QString& caption, QWidget* parent);
    void act(const std::function<void()>& step);
    void showFrame();
    void drawList(QListWidget& list, const std::vector<RelationalColumn>& columns);

    RelationalWizardDesk& desk_;
    QLabel* pageTitle_;
    QStackedWidget* pages_;
    QListWidget* views_;
    QListWidget* columns_;
    QListWidget* fields_;
    QVBoxLayout* filterLayout_;
    TViewKisit* filter_ = nullptr;
    const RestrictionFrameDesk* shownFrame_ = nullptr;
    QLineEdit* title_;
    QCheckBox* landscape_;
    QCheckBox* companyName_;
    QPushButton* back_;
    QPushButton* next_;
    QPushButton* run_;
    QPushButton* finish_;
    QPushButton* cancel_;
    bool drawing_ = false;
    bool closing_ = false;
};

} // namespace talvoren::ui
