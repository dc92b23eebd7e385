#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

// The components of a form as scripts reach them. The window library reflects over its widgets and hands each out as a
// `ScriptComponent`; the server wraps that in the script object of its class (scripting/components/).

namespace talvoren {

class GridDataset;
class ReportWindowDesk;
class ScriptComponent;
class ScriptObjectHandle;
class SheetBook;
using ComponentRef = std::shared_ptr<ScriptComponent>;

/// A value of a property or a member: nothing (Null), yes/no, a whole number, a real, a text, or another object. A
/// colour is a whole number 0x00BBGGRR.
using ComponentValue = std::variant<std::monostate, bool, std::int64_t, double, std::string, ComponentRef>;
using ComponentValues = std::vector<ComponentValue>;

/// One object of a window: a component, a control, a font, a list of lines, a canvas. It holds the object weakly:
/// once the object is gone, every member raises, so that a script that outlives its form fails rather than reaching
/// into nothing. Members raise for a name the object does not have.
class ScriptComponent {
public:
    virtual ~ScriptComponent() = default;

    /// Its class and each ancestor by the class library's names, nearest first, ending in "TObject".
    virtual std::vector<std::string> classChain() const = 0;
    virtual std::string name() const = 0;
    virtual std::int32_t tag() const = 0;
    virtual void setTag(std::int32_t tag) = 0;

    /// Whether it has a published property of that name, compared without case.
    virtual bool hasProperty(const std::string& name) const = 0;
    /// A property's value; an enumeration as its ordinal, an empty object as Null.
    virtual ComponentValue property(const std::string& name) const = 0;
    virtual void setProperty(const std::string& name, const ComponentValue& value) = 0;

    /// Whether it has an event of that name ("OnClick"), compared without case.
    virtual bool hasEvent(const std::string& name) const = 0;
    /// Runs the handlers the event has, with the object as the sender; nothing when it has none.
    virtual void callEvent(const std::string& name) = 0;

    /// The components it owns, in order, and its owner (null without one).
    virtual std::vector<ComponentRef> components() const = 0;
    virtual ComponentRef owner() const = 0;
    virtual bool sameAs(const ScriptComponent& other) const = 0;

    /// A member of its kind by the class library's name ("BringToFront", "Cells"), with its arguments in order.
    virtual ComponentValue call(const std::string& member, const ComponentValues& arguments) = 0;

    /// The script query object that a query grid follows, as the server handed it over; null for none.
    virtual std::shared_ptr<ScriptObjectHandle> externalQuery() const = 0;
    /// Makes a query grid follow `dataset`, which stands for `object`; a null one drops the grid's and closes it.
    virtual void setExternalQuery(std::shared_ptr<GridDataset> dataset, std::shared_ptr<ScriptObjectHandle> object) = 0;

    /// The book that a spreadsheet control shows, null for any other object. A script reaches it to change it: the
    /// control shows the book afresh once the script's call is done. Raises once the control is gone.
    virtual SheetBook* sheetBook() { return nullptr; }
    /// The report form whose window holds a spreadsheet control: the form that owns its book, for the commands over
    /// the sheet. Null for any other object and for a control on no report window; raises once the control is gone.
    virtual ReportWindowDesk* reportDesk() { return nullptr; }
};

} // namespace talvoren
