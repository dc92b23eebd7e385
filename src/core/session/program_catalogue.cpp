#include "core/session/program_catalogue.hpp"

#include "core/data/query.hpp"
#include "core/parameters/session_lists.hpp"
#include "core/services/messages.hpp"
#include "core/session/environment.hpp"

#include <algorithm>

namespace talvoren {
namespace {

/// Empty for a package without a table, which the query then refuses.
SqlText programQuery(ModuleProgram wanted) {
    const auto condition = sql("MODUL_NO={} AND PROGRAM_NO = {}", wanted.ModulNo, wanted.ProgramNo);
    switch (session().GetKavrinProgram()) {
    case npVesk:
        return sql("SELECT * FROM PROGRAM WHERE (MODUL_NO<100 OR MODUL_NO={}) AND {}", session().GetPaketProgramNo(),
                   condition);
    case npDemirbas: return sql("SELECT * FROM DPROGRAM WHERE {}", condition);
    case npPersonel: return sql("SELECT * FROM PPROGRAM WHERE {}", condition);
    case npIsletme: return sql("SELECT * FROM IPROGRAM WHERE {}", condition);
    case npZRB: return sql("SELECT * FROM ZRBPROGRAM WHERE {}", condition);
    default: return {};
    }
}

std::string zrbCaption(int ProgramNo) {
    const auto* programs = session().GetZRBPrgObj();
    if (!session().zrbPrograms || !programs) return {};
    const auto found = std::ranges::find(programs->Items, ProgramNo, &TZRBPrgObj::Entry::PROGNO);
    return found == programs->Items.end() ? "" : found->BASLIK.str();
}

} // namespace

const ProgramRow* TProgramEngine::ProgramBul(int ModulNo, int ProgramNo) {
    const ModuleProgram key{ModulNo, ProgramNo};
    if (const auto cached = cache_.find(key); cached != cache_.end()) return &cached->second;

    TXQuery query;
    if (!query.OpenSQL(programQuery(key))) return nullptr;
    const auto name = ModulNo == session().GetPaketProgramNo()
                          ? zrbCaption(ProgramNo)
                          : ModuleMessageText(query["Program_Ad"].AsInteger(), VarsayilanModulKodu());
    return &(cache_[key] = {ProgramNo, name, ModulNo});
}

} // namespace talvoren
