#pragma once

#include "core/session/context.hpp"
#include "platform/base/short_text.hpp"

#include <map>

namespace talvoren {

struct ProgramRow {
    int Program_No = 0;
    ShortText<255> Program_Ad;
    int Modul_No = 0;
};

/// The programs of the current session's package. It asks the database once for each program that exists.
class TProgramEngine {
public:
    /// Null for an unknown program. The row lives as long as the engine. Fails for a package without a program table.
    const ProgramRow* ProgramBul(int ModulNo, int ProgramNo);

private:
    std::map<ModuleProgram, ProgramRow> cache_;
};

} // namespace talvoren
