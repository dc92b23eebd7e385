/*
 * Turns components of the windows into script objects and carries script calls back to them.
 * WrapObject walks a component's class chain until a factory matches, and the wrapper it makes
 * reads that chain once and checks later member calls against it. Values cross through variantOf
 * and valueOf, and components met on the way out are wrapped in turn. Calls into the window
 * library mostly run inside inWindow, which turns its failures into script errors.
 * ComponentMembers holds the behaviour behind the class tables that the staticClass methods build.
 */
#include "scripting/components/wrappers.hpp"

#include "core/services/sheet_book.hpp"
#include "platform/automation/binding.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/windows/report_windows.hpp"
#include "root/session/kernel.hpp"
#include "scripting/components/canvas.hpp"
#include "scripting/components/spreadsheet.hpp"
#include "scripting/string_list.hpp"

#include <algorithm>
#include <functional>

namespace talvoren {
namespace {

// Used twice: KavTComponent registers its interface under this identifier, and componentObject
// asks a wrapper for it. Both must go on sharing the one constant, or owned components would be
// refused.
constexpr std::string_view componentInterface = "{9EBD4893-2617-4A98-BF54-D381C18B4EF0}";

/// A failure of the window library, as a warning of the system with the same message.
template <typename Call>
decltype(auto) inWindow(Call&& call) {
    // The handlers run from the most particular to the most general. A range_error is also a
    // std::exception, so the last handler would take it if it stood first.
    try {
        return std::forward<Call>(call)();
    } catch (const Exception&) {
        // Errors already in the system's own form pass unchanged, so a lambda run here may raise
        // EKavrinWarning itself and keep its type.
        throw;
    } catch (const std::range_error&) {
        // The library's text is dropped here; the script gets the system's own range error.
        throw ERangeError{};
    } catch (const std::exception& failure) {
        throw EKavrinWarning{failure.what()};
    }
}

/// A wrapper class, by the factory's name: "KavP" + the name of the class it serves.
struct Factory {
    std::string_view name;
    // A plain function pointer, so the table can be constexpr; a maker therefore cannot carry
    // state and gets all it needs from the component.
    Ref<Object> (*make)(const ComponentRef& component);
};

// Gives each wrapper class a function of the one signature that the table needs. The wrapper must
// be constructible from a ComponentRef alone.
template <typename Wrapper>
Ref<Object> make(const ComponentRef& component) {
    return makeObject<Wrapper>(component);
}

Ref<Object> makeStrings(const ComponentRef& component) {
    // Both lambdas hold their own copy of the component reference, because they run long after
    // this call has returned. The text is not cached: each read and each write goes to the
    // component's Text property.
    return makeObject<TKavStrings>(SharedText{
        .read = [component] { return std::get<std::string>(component->property("Text")); },
        .write = [component](const std::string& text) { component->setProperty("Text", text); },
    });
}

/// The control's own interface over the book it shows and the report form that owns the book, each reached afresh at
/// every member.
Ref<Object> makeBook(const ComponentRef& component) {
    return makeObject<TF1Book>(
        [component]() -> sheets::Workbook& {
            auto* view = inWindow([&] { return component->sheetBook(); });
            // A control without a view and a view without a workbook end in the same error below,
            // so workbookOf is never asked about a null view.
            auto* book = view != nullptr ? workbookOf(*view) : nullptr;
            if (book == nullptr) throw EKavrinWarning{"The spreadsheet control has no workbook"};
            return *book;
        },
        [component]() -> ReportWindowDesk& {
            auto* form = inWindow([&] { return component->reportDesk(); });
            if (form == nullptr) throw EKavrinWarning{"The spreadsheet control is on no report window"};
            return *form;
        });
}

// The class library's registry of the wrapper classes, in the order they were registered. The query object is served
// by none: no component of the windows is of its class.
constexpr std::array factories{
    Factory{"KavPTObject", make<KavTObject>},
    Factory{"KavPTComponent", make<KavTComponent>},
    Factory{"KavPTControl", make<KavTControl>},
    Factory{"KavPTWinControl", make<KavTWinControl>},
    Factory{"KavPTCustomEdit", make<KavTCustomEdit>},
    Factory{"KavPTMemo", make<KavTMemo>},
    Factory{"KavPTComboBox", make<KavTComboBox>},
    Factory{"KavPTWebBrowser", make<KavTWebBrowser>},
    Factory{"KavPTF1Book_5", makeBook},
    Factory{"KavPTStrGrid", make<KavTStrGrid>},
    Factory{"KavPTFont", make<TKavFont>},
    Factory{"KavPTCanvas", make<TKavCanvas>},
    Factory{"KavPTBrush", make<TKavBrush>},
    Factory{"KavPTPen", make<TKavPen>},
    Factory{"KavPTXGrid", make<KavTXGrid>},
    Factory{"KavPTStrings", makeStrings},
};

// Gives null when no factory serves the class, which lets WrapObject go on to the next ancestor.
// The pointer leads into the static table and stays valid for the whole run.
const Factory* factoryOf(std::string_view className) {
    // Cutting four characters takes off "KavP": "KavPTMemo" serves "TMemo", and "KavPTF1Book_5"
    // serves "TF1Book_5". A name shorter than that prefix would make substr throw, so entries must
    // keep it.
    for (const auto& factory : factories)
        if (factory.name.substr(4) == className) return &factory;
    return nullptr;
}

/// A server object that a window keeps for a script.
class ObjectHandle final : public ScriptObjectHandle {
public:
    explicit ObjectHandle(Ref<Object> object) : object_{std::move(object)} {}
    const Ref<Object>& object() const { return object_; }

private:
    // A counted reference, so the server's object lives at least as long as the handle that a
    // window keeps.
    Ref<Object> object_;
};

// The match is exact, letter case included, so names must be spelled as the chain gives them.
bool inChain(const std::vector<std::string>& chain, std::string_view className) {
    return std::ranges::find(chain, className) != chain.end();
}

// Goes by the ending: "DatabasePassword" counts, "PasswordChar" does not. The length test must
// come first, since the unsigned subtraction would wrap on a shorter name and substr would throw.
bool isPasswordProperty(std::string_view name) {
    return name.size() >= 8 && sameText(name.substr(name.size() - 8), "password");
}

// For members that promise a component: a wrapper without the component interface, such as the
// plain KavTObject fallback, is refused here rather than handed to the script.
Ref<Object> componentObject(const ComponentRef& component) {
    auto object = WrapObject(component);
    if (!object->objectClass().implements(componentInterface)) throw EKavrinWarning{"Interface not supported"};
    return object;
}

} // namespace

Ref<Object> WrapObject(const ComponentRef& component) {
    // The null check belongs here, ahead of the factories, because the wrappers' constructor
    // dereferences the component at once.
    if (!component) throw EKavrinWarning{"Invalid pointer operation"};
    // The chain runs from the component's own class towards its ancestors, so the first match is
    // the nearest. If the chain opens with a class that has no factory and then reaches
    // TWinControl, the result is a KavTWinControl.
    for (const auto& name : inWindow([&] { return component->classChain(); }))
        if (const auto* factory = factoryOf(name)) return factory->make(component);
    // Reached when no name in the chain has a factory; the script still gets an object, with the
    // members of KavTObject.
    return makeObject<KavTObject>(component);
}

std::shared_ptr<ScriptObjectHandle> handleOf(Ref<Object> object) {
    return std::make_shared<ObjectHandle>(std::move(object));
}

Ref<Object> objectOf(const ScriptObjectHandle& handle) {
    // Windows may hold handles of other kinds, so the type is tested at run time. ObjectHandle is
    // local to these sources and made by handleOf alone.
    const auto* held = dynamic_cast<const ObjectHandle*>(&handle);
    return held != nullptr ? held->object() : Ref<Object>{};
}

// The chain is read through the member, since the parameter has already been moved from. This
// relies on component_ being declared before chain_, as members are initialised in the order of
// declaration.
KavRootObject::KavRootObject(ComponentRef component)
    : component_{std::move(component)}, chain_{inWindow([this] { return component_->classChain(); })} {}

ScriptComponent& KavRootObject::as(std::string_view className) const {
    // Tests the chain read at construction, so the check itself makes no call to the window
    // library.
    if (!inChain(chain_, className)) throw EKavrinWarning{"Invalid class typecast"};
    return *component_;
}

// Whole numbers narrow to 32 bits when they fit: 5 becomes a 32-bit value, 3000000000 stays
// 64-bit. A component comes out as its wrapper, and a null component as Null, which keeps
// WrapObject from raising.
Variant KavRootObject::variantOf(const ComponentValue& value) {
    return std::visit(
        [](const auto& held) -> Variant {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return Variant::null();
            else if constexpr (std::is_same_v<T, std::int64_t>)
                return std::in_range<std::int32_t>(held) ? Variant{static_cast<std::int32_t>(held)} : Variant{held};
            else if constexpr (std::is_same_v<T, ComponentRef>)
                return held ? Variant{WrapObject(held)} : Variant::null();
            else
                return Variant{held};
        },
        value);
}

// The order of the tests matters. Empty, Null and Nothing go first, so Nothing clears a property
// instead of failing as an object. Booleans come before numbers to stay Booleans, and integers
// before other numbers so that large ones are not rounded through a double. What is left goes as
// text.
ComponentValue KavRootObject::valueOf(const Variant& value) {
    if (value.isEmpty() || value.isNull() || value.isNothing()) return std::monostate{};
    if (value.type() == VarType::Boolean) return value.toBool();
    if (value.isInteger()) return value.toInt64();
    if (value.isNumber()) return value.toDouble();
    if (value.isObject()) {
        // Only objects built on KavRootObject have a component to pass on. Others, a TF1Book for
        // instance, raise the typecast error.
        if (auto* wrapper = dynamic_cast<KavRootObject*>(value.object())) return wrapper->componentRef();
        throw EKavrinWarning{"Invalid class typecast"};
    }
    return value.toText();
}

Variant KavRootObject::get(std::string_view className, const std::string& property) const {
    auto& target = as(className);
    return inWindow([&] { return variantOf(target.property(property)); });
}

void KavRootObject::put(std::string_view className, const std::string& property, const Variant& value) const {
    auto& target = as(className);
    // Converted before the window is touched, so a value that cannot be converted leaves the
    // property as it was.
    const auto given = valueOf(value);
    inWindow([&] { target.setProperty(property, given); });
}

Variant KavRootObject::run(std::string_view className, const std::string& member,
                           const ComponentValues& arguments) const {
    auto& target = as(className);
    return inWindow([&] { return variantOf(target.call(member, arguments)); });
}

/// The members that every object and every component has.
class ComponentMembers {
public:
    static std::string ClassName(KavTObject& self) { return self.as("TObject").classChain().front(); }

