/*
 * Numbers the names of a scope in order of first mention: slotOf() adds an unknown name in its
 * first spelling, while find() only looks.
 */
#include "platform/vbscript/syntax/ast.hpp"

namespace talvoren::vbscript::ast {

std::size_t Scope::slotOf(std::string_view name) {
    const auto [place, isNew] = slots_.try_emplace(std::string{name}, entries.size());
    if (isNew) entries.push_back({.name = place->first});
    return place->second;
}

std::optional<std::size_t> Scope::find(std::string_view name) const {
    const auto found = slots_.find(name);
    if (found == slots_.end()) return std::nullopt;
    return found->second;
}

} // namespace talvoren::vbscript::ast
