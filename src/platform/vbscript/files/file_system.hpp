#pragma once

#include "platform/automation/object.hpp"

namespace talvoren::vbscript {

/// Scripting.FileSystemObject: files and folders by the paths of this system, with "/" between folders. Wildcards (*
/// and ?) may stand in the last part of what DeleteFile, CopyFile and MoveFile are given. It never starts a program.
Ref<Object> makeFileSystem();

} // namespace talvoren::vbscript
