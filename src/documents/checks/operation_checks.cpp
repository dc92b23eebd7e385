#include "documents/checks/operation_checks.hpp"

#include "core/data/query.hpp"
#include "core/parameters/company.hpp"
#include "core/rights/rights.hpp"
#include "core/services/message_box.hpp"
#include "core/session/program_catalogue.hpp"
#include "documents/model/header.hpp"
#include "documents/model/switches.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/date_text.hpp"
#include "root/objects/error_collector.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

constexpr int noTransactionMessage = 1546;
constexpr int operationLabel = 1565;
constexpr int dateLabel = 1566;
constexpr int dateAllowedMessage = 1567;
constexpr int rangeLabel = 1568;
constexpr int dateRefusedMessage = 1569;
constexpr int noRightMessage = 1570;

const char* operationWord(RightOperation operation) {
    switch (operation) {
    case RightOperation::insert: return "Kayıt";
    case RightOperation::update: return "Düzeltme";
    case RightOperation::remove: return "İptal";
    default: return "İzleme";
    }
}

std::string operationLine(RightOperation operation) {
    return documentMessage(operationLabel) + operationWord(operation) + crlf;
}

std::string dateText(DateTime date) {
    return dateToText(date, currentFormats());
}

void reportDate(THataForm& collector, RightOperation operation, DateTime date, DateRange range,
                std::string_view detail) {
    const auto subject = operationLine(operation) + documentMessage(dateLabel) + dateText(date) + crlf;
    if (range.contains(date)) return collector.inform(subject + documentMessage(dateAllowedMessage));
    collector.warn(fmt::format("{}{}{}-{}\r\n{}\r\n{}", subject, documentMessage(rangeLabel), dateText(range.start),
                               dateText(range.end), documentMessage(dateRefusedMessage), detail));
}

} // namespace

bool IslemYetkisiVeTarihDenetle(RightOperation operation, DateTime date, THataForm* collector, ModuleProgram program,
                                std::string_view detail) {
    const int moduleNo = program.ModulNo == -1 ? session().GetModulNo() : narrow<std::int16_t>(program.ModulNo);
    const int programNo = program.ProgramNo == -1 ? session().GetProgramNo() : narrow<std::int16_t>(program.ProgramNo);
    if (!KullaniciHaklari(moduleNo, programNo).allows(operation)) {
        if (collector)
            collector->warn(
                fmt::format("{}{}\r\n{}", operationLine(operation), documentMessage(noRightMessage), detail));
        return false;
    }
    if (!isRealDate(date) || session().AdminMi) return true;

    const auto range = allowedDates(KullaniciTarihAraligi(moduleNo, programNo));
    if (collector) reportDate(*collector, operation, date, range, detail);
    return range.contains(date);
}

Transaction IslemBaslat(TXQuery& query) {
    try {
        return Transaction{query.attachedConnection()};
    } catch (const Exception& error) {
        ShowMessageBox(documentMessage(noTransactionMessage) + crlf + error.what());
        return Transaction{nullptr, false};
    }
}

DateTime IslemTarihi() {
    return company().MuhHesEnt ? session().GetCalismaTarihi() : today();
}

int CalismaYili() {
    return session().SirketYili;
}

std::string ProgramAdiGetir(int module, int program) {
    TProgramEngine programs;
    const auto* row = programs.ProgramBul(module, program);
    return row ? row->Program_Ad.str() : "";
}

} // namespace talvoren
