#include "ui/forms/basis_form.hpp"
#include "ui/forms/class_names.hpp"
#include "ui/forms/components.hpp"
#include "ui/forms/warning.hpp"
#include "ui/grids/query_grid.hpp"
#include "ui/reports/report_form_window.hpp"
#include "ui/scripting/component_kinds.hpp"
#include "ui/scripting/object_members.hpp"
#include "ui/sheets/sheet_view.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QLineEdit>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>
#include <optional>

namespace talvoren::ui::scripting {

using namespace members;

QString windowText(QObject& object) {
    // A memo's window text parts its lines as the class library's does.
    if (auto* memo = qobject_cast<QPlainTextEdit*>(&object)) return memo->toPlainText().replace('\n', "\r\n");
    if (auto* memo = qobject_cast<QTextEdit*>(&object)) return memo->toPlainText().replace('\n', "\r\n");
    if (auto* edit = qobject_cast<QLineEdit*>(&object)) return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(&object)) return combo->currentText();
    return captionOf(object);
}

void setWindowText(QObject& object, const QString& text) {
    const auto lines = QString{text}.replace("\r\n", "\n").replace('\r', '\n');
    if (auto* edit = qobject_cast<QLineEdit*>(&object))
        edit->QLineEdit::setText(text);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(&object))
        memo->setPlainText(lines);
    else if (auto* memo = qobject_cast<QTextEdit*>(&object))
        memo->setPlainText(lines);
    else if (auto* combo = qobject_cast<QComboBox*>(&object))
        combo->setCurrentText(text);
}

[[noreturn]] void noSuchProperty(const std::string& name) {
    throw EKavrinWarning{"Property " + name + " does not exist"};
}

[[noreturn]] void invalidTypecast() {
    throw EKavrinWarning{"Invalid class typecast"};
}

[[noreturn]] void noSuchMember(const std::string& name) {
    throw EKavrinWarning{"Unknown name: " + name};
}

std::int64_t wholeOf(const ComponentValue& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return *whole;
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? -1 : 0;
    if (const auto* real = std::get_if<double>(&value)) return static_cast<std::int64_t>(std::llround(*real));
    if (const auto* text = std::get_if<std::string>(&value)) {
        bool read = false;
        const auto whole = QString::fromStdString(*text).trimmed().toLongLong(&read);
        if (!read) throw EKavrinWarning{"'" + *text + "' is not a valid integer value"};
        return whole;
    }
    if (std::holds_alternative<std::monostate>(value)) return 0;
    throw EKavrinWarning{"Invalid variant type conversion"};
}

bool flagOf(const ComponentValue& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return *flag;
    if (const auto* text = std::get_if<std::string>(&value)) {
        const auto word = QString::fromStdString(*text).trimmed();
        if (word.compare("True", Qt::CaseInsensitive) == 0) return true;
        if (word.compare("False", Qt::CaseInsensitive) == 0) return false;
    }
    return wholeOf(value) != 0;
}

QString textOf(const ComponentValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return QString::fromStdString(*text);
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return QString::number(*whole);
    if (const auto* real = std::get_if<double>(&value)) return QString::number(*real, 'g', 15);
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? QStringLiteral("True") : QStringLiteral("False");
    if (std::holds_alternative<std::monostate>(value)) return {};
    throw EKavrinWarning{"Invalid variant type conversion"};
}

double realOf(const ComponentValue& value) {
    if (const auto* real = std::get_if<double>(&value)) return *real;
    if (const auto* text = std::get_if<std::string>(&value)) {
        bool read = false;
        const auto number = QString::fromStdString(*text).trimmed().toDouble(&read);
        if (!read) throw EKavrinWarning{"'" + *text + "' is not a valid floating point value"};
        return number;
    }
    return static_cast<double>(wholeOf(value));
}

QColor colourOf(std::int64_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    if ((bits & 0xFF000000U) == 0xFF000000U) {
        // The system colours by the class library's numbers, as the toolkit's palette has them.
        static const std::array<QPalette::ColorRole, 25> roles{
            QPalette::Dark,       QPalette::Window,     QPalette::Highlight,
            QPalette::Window,     QPalette::Window,     QPalette::Base,
            QPalette::Shadow,     QPalette::WindowText, QPalette::ButtonText,
            QPalette::WindowText, QPalette::Mid,        QPalette::Mid,
            QPalette::Dark,       QPalette::Highlight,  QPalette::HighlightedText,
            QPalette::Button,     QPalette::Dark,       QPalette::PlaceholderText,
            QPalette::ButtonText, QPalette::WindowText, QPalette::Light,
            QPalette::Shadow,     QPalette::Midlight,   QPalette::ToolTipText,
            QPalette::ToolTipBase};
        const auto number = bits & 0xFFU;
        return QApplication::palette().color(number < roles.size() ? roles[number] : QPalette::Window);
    }
    return QColor{int(bits & 0xFFU), int((bits >> 8) & 0xFFU), int((bits >> 16) & 0xFFU)};
}

std::int64_t colourValue(const QColor& colour) {
    return std::int64_t{colour.red()} | std::int64_t{colour.green()} << 8 | std::int64_t{colour.blue()} << 16;
}

