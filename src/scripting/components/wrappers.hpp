#pragma once

#include "platform/windows/script_components.hpp"
#include "platform/windows/window_scripts.hpp"
#include "scripting/script_object.hpp"

#include <map>

// The script objects of a form's components. The window library hands each component out as a ScriptComponent; the
// wrapper of its class, found by walking up its class chain, gives scripts the class library's members over it.

namespace talvoren {

/// The script object of a component: the wrapper of the nearest class in its chain that has one ("KavP" + the class's
/// name). Raises for no component.
Ref<Object> WrapObject(const ComponentRef& component);

/// The script object that a window keeps in place of the server's object.
std::shared_ptr<ScriptObjectHandle> handleOf(Ref<Object> object);
/// The server's object behind a handle that handleOf gave; null for any other.
Ref<Object> objectOf(const ScriptObjectHandle& handle);

/// The base of the component wrappers: the component, held weakly by the window library, and its class chain.
class KavRootObject : public ScriptObject {
public:
    explicit KavRootObject(ComponentRef component);

    ScriptComponent& component() const { return *component_; }
    const ComponentRef& componentRef() const { return component_; }
    /// The component, or "Invalid class typecast" when it is not of that class (by the class library's name).
    ScriptComponent& as(std::string_view className) const;

    static Variant variantOf(const ComponentValue& value);
    static ComponentValue valueOf(const Variant& value);

    // On a component that must be of the class: a property, and a member of its kind (ScriptComponent::call).
    Variant get(std::string_view className, const std::string& property) const;
    void put(std::string_view className, const std::string& property, const Variant& value) const;
    Variant run(std::string_view className, const std::string& member, const ComponentValues& arguments = {}) const;

private:
    ComponentRef component_;
    std::vector<std::string> chain_;
};

class KavTObject : public KavRootObject {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }
    using KavRootObject::KavRootObject;
};

class KavTComponent : public KavTObject {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }
    using KavTObject::KavTObject;

private:
    friend class ComponentMembers;
    /// Password properties that this object put, by name: only those are read back.
    std::map<std::string, std::string, std::less<>> passwordsPut_;
};

/// A list of components that a search found.
class KavComponentList final : public ScriptObject {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }
    explicit KavComponentList(std::vector<ComponentRef> items) : items_{std::move(items)} {}

private:
    std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }
    Ref<Object> Items(std::int32_t index) const;

    std::vector<ComponentRef> items_;
};

/// The wrappers of the control kinds, each by the class its members require.
class KavTControl : public KavTComponent {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }
    using KavTComponent::KavTComponent;
};
class KavTWinControl : public KavTControl {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }
    using KavTControl::KavTControl;
};
class KavTCustomEdit : public KavTWinControl {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }
    using KavTWinControl::KavTWinControl;
};
class KavTMemo final : public KavTCustomEdit {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }
    using KavTCustomEdit::KavTCustomEdit;
};
class KavTComboBox final : public KavTWinControl {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }
    using KavTWinControl::KavTWinControl;
};
class KavTWebBrowser final : public KavTWinControl {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }
    using KavTWinControl::KavTWinControl;
};
class KavTStrGrid : public KavTWinControl {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }
    using KavTWinControl::KavTWinControl;
};
class KavTXGrid final : public KavTStrGrid {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }
    using KavTStrGrid::KavTStrGrid;
};
/// A column of a string grid.
class KavTStrColumn final : public KavRootObject {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }
    using KavRootObject::KavRootObject;
};

/// A font, as the standard font object of automation shows it.
class TKavFont final : public KavRootObject {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }
    using KavRootObject::KavRootObject;
};

} // namespace talvoren
