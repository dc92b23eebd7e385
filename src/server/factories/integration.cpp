/*
 * Connects clients to the posting of ledger lines from other programs. One factory goes on Kernel
 * and makes the posting object; two services go on Sirket and work within that session, one
 * retiring staging rows and the other reading the posting parameters.
 */
#include "server/factories/integration.hpp"

#include "core/sql/value_text.hpp"
#include "integration/objects/account_integration.hpp"
#include "integration/providers/legacy.hpp"
#include "platform/automation/binding.hpp"

namespace talvoren {
namespace {

// The switches are filled by position and are all bools, so two swapped ones would still compile.
Ref<TAccountIntegration> yeniMuhasebeEntegrasyon(Kernel& kernel, TSirket& sirket, bool InTransaction, bool exactSearch,
                                                 bool WithLog, bool FromTable, int ModuleNumber, int ProgramNumber) {
    try {
        return makeObject<TAccountIntegration>(kernel, sirket,
                                               ProviderSwitches{InTransaction, exactSearch, WithLog, FromTable},
                                               ModuleProgram{ModuleNumber, ProgramNumber});
    } catch (const Exception& failure) {
        // HataVer has to leave by an exception, as no return follows. The failure's own text is
        // appended to the detail; exceptions not derived from Exception pass through unreported.
        kernel.HataVer(ErrorCode::creationFailed, "Muhasebe Entegrasyon",
                       std::string{"Muhasebe Entegrasyon nesnesi yaratılamadı."} + failure.what());
    }
}

void EntegrasyonEskiKayitlar(TSirket& self, bool InTransaction, const std::string& EntRefKey,
                             const std::string& MuhEntegreMi, bool exactSearch, bool LogSupport) {
    // Must be a named variable: a temporary would end with this statement, before the work below.
    // The session is not passed on, so the bracket is the only link to it here.
    const auto bracket = self.enter();
    // Only the first character counts, and an empty text falls back to 'H', which retires nothing;
    // "Evet" goes on as 'E'.
    MuhagecEskiKayitIptal(
        EntRefKey, FirstCharOf(MuhEntegreMi, 'H'),
        {.InTransaction = InTransaction, .ExactSearchForIntegrationReferenceKey = exactSearch, .WithLog = LogSupport});
}

// The constructor gets just the two numbers, so the object is made while the bracket on the
// session is held.
Ref<TIntegrationParameters> EntegrasyonParametreleri(TSirket& self, std::int16_t ModulNo, std::int16_t ProgNo) {
    const auto bracket = self.enter();
    return makeObject<TIntegrationParameters>(ModulNo, ProgNo);
}

} // namespace

void addIntegrationFactories(ClassBuilder<Kernel>& table) {
    table.method("yeniMuhasebeEntegrasyon", yeniMuhasebeEntegrasyon,
                 "Sirket, InTransaction, ExactSearchForIntegrationReferenceKey, WithLog, FromTable, ModuleNumber, "
                 "ProgramNumber",
                 "Posts a client's own ledger lines the way that program would");
}

void addIntegrationServices(ClassBuilder<Sirket>& table) {
    table
        .method("EntegrasyonEskiKayitlar", EntegrasyonEskiKayitlar,
                "InTransaction, EntRefKey, MuhEntegreMi, ExactSearchForEntRef, LogSupport",
                "Retires the staging rows of a key, unless MuhEntegreMi is empty or H")
        .method("EntegrasyonParametreleri", EntegrasyonParametreleri, "ModulNo, ProgNo",
                "Which way the user's postings from that program take");
}

} // namespace talvoren
