#include "root/workflow/approval_path.hpp"

#include "core/data/query.hpp"
#include "core/session/environment.hpp"

namespace talvoren {
namespace {

enum class Delegation { toFirstStep = 0, toLastStep = 1, toGivenStep = 2 };

SqlText stepsOfUser(const TWorkFlowTra& decision) {
    return sql("select * from tblworkpathtra where pathkodu = {} AND KULLANICINO = {} AND {}", decision.PATHKODU,
               decision.KULLANICINO, session().KapsamKosulu());
}

SqlText wherePathOf(const TWorkFlowTra& decision) {
    return sql(" WHERE TBLWORKPATHTRA.{}={} AND TBLWORKPATHTRA.PATHKODU={}", sqlName(session().GetKapsamAlani()),
               session().GetSubeKoduSQL(), decision.PATHKODU);
}

std::optional<int> delegatedStep(const TWorkFlowTra& decision) {
    TXQuery query;
    if (!query.OpenSQL(
            sql("SELECT * FROM TBLWORKPATHOPERATOR WHERE{} AND MASPATHCODE={} AND MASUSERCODE={} AND STATUS={}",
                session().KapsamKosulu(), decision.PATHKODU, decision.KULLANICINO, letterOf(decision.DURUMU))))
        return std::nullopt;

    const auto delegation = static_cast<Delegation>(query["DELEGATIONTYPE"].AsInteger());
    if (delegation == Delegation::toFirstStep || delegation == Delegation::toLastStep)
        query.OpenSQL(sql("SELECT {}(SIRA) DELEGATEDUSER FROM TBLWORKPATHTRA\r\n{}",
                          delegation == Delegation::toFirstStep ? SqlText{"MIN"} : "MAX", wherePathOf(decision)));
    else if (delegation != Delegation::toGivenStep)
        return std::nullopt;
    return query["DELEGATEDUSER"].AsInteger();
}

/// The target step's rows come first.
SqlText candidateSteps(const TWorkFlowTra& decision) {
    if (const auto step = delegatedStep(decision))
        return sql("SELECT * FROM TBLWORKPATHTRA{} AND TBLWORKPATHTRA.SIRA={}", wherePathOf(decision), *step);

    const bool forwards = decision.WFPROCESSTYPE == TIsAkisIslemType::wfproOnay ||
                          decision.WFPROCESSTYPE == TIsAkisIslemType::approveLate;
    const auto direction =
        forwards ? SqlText{" AND ( TMPTBLWORKPATHTRA.SIRA < 255 ) AND ( TBLWORKPATHTRA.SIRA > TMPTBLWORKPATHTRA.SIRA )"}
                 : " AND ( TBLWORKPATHTRA.SIRA < TMPTBLWORKPATHTRA.SIRA )";
    return sql(
        "SELECT TBLWORKPATHTRA.* FROM TBLWORKPATHTRA, ({}) TMPTBLWORKPATHTRA {}{} ORDER BY TBLWORKPATHTRA.SIRA ASC",
        stepsOfUser(decision), wherePathOf(decision), direction);
}

} // namespace

bool isOnPath(const TWorkFlowTra& decision) {
    return TXQuery{}.OpenSQL(stepsOfUser(decision));
}

std::vector<int> nextApprovers(const TWorkFlowTra& decision) {
    TXQuery steps;
    if (!steps.OpenSQL(AddNoLockHint(candidateSteps(decision)))) return {};

    std::vector<int> users;
    const int target = steps["SIRA"].AsInteger();
    for (const auto& row : steps)
        if (row["SIRA"].AsInteger() == target) users.push_back(row["KullaniciNo"].AsInteger());
    return users;
}

} // namespace talvoren
