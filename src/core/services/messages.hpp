#pragma once

#include <string>

// The texts are in the files of src/suite/messages.

namespace talvoren {

/// Stands for the session's current module.
inline constexpr int currentModule = -1;

/// At most 255 characters, in the session's language. A negative number is a message of the general module.
std::string ModuleMessageText(int number, int module);
std::string MessageText(int number);
/// "#1379" gives that message; any other text stays as it is.
std::string ResolveMessageRef(const std::string& text, bool dropAccelerator);

/// The module whose messages name the programs of the session's package.
int VarsayilanModulKodu();

} // namespace talvoren
