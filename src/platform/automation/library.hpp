#pragma once

#include "platform/automation/object.hpp"
#include "platform/base/letter_case.hpp"

#include <unordered_map>

namespace talvoren {

/// A class that the library publishes.
struct Coclass {
    std::string name;
    /// "{CLSID}"; empty for a class that only other objects hand out.
    std::string classId;
    std::string help;
    const Class& (*table)() = nullptr;
    /// Null when clients cannot create one.
    Ref<Object> (*factory)() = nullptr;

    /// ClassNotAvailable without a factory.
    Ref<Object> create() const;
};

struct Constant {
    template <typename Value>
    Constant(std::string_view constantName, Value constantValue, std::string_view constantHelp = {})
        : name{constantName}, value{static_cast<std::int32_t>(constantValue)}, help{constantHelp} {}

    std::string name;
    std::int32_t value;
    std::string help;
};

struct Enumeration {
    std::string name;
    std::string help;
    std::vector<Constant> constants;
};

/// What a type library would hold: the classes with their factories, and the enumerations. Names are case-blind, and
/// one that is added twice raises std::logic_error.
class Library {
public:
    explicit Library(std::string name) : name_{std::move(name)} {}

    /// A class that clients may create, through its default constructor.
    template <typename T>
    Library& creatable(std::string name, std::string classId, std::string help) {
        return add({std::move(name), std::move(classId), std::move(help), &T::staticClass,
                    []() -> Ref<Object> { return makeObject<T>(); }});
    }
    /// A class that only other objects hand out.
    template <typename T>
    Library& handedOut(std::string name, std::string classId, std::string help) {
        return add({std::move(name), std::move(classId), std::move(help), &T::staticClass});
    }
    Library& add(Coclass coclass);
    /// `.enumeration("TVTTipi", "A kind of database", {{"vtMSSQL", TVTTipi::vtMSSQL, "SQL Server"}, ...})`
    Library& enumeration(std::string name, std::string help, std::vector<Constant> constants);

    const std::string& name() const { return name_; }
    std::span<const Coclass> classes() const { return classes_; }
    std::span<const Enumeration> enumerations() const { return enumerations_; }

    /// "TalvorenX.Kernel"
    std::string progId(const Coclass& coclass) const { return name_ + "." + coclass.name; }
    /// By "TalvorenX.Kernel" or "{CLSID}".
    const Coclass* findClass(std::string_view progIdOrClassId) const;
    /// ClassNotAvailable for a class that is unknown or cannot be created.
    Ref<Object> create(std::string_view progIdOrClassId) const;
    std::optional<std::int32_t> findConstant(std::string_view name) const;

private:
    std::string name_;
    std::vector<Coclass> classes_;
    std::vector<Enumeration> enumerations_;
    // By name, since every process publishes some thousand of them before its first call.
    std::unordered_map<std::string, std::size_t, CaseBlindHash, CaseBlindEqual> classAt_;
    std::unordered_map<std::string, std::int32_t, CaseBlindHash, CaseBlindEqual> constants_;
};

} // namespace talvoren
