#include "platform/tsql/run/interpreter.hpp"

#include <fmt/core.h>

// A table variable is not part of the transaction: a rollback leaves it, and its rows, as they were.

namespace talvoren::tsql {
namespace {

std::vector<std::string> storedColumns(const Object& table) {
    std::vector<std::string> names{"_rowid_"};
    for (const auto& column : table.columns)
        if (isStored(column)) names.push_back(quotedName(column.name));
    return names;
}

} // namespace

std::vector<Interpreter::KeptTable> Interpreter::keepTableVariables() {
    std::vector<KeptTable> kept;
    auto& catalogue = engine_.catalogues.temporary();
    catalogue.refresh();
    for (const auto* frame = frame_; frame; frame = frame->caller) {
        for (const auto* declared : frame->declaredTables) {
            auto storage = frame->program.tableOf(declared->name);
            const auto table = catalogue.find(storage);
            if (!table) continue;
            const auto columns = storedColumns(*table);
            KeptTable rows{declared, std::move(storage), join(columns, ", "), columns.size()};
            Statement select{link_.handle(), fmt::format("SELECT {} FROM {}", rows.columns, table->sql())};
            while (select.step())
                for (std::size_t i = 0; i < rows.width; ++i)
                    rows.cells.push_back(select.value(static_cast<int>(i), Family::null));
            kept.push_back(std::move(rows));
        }
    }
    return kept;
}

void Interpreter::restoreTableVariables(const std::vector<KeptTable>& kept) {
    auto& catalogue = engine_.catalogues.temporary();
    for (const auto& rows : kept) {
        // A table declared within the transaction was undone with it.
        definer().prepareTableVariable(rows.storage, rows.declared->definition);
        const auto table = catalogue.find(rows.storage);
        std::vector<std::string> places(rows.width, "?");
        Statement insert{link_.handle(),
                         fmt::format("INSERT INTO {}({}) VALUES ({})", table->sql(), rows.columns, join(places, ", "))};
        for (std::size_t first = 0; first < rows.cells.size(); first += rows.width) {
            insert.bindAll(std::span{rows.cells}.subspan(first, rows.width));
            insert.run();
        }
    }
}

void Interpreter::rollBack(std::string_view name) {
    std::vector<KeptTable> kept;
    try {
        kept = keepTableVariables();
    } catch (const Exception&) {
        // Swallowed: a handle that can no longer read must still roll back; its table variables go with it.
    }
    link_.rollbackStatement(name);
    if (link_.transactionCount() == 0) doomed_ = false;
    engine_.catalogues.temporary().forget();
    restoreTableVariables(kept);
}

} // namespace talvoren::tsql
