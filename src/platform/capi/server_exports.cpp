/*
 * Gives the shared library the entry points of a COM server in C form. DllGetClassObject finds a
 * coclass by its id and wraps it in a ClassFactory, whose CreateInstance makes the objects.
 * LockServer changes the count that DllCanUnloadNow reads together with the number of live
 * objects. Registering and unregistering share editRegistration, which applies enter or takeOut to
 * the classes that have an id.
 */
#include "platform/automation/binding.hpp"
#include "platform/base/settings.hpp"
#include "platform/base/sibling_library.hpp"
#include "platform/capi/boundary.hpp"
#include "platform/capi/ports.hpp"
#include "platform/capi/values.hpp"

using namespace talvoren;

namespace {

std::atomic<int> serverLocks{0};

class ClassFactory final : public Object {
public:
    explicit ClassFactory(const Coclass& coclass) : coclass_{coclass} {}

    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    Ref<Object> CreateInstance() const { return coclass_.create(); }
    void LockServer(bool lock) const {
        // The exchange fails if another thread changed the count, reloads it and tries again. The
        // floor of zero means that an unlock without a lock leaves 0 rather than -1, which would
        // cancel out a later lock.
        auto count = serverLocks.load();
        while (!serverLocks.compare_exchange_weak(count, std::max(0, count + (lock ? 1 : -1)))) {
        }
    }

private:
    // Held by reference, so the coclass must outlive every factory made from it.
    const Coclass& coclass_;
};

const Class& ClassFactory::staticClass() {
    static const Class table =
        Class::of<ClassFactory>("IClassFactory", "{00000001-0000-0000-C000-000000000046}")
            .method("CreateInstance", &ClassFactory::CreateInstance, "A new object of the class")
            .method("LockServer", &ClassFactory::LockServer, "Lock", "Keeps the library loaded, or lets it go")
            .build();
    return table;
}

std::string ownPath() {
    // The address of a variable in this library identifies the file it was loaded from.
    const auto path = fileHolding(reinterpret_cast<const void*>(&serverLocks));
    if (path.empty()) throw Exception{"The library cannot find its own file"};
    // The registered path must not depend on the current directory, so it is made absolute and
    // free of symbolic links.
    return std::filesystem::canonical(path).string();
}

std::string nameKey(const Coclass& coclass) {
    return R"(Software\Classes\)" + exportedLibrary().progId(coclass);
}

std::string classIdKey(const Coclass& coclass) {
    return R"(Software\Classes\CLSID\)" + coclass.classId;
}

void enter(Settings& settings, const Coclass& coclass) {
    settings.set(nameKey(coclass), "CLSID", coclass.classId);
    settings.set(classIdKey(coclass), "ProgID", exportedLibrary().progId(coclass));
    settings.set(classIdKey(coclass), "InprocServer32", ownPath());
    settings.set(classIdKey(coclass), "ThreadingModel", std::string{"Apartment"});
}

void takeOut(Settings& settings, const Coclass& coclass) {
    settings.removeKey(nameKey(coclass));
    settings.removeKey(classIdKey(coclass));
}

talvoren_result editRegistration(void (*edit)(Settings&, const Coclass&)) {
    return guarded([edit] {
        auto settings = Settings::load();
        // Classes without an id are skipped: their key would be the CLSID branch itself, and
        // takeOut would ask for its removal.
        for (const auto& coclass : exportedLibrary().classes())
            if (!coclass.classId.empty()) edit(settings, coclass);
        // Saved once after all the edits; an exception in any of them skips this.
        settings.save();
    });
}

} // namespace

talvoren_result DllGetClassObject(const char* class_id, const char* interface_id, talvoren_object* factory) {
    return guarded([&] {
        auto& handle = output(factory);
        const auto* coclass = exportedLibrary().findClass(required(class_id));
        if (!coclass) throw AutomationError{ResultCode::ClassNotAvailable, class_id};
        // A null interface id asks for no particular interface and passes.
        if (interface_id && !ClassFactory::staticClass().implements(interface_id))
            throw AutomationError{ResultCode::NoInterface, interface_id};
        handle = exportObject(makeObject<ClassFactory>(*coclass));
    });
}

talvoren_result DllCanUnloadNow() {
    return Object::liveCount() == 0 && serverLocks == 0 ? TALVOREN_OK : TALVOREN_FALSE;
}

talvoren_result DllRegisterServer() {
    return editRegistration(enter);
}

talvoren_result DllUnregisterServer() {
    return editRegistration(takeOut);
}
