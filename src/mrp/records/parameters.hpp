#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace talvoren {

class TXQuery;

/// The row of MRP2PARAM, read once a run. A company that has never set its planning parameters has no row: every
/// switch is then off.
class TMrpParametreleri {
public:
    TMrpParametreleri();
    ~TMrpParametreleri();

    /// The column's first letter is 'E'.
    bool Evet(std::string_view column) const;
    /// The column's text; empty without a row.
    std::string Metin(std::string_view column) const;

private:
    std::unique_ptr<TXQuery> ParamSorgusu;
    bool found_ = false;
};

} // namespace talvoren
