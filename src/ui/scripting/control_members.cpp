#include "ui/forms/class_names.hpp"
#include "ui/forms/warning.hpp"
#include "ui/grids/string_grid.hpp"
#include "ui/messages/window_messages.hpp"
#include "ui/scripting/component_kinds.hpp"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>
#include <QWidget>
#include <stdexcept>

namespace talvoren::ui::scripting {
namespace {

using Args = const ComponentValues&;

struct Member {
    const char* name;
    bool (*applies)(QObject& object);
    std::function<ComponentValue(QObject&, Args)> run;
};

bool control(QObject& object) {
    return object.isWidgetType();
}
bool edit(QObject& object) {
    return qobject_cast<QLineEdit*>(&object) != nullptr || qobject_cast<QPlainTextEdit*>(&object) != nullptr ||
           qobject_cast<QTextEdit*>(&object) != nullptr;
}
bool combo(QObject& object) {
    return qobject_cast<QComboBox*>(&object) != nullptr;
}
bool grid(QObject& object) {
    return qobject_cast<TStrGrid*>(&object) != nullptr;
}

QWidget& widget(QObject& object) {
    return static_cast<QWidget&>(object);
}
TStrGrid& gridOf(QObject& object) {
    return static_cast<TStrGrid&>(object);
}

/// The class library's CanFocus: shown and enabled up to its window.
bool canFocus(QWidget& control) {
    for (auto* widget = &control; widget != nullptr; widget = widget->isWindow() ? nullptr : widget->parentWidget())
        if (!widget->isVisible() || !widget->isEnabled()) return false;
    return true;
}

/// Its direct child controls, as the class library lists the controls it parents.
QList<QWidget*> childControls(QWidget& parent) {
    QList<QWidget*> controls;
    for (auto* child : parent.children())
        if (child->isWidgetType() && !static_cast<QWidget*>(child)->isWindow() &&
            !child->objectName().startsWith(QLatin1String("qt_")) && !child->objectName().isEmpty())
            controls << static_cast<QWidget*>(child);
    return controls;
}

void realign(QWidget& control) {
    if (auto* layout = control.layout()) layout->activate();
    control.updateGeometry();
}

/// The selection of an edit as (start, length), in characters.
std::pair<int, int> selectionOf(QObject& object) {
    if (auto* line = qobject_cast<QLineEdit*>(&object)) {
        if (!line->hasSelectedText()) return {line->cursorPosition(), 0};
        return {line->selectionStart(), line->selectionLength()};
    }
    const auto cursor = object.property("textCursor").value<QTextCursor>();
    return {cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()};
}

void select(QObject& object, int start, int length) {
    if (auto* line = qobject_cast<QLineEdit*>(&object)) {
        line->setSelection(start, length);
        return;
    }
    auto* plain = qobject_cast<QPlainTextEdit*>(&object);
    auto* rich = qobject_cast<QTextEdit*>(&object);
    auto cursor = plain != nullptr ? plain->textCursor() : rich->textCursor();
    const auto end =
        plain != nullptr ? plain->document()->characterCount() - 1 : rich->document()->characterCount() - 1;
    cursor.setPosition(std::clamp(start, 0, end));
    cursor.setPosition(std::clamp(start + length, 0, end), QTextCursor::KeepAnchor);
    if (plain != nullptr)
        plain->setTextCursor(cursor);
    else
        rich->setTextCursor(cursor);
}

QString selectedText(QObject& object) {
    if (auto* line = qobject_cast<QLineEdit*>(&object)) return line->selectedText();
    return object.property("textCursor").value<QTextCursor>().selectedText().replace(QChar::ParagraphSeparator, '\n');
}

void replaceSelection(QObject& object, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(&object)) {
        line->insert(text);
        return;
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>(&object))
        plain->insertPlainText(text);
    else
        static_cast<QTextEdit&>(object).insertPlainText(text);
}

/// Runs a slot or invokable of the edit classes by its toolkit name: copy, cut, paste, undo, selectAll, clear.
void runEditSlot(QObject& object, const char* slot) {
    QMetaObject::invokeMethod(&object, slot, Qt::DirectConnection);
}

void clearUndo(QObject& object) {
    if (auto* line = qobject_cast<QLineEdit*>(&object)) {
        const auto [start, length] = selectionOf(object);
        line->QLineEdit::setText(line->text()); // a new text leaves nothing to undo
        select(object, start, length);
        return;
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>(&object)) plain->document()->clearUndoRedoStacks();
    if (auto* rich = qobject_cast<QTextEdit*>(&object)) rich->document()->clearUndoRedoStacks();
}

std::int32_t perform(QWidget& control, Args arguments) {
    const auto message = wholeOf(argument(arguments, 0));
    if (message < 0 || message > 0xFFFFFFFF) throw std::range_error{"Range check error"};
    const auto wParam = static_cast<std::int32_t>(wholeOf(argument(arguments, 1)));
    const auto lParam = static_cast<std::int32_t>(wholeOf(argument(arguments, 2)));
    return sendMessage(&control, {static_cast<Msg>(message), wParam, lParam});
}

WindowHandle handleOfControl(QWidget& control) {
    if (!control.isWindow() && control.parentWidget() == nullptr)
        throw EKavrinWarning{"Control '" + control.objectName().toStdString() + "' has no parent window"};
    return handleOf(&control);
}

void scaleBy(QWidget& control, std::int64_t multiplier, std::int64_t divisor) {
    if (divisor == 0) throw std::domain_error{"Division by zero"};
    const auto scaled = [&](int value) { return static_cast<int>(value * multiplier / divisor); };
    for (auto* child : childControls(control)) scaleBy(*child, multiplier, divisor);
    if (!control.isWindow()) control.move(scaled(control.x()), scaled(control.y()));
    control.resize(scaled(control.width()), scaled(control.height()));
}

void scrollBy(QWidget& control, int horizontal, int vertical) {
    if (auto* area = qobject_cast<QAbstractScrollArea*>(&control)) {
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->value() - horizontal);
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->value() - vertical);
        return;
    }
    for (auto* child : childControls(control)) child->move(child->x() + horizontal, child->y() + vertical);
}

