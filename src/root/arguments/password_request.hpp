/*
 * Holds the database login, the user and the old and new passwords for a password change.
 */
#pragma once

#include "platform/automation/object.hpp"
#include "root/login/credentials.hpp"

namespace talvoren {

/// The arguments of a password change outside a session.
class TYeniSifreBilgi : public Object {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }
    // Virtual through the base, so deleting the object by an Object pointer still wipes the
    // passwords.
    ~TYeniSifreBilgi() override;

    TVTTipi vtTipi = TVTTipi::vtMSSQL;
    std::string vtAdi;
    std::string vtKulAdi;
    std::string vtKulSifre;
    std::string KavKul;
    std::string Eskisifre;
    int SubeKodu = 0;
    std::string YeniSifre;
    std::string YeniSifreOnay;
};

} // namespace talvoren
