#pragma once

#include "scripting/script_object.hpp"

// Collections of routines. They hold nothing but their session.

namespace talvoren {

class KavrinCoreWin32 : public ScriptObject {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }
};

class KavrinCoreDB : public ScriptObject {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }
};

class KavrinCoreDate : public ScriptObject {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }
};

class KavrinCoreLocalizationConvert : public ScriptObject {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }
};

/// For a class table: a routine that needs no object, as a member.
template <typename Result, typename... Parameters>
auto routine(Result (*function)(Parameters...)) {
    return [function](Object&, Parameters... values) { return function(values...); };
}

} // namespace talvoren
