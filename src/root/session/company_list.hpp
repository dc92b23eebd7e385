#pragma once

#include "platform/automation/object.hpp"

// The companies on the server, for a login dialog. Each list is a snapshot. An object that a client creates itself
// has no data, and answers -1 and empty texts.

namespace talvoren {

class TBasisClass;

class TSubeInfo : public Object {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    int SubeKodu = -1;
    std::string SubeIsmi;
    int IsletmeKodu = -1;
    std::string IsletmeIsmi;
    bool MerkezMi = false;
};

class TSirketInfo : public Object {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    std::string SirketAdi;
    int SirketYili = -1;
    std::string DevirSirket;
    int DevirYili = -1;
    std::optional<std::vector<Ref<TSubeInfo>>> branches;
};

class TSirketList : public Object {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    std::optional<std::vector<Ref<TSirketInfo>>> companies;
};

/// Those whose database exists on the server that the kernel's environment names, with their active branches.
Ref<TSirketList> SirketleriYukle(const TBasisClass& kernelEnvironment);

} // namespace talvoren
