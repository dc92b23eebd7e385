#pragma once

#include "platform/windows/group_code_windows.hpp"

namespace talvoren {

/// The codes of one group table with the columns GRUP_KOD and GRUP_ISIM, such as a stock group table.
class GroupCodeTable final : public GroupCodeDesk {
public:
    /// EConvertError for a name that cannot be a table's: the owner's text goes into SQL.
    explicit GroupCodeTable(std::string table);

    std::vector<GroupCode> codes() override;
    bool append(const GroupCode& code) override;

private:
    std::string table_;
};

} // namespace talvoren
