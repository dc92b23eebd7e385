/*
 * Sends word of a deleted slip by e-mail and SMS. announceDeletion reads the list of receivers
 * once, then mails an HTML table of the papers and sends a one-line text message, each only if the
 * session has that channel and the list has receivers for it. The table is made from the papers
 * handed in, since their rows may be gone or changed by now.
 */
#include "finance/cheques/deletion/notices.hpp"

#include "core/services/message_box.hpp"
#include "core/services/messages.hpp"
#include "core/session/environment.hpp"
#include "core/session/shown_formats.hpp"
#include "finance/cheques/ports.hpp"
#include "platform/base/date_text.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

constexpr int noteModule = 7;
constexpr int chequeModule = 9;

std::string word(int message) {
    return ModuleMessageText(message, chequeModule);
}

// A base number, plus 1 for a giving slip, looked up in the module of the paper kind. The module
// keeps equal numbers apart: 1201 serves giving slips of our own notes and receiving slips of our
// own cheques.
std::string titleOf(const SlipIdentity& slip) {
    constexpr int ofCustomerPapers = 1261;
    constexpr int ofOwnNotes = 1200;
    constexpr int ofOwnCheques = 1201;
    const int ofReceivingSlip = !slip.kind.own ? ofCustomerPapers : slip.kind.note ? ofOwnNotes : ofOwnCheques;
    return ModuleMessageText(ofReceivingSlip + (slip.side.receiving() ? 0 : 1), slip.kind.program.ModulNo) + " " +
           slip.number;
}

// Only the cells are escaped. The attributes follow the tag directly, so they must bring their own
// leading space.
std::string tableRow(std::string_view tag, std::string_view attributes, std::initializer_list<std::string> cells) {
    std::string row = "<TR>";
    for (const auto& cell : cells) row += fmt::format("<{0}{1}>{2}</{0}>", tag, attributes, htmlEscaped(cell));
    return row + "</TR>" + crlf;
}

std::string BordroHTMLListesi(std::span<const Paper> papers) {
    // Names without a value count on from the one before: number is 1065, currency 1072. Inserting
    // a name would shift those after it.
    enum Heading {
        line = 1064,
        number,
        debtor,
        dueDate,
        place,
        bank = 516,
        amount = 1071,
        currency,
        currencyAmount,
        reportCode = 558
    };
    const auto& formats = shownFormats();

    std::string html = R"(<CENTER><TABLE Width="100%"></TABLE><HR><CENTER><TABLE Width="100%">)";
    html += tableRow("TH", "",
                     {word(line), word(number), word(debtor), word(dueDate), word(place) + "/" + word(bank),
                      word(amount), word(currency), word(currencyAmount), word(reportCode)});
    // The cells must keep the order of the nine headings above. The count is raised before use, so
    // lines start at 1.
    for (int count = 0; const auto& paper : papers)
        html += tableRow("TD", R"( ALIGN="Center")",
                         {std::to_string(++count), paper.SC_NO, paper.SC_ABORCLU, dateToText(paper.VADETRH, formats),
                          paper.YERI, formatFloat("#,##", paper.Tutar, formats), std::to_string(paper.DOVTIP),
                          formatFloat("#,##0.0", paper.DOVTUT, formats), paper.RAP_KOD});
    return html + "</TABLE>";
}

void BordroIptalSMS(const SlipIdentity& slip, const MailList& list) {
    // Here given is 1058, cheque 1059 and note 1060. Only slipWasDeleted is looked up in
    // noteModule.
    enum Word { numbered = 1237, received = 1057, given, cheque, note, slipWasDeleted = 1219 };
    if (isBlank(list.mobileNumbers)) return;
    const auto text =
        fmt::format("{}{} {} {} {}", slip.number, word(numbered), word(slip.side.receiving() ? received : given),
                    word(slip.kind.note ? note : cheque), ModuleMessageText(slipWasDeleted, noteModule));
    port<MessagingPort>().SMSGonder(list.mobileNumbers, text, slip.number, session().KullaniciAdi, slip.number);
}

} // namespace

void announceDeletion(const SlipIdentity& slip, std::span<const Paper> papers) try {
    constexpr int ofDeletedSlips = 8;
    if (!session().EPostaVar && !session().SMSAcik) return;
    const auto list = port<MessagingPort>().KulEMailOku(ofDeletedSlips);
    if (session().EPostaVar && !isBlank(list.recipients))
        port<HtmlMailPort>().Send(list, "Senet/Çek İptali", titleOf(slip), BordroHTMLListesi(papers));
    if (session().SMSAcik) BordroIptalSMS(slip, list);
} catch (const Exception& failure) {
    ShowMessageBox(failure.what(), MessageKind::warning);
}

} // namespace talvoren
