#include "ui/forms/class_names.hpp"

#include <QMetaClassInfo>
#include <QMetaObject>
#include <QObject>
#include <array>
#include <string_view>

namespace talvoren::ui {
namespace {

struct StandIn {
    std::string_view toolkit;
    /// The class library's class that the toolkit's class is; empty for one that only stands for a base.
    QString leaf;
    /// Those it derives from, below the next stand-in's.
    QStringList bases;
};

// A class of the system that declares its own class-library base takes the place of the leaf.
const std::array standIns{
    StandIn{"QLineEdit", "TEdit", {"TCustomEdit"}},
    StandIn{"QPlainTextEdit", "TMemo", {"TCustomMemo", "TCustomEdit"}},
    StandIn{"QTextEdit", "TMemo", {"TCustomMemo", "TCustomEdit"}},
    StandIn{"QPushButton", "TButton", {"TButtonControl"}},
    StandIn{"QToolButton", "TSpeedButton", {"TGraphicControl"}},
    StandIn{"QCheckBox", "TCheckBox", {"TButtonControl"}},
    StandIn{"QRadioButton", "TRadioButton", {"TButtonControl"}},
    StandIn{"QLabel", "TLabel", {"TCustomLabel"}},
    StandIn{"QComboBox", "TComboBox", {"TCustomComboBox"}},
    StandIn{"QDateTimeEdit", "TDateTimePicker", {"TCommonCalendar"}},
    StandIn{"QListWidget", "TListBox", {"TCustomListBox"}},
    StandIn{"QGroupBox", "TGroupBox", {"TCustomGroupBox"}},
    StandIn{"QTableView", "TStringGrid", {"TDrawGrid", "TCustomGrid"}},
    StandIn{"QMenu", "TPopupMenu", {"TMenu"}},
    StandIn{"QStatusBar", "TStatusBar", {}},
    StandIn{"QWidget", {}, {"TWinControl", "TControl"}},
    StandIn{"QObject", {}, {"TComponent", "TPersistent", "TObject"}},
};

const StandIn* standInOf(std::string_view toolkitClass) {
    for (const auto& standIn : standIns)
        if (standIn.toolkit == toolkitClass) return &standIn;
    return nullptr;
}

bool isOwnClass(std::string_view name) {
    return name.starts_with("talvoren::");
}

QString withoutNamespace(std::string_view name) {
    const auto last = name.rfind("::");
    return QString::fromLatin1(last == std::string_view::npos ? name : name.substr(last + 2));
}

/// The class-library bases that the class itself declares, not those it inherits.
QStringList declaredBases(const QMetaObject& meta) {
    for (int index = meta.classInfoOffset(); index < meta.classInfoCount(); ++index)
        if (std::string_view{meta.classInfo(index).name()} == "TalvorenClassBase")
            return QString::fromLatin1(meta.classInfo(index).value()).split(',');
    return {};
}

} // namespace

QStringList classChain(const QObject& object) {
    QStringList chain;
    bool skipStandInName = false;
    for (const auto* meta = object.metaObject(); meta != nullptr; meta = meta->superClass()) {
        const std::string_view name = meta->className();
        if (isOwnClass(name)) {
            chain << withoutNamespace(name);
            const auto bases = declaredBases(*meta);
            chain << bases;
            skipStandInName = skipStandInName || !bases.isEmpty();
        } else if (const auto* standIn = standInOf(name)) {
            if (!skipStandInName && !standIn->leaf.isEmpty()) chain << standIn->leaf;
            skipStandInName = false;
            for (const auto& base : standIn->bases)
                if (!chain.contains(base)) chain << base;
        }
    }
    return chain;
}

QString className(const QObject& object) {
    const auto chain = classChain(object);
    return chain.isEmpty() ? QStringLiteral("TObject") : chain.front();
}

bool inheritsFromClassName(const QObject& object, const QString& name) {
    return classChain(object).contains(name, Qt::CaseSensitive);
}

} // namespace talvoren::ui
