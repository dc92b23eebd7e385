#include "core/services/due_dates.hpp"

#include "core/ports.hpp"

namespace talvoren {
namespace {

DateTime dueDate(DateTime (DueDatePort::*entry)(const DueDateRequest&), const DueDateRequest& request) {
    return askLibrary(entry, request).value_or(request.date + request.days);
}

} // namespace

DateTime GenelVadeBul(int kind, const std::string& code, int days, DateTime date, bool backwards, int number,
                      bool flag) {
    return dueDate(&DueDatePort::GenelVadeBul, {kind, code, date, days, backwards, number, flag});
}

DateTime VadeBul(const std::string& code, int days, DateTime date) {
    constexpr int currentAccountKind = 1;
    return dueDate(&DueDatePort::VadeBul, {currentAccountKind, code, date, days});
}

DateTime BankaVadeBul(const std::string& code, int days, int kind, DateTime date) {
    return dueDate(&DueDatePort::BankaVadeBul, {kind, code, date, days});
}

void VadePenceresiGoster(bool show) {
    if (auto* library = findPort<DueDatePort>())
        callLibrary<DueDatePort>([&] { library->VadePenceresiniGoster(show); });
}

} // namespace talvoren