ComponentValue whole(std::int64_t value) {
    return value;
}

const std::vector<Member>& members() {
    static const std::vector<Member> table{
        // The control.
        {"BringToFront", control,
         [](QObject& o, Args) -> ComponentValue { return widget(o).raise(), std::monostate{}; }},
        {"SendToBack", control, [](QObject& o, Args) -> ComponentValue { return widget(o).lower(), std::monostate{}; }},
        {"Dragging", control, [](QObject&, Args) -> ComponentValue { return false; }},
        {"EndDrag", control, [](QObject&, Args) -> ComponentValue { return std::monostate{}; }},
        {"Hide", control, [](QObject& o, Args) -> ComponentValue { return widget(o).hide(), std::monostate{}; }},
        {"Show", control, [](QObject& o, Args) -> ComponentValue { return widget(o).show(), std::monostate{}; }},
        {"Invalidate", control,
         [](QObject& o, Args) -> ComponentValue { return widget(o).update(), std::monostate{}; }},
        {"IsRightToLeft", control,
         [](QObject& o, Args) -> ComponentValue { return widget(o).layoutDirection() == Qt::RightToLeft; }},
        {"Refresh", control, [](QObject& o, Args) -> ComponentValue { return widget(o).repaint(), std::monostate{}; }},
        {"Repaint", control, [](QObject& o, Args) -> ComponentValue { return widget(o).repaint(), std::monostate{}; }},
        {"Update", control, [](QObject& o, Args) -> ComponentValue { return widget(o).repaint(), std::monostate{}; }},
        {"ClientHeight", control,
         [](QObject& o, Args) -> ComponentValue { return whole(widget(o).contentsRect().height()); }},
        {"ClientWidth", control,
         [](QObject& o, Args) -> ComponentValue { return whole(widget(o).contentsRect().width()); }},
        {"Perform", control, [](QObject& o, Args a) -> ComponentValue { return whole(perform(widget(o), a)); }},
        // The windowed control.
        {"CanFocus", control, [](QObject& o, Args) -> ComponentValue { return canFocus(widget(o)); }},
        {"DisableAlign", control,
         [](QObject& o, Args) -> ComponentValue {
             o.setProperty("_alignDisabled", o.property("_alignDisabled").toInt() + 1);
             return std::monostate{};
         }},
        {"EnableAlign", control,
         [](QObject& o, Args) -> ComponentValue {
             const auto count = std::max(0, o.property("_alignDisabled").toInt() - 1);
             o.setProperty("_alignDisabled", count);
             if (count == 0) realign(widget(o));
             return std::monostate{};
         }},
        {"Focused", control, [](QObject& o, Args) -> ComponentValue { return widget(o).hasFocus(); }},
        {"Realign", control, [](QObject& o, Args) -> ComponentValue { return realign(widget(o)), std::monostate{}; }},
        {"SetFocus", control,
         [](QObject& o, Args) -> ComponentValue {
             if (!canFocus(widget(o))) throw EKavrinWarning{"Cannot focus a disabled or invisible window"};
             widget(o).setFocus(Qt::OtherFocusReason);
             return std::monostate{};
         }},
        {"UpdateControlState", control,
         [](QObject& o, Args) -> ComponentValue { return realign(widget(o)), std::monostate{}; }},
        {"Handle", control, [](QObject& o, Args) -> ComponentValue { return whole(handleOfControl(widget(o))); }},
        {"Showing", control, [](QObject& o, Args) -> ComponentValue { return widget(o).isVisible(); }},
        {"ControlCount", control,
         [](QObject& o, Args) -> ComponentValue { return whole(childControls(widget(o)).size()); }},
        {"Controls", control,
         [](QObject& o, Args a) -> ComponentValue {
             const auto controls = childControls(widget(o));
             const auto index = wholeOf(argument(a, 0));
             if (index < 0 || index >= controls.size())
                 throw EKavrinWarning{"List index out of bounds (" + std::to_string(index) + ")"};
             return scriptComponent(*controls[index]);
         }},
        {"ScrollBy", control,
         [](QObject& o, Args a) -> ComponentValue {
             scrollBy(widget(o), int(wholeOf(argument(a, 0))), int(wholeOf(argument(a, 1))));
             return std::monostate{};
         }},
        {"ScaleBy", control,
         [](QObject& o, Args a) -> ComponentValue {
             scaleBy(widget(o), wholeOf(argument(a, 0)), wholeOf(argument(a, 1)));
             return std::monostate{};
         }},
        // The edit.
        {"Clear", edit, [](QObject& o, Args) -> ComponentValue { return runEditSlot(o, "clear"), std::monostate{}; }},
        {"ClearSelection", edit,
         [](QObject& o, Args) -> ComponentValue { return replaceSelection(o, {}), std::monostate{}; }},
        {"CopyToClipboard", edit,
         [](QObject& o, Args) -> ComponentValue { return runEditSlot(o, "copy"), std::monostate{}; }},
        {"CutToClipboard", edit,
         [](QObject& o, Args) -> ComponentValue { return runEditSlot(o, "cut"), std::monostate{}; }},
        {"PasteFromClipboard", edit,
         [](QObject& o, Args) -> ComponentValue { return runEditSlot(o, "paste"), std::monostate{}; }},
        {"Undo", edit, [](QObject& o, Args) -> ComponentValue { return runEditSlot(o, "undo"), std::monostate{}; }},
        {"ClearUndo", edit, [](QObject& o, Args) -> ComponentValue { return clearUndo(o), std::monostate{}; }},
        {"SelectAll", edit,
         [](QObject& o, Args) -> ComponentValue { return runEditSlot(o, "selectAll"), std::monostate{}; }},
        {"SelStart", edit, [](QObject& o, Args) -> ComponentValue { return whole(selectionOf(o).first); }},
        {"SetSelStart", edit,
         [](QObject& o, Args a) -> ComponentValue {
             return select(o, int(wholeOf(argument(a, 0))), 0), std::monostate{};
         }},
        {"SelLength", edit, [](QObject& o, Args) -> ComponentValue { return whole(selectionOf(o).second); }},
        {"SetSelLength", edit,
         [](QObject& o, Args a) -> ComponentValue {
             return select(o, selectionOf(o).first, int(wholeOf(argument(a, 0)))), std::monostate{};
         }},
        {"SelText", edit, [](QObject& o, Args) -> ComponentValue { return selectedText(o).toStdString(); }},
        {"SetSelText", edit,
         [](QObject& o, Args a) -> ComponentValue {
             return replaceSelection(o, textOf(argument(a, 0))), std::monostate{};
         }},
        {"WindowText", edit, [](QObject& o, Args) -> ComponentValue { return windowText(o).toStdString(); }},
        {"SetWindowText", edit,
         [](QObject& o, Args a) -> ComponentValue {
             return setWindowText(o, textOf(argument(a, 0))), std::monostate{};
         }},
        // The combo box.
        {"DroppedDown", combo,
         [](QObject& o, Args) -> ComponentValue { return static_cast<QComboBox&>(o).view()->isVisible(); }},
        {"SetDroppedDown", combo,
         [](QObject& o, Args a) -> ComponentValue {
             auto& box = static_cast<QComboBox&>(o);
             if (flagOf(argument(a, 0)))
                 box.showPopup();
             else
                 box.hidePopup();
             return std::monostate{};
         }},
        // The string grid.
        {"DefaultRowHeight", grid,
         [](QObject& o, Args) -> ComponentValue { return whole(gridOf(o).verticalHeader()->defaultSectionSize()); }},
        {"SetDefaultRowHeight", grid,
         [](QObject& o, Args a) -> ComponentValue {
             gridOf(o).verticalHeader()->setDefaultSectionSize(int(wholeOf(argument(a, 0))));
             return std::monostate{};
         }},
        {"LeftCol", grid,
         [](QObject& o, Args) -> ComponentValue {
             auto& view = gridOf(o);
             return whole(std::max(view.columnAt(0), view.FixedCols()));
         }},
        {"SetLeftCol", grid,
         [](QObject& o, Args a) -> ComponentValue {
             auto& view = gridOf(o);
             const auto column = int(wholeOf(argument(a, 0)));
             view.horizontalScrollBar()->setValue(view.columnViewportPosition(column) +
                                                  view.horizontalScrollBar()->value());
             return std::monostate{};
         }},
        {"TopRow", grid,
         [](QObject& o, Args) -> ComponentValue {
             auto& view = gridOf(o);
             return whole(std::max(view.rowAt(0), view.FixedRows()));
         }},
        {"SetTopRow", grid,
         [](QObject& o, Args a) -> ComponentValue {
             auto& view = gridOf(o);
             view.scrollTo(view.model()->index(int(wholeOf(argument(a, 0))), 0), QAbstractItemView::PositionAtTop);
             return std::monostate{};
         }},
        {"Cells", grid,
         [](QObject& o, Args a) -> ComponentValue {
             return gridOf(o).Cells(int(wholeOf(argument(a, 0))), int(wholeOf(argument(a, 1)))).toStdString();
         }},
        {"SetCells", grid,
         [](QObject& o, Args a) -> ComponentValue {
             gridOf(o).setCells(int(wholeOf(argument(a, 0))), int(wholeOf(argument(a, 1))), textOf(argument(a, 2)));
             return std::monostate{};
         }},
        {"StrColumns", grid,
         [](QObject& o, Args a) -> ComponentValue {
             auto& view = gridOf(o);
             const auto index = wholeOf(argument(a, 0));
             if (index < 0 || index >= view.columnDefinitions())
                 throw EKavrinWarning{"List index out of bounds (" + std::to_string(index) + ")"};
             return scriptComponent(view.StrColumns(int(index)));
         }},
    };
    return table;
}

