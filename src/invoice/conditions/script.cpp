/*
 * Loads the stored condition script and runs it to settle a line's terms. The text is cached in
 * the process under the plant's key. The script works on a subject that holds its own copy of the
 * result, reached through the objects added to the engine, and that copy is taken over once the
 * script has ended.
 */
#include "invoice/conditions/script.hpp"

#include "core/containers/process_cache.hpp"
#include "core/parameters/company.hpp"
#include "core/services/messages.hpp"
#include "invoice/conditions/conditions.hpp"
#include "invoice/conditions/script_objects.hpp"
#include "platform/base/lasting.hpp"
#include "scripting/query/condition_query.hpp"
#include "scripting/script_engine.hpp"

namespace talvoren {
namespace {

constexpr int noScriptMessage = 2834;

std::string withLineBreaks(std::string stored) {
    // VBScript ends a statement at a line break, so the stored tags must become real ones.
    for (const auto* tag : {"<br>", "<bR>", "<Br>", "<BR>"}) stored = replaceAll(stored, tag, "\r\n");
    return std::string{trim(stored)};
}

std::string KosulScriptAnahtari() {
    return companyKey(company().IsletmeKodu);
}

} // namespace

std::optional<std::string> conditionScript(TXQuery& query) {
    static Lasting<ProcessCache<std::string>> scripts;
    try {
        return scripts.value.findOrLoad(KosulScriptAnahtari(), [&] {
            return query.OpenSQL("SELECT VBSCRIPT FROM KOSSCRIPT") ? withLineBreaks(query["VBSCRIPT"].AsString()) : "";
        });
    } catch (const EDatabaseError& error) {
        // A missing table gives nothing, while a table without a row gives an empty script, which
        // KosulScriptCalistir refuses.
        if (IsDBErrorKind(error, DBErrorKind::tableMissing)) return std::nullopt;
        throw;
    }
}

void KosulScriptCalistir(const std::string& script, TKosulDetay& result, std::vector<TKosulDetay> additional,
                         const TGnlUst& header, const TGnlKalem& line) {
    if (script.empty()) throw KosulException{MessageText(noScriptMessage)};

    const auto subject = std::make_shared<ScriptSubject>(ScriptSubject{result, std::move(additional), header, line});
    const auto details = makeObject<TKDetaylarCOM>(subject);
    const auto control = KavrinCoreScriptOlustur();
    control->AllowUI() = true;
    control->AddObject("KosulDetaylar", *details, false);
    control->AddObject("SonucDetay", *details->SonucDetay(), false);
    control->AddObject("KavDB", *makeObject<TKavIntXQuery>(), false);
    control->ExecuteStatement(script);
    // An exception from the script skips this line, which is what keeps the caller's terms
    // unchanged.
    result = subject->result;
}

} // namespace talvoren
