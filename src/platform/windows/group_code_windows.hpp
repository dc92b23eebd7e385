#pragma once

#include <string>
#include <vector>

// The quick entry of a group code, as plain data: the server keeps the table's rows, the dialog shows them and hands
// back the new code and its name.

namespace talvoren {

/// One code of a group table and its name (GRUP_KOD, GRUP_ISIM).
struct GroupCode {
    std::string code;
    std::string name;
};

/// The server's answers to the quick group entry over one table.
class GroupCodeDesk {
public:
    virtual ~GroupCodeDesk() = default;
    virtual std::vector<GroupCode> codes() = 0;
    /// Appends the code in the session's plant, and branch where the table keeps one; false, with nothing written,
    /// for an empty code.
    virtual bool append(const GroupCode& code) = 0;
};

/// What the quick group entry opens with.
struct GroupEntrySheet {
    std::string caption;
    std::string codeCaption, nameCaption;
    std::string code; ///< The missing code that the owner asks for.
};

} // namespace talvoren
