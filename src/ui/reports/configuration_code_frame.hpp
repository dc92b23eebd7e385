#pragma once

#include "platform/windows/restriction_windows.hpp"

#include <QFrame>

class QLabel;
class QToolButton;

namespace talvoren::ui {

class TKavEdit;

/// The configuration-code row of a stock pre-query form: the browser's choice, and a label that opens the dialog of
/// the free restriction.
class TFrYapKodSorgula : public QFrame {
    Q_OBJECT
    Q_PROPERTY(int YapKodLblLeft READ YapKodLblLeft WRITE setYapKodLblLeft)
    Q_PROPERTY(int YapKodLeft READ YapKodLeft WRITE setYapKodLeft)
    Q_PROPERTY(int YapKodRBtnLeft READ YapKodRBtnLeft WRITE setYapKodRBtnLeft)
    Q_PROPERTY(int YapKodWidth READ YapKodWidth WRITE setYapKodWidth)

public:
    explicit TFrYapKodSorgula(ConfigurationCodeDesk& desk, QWidget* parent = nullptr);

    // Left edges in the owner's coordinates, so that a form lines the row up with its others.
    int YapKodLblLeft() const;
    void setYapKodLblLeft(int left);
    int YapKodLeft() const;
    void setYapKodLeft(int left);
    int YapKodRBtnLeft() const;
    void setYapKodRBtnLeft(int left);
    int YapKodWidth() const;
    void setYapKodWidth(int width);

    TKavEdit& neOzKodlar() const { return *neOzKodlar_; }
    QToolButton& NRYapKod() const { return *NRYapKod_; }
    QLabel& lblOzelYapKisit() const { return *lblOzelYapKisit_; }
    void lblOzelYapKisitClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ConfigurationCodeDesk& desk_;
    QLabel* neYapKod_L_;
    TKavEdit* neOzKodlar_;
    QToolButton* NRYapKod_;
    QLabel* lblOzelYapKisit_;
};

} // namespace talvoren::ui
