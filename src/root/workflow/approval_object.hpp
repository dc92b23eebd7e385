#pragma once

#include "root/objects/data2.hpp"
#include "root/workflow/approval.hpp"

namespace talvoren {

/// Lets a client start, decide on and cancel approvals. Its getters tell what was put, never what was read.
class TWFTObject : public TData2 {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TWFTObject(TKernel& kernel, TSirket& sirket);

    void Calistir();
    void IsAkistanSil();

private:
    std::string className() const override { return "TWFTObject"; }

    /// A property of the approval whose put also assigns the column of the same name.
    template <typename T>
    static auto column(MemberId id, std::string_view name, T TWorkFlowTra::* member, std::string_view help);

    TWorkFlowTra approval_;
};

} // namespace talvoren
