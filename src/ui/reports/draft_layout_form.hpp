#pragma once

#include "platform/windows/draft_layout_windows.hpp"
#include "ui/forms/plain_form.hpp"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>

namespace talvoren::ui {

/// The columns of a draft layout: whether each prints (checked), its heading and its width in characters.
class DraftColumnsModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { printed, caption, width };

    explicit DraftColumnsModel(std::vector<DraftLayoutColumn>& columns) : columns_{columns} {}

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    /// A width takes only a whole number of 1 to 255.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    std::vector<DraftLayoutColumn>& columns_;
};

/// "Taslak Ayarları": which columns of a report print in draft mode and how wide, the page length, condensed print and
/// page numbers. Space turns a column on or off, digits typed over a width change it; Enter or OK takes the layout,
/// Escape or Cancel leaves it as it was.
class TTaslakAyarForm final : public TKavForm {
    Q_OBJECT

public:
    TTaslakAyarForm(WindowHost& host, DraftLayoutSheet layout);

    /// The layout as the person left it; the form was left with OK when `accepted`.
    const DraftLayoutSheet& layout() const { return layout_; }
    bool accepted() const { return accepted_; }

protected:
    /// Enter takes the layout, unless it ends the typing of a width.
    bool KeyDown(QKeyEvent& key) override;

private:
    void close(bool accepted);
    void showWidth();

    DraftLayoutSheet layout_;
    bool accepted_ = false;
    DraftColumnsModel model_{layout_.columns};
    QLabel KolonBaslik_{"Basılacak &kolonlar", this};
    QTableView KolonGrid_{this};
    QLabel Genislik_{this};
    QLabel SayfaBoyuBaslik_{"Sayfa &boyu (satır)", this};
    QSpinBox SayfaBoyu_{this};
    QCheckBox Sikistir_{"&Sıkıştırılmış baskı", this};
    QCheckBox SayfaNo_{"Sayfa &numarası", this};
    QPushButton Tamam_{"&Tamam", this};
    QPushButton Iptal_{"İ&ptal", this};
};

} // namespace talvoren::ui
