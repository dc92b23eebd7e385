#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace talvoren {

/// The rows of TBLPRGPRM for one program, as they were when it was created. Those of program 0 are the branch's own.
class KavPrgParams {
public:
    explicit KavPrgParams(std::uint8_t PRGID);

    /// Empty for a key that has no row.
    std::string DegerOku(std::string_view ANAHTAR) const;

private:
    std::map<std::string, std::string, std::less<>> values_;
};

} // namespace talvoren
