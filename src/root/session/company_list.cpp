#include "root/session/company_list.hpp"

#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "core/parameters/company.hpp"
#include "platform/automation/binding.hpp"
#include "platform/base/settings.hpp"

#include <set>

namespace talvoren {
namespace {

template <typename T>
int countOf(const std::optional<std::vector<T>>& list) {
    return list ? static_cast<int>(list->size()) : -1;
}

template <typename T>
T itemOrNothing(const std::optional<std::vector<T>>& list, int index) {
    return index >= 0 && index < countOf(list) ? (*list)[index] : nullptr;
}

/// The administrator's condition on the list.
SqlText SirketKisitiOku() {
    const auto condition = session().settings().text(session().GetRegAnahtari(), "SirketKisit");
    return isBlank(condition) ? SqlText{} : " WHERE " + trustedSql(condition);
}

SqlText companiesStatement() {
    return sql("SELECT S30.* FROM {} S30  JOIN {} DBS ON  ( DBS.{} = S30.SIRKET ){} ORDER BY SIRKET",
               QualifiedTableName(systemDatabase, "SIRKETLER30"), onOracle() ? SqlText{"ALL_USERS"} : "SYS.DATABASES",
               onOracle() ? SqlText{"USERNAME"} : "NAME", SirketKisitiOku());
}

std::vector<Ref<TSubeInfo>> SubeleriYukle(const std::string& company) {
    const auto statement = sql(
        "select SUBELER.*,ISLETMELER.ADI ISLETMEISMI FROM {} SUBELER LEFT OUTER JOIN {}"
        " ISLETMELER ON (ISLETMELER.ISLETME_KODU = SUBELER.ISLETME_KODU) "
        " WHERE (SUBELER.AKTIF='E') AND (SUBELER.SUBE_KODU>=0) AND (ISLETMELER.AKTIF='E') ORDER BY SUBELER.SUBE_KODU",
        QualifiedTableName(company, "TBLSUBELER"), QualifiedTableName(company, "TBLISLETMELER"));

    using B = TSubeInfo;
    static const RecordTable<B> fields{
        {"sube_Kodu", &B::SubeKodu},      {"Unvan", &B::SubeIsmi},    {"Isletme_Kodu", &B::IsletmeKodu},
        {"IsletmeIsmi", &B::IsletmeIsmi}, {"MerkezMi", &B::MerkezMi},
    };
    std::vector<Ref<TSubeInfo>> branches;
    for (TXQuery query; const auto& row : query.rows(statement))
        fields.load(row, *branches.emplace_back(makeObject<TSubeInfo>()));
    return branches;
}

Ref<TSirketInfo> companyOf(const TXKavSet& row) {
    using C = TSirketInfo;
    static const RecordTable<C> fields{
        {"SIRKET", &C::SirketAdi},
        {"SIRKETYILI", &C::SirketYili},
        {"DEVSIRKET", &C::DevirSirket},
        {"DEVYIL", &C::DevirYili},
    };
    auto company = makeObject<TSirketInfo>();
    fields.load(row, *company);
    company->branches = SubeleriYukle(company->SirketAdi);
    return company;
}

} // namespace

Ref<TSirketList> SirketleriYukle(const TBasisClass& kernelEnvironment) {
    const auto environment = std::make_shared<TG_VClass>(kernelEnvironment.installation());
    if (environment->VeriTabaniAdi.empty()) environment->VeriTabaniAdi = systemDatabase;
    const SessionScope scope{*environment};

    auto list = makeObject<TSirketList>();
    auto& companies = list->companies.emplace();
    std::set<std::string, CaseBlindLess> listed;
    for (TXQuery query; const auto& row : query.rows(companiesStatement()))
        if (listed.insert(row["SIRKET"].AsString()).second) companies.push_back(companyOf(row));
    return list;
}

const Class& TSirketList::staticClass() {
    static const Class table =
        Class::of<TSirketList>("ISirketList")
            .property(
                201, "SirketSayisi", [](TSirketList& self) { return countOf(self.companies); },
                "The number of companies")
            .property(
                202, "SirketInfo(Index)",
                [](TSirketList& self, int index) { return itemOrNothing(self.companies, index); },
                "A company, from 0; Nothing outside the list")
            .build();
    return table;
}

const Class& TSirketInfo::staticClass() {
    static const Class table =
        Class::of<TSirketInfo>("ISirketInfo")
            .property(201, "SirketAdi", &TSirketInfo::SirketAdi, "The company's database")
            .property(202, "SirketYili", &TSirketInfo::SirketYili, "Its year")
            .property(203, "DevirSirket", &TSirketInfo::DevirSirket, "The company that it was carried over from")
            .property(204, "DevirYili", &TSirketInfo::DevirYili, "That company's year")
            .property(
                205, "SubeSayisi", [](TSirketInfo& self) { return countOf(self.branches); },
                "The number of active branches")
            .property(
                206, "SubeInfo(Index)",
                [](TSirketInfo& self, int index) { return itemOrNothing(self.branches, index); },
                "A branch, from 0; Nothing outside the list")
            .build();
    return table;
}

const Class& TSubeInfo::staticClass() {
    static const Class table = Class::of<TSubeInfo>("ISubeInfo")
                                   .property(201, "SubeKodu", &TSubeInfo::SubeKodu, "The branch's code")
                                   .property(202, "SubeIsmi", &TSubeInfo::SubeIsmi, "Its title")
                                   .property(203, "IsletmeKodu", &TSubeInfo::IsletmeKodu, "Its plant's code")
                                   .property(204, "IsletmeIsmi", &TSubeInfo::IsletmeIsmi, "Its plant's name")
                                   .property(205, "MerkezMi", &TSubeInfo::MerkezMi, "It is the head office")
                                   .build();
    return table;
}

} // namespace talvoren
