/*
 * Publishes the arguments of a password change to automation callers and clears the secrets when
 * the object dies. Callers fill the fields through the class table; the destructor then wipes the
 * four passwords among them.
 */
#include "root/arguments/password_request.hpp"

#include "platform/automation/binding.hpp"
#include "platform/base/secrets.hpp"

namespace talvoren {

// The new password and its repetition are separate entries, stored as given and not compared here.
const Class& TYeniSifreBilgi::staticClass() {
    static const Class table = Class::of<TYeniSifreBilgi>("IYeniSifreBilgi", "{EB6B9FF7-962C-438C-A485-256B5DCDD741}")
                                   .field(201, "vtTipi", &TYeniSifreBilgi::vtTipi, "Database type")
                                   .field(202, "vtAdi", &TYeniSifreBilgi::vtAdi, "Database name")
                                   .field(203, "vtKulAdi", &TYeniSifreBilgi::vtKulAdi, "Database login")
                                   .field(204, "vtKulSifre", &TYeniSifreBilgi::vtKulSifre, "Its password")
                                   .field(205, "KavKul", &TYeniSifreBilgi::KavKul, "Application user")
                                   .field(206, "Eskisifre", &TYeniSifreBilgi::Eskisifre, "The present password")
                                   .field(207, "SubeKodu", &TYeniSifreBilgi::SubeKodu, "Branch")
                                   .field(208, "YeniSifre", &TYeniSifreBilgi::YeniSifre, "The new password")
                                   .field(209, "YeniSifreOnay", &TYeniSifreBilgi::YeniSifreOnay, "The same again")
                                   .build();
    return table;
}

// The client's copies are the client's to wipe; these are ours.
TYeniSifreBilgi::~TYeniSifreBilgi() {
    // The list holds pointers, so the members themselves are wiped and not copies of them. The
    // body runs before the members are destroyed, while the strings still exist. A further secret
    // field has to be added to this list.
    for (auto* secret : {&vtKulSifre, &Eskisifre, &YeniSifre, &YeniSifreOnay}) wipe(*secret);
}

} // namespace talvoren
