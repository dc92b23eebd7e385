/*
 * Recognises a foreign-key error by fixed pieces of its text and returns a Turkish sentence, with
 * the table's name if the text has one.
 */
#include "suite/libraries/foreign_keys.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

/// " (TBLSTHAR)" for an error that holds: table "dbo.TBLSTHAR".
std::string tableNote(std::string_view errorText) {
    constexpr std::string_view lead = "table \"";
    const auto start = errorText.find(lead);
    if (start == std::string_view::npos) return {};
    auto name = errorText.substr(start + lead.size());
    // Without a closing quote the rest of the text is taken, and without a dot the whole name is
    // kept.
    name = name.substr(0, name.find('"'));
    return fmt::format(" ({})", name.substr(name.rfind('.') + 1));
}

} // namespace

std::string ForeignKeyDescriptions::ForeignDescription(db::Connection&, const std::string& errorText) {
    if (contains(errorText, "REFERENCE constraint") || contains(errorText, "ORA-02292"))
        return fmt::format("Bu kayıt başka kayıtlarda kullanıldığı için silinemez ve kodu değiştirilemez{}.",
                           tableNote(errorText));
    // Here the row points at a code that does not exist; above, other rows still point at this
    // one. Any other error gives an empty text.
    if (contains(errorText, "FOREIGN KEY constraint") || contains(errorText, "ORA-02291"))
        return fmt::format("Bu kayıtta kullanılan kodlardan biri tanımlı değil{}.", tableNote(errorText));
    return {};
}

} // namespace talvoren
