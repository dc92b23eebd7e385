/*
 * Offers ledger posting to automation callers through class tables and leaves the work to a
 * provider. A caller gets each record from NewAccountRecord, fills it through its properties and
 * has ProcessNewRecord write them; ProcessOldRecord goes before that when an earlier posting is to
 * be replaced. Each call into the provider is made inside a bracket entered on the company object.
 * A record object refers only weakly to its record, so it is of no use once that record is gone.
 */
#include "integration/objects/account_integration.hpp"

#include "core/rights/rights.hpp"
#include "core/session/environment.hpp"
#include "core/sql/value_text.hpp"
#include "integration/providers/factory.hpp"
#include "platform/automation/binding.hpp"
#include "platform/base/numbers.hpp"

namespace talvoren {

// The table is built on the first call and shared from then on. Fields are reached through
// record(), so using one after its record is gone raises the warning there. Callers may be bound
// to the ids, names and GUID, so new members need unused ids and existing ones should keep theirs.
const Class& TAccountRecord::staticClass() {
    using Self = TAccountRecord;
    // Shows a single char as text and keeps only the first character of what is assigned, so
    // "EVET" becomes E. The field pointer is captured by value because the accessors outlive this
    // call.
    const auto letter = [](ClassBuilder<Self>& table, MemberId id, std::string_view name, char TMuhKayit::* field,
                           std::string_view help) {
        table.property(
            id, name, [field](Self& self) { return self.record().*field; },
            [field](Self& self, std::string_view text) { self.record().*field = FirstCharOf(text, '\0'); }, help);
    };
    static const Class table =
        Class::of<Self>("IAccountRecord", "{1957F955-5C50-4478-8A4C-0751AB672DDE}")
            .record(&Self::record)
            .property(
                201, "BranchCode", [](Self& self) { return parseInteger(self.record().BranchCode); },
                [](Self& self, std::int32_t branch) { self.record().BranchCode = std::to_string(branch); },
                "The branch; reading it fails until it is set")
            .field(202, "OperationCode", &TMuhKayit::OperationCode, "DD, or CA, CB, SA, SB, KA or KB")
            .field(203, "CashCode", &TMuhKayit::CashCode, "The cash box of KA and KB")
            .field(204, "Date", &TMuhKayit::Date, "The posting date")
            .field(205, "Code", &TMuhKayit::Code, "The ledger account")
            .field(206, "Description", &TMuhKayit::Description, "Fifty characters")
            .field(207, "Quantity", &TMuhKayit::Quantity, "A quantity for the line")
            .field(208, "Amount", &TMuhKayit::Amount, "Positive is a debit; for CB, SB and KB a credit")
            .field(209, "UserId", &TMuhKayit::UserId, "The user's number")
            .field(210, "ReferenceCode", &TMuhKayit::ReferenceCode, "The transaction type")
            .field(211, "IntegrationReferenceKey", &TMuhKayit::IntegrationReferenceKey, "Ties the line to its document")
            .field(212, "RecordType", &TMuhKayit::RecordType, "1 new, 2 replacing, 4 for the record, 5 a notice")
            .field(213, "FXType", &TMuhKayit::FXType, "The currency")
            .field(214, "FXAmount", &TMuhKayit::FXAmount, "The amount in that currency")
            .field(216, "ModulChoice", &TMuhKayit::ModulChoice, "Names the posting screen")
            .field(218, "Reserved", &TMuhKayit::Reserved, "Free text")
            .field(219, "ProjectCode", &TMuhKayit::ProjectCode, "Kept where the company uses projects")
            .field(220, "Reserved1", &TMuhKayit::Reserved1, "Free text")
            .field(221, "DueDays", &TMuhKayit::DueDays, "Days until it is due")
            .field(223, "Reserved9", &TMuhKayit::Reserved9, "The branch of the line, when Reserved5 is E")
            .field(224, "DocumentDate", &TMuhKayit::DocumentDate, "The document's own date")
            .field(225, "AccountReferenceCode", &TMuhKayit::AccountReferenceCode, "The reference code of the line")
            .with([&](ClassBuilder<Self>& letters) {
                letter(letters, 215, "UpdateCode", &TMuhKayit::UpdateCode, "One letter");
                letter(letters, 217, "Method", &TMuhKayit::Method, "One letter");
                letter(letters, 222, "Reserved5", &TMuhKayit::Reserved5, "E when Reserved9 is the branch");
            })
            .build();
    return table;
}

// The lock ends on return, so the reference is good only while the record's owner keeps it. Use it
// at once and do not store it.
TMuhKayit& TAccountRecord::record() const {
    const auto listed = record_.lock();
    if (!listed) RaiseWarning("Muhasebe kaydı işlendikten sonra kullanılamaz.");
    return *listed;
}

// The table also takes in the members of TMerkez, so ids chosen here must not collide with the
// inherited ones.
const Class& TAccountIntegration::staticClass() {
    using Self = TAccountIntegration;
    static const Class table =
        Class::of<Self>("IAccountIntegration", "{52A23C4E-DF4B-4487-B94C-2E17D8699E22}")
            .inherits<TMerkez>()
            .method(301, "ProcessOldRecord", &Self::ProcessOldRecord, "IntegrationReferenceKey",
                    "Has the next ProcessNewRecord replace what was posted under the key")
            .method(302, "ProcessNewRecord", &Self::ProcessNewRecord, "BranchCode",
                    "Writes the records, all or none; outside a transaction, read LastError afterwards")
            .method(303, "NewAccountRecord", &Self::NewAccountRecord, "Adds an empty record, to be filled")
            .property(305, "LastError", &Self::LastError, "Why the last run failed; else empty")
            .property(304, "IsOldRecordFound", &Self::IsOldRecordFound, "By the last ProcessOldRecord")
            .build();
    return table;
}

TAccountIntegration::TAccountIntegration(TKernel& kernel, TSirket& sirket, ProviderSwitches switches,
                                         ModuleProgram program)
    : TMerkez{kernel}, sirket_{&sirket}, program_{program} {
    // The bracket is a named local, so it lasts to the end of the body and the provider is created
    // inside it. It reads program_, which the initialiser list has already set.
    const auto bracket = sirket_->enter(program_);
    provider_ = TDurvekProviderFactory::CreateProvider(switches);
}

// Only names the key to the provider; the records that replace the old posting come with the next
// ProcessNewRecord.
void TAccountIntegration::ProcessOldRecord(const std::string& IntegrationReferenceKey) {
    const auto bracket = sirket_->enter(program_);
    provider_->ProcessOldRecord(IntegrationReferenceKey);
}

// The same provider serves every call on this object, so this works on the records that
// NewAccountRecord added to it.
void TAccountIntegration::ProcessNewRecord(const std::string& BranchCode) {
    const auto bracket = sirket_->enter(program_);
    provider_->ProcessNewRecord(BranchCode);
}

Ref<TAccountRecord> TAccountIntegration::NewAccountRecord() {
    const auto bracket = sirket_->enter(program_);
    // The empty record is added first so that LastRecord returns this very one. Another AddRecord
    // between the two calls would tie the caller's object to the wrong record.
    provider_->AddRecord({});
    return makeObject<TAccountRecord>(provider_->LastRecord());
}

// The properties are bound straight to the members, so they show what the constructor found.
const Class& TIntegrationParameters::staticClass() {
    using Self = TIntegrationParameters;
    static const Class table =
        Class::of<Self>("IIntegrationParameters", "{12919B5E-6A32-4A33-9083-26A569F9CB21}")
            .property(201, "IntegrationPoolSystemActive", &Self::poolSystem_, "Accounting is not integrated")
            .property(202, "DirectTransferToGLActive", &Self::directTransfer_, "The user posts straight to the ledger")
            .property(203, "ReverseRecordToLedgerActive", &Self::reverseRecords_, "Old lines are reversed, not deleted")
            .property(204, "IntegratedDocumentManagementActive", &Self::documentManagement_,
                      "The user may change documents that have a voucher")
            .build();
    return table;
}

// The values are worked out once, so a later change of rights or session shows only in a new
// object. ModulNo and ProgNo bear on the two rights in the middle alone; the pool flag is the
// opposite of the session's MuhEnteg.
TIntegrationParameters::TIntegrationParameters(std::int16_t ModulNo, std::int16_t ProgNo)
    : poolSystem_{!session().MuhEnteg},
      directTransfer_{KullaniciEkHak3Var(ModulNo, ProgNo)},
      reverseRecords_{KullaniciEkHak4Var(ModulNo, ProgNo)},
      documentManagement_{PaketTarihKontrol(RightOperation::insert, noDate, ShowMessage::no)} {}

} // namespace talvoren
