#include "documents/save/approval.hpp"

#include "core/parameters/company.hpp"
#include "core/session/shown_formats.hpp"
#include "documents/checks/operation_checks.hpp"
#include "documents/numbering/document_number.hpp"
#include "documents/save/ledger_step.hpp"
#include "documents/save/money_steps.hpp"
#include "platform/base/numbers.hpp"
#include "root/workflow/approval.hpp"
#include "root/workflow/paths.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

constexpr int totalLabel = 961;
constexpr int numberLabel = 1114;
constexpr int accountCodeLabel = 1121;
constexpr int accountNameLabel = 1122;

// OnayTipi while the approval lasts.
constexpr char awaitingInsert = 'I';
constexpr char awaitingUpdate = 'U';

ModuleProgram programOf(DocumentKind kind) {
    constexpr std::array programs{1, 2, 3, 4, 11, 11, 8, 7, 12, 75};
    const auto number = static_cast<int>(kind);
    if (number < std::ssize(programs)) return {invoiceModule, itemAt(programs, number)};
    if (TeklifMi(kind)) return {offerModule, number - static_cast<int>(DocumentKind::purchaseRequest) + 1};
    return {session().GetModulNo(), session().GetProgramNo()};
}

std::string touchedTables(const TGnlFat& document) {
    const auto kind = document.kind();
    std::string tables = SiparisMi(kind)  ? "TblSipamas,TblSipatra"
                         : TeklifMi(kind) ? "TblTeklifMas,TblTeklifTra"
                                          : "TblFatuIrs,TblStHar";
    if (postsToAccount(document)) tables += ",TblCahar";
    if (postsToLedger(document)) tables += ",TblMuhagec";
    if (postsToCash(document)) tables += ",TblKasa";
    if (company().tracksSerials && !isOrderOrOffer(kind)) tables += ",TblSeritra";
    if (document.Prm.linesHaveNotes.on()) tables += ",TblSSatirAc";
    return tables;
}

std::string pathOf(TGnlFat& document, const TGnlUst& header, const std::string& tables, bool newDocument) {
    auto program = programOf(header.Tip);
    if (document.has(DocumentOption::convertingDispatchNote) || document.has(DocumentOption::bulkInvoice))
        program.ProgramNo = static_cast<int>(header.Tip) + 1;

    document.Query2.OpenSQL(sql("Select * From {} Where FtIrSip = {} And FatIrs_No = {} And Cari_Kodu = {}{} And "
                                "Sube_Kodu = {} And 1 = 2",
                                headerTable(header.Tip), codeOf(header.Tip), header.FATIRS_NO, header.CARI_KODU,
                                numberedSpareCondition(header.Yedek), header.Sube_Kodu));
    return WorkflowPathGoster({session().KullaniciNo, program, newDocument ? RecordState::insert : RecordState::edit,
                               document.Query2, tables});
}

std::string describe(const TGnlUst& header, ModuleProgram program) {
    return fmt::format("[{}] {}:{} / {}:{} / {}:{} / {}:{}", ProgramAdiGetir(program.ModulNo, program.ProgramNo),
                       documentMessage(accountCodeLabel), header.CARI_KODU.str(), documentMessage(accountNameLabel),
                       header.Cari.CARI_ISIM.str(), documentMessage(numberLabel), header.FATIRS_NO.str(),
                       documentMessage(totalLabel), floatToText(header.GENELTOPLAM, shownFormats()));
}

} // namespace

void OnayAkisiKaydet(TGnlFat& document, TGnlUst& header, bool newDocument) {
    if (!newDocument && header.OnayTipi != approved) return;
    const auto tables = touchedTables(document);
    const auto path = pathOf(document, header, tables, newDocument);
    if (path.empty()) return;

    const auto program = programOf(header.Tip);
    const bool hasNumber = !newDocument && header.OnayNum > 0;
    TWorkFlowTra approval;
    approval.WFPROCESSTYPE = TIsAkisIslemType::wfproInsert;
    approval.PATHKODU = path;
    approval.MODULNO = program.ModulNo;
    approval.PROGRAMNO = program.ProgramNo;
    approval.DBOPTYPE = newDocument ? TIsAkisDBOpType::wfopInsert : TIsAkisDBOpType::wfopUpdate;
    approval.ONAYNUMARASI = hasNumber ? header.OnayNum : 0;
    approval.ACIKLAMA = approval.GetUpdInsValue() + describe(header, program);
    approval.WFONTABLES = tables;
    approval.Isle();

    if (!hasNumber) header.OnayNum = approval.IncKeyNo;
    header.OnayTipi = newDocument ? awaitingInsert : awaitingUpdate;
}

} // namespace talvoren
