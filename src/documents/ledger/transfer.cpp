#include "documents/ledger/transfer.hpp"

#include "core/services/message_box.hpp"
#include "documents/ledger/sections.hpp"
#include "documents/save/support.hpp"
#include "integration/providers/provider.hpp"
#include "platform/base/checked.hpp"
#include "root/session/operation_type.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace talvoren {
namespace {

/// The CikisYeri of a slip that issues to a cost centre, or receives from one.
constexpr char costCentre = 'M';

/// The switch of the company's parameters that keeps the documents of that side from the ledger, if one does.
std::optional<std::string_view> switchedOff(char side) {
    const auto& invoicing = company().FaturaEntegrasyon;
    if (!company().MuhHesEnt) return "MH_HES_ENT";
    if (side == incoming && !invoicing.AlisFaturaEnt) return "ALIS_FATURA_ENT";
    if (side != incoming && !invoicing.SatisFaturaEnt) return "SATIS_FATURA_ENT";
    return std::nullopt;
}

/// A saved document that is missing from the books without a word would be found only by the accountants.
void tellNotPosted(const TGnlFat& document, std::string_view off) {
    tellUser(fmt::format("The document {} of {} is not posted to the ledger: the company's TBLPARAM.{} is not 'E'.",
                         document.Ust.FATIRS_NO.str(), document.Ust.CARI_KODU.str(), off));
}

/// The provider replaces accounts by it.
OperationType operationTypeOf(const TGnlFat& document) {
    if (document.has(DocumentOption::exportClosing) && document.Tip6SatisFaturasiMi()) return "IH";
    const auto type = document.Ust.TIPI;
    auto current = ModulIslemTipi();
    const bool automatic = session().OtomatikIslemTipi && current.empty() && isInvoice(document.kind()) &&
                           (isReturn(type) || type == ft_Ihracat);
    if (!automatic) return current;
    return document.kind() == DocumentKind::salesInvoice ? "SI" : "AI";
}

/// The goods are then posted at the price that was paid for them.
void dropImportCosts(TransferRun& run) {
    auto& costs = run.header.DovizOzeti.costs;
    for (int number = 1; number < costs.size(); ++number) costs[number].amount = 0;
    for (auto& line : run.lines) line.StHar_NF = line.StHar_BF = line.Yed_Bf;
}

double exchangeRateOf(const TransferRun& run) {
    const auto& first = run.firstLine();
    if (KarisikDovizliMi(run.document)) return first.StHar_DovFiat > 0 ? first.StHar_BF / first.StHar_DovFiat : 0;
    const bool severalCurrencies = first.rest->StHar_DovTip >= 1 && first.StHar_DovFiat > 0 &&
                                   run.Prm.DOVIZ_TAKIP.on() && std::ranges::any_of(run.lines, [&](const auto& line) {
                                       return line.rest->StHar_DovTip != first.rest->StHar_DovTip;
                                   });
    return severalCurrencies || run.header.DovizTut == 0 ? 0 : run.header.GENELTOPLAM / run.header.DovizTut;
}

void postWarehouseDocument(TransferRun& run) {
    run.batch.record.OperationCode = operation::journal;
    run.batch.record.CashCode = noCashBox;
    if (isTransfer(run.document.kind()))
        postTransfer(run);
    else if (run.header.CikisYeri == costCentre)
        postSlip(run);
}

/// In any other batch the provider makes up the difference, which may be the whole other side.
bool balancesItself(const TransferRun& run) {
    const auto type = storedType(run.header.TIPI);
    const auto& parameters = company().CariEntegrasyon;
    return (type == ft_Acik || type == ft_Ihracat) &&
           (directionOf(run.document.kind()) == incoming ? parameters.MuhSatd : parameters.MuhMustd);
}

void postTradeDocument(TransferRun& run) {
    const auto account = chooseCounterpart(run);
    postGoods(run);
    postDiscounts(run);
    postFirstExtra(run);
    postSecondExtra(run);
    postSpecialTax(run);
    postRounding(run);
    postExtraCosts(run);
    postVat(run);
    if (!account) return;
    if (!run.document.has(DocumentOption::noAccountPosting)) postCurrentAccount(run, *account);
    if (balancesItself(run)) run.batch.balance();
}

bool post(TransferRun& run, TBaseARProvider& provider) {
    const OperationTypeScope type{operationTypeOf(run.document)};
    if (run.document.has(DocumentOption::pricedFromCurrencySummary) && run.Prm.ITHMUHYAZMA.on()) dropImportCosts(run);
    try {
        run.sums = sumLines(run, run.accounts);
        run.batch.exchangeRate = exchangeRateOf(run);
        DepoBelgesiMi(run.document.kind()) ? postWarehouseDocument(run) : postTradeDocument(run);
    } catch (const TransferStopped&) {
        return false;
    }
    return run.batch.KayitlariGonder(provider);
}

/// Tells the accountants which document is missing from their books.
void leaveNotice(TransferRun& run, TBaseARProvider& provider) {
    const auto& header = run.header;
    run.document.HataForm.warn(documentMessage(ledgerMessage::transferFailed));
    run.batch.record.UserId = narrow<std::int16_t>(session().KullaniciNo);
    provider.ClearRecords();
    provider.AddRecord(run.batch.record);
    try {
        provider.ProcessNoticeRecord(
            session().GetSubeKoduMetni(),
            fmt::format("T:{} N:{} CK:{} FT.HATA", codeOf(header.Tip), header.FATIRS_NO.str(), header.CARI_KODU.str()));
    } catch (const Exception& failure) {
        // It must not hide why the transfer failed.
        run.document.HataForm.addError(failure.what());
    }
}

} // namespace

bool MuhasebeyeAktar(TGnlFat& document, TBaseARProvider& provider, const TransferRequest& request) {
    if (TeklifMi(document.kind())) return true;
    if (const auto off = switchedOff(request.side)) {
        if (!request.counterpartPass) tellNotPosted(document, *off);
        return true;
    }
    TransferRun run{document, request};
    try {
        if (post(run, provider)) return true;
    } catch (...) {
        leaveNotice(run, provider);
        throw;
    }
    leaveNotice(run, provider);
    return false;
}

} // namespace talvoren
