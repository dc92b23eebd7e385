/*
 * Brings a ledger line from an empty record to one that can be stored. MuhKayitHazirla comes first
 * because it overwrites the whole record; the poster then fills in its fields, and Normalize comes
 * last to replace what was left unset or may not be kept.
 */
#include "integration/records/staging_record.hpp"

#include "core/session/environment.hpp"
#include "platform/base/checked.hpp"

namespace talvoren {
namespace {

// A company without projects still keeps the code 99999999 in the payroll package; a blank code is
// dropped everywhere.
bool keepsProject(std::string_view code) {
    constexpr std::string_view payrollProject = "99999999";
    if (isBlank(code)) return false;
    return session().Proje || (session().GetKavrinProgram() == npPersonel && code == payrollProject);
}

// The explicit length 1 matters: built from the plain literal, the view would end at the character
// 0 and be empty.
void clearNullCharacters(auto&... texts) {
    constexpr std::string_view nullCharacter{"\0", 1};
    ((texts == nullCharacter ? texts.clear() : void()), ...);
}

} // namespace

void MuhKayitHazirla(TMuhKayit& record) {
    record = {};
    record.CashCode = noCashBox;
    record.UserId = narrow<std::int16_t>(session().KullaniciNo);
    record.UpdateCode = ' ';
    record.Method = ' ';
    record.ApprovalType = approvedType;
}

// Date must be set before this call, or an unset document date stays unset.
void MuhKayitModulSec(TMuhKayit& record) {
    record.Method = 'E';
    record.ModulChoice = session().FormBasligi;
    if (!record.DocumentDate.isSet()) record.DocumentDate = record.Date;
}

void Normalize(TMuhKayit& record) {
    if (!keepsProject(record.ProjectCode)) record.ProjectCode.clear();
    clearNullCharacters(record.OperationCode, record.ModulChoice, record.CashCode, record.Code, record.Reserved,
                        record.Description, record.AccountReferenceCode, record.Reserved1, record.ReferenceCode,
                        record.IntegrationReferenceKey, record.TransferGuid);
    for (char* letter : {&record.Method, &record.UpdateCode, &record.Reserved5})
        if (*letter == 0) *letter = ' ';
    if (record.EntryForm == LineForm::none) record.EntryForm = LineForm::blank;
}

ShortText<12> userStamp() {
    return session().KullaniciAdi;
}

} // namespace talvoren
