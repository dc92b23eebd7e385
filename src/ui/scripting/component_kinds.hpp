#pragma once

#include "ui/scripting/script_components.hpp"

#include <QColor>
#include <QPointer>
#include <QString>
#include <functional>

class QWidget;

// The kinds of script component in the window library: a toolkit object, and the parts of one that the class library
// holds as objects of their own (its font, its lines).

namespace talvoren::ui::scripting {

[[noreturn]] void noSuchProperty(const std::string& name);
[[noreturn]] void noSuchMember(const std::string& name);
[[noreturn]] void invalidTypecast();

std::int64_t wholeOf(const ComponentValue& value);
bool flagOf(const ComponentValue& value);
QString textOf(const ComponentValue& value);
double realOf(const ComponentValue& value);
/// A colour of the class library: 0x00BBGGRR, or a system colour 0xFF0000nn of the toolkit's palette.
QColor colourOf(std::int64_t value);
std::int64_t colourValue(const QColor& colour);
/// The window text of a control, as the class library's generic control text has it: no setter of a derived class.
QString windowText(QObject& object);
void setWindowText(QObject& object, const QString& text);
/// An argument by its position; "Not enough arguments" when it was not given.
const ComponentValue& argument(const ComponentValues& arguments, std::size_t index);

/// A toolkit object. What its members reach is in the object's meta-object, under the suite's names, or in the
/// stand-ins for the toolkit's own classes.
class ObjectComponent : public ScriptComponent {
public:
    explicit ObjectComponent(QObject& object) : object_{&object} {}

    std::vector<std::string> classChain() const override;
    std::string name() const override;
    std::int32_t tag() const override;
    void setTag(std::int32_t tag) override;
    bool hasProperty(const std::string& name) const override;
    ComponentValue property(const std::string& name) const override;
    void setProperty(const std::string& name, const ComponentValue& value) override;
    bool hasEvent(const std::string& name) const override;
    void callEvent(const std::string& name) override;
    std::vector<ComponentRef> components() const override;
    ComponentRef owner() const override;
    bool sameAs(const ScriptComponent& other) const override;
    ComponentValue call(const std::string& member, const ComponentValues& arguments) override;
    std::shared_ptr<ScriptObjectHandle> externalQuery() const override;
    void setExternalQuery(std::shared_ptr<GridDataset> dataset, std::shared_ptr<ScriptObjectHandle> object) override;
    SheetBook* sheetBook() override;
    ReportWindowDesk* reportDesk() override;

    /// Null once the object is gone.
    QObject* target() const { return object_.data(); }
    /// Raises once the object is gone.
    QObject& object() const;

private:
    QPointer<QObject> object_;
};

/// A part of an object that has no toolkit object of its own. It lives as long as its holder.
class PartComponent : public ScriptComponent {
public:
    struct Property {
        const char* name;
        std::function<ComponentValue(QObject& holder)> get;
        std::function<void(QObject& holder, const ComponentValue& value)> set; ///< Empty for a read-only one.
    };

    PartComponent(QObject& holder, std::vector<std::string> chain, std::vector<Property> properties)
        : holder_{&holder}, chain_{std::move(chain)}, properties_{std::move(properties)} {}

    std::vector<std::string> classChain() const override { return chain_; }
    std::string name() const override { return {}; }
    std::int32_t tag() const override { return 0; }
    void setTag(std::int32_t) override { noSuchProperty("Tag"); }
    bool hasProperty(const std::string& name) const override { return find(name) != nullptr; }
    ComponentValue property(const std::string& name) const override;
    void setProperty(const std::string& name, const ComponentValue& value) override;
    bool hasEvent(const std::string&) const override { return false; }
    void callEvent(const std::string& name) override { noSuchProperty(name); }
    std::vector<ComponentRef> components() const override { return {}; }
    ComponentRef owner() const override { return nullptr; }
    bool sameAs(const ScriptComponent& other) const override { return &other == this; }
    ComponentValue call(const std::string& member, const ComponentValues& arguments) override;
    std::shared_ptr<ScriptObjectHandle> externalQuery() const override { invalidTypecast(); }
    void setExternalQuery(std::shared_ptr<GridDataset>, std::shared_ptr<ScriptObjectHandle>) override {
        invalidTypecast();
    }

    QObject& holder() const;

protected:
    /// The part's own members beyond its properties.
    virtual std::optional<ComponentValue> callPart(const std::string& member, const ComponentValues& arguments);

private:
    const Property* find(const std::string& name) const;

    QPointer<QObject> holder_;
    std::vector<std::string> chain_;
    std::vector<Property> properties_;
};

/// The font of a widget, or of a property of the toolkit's font type.
ComponentRef fontComponent(QObject& holder, const QString& property = {});
/// Lines of text as the class library's string list: its "Text" is all of them, parted by line breaks.
ComponentRef linesComponent(QObject& holder, std::function<QStringList(QObject&)> read,
                            std::function<void(QObject&, const QStringList&)> write);
/// A canvas that draws on the widget's picture.
ComponentRef canvasComponent(QWidget& widget);

/// The members of the control kinds (12.131) that the object has; nothing for a name it has none of.
std::optional<ComponentValue> controlMember(QObject& object, const std::string& member,
                                            const ComponentValues& arguments);

} // namespace talvoren::ui::scripting
