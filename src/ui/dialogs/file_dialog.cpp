/*
 * Puts a proxy between the file dialog's model and its view that rewrites the date column with the
 * default QLocale, then widens that column to fit.
 */
#include "ui/dialogs/file_dialog.hpp"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTreeView>
#include <algorithm>

namespace talvoren::ui {
namespace {

constexpr int dateColumn = 3;

/// The dialog's own model writes its dates in the desktop's language, whatever the program's language is.
class HomeDates final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || index.column() != dateColumn || files == nullptr)
            return QIdentityProxyModel::data(index, role);
        // The index is the proxy's own; the file model understands it only after mapToSource.
        return QLocale{}.toString(files->lastModified(mapToSource(index)), QLocale::ShortFormat);
    }
};

} // namespace

void useHomeDates(QFileDialog& dialog) {
    dialog.setProxyModel(new HomeDates{&dialog});
    auto* details = dialog.findChild<QTreeView*>("treeView");
    if (details == nullptr) return;
    auto& header = *details->header();
    // This date has two digits in its day, month and hour, so its width stands for the long ones.
    const auto sample = QLocale{}.toString(QDateTime{QDate{2000, 12, 30}, QTime{23, 59}}, QLocale::ShortFormat);
    const int margins = 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    // Taking the largest of the three can widen the column but not narrow it.
    header.resizeSection(dateColumn, std::max({header.sectionSize(dateColumn), header.sectionSizeHint(dateColumn),
                                               details->fontMetrics().horizontalAdvance(sample) + 2 * margins}));
}

} // namespace talvoren::ui
