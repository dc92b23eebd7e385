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

/// The condition on the step that the acting user's delegation rule leads to; none without a rule.
std::optional<SqlText> delegatedStep(const TWorkFlowTra& decision) {
    TXQuery query;
    if (!query.OpenSQL(
            sql("SELECT * FROM TBLWORKPATHOPERATOR WHERE{} AND MASPATHCODE={} AND MASUSERCODE={} AND STATUS={}",
                session().KapsamKosulu(), decision.PATHKODU, decision.KULLANICINO, letterOf(decision.DURUMU))))
        return std::nullopt;

    const auto delegation = static_cast<Delegation>(query["DELEGATIONTYPE"].AsInteger());
    if (delegation == Delegation::toFirstStep || delegation == Delegation::toLastStep) {
        if (!query.OpenSQL(AddNoLockHint(sql("SELECT {}(SIRA) DELEGATEDUSER FROM TBLWORKPATHTRA\r\n{}",
                                             delegation == Delegation::toFirstStep ? SqlText{"MIN"} : "MAX",
                                             wherePathOf(decision)))))
            return SqlText{};
    } else if (delegation != Delegation::toGivenStep) {
        return std::nullopt;
    }
    return sql(" AND TBLWORKPATHTRA.SIRA={}", query["DELEGATEDUSER"].AsInteger());
}

/// The target step's rows come first.
SqlText candidateSteps(const TWorkFlowTra& decision) {
    if (const auto step = delegatedStep(decision))
        return sql("SELECT * FROM TBLWORKPATHTRA{}{}", wherePathOf(decision), *step);

    using enum TIsAkisIslemType;
    const auto type = decision.WFPROCESSTYPE;
    const auto direction =
        type == wfproOnay || type == approveLate
            ? SqlText{" AND ( TMPTBLWORKPATHTRA.SIRA < 255 ) AND ( TBLWORKPATHTRA.SIRA > TMPTBLWORKPATHTRA.SIRA )"}
            : " AND ( TBLWORKPATHTRA.SIRA < TMPTBLWORKPATHTRA.SIRA )";
    return sql(
        "SELECT TBLWORKPATHTRA.* FROM TBLWORKPATHTRA, ({}) TMPTBLWORKPATHTRA {}{} ORDER BY TBLWORKPATHTRA.SIRA {}",
        stepsOfUser(decision), wherePathOf(decision), direction, type == wfproOnay ? SqlText{"ASC"} : SqlText{});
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
