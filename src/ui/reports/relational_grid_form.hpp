#pragma once

#include "platform/windows/relational_windows.hpp"
#include "ui/forms/basis_form.hpp"

#include <QAbstractTableModel>
#include <memory>

class QTableView;
class QToolBar;

namespace talvoren::ui {

/// The rows of a relational report as its grid shows them; they stay with the desk.
class RelationalGridModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit RelationalGridModel(const RelationalGridDesk& desk, QObject* parent = nullptr)
        : QAbstractTableModel{parent}, desk_{desk} {}

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    /// The desk has loaded its report.
    void reload();

private:
    const RelationalGridDesk& desk_;
};

/// The relational report grid: its rows, and the preview, print and wizard buttons. It loads its report once it is
/// first shown and closes when there is none; a failure is shown and closes it too.
class TQLRGridFRM final : public TBasisKavForm {
    Q_OBJECT

public:
    TQLRGridFRM(WindowHost& host, std::shared_ptr<RelationalGridDesk> desk);
    ~TQLRGridFRM() override;

    QTableView& grid() const { return *grid_; }
    void BaskiOnIzleme();
    void Yazdir();
    void Sihirbaz();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void load();
    void act(void (RelationalGridDesk::*step)());
    void draw();

    std::shared_ptr<RelationalGridDesk> desk_;
    QToolBar* tools_;
    QAction* wizard_;
    QTableView* grid_;
    RelationalGridModel model_;
    bool loaded_ = false;
    bool closed_ = false;
};

} // namespace talvoren::ui
