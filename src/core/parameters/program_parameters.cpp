#include "core/parameters/program_parameters.hpp"

#include "core/data/query.hpp"
#include "core/session/environment.hpp"

namespace talvoren {

KavPrgParams::KavPrgParams(std::uint8_t PRGID) {
    const auto text = PRGID == 0 ? sql("SELECT * FROM TBLPRGPRM WHERE {}={} AND PRGID={}",
                                       sqlName(session().GetKapsamAlani()), session().GetSubeKoduMetni(), PRGID)
                                 : sql("SELECT * FROM TBLPRGPRM WHERE PRGID={}", PRGID);
    TXQuery query;
    for (const auto& row : query.rows(text)) values_.try_emplace(row["ANAHTAR"].AsString(), row["DEGER"].AsString());
}

std::string KavPrgParams::DegerOku(std::string_view ANAHTAR) const {
    const auto found = values_.find(ANAHTAR);
    return found == values_.end() ? "" : found->second;
}

} // namespace talvoren
