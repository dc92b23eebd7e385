#include "root/workflow/approval_object.hpp"

#include "platform/automation/binding.hpp"

namespace talvoren {
namespace {

TWorkFlowTra newApproval(const TData& object) {
    const auto bracket = object.enterSession();
    return {};
}

} // namespace

template <typename T>
auto TWFTObject::column(MemberId id, std::string_view name, T TWorkFlowTra::* member, std::string_view help) {
    const auto get = [member](TWFTObject& self) { return self.approval_.*member; };
    const auto put = [member, name](TWFTObject& self, const T& value) {
        if constexpr (std::is_enum_v<T>)
            self.SahaDegeriAta(name, letterText(letterOf(value)));
        else
            self.SahaDegeriAta(name, value);
        self.approval_.*member = value;
    };
    return [=](ClassBuilder<TWFTObject>& table) { table.property(id, name, get, put, help); };
}

const Class& TWFTObject::staticClass() {
    static const Class table =
        Class::of<TWFTObject>("IWorkFlowTra", "{B01A49FA-574F-432D-8B53-58C2AEC1B3AC}")
            .inherits<TData2>()
            .with(column(401, "PATHKODU", &TWorkFlowTra::PATHKODU, "The path"))
            .with(column(402, "ONAYNUMARASI", &TWorkFlowTra::ONAYNUMARASI, "The approval's number"))
            .with(column(403, "ModulNo", &TWorkFlowTra::MODULNO, "The module of the approved record"))
            .with(column(404, "ProgramNo", &TWorkFlowTra::PROGRAMNO, "Its program"))
            .with(column(405, "DURUMU", &TWorkFlowTra::DURUMU, "The row's status; it also selects the delegation rule"))
            .with(column(406, "GIRISZAMANI", &TWorkFlowTra::GIRISZAMANI, "When the row was opened"))
            .with(column(407, "CIKISZAMANI", &TWorkFlowTra::CIKISZAMANI, "When it was closed"))
            .with(column(408, "Aciklama", &TWorkFlowTra::ACIKLAMA, "Description"))
            .with(column(409, "KULLANICINO", &TWorkFlowTra::KULLANICINO, "The approver"))
            .with(column(410, "KAPKULLANICINO", &TWorkFlowTra::KAPKULLANICINO, "The user who closed the row"))
            .with(column(411, "DBOPTYPE", &TWorkFlowTra::DBOPTYPE, "What was done to the record"))
            .with(
                column(412, "ILKACIKLAMA", &TWorkFlowTra::ILKACIKLAMA, "The description that the approval began with"))
            .with(column(413, "ONCEKIINCKEYNO", &TWorkFlowTra::ONCEKIINCKEYNO, "The row that led to this one"))
            .with(column(414, "WFONTABLES", &TWorkFlowTra::WFONTABLES, "The records' tables, parted by commas"))
            .with(column(415, "IncKeyNo", &TWorkFlowTra::IncKeyNo, "The row's key"))
            .record(&TWFTObject::approval_)
            .field(416, "WFPROCESSTYPE", &TWorkFlowTra::WFPROCESSTYPE, "What Calistir does")
            .method(417, "Calistir", &TWFTObject::Calistir, "Starts an approval, approves or rejects")
            .method(418, "IsAkistanSil", &TWFTObject::IsAkistanSil, "Cancels the approval's pending rows")
            .build();
    return table;
}

TWFTObject::TWFTObject(TKernel& kernel, TSirket& sirket)
    : TData2{kernel, sirket, workflowProgram, {.table = "WORKFLOWTRA", .keyFields = "INCKEYNO"}},
      approval_{newApproval(*this)} {}

void TWFTObject::Calistir() {
    const auto bracket = enterSession();
    approval_.Isle();
}

void TWFTObject::IsAkistanSil() {
    const auto bracket = enterSession();
    OnayKayitlariniSilindiYap({approval_.ONAYNUMARASI});
}

} // namespace talvoren