    static void CallEvent(KavTObject& self, const std::string& name) {
        auto& component = self.as("TObject");
        inWindow([&] {
            // Three outcomes: an event is run, a name that is a property but no event does
            // nothing, and a name that is neither raises.
            if (component.hasEvent(name)) return component.callEvent(name);
            if (!component.hasProperty(name)) throw EKavrinWarning{"Property " + name + " does not exist"};
        });
    }

    // Answered from the class alone; the actual parent is not looked up.
    static bool HasParent(KavTComponent& self) { return inChain(self.as("TComponent").classChain(), "TControl"); }

    static Ref<Object> Components(KavTComponent& self, std::int32_t index) {
        const auto owned = inWindow([&] { return self.as("TComponent").components(); });
        return componentObject(itemAt(owned, index));
    }

    static std::int32_t ComponentCount(KavTComponent& self) {
        return static_cast<std::int32_t>(inWindow([&] { return self.as("TComponent").components(); }).size());
    }

    static std::int32_t ComponentIndex(KavTComponent& self) {
        auto& component = self.as("TComponent");
        return inWindow([&] {
            const auto owner = component.owner();
            if (!owner) return -1;
            const auto siblings = owner->components();
            // Compared with sameAs rather than by reference, so another reference to the same
            // component still matches. The third in the owner's list gives 2; one missing from
            // that list gives -1, as does having no owner.
            const auto found = std::ranges::find_if(siblings, [&](const auto& one) { return one->sameAs(component); });
            return found == siblings.end() ? -1 : static_cast<std::int32_t>(found - siblings.begin());
        });
    }

