#pragma once

#include "platform/windows/restriction_windows.hpp"

#include <QDialog>

class QPushButton;

namespace talvoren::ui {

class TViewKisit;

/// "Çoklu Yapılandırma Kodu Seçimi": the restriction frame over the configuration codes' option values, kept on OK
/// only once the server ran its condition.
class TfrmCokluKisit : public QDialog {
    Q_OBJECT

public:
    explicit TfrmCokluKisit(MultiRestrictionDesk& desk, QWidget* parent = nullptr);

    TViewKisit& vkEsnYapMas() const { return *vkEsnYapMas_; }
    QPushButton& btnOK() const { return *btnOK_; }
    QPushButton& btnIpt() const { return *btnIpt_; }

private:
    MultiRestrictionDesk& desk_;
    TViewKisit* vkEsnYapMas_;
    QPushButton* btnOK_;
    QPushButton* btnIpt_;
};

} // namespace talvoren::ui
