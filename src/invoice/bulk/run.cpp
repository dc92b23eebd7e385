/*
 * Carries a bulk invoicing run through selection, assembly and saving. The phases hand their
 * results on through members: the selection fills notes_, the assembly uses them up and fills
 * invoices_, and the saving uses those up in turn. The checks run inside the selection only, and
 * they also adjust criteria that the grouping reads later, so the phases have to be called in that
 * order.
 */
#include "invoice/bulk/run.hpp"

#include "core/localisation/dates.hpp"
#include "documents/checks/operation_checks.hpp"
#include "documents/save/header_save.hpp"
#include "documents/storage/lookups.hpp"
#include "invoice/bulk/saving.hpp"

namespace talvoren {
namespace {

constexpr int unusableNumberMessage = 3002;

} // namespace

ModuleProgram bulkInvoicingProgram(DocumentKind dispatchKind) {
    constexpr ModuleProgram ofSales{invoiceModule, 5};
    constexpr ModuleProgram ofPurchases{invoiceModule, 6};
    return SatisBelgesiMi(dispatchKind) ? ofSales : ofPurchases;
}

bool TIrsTopluFat::OnKontrol() {
    const auto& parameters = criteria_.Prm;
    if (parameters.linesHaveNotes.on() && !faturaSwitch("MALLARBIRLESTIR")) criteria_.MallarBirlessin = false;
    if (!parameters.usesConditions.on()) criteria_.KosKodFarkliIrsBirlessin = false;
    if (!hasUsableNumber()) {
        criteria_.HataForm.warn(documentMessage(unusableNumberMessage));
        return false;
    }

    const auto may = [&](RightOperation operation, DateTime date) {
        return IslemYetkisiVeTarihDenetle(operation, date, &criteria_.HataForm,
                                          bulkInvoicingProgram(criteria_.noteKind));
    };
    // Notes that are not kept are deleted once billed, so such a run needs the right to remove as
    // well. The first refusal ends the questions.
    return may(RightOperation::insert, criteria_.FaturaTarihi) &&
           may(RightOperation::insert, criteria_.EntegreTarihi) &&
           (parameters.IrsSaklansin.on() || may(RightOperation::remove, NullDateValue));
}

/// Two suppliers may use the same.
bool TIrsTopluFat::hasUsableNumber() {
    const auto number = paddedNumber(trim(criteria_.FaturaNumarasi));
    return number != noInvoiceNumber &&
           !(criteria_.sells() && BelgeBul(criteria_.Query, criteria_.invoiceKind, number));
}

bool TIrsTopluFat::IrsaliyeleriSec() {
    if (!OnKontrol()) return false;
    notes_ = selectNotes(criteria_);
    if (notes_.empty()) criteria_.HataForm.addError("Kısıtlara Uygun Irsaliye Bulunamadı ");
    return !notes_.empty();
}

/// All invoices but the first get the same number, which their saves make unique.
bool TIrsTopluFat::FaturalariOlustur() {
    for (const auto& group : groupNotes(std::move(notes_), criteria_)) {
        if (!invoices_.emplace_back(std::make_unique<TFaturaObj>(criteria_))->assemble(group)) return false;
        criteria_.FaturaNumarasi = criteria_.nextNumber();
    }
    return true;
}

/// An invoice that is saved but not printed stays saved and the next follow; the run then fails, so that the
/// collector's entries tell which.
bool TIrsTopluFat::FaturalariKaydet() {
    TFaturaDocNumber controller{criteria_.HataForm};
    criteria_.printFailed = false;
    // Taken out of the member, so a second call finds nothing to save twice. With three invoices,
    // a second that is saved but not printed still lets the third be saved, and the run answers
    // false; a second that is not saved ends the loop there.
    for (const auto& invoice : std::exchange(invoices_, {})) {
        if (!Tamamla(*invoice, controller)) return false;
        criteria_.FaturaNumarasi = criteria_.nextNumber();
    }
    return !criteria_.printFailed;
}

} // namespace talvoren