bool sameName(const char* declared, const std::string& asked) {
    return QString::fromLatin1(declared).compare(QString::fromStdString(asked), Qt::CaseInsensitive) == 0;
}

/// A slot or invokable of the system's own classes under the suite's name, with text, number and yes/no arguments.
std::optional<ComponentValue> invokable(QObject& object, const std::string& member, Args arguments) {
    const auto* meta = object.metaObject();
    for (int index = 0; index < meta->methodCount(); ++index) {
        const auto method = meta->method(index);
        if (method.methodType() == QMetaMethod::Signal || !sameName(method.name().constData(), member) ||
            method.parameterCount() != static_cast<int>(arguments.size()) || method.parameterCount() > 3)
            continue;
        std::vector<QVariant> values;
        for (int parameter = 0; parameter < method.parameterCount(); ++parameter) {
            QVariant value = textOf(arguments[parameter]);
            if (std::holds_alternative<std::int64_t>(arguments[parameter]))
                value = qlonglong(wholeOf(arguments[parameter]));
            if (!value.convert(method.parameterMetaType(parameter))) throw EKavrinWarning{"Invalid argument"};
            values.push_back(std::move(value));
        }
        std::array<QGenericArgument, 3> given{};
        for (std::size_t parameter = 0; parameter < values.size(); ++parameter)
            given[parameter] = QGenericArgument{values[parameter].typeName(), values[parameter].constData()};
        QVariant result{method.returnMetaType()};
        const bool returns = method.returnMetaType().id() != QMetaType::Void;
        QGenericReturnArgument back{result.typeName(), result.data()};
        const bool ran = returns ? method.invoke(&object, Qt::DirectConnection, back, given[0], given[1], given[2])
                                 : method.invoke(&object, Qt::DirectConnection, given[0], given[1], given[2]);
        if (!ran) throw EKavrinWarning{"The member " + member + " cannot be called"};
        if (!returns) return std::monostate{};
        if (result.metaType().id() == QMetaType::Bool) return result.toBool();
        if (result.canConvert<qlonglong>() && result.metaType().id() != QMetaType::QString)
            return std::int64_t{result.toLongLong()};
        return result.toString().toStdString();
    }
    return std::nullopt;
}

} // namespace

std::optional<ComponentValue> controlMember(QObject& object, const std::string& member,
                                            const ComponentValues& arguments) {
    for (const auto& entry : members())
        if (sameName(entry.name, member) && entry.applies(object)) return entry.run(object, arguments);
    return invokable(object, member, arguments);
}

} // namespace talvoren::ui::scripting
