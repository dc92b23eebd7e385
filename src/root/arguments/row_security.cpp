/*
 * Publishes the description of a row security rule to automation callers, and opens the table of
 * rules on request. The fields are bound to members, while the SQL property is bound to two small
 * functions that keep no state.
 */
#include "root/arguments/row_security.hpp"

#include "core/data/query.hpp"
#include "core/session/environment.hpp"
#include "platform/automation/binding.hpp"

namespace talvoren {

// Entry 208 is a method and 209 a property, in one numbering with the fields 201 to 207.
const Class& TVTGuvenlik::staticClass() {
    static const Class table =
        Class::of<TVTGuvenlik>("IVTGuvenlik", "{2E1367BC-E4A5-4A14-82F2-D98E64499B4B}")
            .field(201, "KisitKapsami", &TVTGuvenlik::KisitKapsami, "For everyone, a group or a user")
            .field(202, "KullaniciKodu", &TVTGuvenlik::KullaniciKodu, "The user")
            .field(203, "GrupKodu", &TVTGuvenlik::GrupKodu, "The group")
            .field(204, "VeriTabaniNesnesi", &TVTGuvenlik::VeriTabaniNesnesi, "The table or view")
            .field(205, "SahaAdi", &TVTGuvenlik::SahaAdi, "The column")
            .field(206, "NullKontroluYapilsin", &TVTGuvenlik::NullKontroluYapilsin, "Tests for NULL too")
            .field(207, "HataAciklama", &TVTGuvenlik::HataAciklama, "The text of a refusal")
            .method(208, "SatirBaziGuvenlikEkle", &TVTGuvenlik::SatirBaziGuvenlikEkle,
                    "Opens the table of rules; records nothing")
            .property(
                209, "SQL", [](TVTGuvenlik&) { return std::string{}; }, [](TVTGuvenlik&, std::string_view) {},
                "Always empty")
            .build();
    return table;
}

// Needs a current session, which supplies one of the column names. The query is local and ends
// with the call.
void TVTGuvenlik::SatirBaziGuvenlikEkle() {
    TXQuery rules;
    rules.TableName = "SATIRGUVENLIK";
    // The middle column depends on the session, so it is asked for on each call.
    rules.MasterFields = {"KULLANICI_NO", std::string{session().GetKapsamAlani()}, "NESNEADI"};
    rules.OpenSQL("SELECT * FROM SATIRGUVENLIK");
}

} // namespace talvoren
