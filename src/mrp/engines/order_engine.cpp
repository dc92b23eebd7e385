/*
 * Sums the open quantities of an item by calling one database function for each kind of document,
 * in the session's company and in each listed one. The constructor picks the statements for the
 * database type and prepares three queries, which later questions share. AcikMiktarlariBul answers
 * from answers_ where it can; otherwise ask fills in the parameters and total walks the companies.
 */
#include "mrp/engines/order_engine.hpp"

#include "core/data/query.hpp"
#include "core/session/environment.hpp"
#include "core/sql/dialect.hpp"
#include "mrp/engines/companies.hpp"
#include "mrp/rules/keys.hpp"

namespace talvoren {
namespace {

struct Statements {
    SqlText siparis, isemri, talep;
};

/// AS400 has no requisition statement, and other databases none at all.
Statements statementsOf(TDataBaseType type) {
    switch (type) {
    case dtMsSQL:
        return {"SELECT DBO.MRP_SIP_BAK ($0, $1, $2, $3)",
                "SELECT DBO.MRP_ISEM_BAK ($0, $1, $2, $3, $4, $5, $6, $7, $8)",
                "SELECT DBO.MRP_TALEP_BAK ($0, $1, $2, $3)"};
    case dtOracle:
        return {"SELECT MRP_SIP_BAK ($0, $1, $2, $3) FROM DUAL",
                "SELECT MRP_ISEM_BAK ($0, $1, $2, $3, $4, $5, $6, $7, $8) FROM DUAL",
                "SELECT MRP_TALEP_BAK ($0, $1, $2, $3) FROM DUAL"};
    case dtAS400:
        return {"SELECT MRP_SIP_BAK ($0, $1, $2, $3) FROM DUAL",
                "SELECT MRP_ISEM_BAK ($0, $1, $2, $3, $4, $5, $6, $7, $8) FROM DUAL",
                {}};
    // The empty statements make total return 0 without asking.
    default: return {};
    }
}

std::unique_ptr<TXQuery> queryOf(SqlText statement) {
    auto query = std::make_unique<TXQuery>();
    query->SetSQL(std::move(statement));
    return query;
}

} // namespace

// The names are checked first, so an unknown company throws before a query is built.
TSipEngine::TSipEngine(const std::vector<std::string>& sirketListesi) : SirketListesi{BilinenSirketler(sirketListesi)} {
    auto statements = statementsOf(session().VeriTabaniTipi);
    SipSorgusu = queryOf(std::move(statements.siparis));
    IsemriSorgusu = queryOf(std::move(statements.isemri));
    TalepSorgusu = queryOf(std::move(statements.talep));
}

TSipEngine::~TSipEngine() = default;

bool TSipEngine::AcikMiktarlariBul(const std::string& stokKodu, const std::string& yapKod, const AcikBelgeSecimi& secim,
                                   DateTime tarih, DateTime baslangic) {
    const auto& configuration = GnlYapKodDestek ? std::string{} : yapKod;
    // The key leaves secim out, so one engine must be asked with the same selection throughout; a
    // changed one would get the earlier totals.
    const auto key = AcikMiktarAnahtari(stokKodu, configuration, baslangic, tarih);
    auto found = answers_.find(key);
    if (found == answers_.end())
        found = answers_.emplace(key, ask(stokKodu, configuration, secim, tarih, baslangic)).first;
    AcikSiparis = found->second.siparis;
    AcikIsemri = found->second.isemri;
    AcikTalep = found->second.talep;
    return true;
}

TSipEngine::Answer TSipEngine::ask(const std::string& stokKodu, const std::string& yapKod, const AcikBelgeSecimi& secim,
                                   DateTime tarih, DateTime baslangic) {
    const auto from = DateToDbStr(baslangic);
    const auto upTo = DateToDbStr(tarih);
    // The order is that of the placeholders: $0 and $1 are the dates, $2 the item, $3 the
    // configuration. For work orders $3 is "E" and the configuration comes last, as $8.
    const std::vector<std::string> lines{from, upTo, stokKodu, yapKod};
    const std::vector<std::string> workOrders{
        from,  upTo, stokKodu, "E", secim.IsEmriNoBas, secim.IsEmriNoBit, secim.IsEmrHaricNoBas, secim.IsEmrHaricNoBit,
        yapKod};
    Answer answer;
    if (secim.SipKont) answer.siparis = total(*SipSorgusu, lines);
    if (secim.IsEmriKont) answer.isemri = total(*IsemriSorgusu, workOrders);
    if (secim.TalepKontrol) answer.talep = total(*TalepSorgusu, lines);
    return answer;
}

/// Over the session's company, then the listed ones in their order.
double TSipEngine::total(TXQuery& query, const std::vector<std::string>& values) {
    if (query.SQL().empty()) return 0;
    double sum = 0;
    // The query still points at the last listed company from the call before, so it is set back to
    // the session's own first.
    query.SetDatabase({});
    if (query.OpenWithParams(values)) sum = query.Fields(0).AsFloat();
    for (const auto& company : SirketListesi) {
        query.SetDatabase(company);
        // A company without a row adds nothing: 5 in the session's company, 3 in the first listed
        // and no row in the second give 8.
        if (query.OpenWithParams(values)) sum += query.Fields(0).AsFloat();
    }
    return sum;
}

} // namespace talvoren
