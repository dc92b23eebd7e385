#pragma once

#include "platform/base/errors.hpp"

#include <concepts>
#include <memory>
#include <optional>
#include <string_view>
#include <typeindex>
#include <vector>

namespace talvoren {

/// An interface to something above the caller's floor or outside the system. One object serves every session and
/// thread of a kernel; it finds the session it works for as the calling thread's current one.
///
///     class PrintingPort : public Port {
///     public:
///         static constexpr std::string_view library = "Basım kütüphanesi";
///         virtual void print(const TGnlFat& document) = 0;
///     };
///
///     ports.plug<PrintingPort>(std::make_shared<Printing>()); // in server/
///     port<PrintingPort>().print(document);                   // anywhere
class Port {
public:
    Port() = default;
    virtual ~Port() = default;
    Port(const Port&) = delete;
    Port& operator=(const Port&) = delete;
};

/// `library` is what errors call the port.
template <typename T>
concept PortInterface = std::derived_from<T, Port> && requires { std::string_view{T::library}; };

/// Nothing is plugged in behind a port.
class EMissingLibrary : public EKavrinWarning {
public:
    explicit EMissingLibrary(std::string_view library);
};

/// The table of sibling libraries: a slot for each port interface. It is filled first and then shared as const;
/// to replace a port, plug it into a copy.
class Ports {
public:
    /// Replaces what the slot held; a null pointer empties it.
    template <PortInterface T>
    void plug(std::type_identity_t<std::shared_ptr<T>> implementation) {
        fill(typeid(T), std::move(implementation));
    }

    /// Null for an empty slot.
    template <PortInterface T>
    T* find() const {
        return static_cast<T*>(slot(typeid(T)));
    }

    /// EMissingLibrary for an empty slot.
    template <PortInterface T>
    T& get() const {
        if (T* found = find<T>()) return *found;
        throw EMissingLibrary{T::library};
    }

private:
    struct Slot {
        std::type_index interface;
        std::shared_ptr<Port> implementation;
    };

    void fill(std::type_index interface, std::shared_ptr<Port> implementation);
    Port* slot(std::type_index interface) const;

    std::vector<Slot> slots_;
};

/// Those of the calling thread's current session; all empty when it has none.
const Ports& currentPorts();

/// For callers that cannot do without the port: EMissingLibrary when nothing is plugged in.
template <PortInterface T>
T& port() {
    return currentPorts().get<T>();
}

/// For callers that have an answer of their own for a missing library.
template <PortInterface T>
T* findPort() {
    return currentPorts().find<T>();
}

/// Raises an exception of a sibling library again with a line "DLLName=" and the library's name, and the exception
/// nested inside. A warning stays a warning, and an abort stays silent. Call it while the exception is handled.
[[noreturn]] void RaiseDLLError(const Exception& error, std::string_view library);

/// Runs a call into the sibling library behind T, with its failures passed through RaiseDLLError.
template <PortInterface T, std::invocable Call>
decltype(auto) callLibrary(Call&& call) {
    try {
        return call();
    } catch (const Exception& error) {
        RaiseDLLError(error, T::library);
    }
}

/// Calls a member of a sibling library that the caller can do without: nothing when the library is missing.
template <PortInterface T, typename Result, typename... Parameters, typename... Arguments>
std::optional<Result> askLibrary(Result (T::*entry)(Parameters...), Arguments&&... arguments) {
    T* library = findPort<T>();
    if (!library) return std::nullopt;
    return callLibrary<T>([&] { return (library->*entry)(std::forward<Arguments>(arguments)...); });
}

} // namespace talvoren
