/*
 * Finds out whether a form's record has a voucher in the ledger and whether the user is kept from
 * changing it, and opens that voucher. The free functions get the key from the form through
 * IEntegrasyonArayuzu, while FormLedger makes the same checks for callers that hold only the key.
 * Both ways end in voucherLockedForUser, which goes by the module and program of the session and
 * not by the form.
 */
#include "integration/services/form_link.hpp"

#include "core/rights/rights.hpp"
#include "core/services/messages.hpp"
#include "core/session/environment.hpp"
#include "integration/ledger/ledger.hpp"
#include "integration/ports.hpp"
#include "root/objects/data.hpp"
#include "root/session/operation_type.hpp"

namespace talvoren {
namespace {

// It throws instead of answering null, so a caller that has to accept other forms asks
// FormEntegrasyonArayuzuVar first, as FormMuhFisiniAc does.
IEntegrasyonArayuzu& integrationOf(Object& form) {
    auto* integration = dynamic_cast<IEntegrasyonArayuzu*>(&form);
    if (!integration) throw Exception{"Integration Interface is not supported!"};
    return *integration;
}

/// The voucher entry program of the ledger, for the voucher of that key.
void openVoucherEntry(const std::string& key) {
    constexpr int vouchersModule = 12;
    constexpr int vouchersProgram = 4;
    if (!YeniEntegrasyonAktif()) return;
    // The right is checked for the voucher program, not for the screen that the call comes from,
    // and on the session's working date. After a refusal, or without a library for the port,
    // nothing opens.
    if (!KullaniciTarihKontrol(vouchersModule, vouchersProgram, RightOperation::insert, session().GetCalismaTarihi(),
                               ShowMessage::yes))
        return;
    if (auto* library = findPort<VoucherEntryPort>())
        callLibrary<VoucherEntryPort>([&] { library->OpenVoucherEntryFrm(key); });
}

/// A posted record whose voucher this user may not change on the package's dates.
bool voucherLockedForUser() {
    // Both parts must hold for a lock. When KullaniciEkHak4Var is true the evaluation stops there,
    // so the date check is not made and cannot show its message.
    return !KullaniciEkHak4Var(session().GetModulNo(), session().GetProgramNo()) &&
           !PaketTarihKontrol(RightOperation::insert, noDate, ShowMessage::yes);
}

} // namespace

bool YeniEntegrasyonAktif() {
    return session().MuhEnteg;
}

bool FormEntegrasyonArayuzuVar(Object& form) {
    return dynamic_cast<IEntegrasyonArayuzu*>(&form) != nullptr;
}

EntegRefKey FormEntegRefKeyAl(Object& form) {
    return integrationOf(form).EntegRefKeyAl();
}

bool FormMuhFisiDegistirilebilir(Object& form) {
    if (!YeniEntegrasyonAktif()) return false;
    const bool posted = MuhFisVarMi(FormEntegRefKeyAl(form));
    if (auto* button = integrationOf(form).voucherButton()) MuhFisDugmesiAyarla(*button, posted);
    // Testing `posted` first keeps the date check and its message away from records without a
    // voucher. The button has been marked by then, whether or not the record is locked.
    return posted && voucherLockedForUser();
}

void FormMuhFisDurumuAyarla(Object& form) {
    if (YeniEntegrasyonAktif()) integrationOf(form).MuhFisKilitliAyarla(FormMuhFisiDegistirilebilir(form));
}

void FormMuhFisiniAc(Object& form) {
    if (FormEntegrasyonArayuzuVar(form)) openVoucherEntry(std::string{FormEntegRefKeyAl(form).str()});
}

void MuhFisDugmesiAyarla(VoucherButton& button, bool marked, const std::string& mark) {
    constexpr int postedMessage = 1249;
    // With a Tag the caption is built anew from its message, so repeated calls do not pile up
    // marks. With Tag 0 the mark is added to whatever the caption holds.
    if (button.Tag != 0) {
        // The button's own module comes first, then the main form's, then currentModule.
        const int module =
            button.module ? *button.module : askLibrary(&MainFormPort::moduleNumber).value_or(currentModule);
        button.Caption = replaceAll(ModuleMessageText(button.Tag, module), "&", "");
        button.Hint = ModuleMessageText(button.Tag + 1, module);
    }
    if (marked) button.Caption += mark.empty() ? " -  " + ledgerText(postedMessage) : mark;
}

void FormLedger::setOperationKind(const std::string& code) {
    SetModulIslemTipi(OperationType{code});
}

bool FormLedger::voucherExists(const std::string& key) {
    return YeniEntegrasyonAktif() && MuhFisVarMi(key);
}

bool FormLedger::voucherLocked(const std::string& key) {
    return YeniEntegrasyonAktif() && MuhFisVarMi(key) && voucherLockedForUser();
}

void FormLedger::openVoucher(const std::string& key) {
    openVoucherEntry(key);
}

} // namespace talvoren