const ComponentValue& argument(const ComponentValues& arguments, std::size_t index) {
    if (index >= arguments.size()) throw EKavrinWarning{"Not enough arguments"};
    return arguments[index];
}

QObject& ObjectComponent::object() const {
    if (object_.isNull()) throw EKavrinWarning{"The component of this script object no longer exists"};
    return *object_;
}

std::vector<std::string> ObjectComponent::classChain() const {
    std::vector<std::string> chain;
    for (const auto& name : ui::classChain(object())) chain.push_back(name.toStdString());
    return chain;
}

std::string ObjectComponent::name() const {
    return object().objectName().toStdString();
}

std::int32_t ObjectComponent::tag() const {
    return tagOf(object());
}

void ObjectComponent::setTag(std::int32_t tag) {
    ui::setTag(object(), tag);
}

bool ObjectComponent::hasProperty(const std::string& name) const {
    auto& target = object();
    return publishedProperty(target, name) || standInProperty(target, name) != nullptr || dynamicProperty(target, name);
}

ComponentValue ObjectComponent::property(const std::string& name) const {
    auto& target = object();
    if (const auto property = publishedProperty(target, name))
        return valueOf(property->read(&target), target, property->name());
    if (const auto* standIn = standInProperty(target, name)) return standIn->get(target);
    if (const auto declared = dynamicProperty(target, name))
        return valueOf(target.property(declared->constData()), target, declared->constData());
    noSuchProperty(name);
}

void ObjectComponent::setProperty(const std::string& name, const ComponentValue& value) {
    auto& target = object();
    if (const auto property = publishedProperty(target, name)) {
        if (!property->isWritable()) throw EKavrinWarning{"Property " + name + " is read-only"};
        if (!property->write(&target, toolkitValue(value, property->metaType())))
            throw EKavrinWarning{"Invalid property value"};
        return;
    }
    if (const auto* standIn = standInProperty(target, name)) {
        if (!standIn->set) throw EKavrinWarning{"Property " + name + " is read-only"};
        standIn->set(target, value);
        return;
    }
    if (const auto declared = dynamicProperty(target, name)) {
        target.setProperty(declared->constData(),
                           toolkitValue(value, target.property(declared->constData()).metaType()));
        return;
    }
    noSuchProperty(name);
}

bool ObjectComponent::hasEvent(const std::string& name) const {
    auto& target = object();
    return eventSignal(target, name).isValid() || isControlEvent(target, name);
}

void ObjectComponent::callEvent(const std::string& name) {
    auto& target = object();
    const auto signal = eventSignal(target, name);
    if (!signal.isValid()) {
        if (!isControlEvent(target, name)) noSuchProperty(name);
        return;
    }
    if (SignalProbe::connected(target, signal)) emitWithSender(target, signal);
}

std::vector<ComponentRef> ObjectComponent::components() const {
    std::vector<ComponentRef> owned;
    for (auto* child : object().children())
        if (isComponent(*child)) owned.push_back(scriptComponent(*child));
    return owned;
}

ComponentRef ObjectComponent::owner() const {
    auto* parent = object().parent();
    return parent != nullptr ? scriptComponent(*parent) : nullptr;
}

bool ObjectComponent::sameAs(const ScriptComponent& other) const {
    const auto* component = dynamic_cast<const ObjectComponent*>(&other);
    return component != nullptr && component->target() == &object();
}

ComponentValue ObjectComponent::call(const std::string& member, const ComponentValues& arguments) {
    auto& target = object();
    if (auto result = controlMember(target, member, arguments)) return std::move(*result);
    noSuchMember(member);
}

namespace {

constexpr const char* externalQueryKey = "_externalQueryObject";

TXGrid& queryGrid(QObject& object) {
    auto* grid = qobject_cast<TXGrid*>(&object);
    if (grid == nullptr) invalidTypecast();
    return *grid;
}

} // namespace

std::shared_ptr<ScriptObjectHandle> ObjectComponent::externalQuery() const {
    return queryGrid(object()).property(externalQueryKey).value<std::shared_ptr<ScriptObjectHandle>>();
}

void ObjectComponent::setExternalQuery(std::shared_ptr<GridDataset> dataset,
                                       std::shared_ptr<ScriptObjectHandle> object) {
    auto& grid = queryGrid(this->object());
    grid.SetExternalQuery(std::move(dataset));
    grid.setProperty(externalQueryKey, QVariant::fromValue(object));
}

SheetBook* ObjectComponent::sheetBook() {
    auto* view = qobject_cast<TSheetView*>(&object());
    if (view == nullptr) return nullptr;
    view->refreshSoon();
    return view->book();
}

ReportWindowDesk* ObjectComponent::reportDesk() {
    auto* view = qobject_cast<TSheetView*>(&object());
    if (view == nullptr) return nullptr;
    for (auto* holder = view->parent(); holder != nullptr; holder = holder->parent()) {
        if (auto* window = qobject_cast<ui::TBasisRaporForm*>(holder)) {
            // A command may change the book, which the view then shows once the script's call is done.
            view->refreshSoon();
            return &window->desk();
        }
    }
    return nullptr;
}