    static Ref<Object> Owner(KavTComponent& self) {
        const auto owner = inWindow([&] { return self.as("TComponent").owner(); });
        if (!owner) throw EKavrinWarning{"The component has no owner"};
        return componentObject(owner);
    }

    static std::int32_t Tag(KavTComponent& self) {
        return inWindow([&] { return self.as("TComponent").tag(); });
    }

    static void SetTag(KavTComponent& self, std::int32_t tag) {
        inWindow([&] { self.as("TComponent").setTag(tag); });
    }

    static Variant PropValue(KavTComponent& self, const std::string& name) {
        auto& component = self.as("TComponent");
        auto value = inWindow([&] { return component.property(name); });
        // The property is read before this branch, so a password property that cannot be read
        // fails like any other.
        if (isPasswordProperty(name)) return passwordFor(self, name, value);
        return inWindow([&] { return KavRootObject::variantOf(value); });
    }

    static void SetPropValue(KavTComponent& self, const std::string& name, const Variant& value) {
        auto& component = self.as("TComponent");
        const auto given = KavRootObject::valueOf(value);
        inWindow([&] { component.setProperty(name, given); });
        // Remembered only after the write has succeeded, and as text, the form in which
        // passwordFor compares it.
        if (isPasswordProperty(name)) self.passwordsPut_[name] = value.toText();
    }

