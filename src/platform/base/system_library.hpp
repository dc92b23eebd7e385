#pragma once

#include <string>

// The system's libraries that only a few calls need (mail and web services, the spooler, spreadsheet files) are opened
// when the first of those calls comes. Linked to the program, they and the dozens of libraries that they bring were
// loaded and relocated at every start, which took most of a short process's time.

namespace talvoren {

/// A shared library of the system, opened by its file name (its soname) and kept for the life of the process.
class SystemLibrary {
public:
    /// Throws, naming `role` ("the mail library") and the loader's reason, when the library cannot be opened.
    SystemLibrary(const std::string& file, const std::string& role);

    /// The function that the library's header declares under that name, with the type that it declares
    /// (`function<decltype(&curl_easy_init)>("curl_easy_init")`). Throws when the library lacks it.
    template <typename Function>
    Function function(const char* name) const {
        return reinterpret_cast<Function>(address(name));
    }

private:
    void* address(const char* name) const;

    void* handle_;
    std::string file_;
};

} // namespace talvoren