QObject& PartComponent::holder() const {
    if (holder_.isNull()) throw EKavrinWarning{"The component of this script object no longer exists"};
    return *holder_;
}

const PartComponent::Property* PartComponent::find(const std::string& name) const {
    for (const auto& property : properties_)
        if (sameName(property.name, name)) return &property;
    return nullptr;
}

ComponentValue PartComponent::property(const std::string& name) const {
    const auto* found = find(name);
    if (found == nullptr) noSuchProperty(name);
    return found->get(holder());
}

void PartComponent::setProperty(const std::string& name, const ComponentValue& value) {
    const auto* found = find(name);
    if (found == nullptr) noSuchProperty(name);
    if (!found->set) throw EKavrinWarning{"Property " + name + " is read-only"};
    found->set(holder(), value);
}

ComponentValue PartComponent::call(const std::string& member, const ComponentValues& arguments) {
    if (auto result = callPart(member, arguments)) return std::move(*result);
    noSuchMember(member);
}

std::optional<ComponentValue> PartComponent::callPart(const std::string&, const ComponentValues&) {
    return std::nullopt;
}

ComponentRef fontComponent(QObject& holder, const QString& property) {
    const QByteArray name = property.toLatin1();
    const auto read = [name](QObject& o) {
        return name.isEmpty() ? static_cast<QWidget&>(o).font() : o.property(name.constData()).value<QFont>();
    };
    const auto change = [name, read](QObject& o, const std::function<void(QFont&)>& edit) {
        auto font = read(o);
        edit(font);
        if (name.isEmpty())
            static_cast<QWidget&>(o).setFont(font);
        else
            o.setProperty(name.constData(), font);
    };
    using P = PartComponent::Property;
    return std::make_shared<PartComponent>(
        holder, std::vector<std::string>{"TFont", "TGraphicsObject", "TPersistent", "TObject"},
        std::vector<P>{
            {"Name", [read](QObject& o) -> ComponentValue { return read(o).family().toStdString(); },
             [change](QObject& o, const ComponentValue& v) { change(o, [&](QFont& f) { f.setFamily(textOf(v)); }); }},
            {"Size", [read](QObject& o) -> ComponentValue { return std::int64_t{read(o).pointSize()}; },
             [change](QObject& o, const ComponentValue& v) {
                 change(o, [&](QFont& f) { f.setPointSize(int(wholeOf(v))); });
             }},
            {"Bold", [read](QObject& o) -> ComponentValue { return read(o).bold(); },
             [change](QObject& o, const ComponentValue& v) { change(o, [&](QFont& f) { f.setBold(flagOf(v)); }); }},
            {"Italic", [read](QObject& o) -> ComponentValue { return read(o).italic(); },
             [change](QObject& o, const ComponentValue& v) { change(o, [&](QFont& f) { f.setItalic(flagOf(v)); }); }},
            {"Underline", [read](QObject& o) -> ComponentValue { return read(o).underline(); },
             [change](QObject& o, const ComponentValue& v) {
                 change(o, [&](QFont& f) { f.setUnderline(flagOf(v)); });
             }},
            {"Strikethrough", [read](QObject& o) -> ComponentValue { return read(o).strikeOut(); },
             [change](QObject& o, const ComponentValue& v) {
                 change(o, [&](QFont& f) { f.setStrikeOut(flagOf(v)); });
             }},
            {"Weight", [read](QObject& o) -> ComponentValue { return std::int64_t{read(o).bold() ? 700 : 400}; },
             [change](QObject& o, const ComponentValue& v) {
                 change(o, [&](QFont& f) { f.setBold(wholeOf(v) >= 600); });
             }},
        });
}

ComponentRef linesComponent(QObject& holder, std::function<QStringList(QObject&)> read,
                            std::function<void(QObject&, const QStringList&)> write) {
    using P = PartComponent::Property;
    return std::make_shared<PartComponent>(
        holder, std::vector<std::string>{"TStrings", "TPersistent", "TObject"},
        std::vector<P>{
            {"Text",
             [read = std::move(read)](QObject& o) -> ComponentValue { return read(o).join("\r\n").toStdString(); },
             [write = std::move(write)](QObject& o, const ComponentValue& v) {
                 auto text = textOf(v).replace("\r\n", "\n").replace('\r', '\n');
                 if (text.endsWith('\n')) text.chop(1);
                 write(o, text.isEmpty() ? QStringList{} : text.split('\n'));
             }}});
}

} // namespace talvoren::ui::scripting

namespace talvoren::ui {

ComponentRef scriptComponent(QObject& object) {
    return std::make_shared<scripting::ObjectComponent>(object);
}

QObject* objectOf(const ScriptComponent& component) {
    const auto* wrapped = dynamic_cast<const scripting::ObjectComponent*>(&component);
    return wrapped != nullptr ? wrapped->target() : nullptr;
}

QVariant scriptObjectOf(TBasisKavForm& form, QObject& component) {
    return QVariant::fromValue(form.host().scripts().wrapComponent(scriptComponent(component)));
}

} // namespace talvoren::ui
