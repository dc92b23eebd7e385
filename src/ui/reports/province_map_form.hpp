#pragma once

#include "platform/windows/province_map_windows.hpp"
#include "ui/forms/basis_form.hpp"

#include <QComboBox>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>

namespace talvoren::ui {

/// "TfrmTRHaritaKavX": the province map under its tool bar ("Yazıcı Ayarları", "Yazdır", "Kopyala") and the region
/// combo box. The picture below is the one that prints; a press on the map shows the province in the hint.
class TfrmTRHaritaKavX : public TBasisKavForm {
    Q_OBJECT

public:
    TfrmTRHaritaKavX(WindowHost& host, ProvinceMapDesk& desk);

    QComboBox& cbBolge() { return regions_; }
    QLabel& imageTR() { return picture_; }
    QToolButton& tbCopy() { return copy_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show(const ProvinceMapView& view);
    void print();
    void copy();

    ProvinceMapDesk& desk_;
    ProvinceMapView view_;
    QToolBar tools_{this};
    QToolButton setUp_{this};
    QToolButton print_{this};
    QToolButton copy_{this};
    QWidget regionPanel_{this};
    QComboBox regions_{&regionPanel_};
    QLabel picture_{this};
};

} // namespace talvoren::ui