    static Ref<KavComponentList> FindComponents(KavTComponent& self, const std::string& className) {
        std::vector<ComponentRef> found;
        inWindow([&] {
            // Looks at this component's own list and not into the lists of those it finds. With no
            // match the result is an empty list whose Count is 0.
            for (auto& owned : self.as("TComponent").components())
                if (inChain(owned->classChain(), className)) found.push_back(std::move(owned));
        });
        return makeObject<KavComponentList>(std::move(found));
    }

    static std::string Name(KavTComponent& self) {
        return inWindow([&] { return self.as("TComponent").name(); });
    }

private:
    /// A password goes back only to the object that put it, so that a script cannot read the database's.
    static Variant passwordFor(KavTComponent& self, const std::string& name, const ComponentValue& value) {
        const auto put = self.passwordsPut_.find(name);
        const auto* text = std::get_if<std::string>(&value);
        // The stored text must still equal what this wrapper put. After putting "abc" a script
        // reads "abc" back; once the property holds "xyz", or through another wrapper of the same
        // component, it gets the token.
        if (put != self.passwordsPut_.end() && text != nullptr && *text == put->second) return put->second;
        // An empty password is shown as empty, so a script can tell that none is set. Any other
        // value, including one that is not text, is answered with the token.
        if (text != nullptr && text->empty()) return std::string{};
        return std::string{databasePasswordToken};
    }
};

const Class& KavTObject::staticClass() {
    using M = ComponentMembers;
    // Built on the first call and shared by all objects of the class from then on; the reference
    // returned stays valid.
    static const Class table = Class::of<KavTObject>("IKavTObject", "{CDD0F135-CDC6-4269-9343-B734AAEC5355}")
                                   .property("ClassName", M::ClassName, "The name of the object's class")
                                   .method("CallEvent", M::CallEvent, "PropertyName",
                                           "Runs the handler of the event, with the object as the sender")
                                   .build();
    return table;
}

const Class& KavTComponent::staticClass() {
    using M = ComponentMembers;
    // Tag and PropValue are given a setter beside the getter, the other properties a getter alone.
    // The members of KavTObject come in through inherits.
    static const Class table =
        Class::of<KavTComponent>("IKavTComponent", componentInterface)
            .inherits<KavTObject>()
            .property("HasParent", M::HasParent, "Whether it has a parent: yes for controls")
            .property("Components(Index)", M::Components, "An owned component, from 0")
            .property("ComponentCount", M::ComponentCount, "The number of owned components")
            .property("ComponentIndex", M::ComponentIndex, "Its place in its owner's list; -1 without owner")
            .property("Owner", M::Owner, "The component that owns it")
            .property("Tag", M::Tag, M::SetTag, "A number of the component's own")
            .property("PropValue(PropertyName)", M::PropValue, M::SetPropValue, "A published property, by name")
            .method("FindComponents", M::FindComponents, "ClassName",
                    "The owned components of that class or of a class derived from it")
            .property("Name", M::Name, "The component's name")
            .build();
    return table;
}

const Class& KavComponentList::staticClass() {
    static const Class table =
        Class::of<KavComponentList>("IKavComponentList", "{49D93508-9EB2-410D-BAC2-AEAD61E0F223}")
            .property("Count", &KavComponentList::Count, "The number of objects")
            .property("Items(Index)", &KavComponentList::Items, "An object, from 0")
            .build();
    return table;
}

Ref<Object> KavComponentList::Items(std::int32_t index) const {
    // Wrapped anew at each access, so two reads of one index give separate objects, and a password
    // put through one is not read back through the other. Unlike Components, it does not ask for
    // the component interface.
    return WrapObject(itemAt(items_, index));
}

} // namespace talvoren
