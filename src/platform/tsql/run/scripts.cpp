#include "platform/tsql/run/scripts.hpp"

#include "platform/tsql/syntax/parser.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace talvoren::tsql {
namespace {

constexpr std::size_t maxBatches = 512;
/// Plans grow with their text, so this bounds the memory where the batches are long.
constexpr std::size_t maxKeyBytes = std::size_t{256} * 1024;

std::string_view nameOf(const Catalogue* home) {
    return home ? home->name() : "";
}

bool definesModule(const ast::Batch& batch) {
    const auto isModule = []<typename Node>(const Node&) { return std::is_base_of_v<ast::Module, Node>; };
    return !batch.statements.empty() && std::visit(isModule, batch.statements.front().node);
}

} // namespace

Script::Script(ast::Batch batch, Catalogue* home, std::string name)
    : batch_{std::move(batch)}, home_{home}, name_{std::move(name)} {}

Script::Script(ObjectPtr routine, Catalogue* home) : routine_{std::move(routine)}, home_{home} {
    const auto sourceOf = []<typename Node>(const Node& node) -> std::string_view {
        if constexpr (std::is_base_of_v<ast::Module, Node>) return node.source;
        return {};
    };
    name_ = std::to_string(std::hash<std::string_view>{}(std::visit(sourceOf, routine_->definition->node)));
}

Script::Call::Call(std::shared_ptr<Script> script) : script_{std::move(script)} {
    auto& own = *script_;
    if (own.calls_ == own.programs_.size()) {
        auto name = fmt::format("{}/{}/{}", nameOf(own.home_), own.name_, own.calls_);
        own.programs_.push_back(own.routine_
                                    ? std::make_unique<Program>(own.routine_, own.home_, std::move(name))
                                    : std::make_unique<Program>(own.batch_.statements, own.home_, std::move(name)));
    }
    program_ = own.programs_[own.calls_++].get();
}

bool Scripts::Entry::serves(const Shape& shape) const {
    return std::ranges::all_of(
        structural, [&](const auto& literal) { return shape.literals[literal.first].text == literal.second; });
}

std::shared_ptr<Script> Scripts::batch(std::string_view text, const Shape& shape, Catalogue* home) {
    for (auto [found, end] = batches_.equal_range(shape.key); found != end; ++found) {
        auto& entry = found->second;
        if (entry.home != home || !entry.serves(shape)) continue;
        entry.lastUse = ++uses_;
        return entry.script;
    }

    auto parsed = parse(text);
    const bool worthKeeping = !definesModule(parsed) && shape.key.size() < maxKeyBytes / 4;
    Entry entry{nullptr, home, {}, ++uses_};
    auto identity = shape.key;
    for (const auto index : parsed.structuralLiterals)
        identity += '\n' + entry.structural.emplace_back(index, shape.literals.at(index).text).second;
    entry.script =
        std::make_shared<Script>(std::move(parsed), home, std::to_string(std::hash<std::string>{}(identity)));
    if (!worthKeeping) return entry.script;

    while (batches_.size() >= maxBatches || keyBytes_ + shape.key.size() > maxKeyBytes) forgetOlderHalf();
    keyBytes_ += shape.key.size();
    return batches_.emplace(shape.key, std::move(entry))->second.script;
}

void Scripts::forgetOlderHalf() {
    std::vector<std::uint64_t> uses;
    for (const auto& [key, entry] : batches_) uses.push_back(entry.lastUse);
    const auto middle = uses.begin() + std::ssize(uses) / 2;
    std::ranges::nth_element(uses, middle);
    std::erase_if(batches_, [&](const auto& batch) { return batch.second.lastUse <= *middle; });

    keyBytes_ = 0;
    for (const auto& [key, entry] : batches_) keyBytes_ += key.size();
}

std::shared_ptr<Script> Scripts::routine(const ObjectPtr& routine) {
    auto& script = routines_[{routine->catalogue, routine->id}];
    if (!script || script->routine() != routine) script = std::make_shared<Script>(routine, routine->catalogue);
    return script;
}

} // namespace talvoren::tsql
