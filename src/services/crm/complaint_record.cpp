/*
 * Saves a new complaint as a header row, a first delegation and, where user-defined fields exist,
 * an extension row, in that order and before one commit. SikayetKaydet leads: it fills in the date
 * and code, checks the record, locks the plant's parameter row, tests the code again and then
 * inserts. The parameter query opened by the constructor serves numbering, the first state and the
 * transaction's connection. A failed check raises a message and so ends the save before the
 * commit.
 */
#include "services/crm/complaint_record.hpp"

#include "core/data/record_table.hpp"
#include "core/data/transaction.hpp"
#include "core/parameters/company.hpp"
#include "core/services/messages.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/errors.hpp"
#include "services/crm/codes.hpp"

namespace talvoren {
namespace {

constexpr int crmModule = 42;

// Callers rely on this not returning: after a refused lookup they go on to read the row without
// another test.
[[noreturn]] void refuse(int message) {
    RaiseWarning(crmMessage(message));
}

// The third name is also spelled out in EkBilgiKaydet and EkBilgiOku, which write and read the
// values there; the three must agree.
const CustomFieldTables complaintFields{"CRMYENIALAN", "TBLCRMYENIALANTABLO", "CRMSKYSABITEK", "TBLCRMSKYSABITEK"};

bool exists(const SqlText& statement) {
    return TXQuery{}.OpenSQL(AddNoLockHint(statement));
}

SqlText plantCondition() {
    return sql("ISLETME_KODU={}", company().IsletmeKodu);
}

/// A writer of new rows of a table, through `view` when it has one.
std::unique_ptr<TXQuery> newRow(const SqlText& view, std::string_view key, std::string_view table = {}) {
    auto writer = std::make_unique<TXQuery>();
    writer->AfterInsertOpr = aiNone;
    writer->TableName = view.str();
    writer->WriteTableName = std::string{table};
    writer->MasterFields = {std::string{key}};
    // The condition is never true, so no row is fetched, but the result has the view's columns for
    // the new row to fill. Nothing is stored until the caller posts it.
    writer->OpenSQL(sql("SELECT * FROM {} WHERE 1=2", view));
    writer->InsertRecord();
    return writer;
}

} // namespace

std::string crmMessage(int number) {
    return ModuleMessageText(number, crmModule);
}

TCrmSkyKayit::TCrmSkyKayit() {
    // The row stays open as long as the object lives, because later steps read the numbering
    // switch, the prefix and the first state from it.
    if (!CRMParam.OpenSQL(AddNoLockHint(sql("SELECT * FROM CRMPARAM WHERE {}", plantCondition())))) refuse(1098);
}

// Has to run before a save or EkBilgiOku: both leave out the extension row while the list has no
// fields.
void TCrmSkyKayit::EkAlanlariYukle(bool web) {
    KulAlanlar.AlanlariYukle(complaintFields, web);
}

std::string TCrmSkyKayit::SikayetKoduUret(bool web, std::string_view accountCode) {
    // With prefix S and account 120-01-001 the stem is cut to 10 characters, S120-01-00. If the
    // highest counter there is 00007, the code becomes S120-01-0000008.
    if (!web)
        return CRMKodUret(CrmCodeKind::sikayet, CRMParam["SKYKODSERIVAR"].AsChar(), CRMParam["SKYSERI"].AsString(),
                          accountCode);
    TXQuery prefix;
    if (!prefix.OpenSQL(AddNoLockHint(sql("SELECT DEGER FROM PRGWEBPRM WHERE ANAHTAR = {}", "CRMSKYKODONDEGER"))))
        refuse(1099);
    // The fixed 'E' means that web complaints are numbered even when the plant's own switch is
    // off.
    return CRMKodUret(CrmCodeKind::sikayet, 'E', prefix["DEGER"].AsString(), accountCode);
}

// The first failed check is the one reported, and the empty values come before the lookups they
// would spoil. SikayetKaydet has tried to draw a code by now, so an empty one means that the
// client gave none and numbering is off.
void TCrmSkyKayit::SikayetKontrol() {
    auto& complaint = SkySabit;
    if (complaint.Sikayet_Kodu.empty()) refuse(1092);
    if (complaint.Cari_Kodu.empty()) refuse(1093);
    if (!complaint.Sikayet_Tarihi.isSet()) complaint.Sikayet_Tarihi = today();
    const bool projects = session().Proje;
    if (projects && complaint.Proje_Kodu.empty()) refuse(1094);
    if (!exists(sql("SELECT CARI_KOD FROM CRMCASABIT WHERE CARI_KOD={}", complaint.Cari_Kodu))) refuse(1095);
    // A project that exists under another TUR is refused just like an unknown one.
    if (projects &&
        !exists(sql("SELECT PROJE_KODU FROM PROJE WHERE TUR={} AND PROJE_KODU={}", "M", complaint.Proje_Kodu)))
        refuse(1096);
    // The group is optional, so only one that was given has to exist.
    if (!complaint.Grup_Kodu.empty() &&
        !exists(sql("SELECT GRUP_KOD FROM CRMSKYGRUP WHERE GRUP_KOD={}", complaint.Grup_Kodu)))
        refuse(1097);
}

/// Two sessions may draw the same code; the plant's parameter row, locked until the end, lets one save at a time, and
/// a code that is taken by then is drawn again.
void TCrmSkyKayit::SikayetKaydet(bool ownTransaction, bool web) {
    auto& complaint = SkySabit;
    if (!complaint.Sikayet_Tarihi.isSet()) complaint.Sikayet_Tarihi = today();
    if (complaint.Sikayet_Kodu.empty()) complaint.Sikayet_Kodu = SikayetKoduUret(web, complaint.Cari_Kodu);
    // Checking before the transaction starts lets a faulty complaint be refused without holding up
    // other saves at the lock.
    SikayetKontrol();

    Transaction transaction{CRMParam.attachedConnection(), ownTransaction};
    TXQuery lock;
    lock.OpenSQL(sql("SELECT * FROM CRMPARAM WHERE {}", plantCondition()), "TBLCRMPARAM", plantCondition());
    // This test must follow the lock, or another save could still take the code after it. If two
    // sessions drew 00008, the second finds it taken here and draws 00009. A taken code that the
    // client typed is replaced in the same way.
    if (exists(sql("SELECT SIKAYET_KODU FROM TBLCRMSKYSABIT WHERE SIKAYET_KODU={}", complaint.Sikayet_Kodu))) {
        complaint.Sikayet_Kodu = SikayetKoduUret(web, complaint.Cari_Kodu);
        // SikayetKontrol saw the earlier code, not this one. With numbering off the new code is
        // empty, and the save ends here.
        if (complaint.Sikayet_Kodu.empty()) refuse(1088);
    }
    SabitEkle();
    EkBilgiKaydet();
    transaction.commit();
}

void TCrmSkyKayit::SabitEkle() {
    const auto& complaint = SkySabit;
    const auto header = newRow("CRMSKYSABITEKR", "SIKAYET_KODU", "TBLCRMSKYSABIT");
    auto& row = *header;
    row["SIKAYET_KODU"] = complaint.Sikayet_Kodu;
    row["CARI_KOD"] = complaint.Cari_Kodu;
    row["SIKAYET_TARIHI"] = complaint.Sikayet_Tarihi;
    row["KONU"] = complaint.Konu;
    row["ACIKLAMA"] = complaint.Aciklama;
    row["DURUMU"] = "A";
    // Without projects in the session, a project code that the client gave is neither checked nor
    // written.
    if (session().Proje) row["PROJE_KODU"] = complaint.Proje_Kodu;
    row["GRUP_KOD"] = complaint.Grup_Kodu;
    row["SIKAYET_SAHIBI"] = complaint.Sikayet_Sahibi;
    row["ONAYTIPI"] = "A";
    row["ONAYNUM"] = 0;
    row.Post();

    // The branch is the session's, not the complaint's Sube_Kodu. When SKYDURUMONDEGER is empty,
    // SikayetDelegeEt refuses, and the whole save fails with it.
    SikayetDelegeEt({
        .SIKAYETKODU = complaint.Sikayet_Kodu,
        .SUBE_KODU = session().GetSubeKodu(),
        .TARIH = today(),
        .MUSTERITEMSILCISI = narrow<std::uint8_t>(MusteriTemsilcisiBul(complaint.Cari_Kodu)),
        .DURUMKODU = CRMParam["SKYDURUMONDEGER"].AsString(),
        .ACIKLAMA = crmMessage(1030),
    });
}

void TCrmSkyKayit::EkBilgiKaydet() {
    if (KulAlanlar.AlanSayisi() == 0) return;
    const auto extension = newRow("CRMSKYSABITEK", "SIKAYETKOD");
    auto& row = *extension;
    row["SIKAYETKOD"] = SkySabit.Sikayet_Kodu;
    KulAlanlar.SatiraYaz(row);
    // The result is a field's position, where 0 is a valid one and a negative number means that
    // none is empty. The check reads the row, so it comes after SatiraYaz, and before Post so that
    // an incomplete row is not stored.
    if (const auto empty = KulAlanlar.ZorunluAlanBos(row); empty >= 0)
        RaiseWarning(KulAlanlar.Alan(empty)->Baslik + " " + crmMessage(1100));
    row.Post();
}

void TCrmSkyKayit::EkBilgiOku(std::string_view code) {
    if (KulAlanlar.AlanSayisi() == 0) return;
    TXQuery extension;
    // Once fields are defined, a complaint without an extension row raises a warning rather than
    // reading as empty values.
    if (!extension.OpenSQL(AddNoLockHint(sql("SELECT * FROM CRMSKYSABITEK WHERE SIKAYETKOD={}", code))))
        RaiseWarning("Şikayet ek bilgisi bulunamadı!");
    KulAlanlar.SatirdanAl(extension);
}

int MusteriTemsilcisiBul(std::string_view accountCode) {
    TXQuery query;
    // Stays -1 when there is no default rule of kind 9, and is then refused at the end unless
    // another rule fits.
    int representative = -1;
    if (query.OpenSQL(AddNoLockHint("SELECT MUSTERITEMSILCISI FROM CRMSKYTEMSILCI WHERE KODTURU=9")))
        representative = query.Fields(0).AsInteger();

    if (query.OpenSQL(AddNoLockHint(sql("SELECT GRUP_KODU,RAPOR_KODU1,RAPOR_KODU2,RAPOR_KODU3,RAPOR_KODU4,RAPOR_KODU5 "
                                        "FROM CRMCASABIT WHERE CARI_KOD={}",
                                        accountCode)))) {
        // Kind 1 matches the account itself, and the columns below count on from 2: GRUP_KODU is
        // kind 2 and RAPOR_KODU5 kind 7. Their order in the array is therefore part of the rule.
        // Each line ends in Or, which the last condition, for kind 8, completes.
        auto rules = sql("SELECT * FROM CRMSKYTEMSILCI\r\nWHERE (KODTURU=1 AND KOD={}) Or", accountCode);
        const char* columns[] = {"GRUP_KODU",   "RAPOR_KODU1", "RAPOR_KODU2",
                                 "RAPOR_KODU3", "RAPOR_KODU4", "RAPOR_KODU5"};
        for (int kind = 2; const auto* column : columns)
            rules.addLine(sql(" (KODTURU={} AND KOD={}) Or", kind++, query[column].AsString()));
        rules.addLine(" (KODTURU=8)");

        struct Rule {
            std::int32_t representative = 0;
            std::int32_t kind = 0;
            std::string accountCondition; ///< Of the rule of kind 8, that every account meets.
        };
        static const RecordTable<Rule> ruleColumns{{"MUSTERITEMSILCISI", &Rule::representative},
                                                   {"KODTURU", &Rule::kind},
                                                   {"CARIILISKI", &Rule::accountCondition}};
        TXQuery rule;
        for (auto& row : rule.rows(std::move(rules))) {
            Rule read;
            ruleColumns.load(row, read);
            const auto candidate = read.representative;
            // The query has already matched rules of kinds 1 to 7 to this account, so such a row
            // decides at once.
            if (read.kind != 8) {
                representative = candidate;
                break;
            }
            // A rule of kind 8 fits only if this query finds the account. The brackets around the
            // stored condition keep an OR inside it from bypassing the test on CARI_KOD.
            auto chosen = sql("SELECT CARI_KOD FROM CRMSKYTEMCASABIT WHERE CARI_KOD = {}", accountCode);
            // The condition is the company's own SQL, kept with the rule.
            if (const auto& condition = read.accountCondition; !condition.empty())
                chosen.addLine("AND (").addLine(storedSql(condition)).addLine(")");
            // Needs a query of its own, since `rule` is still being read. When nothing is found,
            // the loop goes on to the next rule.
            if (TXQuery{}.OpenSQL(std::move(chosen))) {
                representative = candidate;
                break;
            }
        }
    }
    // Catches 0 as well as -1, so a caller gets a number of at least 1 or an exception.
    if (representative < 1) RaiseWarning(crmMessage(1148) + "\r\n" + crmMessage(1149));
    return representative;
}

// Tests its input itself because it can also be called outside a save. The row takes the next
// number of its complaint, the session's user and today as the date of entry, while TARIH is the
// caller's.
void SikayetDelegeEt(const Delege_rec& delegation) {
    if (delegation.MUSTERITEMSILCISI == 0) refuse(1012);
    if (delegation.DURUMKODU.empty()) refuse(1015);
    if (delegation.SIKAYETKODU.empty()) refuse(1016);
    TXQuery{}.ExecSQL(sql("INSERT INTO CRMSIKAYETDELEGE(SIKAYETKODU,SIRANO,SUBE_KODU,TARIH,MUSTERITEMSILCISI,DURUMKODU,"
                          "ACIKLAMA,KAYITYAPANKUL,KAYITTARIHI) VALUES({},{},{},{},{},{},{},{},{})",
                          delegation.SIKAYETKODU, DelegeSiraNo(delegation.SIKAYETKODU), delegation.SUBE_KODU,
                          sqlDate(delegation.TARIH), delegation.MUSTERITEMSILCISI, delegation.DURUMKODU,
                          delegation.ACIKLAMA, session().KullaniciAdi, sqlDate(today())));
}

// With delegations 1, 2 and 3 the result is 4, and a gap in the numbers is not filled. The result
// of OpenSQL needs no test, as MAX without grouping gives one row even when nothing matches. The
// number is not reserved.
int DelegeSiraNo(std::string_view code) {
    TXQuery query;
    query.OpenSQL(AddNoLockHint(sql("SELECT MAX(SIRANO) SN FROM TBLCRMSIKAYETDELEGE WHERE SIKAYETKODU={}", code)));
    return query["SN"].AsInteger() + 1;
}

} // namespace talvoren
