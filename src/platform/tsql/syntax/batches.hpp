#pragma once

#include <string_view>
#include <vector>

namespace talvoren::tsql {

struct ScriptBatch {
    std::string_view text; ///< Points into the script.
    int firstLine = 1;     ///< Line n of the batch is line firstLine + n - 1 of the script.
};

/// Cuts a script at each line that holds only GO, outside texts and comments. Blank batches and a byte order mark are
/// left out.
std::vector<ScriptBatch> splitBatches(std::string_view script);

} // namespace talvoren::tsql
