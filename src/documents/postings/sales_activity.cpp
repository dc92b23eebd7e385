#include "documents/postings/sales_activity.hpp"

#include "core/services/messages.hpp"
#include "core/session/environment.hpp"
#include "platform/base/clock.hpp"

namespace talvoren {
namespace {

constexpr int orderName = 683;
constexpr int offerName = 1341;
constexpr int orderDescription = 1342;
constexpr int offerDescription = 1343;

std::string CrmKullaniciKodu(int user) {
    TXQuery query;
    query.OpenSQL(AddNoLockHint(sql("SELECT CRMKULKOD FROM CRMKULLANP WHERE KULLANICI_NO={}", std::to_string(user))));
    return query.Fields(0).AsString();
}

} // namespace

bool SatisAktivitesiYaz(const TGnlFat& document, std::string& failure) {
    const bool order = document.kind() == DocumentKind::salesOrder;
    const auto& number = document.Ust.FATIRS_NO.str();
    const auto code = (order ? documentMessage(orderName) : ModuleMessageText(offerName, crmModule)) + number;
    const auto description =
        replaceFirst(ModuleMessageText(order ? orderDescription : offerDescription, crmModule), "%s", number);
    const char type = order ? '2' : '1';
    const auto crmUser = CrmKullaniciKodu(session().KullaniciNo);

    try {
        TXQuery query;
        // By the code's end, since its beginning is in the language of whoever saved the document.
        query.ExecSQL(
            sql("DELETE FROM CRMSATAKT WHERE SATAKTKOD LIKE {}\r\nAND SATAKTTIPKOD={}", likeSuffix(number), type));
        query.ExecSQL(
            sql("INSERT INTO CRMSATAKT (SATAKTKOD,SATAKTISIM,CARI_KOD,SATAKTYAPILAN,SATAKTTIPKOD,ACIKLAMA,DURUM,"
                "CRMKULKOD,KAYITTARIH,AKTTARIH,KAYITTARIHI,KAYITYAPANKUL,SUBE_KODU)  VALUES ("
                "{0},{0},{1},'C',{2},{3},'K',{4},{5},{5},{5},{6},{7})",
                code, document.Ust.CARI_KODU, type, description, crmUser, sqlDate(today()), session().KullaniciAdi,
                session().GetSubeKodu()));
        return true;
    } catch (const Exception& error) {
        failure = error.what();
        return false;
    }
}

} // namespace talvoren
