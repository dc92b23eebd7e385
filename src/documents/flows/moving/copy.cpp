/*
 * Copies a stored document by reading it into a second engine, changing its lines in memory and
 * having the rows written under the new key. The caller's engine lends its message collector,
 * parameters and header key, but its own lines are not touched. Line changes come before the
 * copying; the updates by SQL come after it, when the copy has its final number. Number and
 * account come in through the request, and the number goes back out the same way.
 */
#include "documents/flows/moving/copy.hpp"

#include "core/parameters/company.hpp"
#include "documents/flows/moving/relocation.hpp"
#include "documents/flows/stored_rows.hpp"
#include "documents/save/approval.hpp"
#include "documents/save/header_save.hpp"
#include "documents/storage/loading.hpp"
#include "platform/base/numbers.hpp"

namespace talvoren {
namespace {

constexpr int noTransactionMessage = 1546;
constexpr int nothingLeftMessage = 3090;
constexpr int copiedMessage = 3174;
constexpr int sourceReadMessage = 3185;
constexpr int copyFailedMessage = 3233;

class DocumentCopy {
public:
    // The request is held by reference, because write() returns the final number in it.
    DocumentCopy(TGnlFat& document, CopyRequest& request)
        : request_{request},
          source_{document.HataForm, document.kind(), document.Prm, {.Sube = document.Sube, .SpYok = true}} {
        readStored(source_, document.Ust, sourceReadMessage);
    }

    void write(TFaturaDocNumber* controller) {
        if (isOrderOrOffer(kind())) takeOpenQuantities();
        resetDispatchLinks();
        if (source_.Prm.purchaseOrdersNeedApproval.on()) clearApprovalMarks();

        auto header = headerOfCopy();
        const auto counterpart = KarsiUstBilgisi(source_);
        // The header is passed by reference and its number may come back changed, so everything
        // below uses header.FATIRS_NO and not the requested number.
        if (!BelgeTasiKopyala(source_, header,
                              {.mode = Relocation::Mode::copy,
                               .controller = controller,
                               .counterpart = &counterpart,
                               .transaction = nested(request_.transaction)}))
            throw EAbort{};
        if (header.FATIRS_NO != request_.number)
            source_.HataForm.warn(request_.number.str() + " --> " + header.FATIRS_NO.str());

        // Works on the copy's rows, which must have been written by now.
        if (SiparisMi(kind()) && !request_.TeslimMikDusulsun && source_.Prm.DAT_TESAYRI.on())
            execute(source_, "Update Sipatra Set F_Yedek3=0,F_Yedek4=0" + movementCondition(keyOf(header)));
        if (SiparisMi(kind()) && request_.EskiSipKapatilsin) closeSourceOrder();
        request_.number = header.FATIRS_NO;
    }

private:
    DocumentKind kind() const { return source_.kind(); }
    LineSequence& lines() { return source_.Kalemler.Liste; }

    void takeOpenQuantities() {
        for (auto& line : lines()) {
            // With 10 ordered and 4 delivered the copy asks for 6; without the switch it asks for
            // 10 again. Either way it starts with nothing delivered.
            if (request_.TeslimMikDusulsun) {
                line.rest.edit().quantity() -= line.rest->FIRMA_DOVTUT;
                line.rest.edit().freeGoods() -= line.rest->FIRMA_DOVMAL;
            }
            line.rest.edit().FIRMA_DOVTUT = line.rest.edit().FIRMA_DOVMAL = 0;
            // Quantity and free goods count together, so a line with 0 left to sell but 2 free
            // stays. The rounding keeps a tiny remainder of the subtraction from passing for an
            // open quantity.
            line.flags.set(LineFlag::deleted, RoundDecimal(quantityDecimals, line.quantity() + line.freeGoods()) <= 0);
        }
        // Flagged lines are taken out only when deliveries were deducted and the request does not
        // ask to keep lines at zero or below. If none is left, the copy is given up.
        if (!request_.TeslimMikDusulsun || request_.SifirEksiMikKalemAktarilsin) return;

        source_.Kalemler.BayrakliKalemleriSil(LineFlag::deleted);
        if (!lines().empty()) return;
        source_.HataForm.warn(documentMessage(nothingLeftMessage));
        throw EAbort{};
    }

    // An invoice copy names no dispatch note, so it does not bill those of its source again. The
    // lines of a dispatch note name the new note and are numbered 1, 2, 3 in list order.
    void resetDispatchLinks() {
        if (!isInvoice(kind()) && !isDispatchNote(kind())) return;
        std::int32_t position = 0;
        for (auto& line : lines()) {
            line.rest.edit().IRSALIYE_NO = isInvoice(kind()) ? "" : paddedNumber(request_.number);
            line.rest.edit().Stra_IrsKont = isInvoice(kind()) ? 0 : ++position;
        }
    }

    void clearApprovalMarks() {
        constexpr int markPosition = 17;
        // A blank replaces the 17th character instead of removing it, so that the characters from
        // the 18th on keep their positions. Shorter texts have no mark and stay as they are.
        for (auto& line : lines())
            if (letterAt(line.rest->EKALAN, 1) == 'E' && textLength(line.rest->EKALAN) >= markPosition)
                line.rest.edit().EKALAN =
                    leftText(line.rest->EKALAN, markPosition - 1) + ' ' + textFrom(line.rest->EKALAN, markPosition + 1);
    }

    TGnlUst headerOfCopy() {
        // Works on a copy of the header: source_.Ust must keep the old key, by which the source
        // order is closed later.
        auto header = source_.Ust;
        if (TeklifMi(kind())) header.TIPI = request_.YurtIci ? ft_YurtIci : ft_YurtDisi;
        header.FATIRS_NO = request_.number;
        header.CARI_KODU = request_.account;
        // The copy starts as pending and without the approval of its source; where there are
        // workplaces, an approval flow is recorded for it.
        header.Update_Kodu = pendingUpdateCode;
        header.OnayTipi = '\0';
        header.OnayNum = 0;
        if (session().WorkPlaceVarmi) OnayAkisiKaydet(source_, header, true);
        return header;
    }

    void closeSourceOrder() {
        const auto order = keyOf(source_.Ust);
        execute(source_, sql("Update SIpatra Set STHAR_HTUR = {}{}", closedMovement, movementCondition(order)));
        execute(source_, sql("Update SIpaMas Set TIPI = {} Where {}", ft_Kapali, headerRow(order)));
    }

    CopyRequest& request_;
    TGnlFat source_;
};

} // namespace

bool BelgeKopyala(TGnlFat& document, CopyRequest& request, TFaturaDocNumber* controller) {
    auto transaction = beginFlow(document, request.transaction);
    if (lacksOwn(transaction, request.transaction)) {
        document.HataForm.addError(documentMessage(noTransactionMessage));
        return false;
    }
    try {
        DocumentCopy{document, request}.write(controller);
        transaction.commit();
    } catch (const Exception&) {
        // Comes on top of any reason told earlier. The exception goes on to the caller, and
        // commit() has not been reached.
        document.HataForm.addError(documentMessage(copyFailedMessage));
        throw;
    }
    document.HataForm.warn(documentMessage(copiedMessage));
    return true;
}

} // namespace talvoren
