/*
 * Backs the ledger's account card and its account groups. A typed code goes through checkCode,
 * which gives a stored account, a fresh one with proposed values or a refusal; after the user's
 * edits, save tests the record again and writes its rows in MUPLAN and MUPLANEK. Writes of
 * accounts and groups go through rowWriter, while CardProgram holds the session on the module and
 * program whose rights apply, and those of accounts also run in a transaction. A refusal names the
 * field at fault and comes before the first write.
 */
#include "reports/accounting/account_card.hpp"

#include "core/data/internal_log.hpp"
#include "core/data/transaction.hpp"
#include "core/parameters/company.hpp"
#include "core/rights/rights.hpp"
#include "core/services/messages.hpp"
#include "core/services/table_lookup.hpp"
#include "core/session/environment.hpp"
#include "core/sql/first_row.hpp"
#include "integration/services/chart.hpp"
#include "masterdata/chart/account_codes.hpp"
#include "masterdata/currencies/rates.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/clock.hpp"
#include "reports/accounting/account_rows.hpp"
#include "reports/accounting/sub_ledger_form.hpp"
#include "reports/filters/scope_panel.hpp"
#include "root/workflow/approval.hpp"
#include "root/workflow/paths.hpp"

#include <algorithm>
#include <utility>

namespace talvoren {
namespace {

constexpr int accountingModule = 12;
constexpr ModuleProgram cardProgram{accountingModule, 2};
constexpr ModuleProgram groupProgram{accountingModule, 3};
constexpr int persianCulture = 6;
// Stored in SUBE_KODU as it is. freshAccount gives this value at the default plant, and
// scopeRefusal looks up no branch for it.
constexpr std::int32_t allBranches = -1;

std::string message(int number) {
    return ModuleMessageText(number, accountingModule);
}

// The text columns of MUPLAN as the record keeps them: one table drives loading and saving.
struct TextColumn {
    const char* name;
    std::string AccountRecord::* member;
};
// A column added here is loaded, trimmed and written with no further code. Columns that are not
// text, such as DOVIZ_TIPI, are handled outside this table.
constexpr TextColumn textColumns[] = {
    {"AGM", &AccountRecord::AGM},
    {"HS_ADI", &AccountRecord::HS_ADI},
    {"HS_YD_ADI", &AccountRecord::HS_YD_ADI},
    {"HS_GRKOD", &AccountRecord::HS_GRKOD},
    {"HS_BLKZ", &AccountRecord::HS_BLKZ},
    {"OLCU_BIRIM", &AccountRecord::OLCU_BIRIM},
    {"CALIS_TIP", &AccountRecord::CALIS_TIP},
    {"CALIS_BAG", &AccountRecord::CALIS_BAG},
    {"HESAPLAMATURU", &AccountRecord::HESAPLAMATURU},
    {"YEDEK5", &AccountRecord::inflationAdjusted},
    {"YEDEK6", &AccountRecord::monetary},
    {"ENF_FARK_HESKOD", &AccountRecord::ENF_FARK_HESKOD},
    {"DOVIZLIMI", &AccountRecord::DOVIZLIMI},
    {"DOVIZKONTROL", &AccountRecord::DOVIZKONTROL},
    {"ONAYTIPI", &AccountRecord::ONAYTIPI},
};

std::string userColumn(int number, char kind) {
    // For example, 3 and N give KULL3N. Numbers are kept in the columns ending in N, texts in
    // those ending in S.
    return "KULL" + std::to_string(number) + kind;
}

int levelCount(std::string_view code) {
    // A code without a separator has one level, a code with two separators has three.
    return static_cast<int>(std::ranges::count(code, levelSeparator)) + 1;
}

/// Assets and expenses work on the debit side; 7x1 are the accounts that offset the expenses.
std::string normalSideOf(std::string_view code) {
    // The first digit decides, except under 7, where the third one does: 770 gives B, 771 gives A,
    // and 600 falls to the default A.
    switch (letterAt(code, 1)) {
    case '1':
    case '2': return "B";
    case '7': return letterAt(code, 3) == '1' ? "A" : "B";
    default: return "A";
    }
}

// An account that is not stored and one whose class is blank both count as A, so the caller gets a
// letter in either case.
std::string balanceClassOfAccount(const std::string& code) {
    TXQuery row;
    if (!row.OpenSQL(AddNoLockHint(sql("SELECT HS_BLKZ FROM MUPLAN WHERE HESAP_KODU={}", code)))) return "A";
    const auto found = trim(row["HS_BLKZ"].AsString());
    return found.empty() ? "A" : found;
}

/// A code typed with separators takes its main account's class, one without them the class of its first digit.
std::string balanceClassOf(const std::string& typed, const std::string& formatted) {
    // The separators are looked for in the text as typed, because the formatted code may have
    // gained some. Typed as 320, the code gets P from its digit alone; typed with a separator, it
    // gets whatever class its main account has in MUPLAN. Under 7 the digit is not enough, so the
    // main account is read there too.
    if (contains(typed, "-")) return balanceClassOfAccount(std::string{mainAccountOf(typed)});
    switch (letterAt(typed, 1)) {
    case '3':
    case '4':
    case '5': return "P";
    case '6': return "G";
    case '7': return balanceClassOfAccount(std::string{mainAccountOf(formatted)});
    default: return "A";
    }
}

bool exists(const SqlText& statement) {
    // The query is a temporary that ends with this statement; only whether it found a row is kept.
    return TXQuery{}.OpenSQL(AddNoLockHint(statement));
}

void load(const TXKavSet& row, AccountRecord& record) {
    loadPlainColumns(row, record);
    // Trimmed, so that comparisons such as AGM with M hold even when the column pads its values
    // with blanks.
    for (const auto& [name, member] : textColumns) record.*member = trim(row[name].AsString());
}

void loadExtension(const TXKavSet& row, AccountRecord& record) {
    // Columns count from 1 and the arrays from 0, so KULL1N goes to numbers[0]. Unlike the texts
    // of MUPLAN, these are not trimmed.
    for (int number = 1; number <= 8; ++number) {
        record.numbers[number - 1] = row[userColumn(number, 'N')].AsFloat();
        record.texts[number - 1] = row[userColumn(number, 'S')].AsString();
    }
}

/// A writer of one row of a table of the chart, found by its key: in edit mode on the row, else inserting it.
std::unique_ptr<TXQuery> rowWriter(const char* table, const char* key, const std::string& code) {
    auto writer = std::make_unique<TXQuery>();
    writer->AfterOpenOpr = aoFirst;
    writer->AfterInsertOpr = aiNone;
    writer->AfterUpdateOpr = auNone;
    writer->AfterDeleteOpr = adNone;
    writer->TableName = table;
    writer->MasterFields = {key};
    writer->NoDefaultFields = "ISLETME_KODU;SUBE_KODU";
    writer->SetWorkplaceSystem(true);
    // The result decides between edit and insert. On an insert only the key is filled here, so the
    // caller has to set the other columns, and in both cases it has to post.
    if (!writer->OpenSQL(sql("SELECT * FROM {} WHERE {}={}", sqlName(table), sqlName(key), code))) {
        writer->InsertRecord();
        (*writer)[key] = code;
    }
    return writer;
}

/// The card works in the accounting module's program of accounts, whose rights its writes need.
class CardProgram {
public:
    // The initialisers keep the session's module and program before the body replaces them. The
    // destructor puts them back, also when an exception leaves the scope.
    explicit CardProgram(ModuleProgram card = cardProgram)
        : module_{session().GetModulNo()}, program_{session().GetProgramNo()} {
        session().SetModulNo(card.ModulNo);
        session().SetProgramNo(card.ProgramNo);
    }
    ~CardProgram() {
        session().SetModulNo(module_);
        session().SetProgramNo(program_);
    }
    // A copy would put the old values back while the first object still needs the new ones.
    CardProgram(const CardProgram&) = delete;
    CardProgram& operator=(const CardProgram&) = delete;

private:
    int module_;
    int program_;
};

/// A new account's defaults, at the session's plant and branch; at the default plant one common to all.
AccountRecord freshAccount() {
    AccountRecord record;
    // The flags are spelled out because write sends every text column, and an empty one would be
    // sent as empty.
    record.CALIS_BAG = "H";
    record.DOVIZLIMI = "H";
    record.inflationAdjusted = "H";
    record.monetary = "H";
    record.HS_BLKZ = "A";
    record.CALIS_TIP = "B";
    record.DOVIZKONTROL = "H";
    record.DOVIZ_TIPI = 0;
    record.HESAPLAMATURU = "K";
    const auto& company = talvoren::company();
    record.ISLETME_KODU = company.VarsayilanIsletmeMi() ? 0 : company.IsletmeKodu;
    record.SUBE_KODU = company.VarsayilanIsletmeMi() ? -1 : session().GetSubeKodu();
    return record;
}

} // namespace

// A context given by the caller is shared, otherwise one is read here; the other methods therefore
// use context_ without testing it.
LedgerAccountCard::LedgerAccountCard(std::shared_ptr<const ModuleContext> context)
    : context_{context ? std::move(context) : ModuleContext::read()} {}

bool LedgerAccountCard::currencyPageShown() const {
    return context_->currencySwitch != 'T';
}

// Collects captions, choices and switches for the screen. It reads no account: the code is only
// passed along.
AccountCardSheet LedgerAccountCard::sheet(const std::string& code) const {
    AccountCardSheet sheet;
    sheet.caption = message(1);
    sheet.mask = SeviyeSablonu();
    sheet.foreignNameEnabled = context_->accounting().isOn("DIGER");
    sheet.currencyPage = currencyPageShown();
    sheet.amountsPage = session().CalismaKulturu != 2;
    // BASLIK1 to BASLIK16 land in the places 0 to 15.
    for (int number = 1; number <= 16; ++number)
        sheet.userCaptions[number - 1] = trim(context_->accounting().text("BASLIK" + std::to_string(number)));
    sheet.types = {{"A", message(510)}, {"G", message(511)}, {"M", message(512)}};
    sheet.sides = {{"B", message(514)}, {"A", message(515)}};
    sheet.valuations = {{"K", message(517)}, {"O", message(617)}, {"V", message(618)}};
    // Each caption joins two messages, the one named here and 556 plus the place in this list: A
    // takes 1679 and 556, P takes 1614 and 557. Changing the order would pair the wrong texts.
    constexpr std::pair<const char*, int> classes[] = {{"A", 1679}, {"P", 1614}, {"G", 1615}, {"I", 1616}, {"N", 1617}};
    for (int item = 0; const auto& [letter, number] : classes)
        sheet.balanceClasses.push_back({letter, message(number) + message(556 + item++)});
    sheet.links = {{"H", message(1475)}, {"E", message(2397)}, {"B", message(2398)}};
    // Offered under the same switch that inflationAccountOpen tests, so the choice F goes away
    // together with the inflation account.
    if (context_->currencySwitch != 'F') sheet.links.push_back({"F", message(1477)});
    sheet.totalsTitles = {message(900), message(522), message(523), message(1305),
                          message(524), message(525), message(1306)};
    // Messages 901 to 912 name the months; the entry added after the loop makes the list thirteen
    // long.
    for (int month = 1; month <= 12; ++month) sheet.monthNames.push_back(message(900 + month));
    sheet.monthNames.push_back(message(644));
    sheet.copyMenuCaption = message(1814);
    sheet.accountLookupCaption = message(488);
    sheet.accountCodeCaption = message(503);
    sheet.accountNameCaption = message(504);
    sheet.currencyLookupCaption = message(499);
    sheet.currencyNumberCaption = message(580);
    sheet.currencyNameCaption = message(715);
    sheet.labels = {"HesapSheet1=Hesap Kartı",    "HesapSheet3=Döviz Bilgileri",
                    "HesapSheet2=Ek Bilgiler",    "HesapSheet4=Tutarlar ve Miktarlar",
                    "HESAP_KODU=" + message(503), "agm=Hesap Tipi",
                    "HS_ADI=Hesap Adı",           "HS_YD_ADI=Yabancı Dildeki Adı",
                    "HS_GRKOD=Grup Kodu",         "HS_BLKZ=Bilanço Sınıfı",
                    "OLCU_BIRIM=Ölçü Birimi",     "CALIS_TIP=Çalışma Tipi",
                    "Calis_Bag=" + message(1474), "DOVIZ_TIPI=Döviz Tipi",
                    "HESAPLAMATURU=Değerleme",    "yedek5=Enflasyon düzeltmesine tabi",
                    "yedek6=Parasal hesap",       "EnfFHesKod=Enflasyon Farkı Hesabı",
                    "KAYITYAPANKUL=Kaydeden",     "KAYITTARIHI=Kayıt Tarihi",
                    "DUZELTMEYAPANKUL=Düzelten",  "DUZELTMETARIHI=Düzeltme Tarihi",
                    "btnmuavin=Muavin",           "ilebalayanlarnsonuncusu1=" + ModuleMessageText(1402, 4)};
    sheet.code = code;
    // Copies foreignNameEnabled from the sheet, so it has to follow the line that sets it.
    sheet.groups = {.caption = message(39),
                    .codeCaption = message(537),
                    .nameCaption = message(538),
                    .foreignNameCaption = message(1398),
                    .foreignNameEnabled = sheet.foreignNameEnabled};
    return sheet;
}

// Gives nullopt when MUPLAN has no such account. A row in MUPLANEK is optional: without one the
// numbers and texts keep the record's initial values. Both statements use the same query object,
// so the first row is loaded before the second opens.
std::optional<AccountRecord> LedgerAccountCard::stored(const std::string& code) const {
    TXQuery row;
    if (!row.OpenSQL(sql("SELECT * FROM MUPLAN WHERE HESAP_KODU={}", code))) return std::nullopt;
    AccountRecord record;
    load(row, record);
    if (row.OpenSQL(sql("SELECT * FROM MUPLANEK WHERE KOD={}", code))) loadExtension(row, record);
    return record;
}

AccountRecord LedgerAccountCard::newRecord() {
    return freshAccount();
}

AccountCodeAnswer LedgerAccountCard::checkCode(const std::string& typed) {
    AccountCodeAnswer answer;
    auto code = trim(typed);
    // Set at the start, so that each early refusal leaves the cursor on the code.
    answer.focus = "HESAP_KODU";
    // The formatter works on code itself, so the code looked up and given back can differ from the
    // one typed.
    if (code.empty() || !MuhHesapKoduFormatla(code)) return answer;

    if (auto account = stored(code)) {
        answer.outcome = AccountCodeAnswer::Outcome::existing;
        answer.record = std::move(*account);
        answer.typeFixed = true;
        answer.focus = "HS_ADI";
        return answer;
    }
    // Set before the remaining checks, so a refused answer still carries the formatted code.
    answer.record.HESAP_KODU = code;
    if (!HesapKoduUyumlu(code, SeviyeSablonu())) return answer;
    const auto parent = UstHesapKontrol(code);
    // The parent has to exist and must not take postings itself. Message 920 is for a missing
    // parent, 921 for one that takes postings.
    if (!parent.exists || parent.takesPostings) {
        answer.message = message(parent.exists ? 921 : 920);
        return answer;
    }
    // The text as typed goes along, because the balance class depends on whether separators were
    // typed.
    newAccountDefaults(answer.record, trim(typed), answer);
    answer.outcome = AccountCodeAnswer::Outcome::fresh;
    return answer;
}

void LedgerAccountCard::newAccountDefaults(AccountRecord& record, const std::string& typed,
                                           AccountCodeAnswer& answer) const {
    // Kept aside, because the next line replaces the whole record and would lose it.
    const auto code = record.HESAP_KODU;
    record = freshAccount();
    record.HESAP_KODU = code;
    // The group proposed is the first two characters of the code: 320 gives 32.
    if (session().CalismaKulturu != persianCulture) record.HS_GRKOD = leftText(code, 2);
    record.CALIS_TIP = normalSideOf(code);
    record.HS_BLKZ = balanceClassOf(typed, code);

    answer.focus = "HS_ADI";
    // A code without a separator is a main account: its type is A, the user cannot change it, and
    // there is no account above to take currency values from.
    if (!contains(code, "-")) {
        record.AGM = "A";
        answer.typeFixed = true;
        return;
    }
    TXQuery main;
    // An account below starts with the currency values of its main account. When the page is
    // hidden or the main account is not found, the fresh defaults stay.
    if (currencyPageShown() &&
        main.OpenSQL(sql("SELECT YEDEK5,YEDEK6,DOVIZ_TIPI,HESAPLAMATURU FROM MUPLAN WHERE HESAP_KODU={}",
                         mainAccountOf(code)))) {
        loadCurrencyColumns(main, record);
    }
    const auto& levels = session().MuhRec;
    // With a fixed number of levels the code is full once it has that many, otherwise from three
    // levels on. A code of three levels is thus M without fixed levels, but G when four are fixed.
    const bool full = levels.HesapSeviyeSabit ? levelCount(code) >= levels.HesapSeviyeSayisi : levelCount(code) >= 3;
    record.AGM = full ? "M" : "G";
    // The type is certain only when the levels are fixed and all are used. Otherwise it is a
    // proposal, and the cursor goes to the type so that the user can change it.
    answer.typeFixed = levels.HesapSeviyeSabit && full;
    if (!answer.typeFixed) answer.focus = "agm";
}

std::string LedgerAccountCard::typeAfterChoice(const AccountRecord& record) {
    // A belongs to codes without a separator; chosen for a code that has one, it turns into G.
    // Other choices stay as they are.
    return record.AGM == "A" && contains(record.HESAP_KODU, "-") ? "G" : record.AGM;
}

bool LedgerAccountCard::inflationAccountOpen(const AccountRecord& record) {
    // An account linked with F is left out here; it is the kind that inflationAccountValid accepts
    // as the target.
    return context_->currencySwitch != 'F' && record.inflationAdjusted == "E" && record.AGM != "G" &&
           record.CALIS_BAG != "F";
}

bool LedgerAccountCard::monetaryOpen(const AccountRecord& record) {
    // The code has to begin with 1, 2, 3 or 4, so 120 qualifies and 770 does not; an empty code
    // never does.
    return record.inflationAdjusted == "E" &&
           std::string_view{"1234"}.find(letterAt(record.HESAP_KODU, 1)) != std::string_view::npos &&
           !record.HESAP_KODU.empty();
}

// Gives an empty text for an unknown group, just as for one stored without a name; groupKnown
// tells the two apart.
std::string LedgerAccountCard::groupName(const std::string& group) {
    TXQuery row;
    return row.OpenSQL(sql("SELECT GRUP_ISIM FROM MUGRUP WHERE GRUP_KOD={}", group)) ? row["GRUP_ISIM"].AsString()
                                                                                     : std::string{};
}

std::string LedgerAccountCard::groupAfterEntry(const AccountRecord& record) {
    // Under this culture the entry stays even when it is unknown, in step with newAccountDefaults,
    // which proposes no group there. Elsewhere an unknown group on account 320 is replaced by 32.
    if (session().CalismaKulturu == persianCulture ||
        exists(sql("SELECT GRUP_KOD FROM MUGRUP WHERE GRUP_KOD={}", record.HS_GRKOD)))
        return record.HS_GRKOD;
    return leftText(record.HESAP_KODU, 2);
}

bool LedgerAccountCard::groupKnown(const std::string& group) {
    return exists(sql("SELECT Grup_Kod FROM MUGRUP WHERE GRUP_KOD = {}", group));
}

std::optional<std::string> LedgerAccountCard::currencyName(std::int32_t currency) {
    // Zero and below name no currency, so no query is made for them.
    if (currency <= 0) return std::nullopt;
    TXQuery query;
    return KurIsmiAl(query, currency);
}

// It is not enough that the account exists: it must be of type M and linked with F.
bool LedgerAccountCard::inflationAccountValid(const std::string& code) {
    return exists(
        sql("SELECT HESAP_KODU FROM MUPLAN WHERE HESAP_KODU = {} AND AGM={} AND CALIS_BAG={}", code, "M", "F"));
}

std::optional<CardRefusal> LedgerAccountCard::save(AccountRecord& record, bool inserting) {
    if (!HesapKoduUyumlu(record.HESAP_KODU, SeviyeSablonu())) return CardRefusal{"HESAP_KODU"};
    // What the caller says has to agree with the table. rowWriter chooses between insert and edit
    // by itself, so a wrong flag would otherwise change a stored account under the name of a new
    // one and stamp the wrong pair of date and user columns.
    if (inserting && stored(record.HESAP_KODU)) return CardRefusal{"HESAP_KODU"};
    if (!inserting && !stored(record.HESAP_KODU)) return CardRefusal{"HESAP_KODU"};
    if (auto refusal = scopeRefusal(record)) return refusal;
    // Filled into the caller's record, so that it shows what was stored.
    if (record.HESAPLAMATURU.empty()) record.HESAPLAMATURU = "K";
    // Every check comes before the approval, so that a refusal leaves no transaction behind.
    if (!isBlank(record.ENF_FARK_HESKOD) && !inflationAccountValid(record.ENF_FARK_HESKOD))
        return CardRefusal{"EnfFHesKod"};

    // Declared before the transaction and so destroyed after it: the session stays on the card's
    // program until the transaction has ended, also after an exception.
    const CardProgram program;
    Transaction transaction;
    write(record, inserting);
    transaction.commit();
    return std::nullopt;
}

// The card's scope panel checks the same before it saves; a record that other code gives is checked here.
std::optional<CardRefusal> LedgerAccountCard::scopeRefusal(const AccountRecord& record) {
    auto& scope = scopeDesk();
    const auto plant = record.ISLETME_KODU;
    // The range is tested before the cast, which would turn 65537 into 1 and let it pass for plant
    // 1.
    if (!std::in_range<std::int16_t>(plant) || !scope.plantExists(static_cast<std::int16_t>(plant)))
        return CardRefusal{"ISLETME_KODU"};
    const auto branch = record.SUBE_KODU;
    // The value for all branches is not looked up. Any other has to be a branch of the plant
    // checked above.
    if (branch != allBranches &&
        (!std::in_range<std::int16_t>(branch) ||
         !scope.branchExists(static_cast<std::int16_t>(branch), static_cast<std::int16_t>(plant))))
        return CardRefusal{"SUBE_KODU"};
    return std::nullopt;
}

// Posts MUPLAN first and MUPLANEK after it, inside the transaction that save has opened. The
// record can change on the way, as a request for approval puts its number and kind into it.
void LedgerAccountCard::write(AccountRecord& record, bool inserting) {
    auto account = rowWriter("MUPLAN", "HESAP_KODU", record.HESAP_KODU);
    auto& row = *account;
    for (const auto& [name, member] : textColumns) row[name] = record.*member;
    row["DOVIZ_TIPI"] = narrow<std::int16_t>(record.DOVIZ_TIPI);
    row["ISLETME_KODU"] = narrow<std::int16_t>(record.ISLETME_KODU);
    row["SUBE_KODU"] = narrow<std::int16_t>(record.SUBE_KODU);
    row["UPDATE_KODU"] = "X";
    const auto user = session().KullaniciAdi;
    // An insert stamps the creation columns, an update the change columns, so the stamp of the
    // creation survives later changes.
    row[inserting ? "KAYITTARIHI" : "DUZELTMETARIHI"] = today();
    row[inserting ? "KAYITYAPANKUL" : "DUZELTMEYAPANKUL"] = user;
    if (session().WorkPlaceVarmi &&
        (inserting || leftText(record.ONAYTIPI.empty() ? "A" : record.ONAYTIPI, 1) == "A")) {
        const auto path = WorkflowPathGoster({session().KullaniciNo, cardProgram, row.State(), row, row.TableName});
        if (!path.empty()) {
            // Has to come before the post: it sets the approval's number and kind in the record,
            // and the kind then replaces the one that the loop over textColumns put in the row.
            requestApproval(record, inserting, path);
            row["ONAYNUM"] = record.ONAYNUM;
            row["ONAYTIPI"] = record.ONAYTIPI;
        }
    }
    row.Post();

    // An older account may have no row here; rowWriter then inserts one, even when the account
    // itself is only being changed.
    auto extension = rowWriter("MUPLANEK", "KOD", record.HESAP_KODU);
    for (int number = 1; number <= 8; ++number) {
        (*extension)[userColumn(number, 'N')] = record.numbers[number - 1];
        (*extension)[userColumn(number, 'S')] = record.texts[number - 1];
    }
    (*extension)[inserting ? "KAYITTARIHI" : "DUZELTMETARIHI"] = today();
    (*extension)[inserting ? "KAYITYAPANKUL" : "DUZELTMEYAPANKUL"] = user;
    extension->Post();
}

void LedgerAccountCard::requestApproval(AccountRecord& record, bool inserting, const std::string& path) {
    // A changed account that already has an approval number keeps it. In all other cases 0 is
    // passed on, and the number is taken from the request afterwards.
    const bool numbered = !inserting && record.ONAYNUM > 0;
    TWorkFlowTra approval;
    approval.ONAYNUMARASI = numbered ? record.ONAYNUM : 0;
    approval.PATHKODU = path;
    approval.MODULNO = cardProgram.ModulNo;
    approval.PROGRAMNO = cardProgram.ProgramNo;
    approval.DURUMU = TIsAkisDurum::wfdBeklemede;
    approval.DBOPTYPE = inserting ? TIsAkisDBOpType::wfopInsert : TIsAkisDBOpType::wfopUpdate;
    approval.ACIKLAMA = approval.GetUpdInsValue() + "[" + message(35) + "] " + message(503) + ":" + record.HESAP_KODU;
    approval.WFONTABLES = "Tblmuplan";
    approval.WFPROCESSTYPE = TIsAkisIslemType::wfproInsert;
    approval.Isle();
    // IncKeyNo is read after Isle, which processes the request.
    if (!numbered) record.ONAYNUM = approval.IncKeyNo;
    record.ONAYTIPI = inserting ? "I" : "U";
}

std::optional<CardRefusal> LedgerAccountCard::remove(const std::string& code) {
    const auto account = stored(code);
    // The refusals come before the session is switched and the transaction opened: an unknown
    // code, a code found in MUHAGEC and, unless the type is M, an account that still has others
    // below it.
    if (!account) return CardRefusal{"HESAP_KODU"};
    if (exists(sql("SELECT KOD FROM MUHAGEC WHERE KOD={}", code))) return CardRefusal{"HESAP_KODU", message(2400)};
    if (account->AGM != "M") {
        TXQuery next;
        // Only the next code in order is looked at: for 120 a following 120-01 lies below it and
        // blocks the deletion.
        if (next.OpenSQL(SqlFirstRowOnly(
                sql("SELECT HESAP_KODU FROM MUPLAN WHERE HESAP_KODU > {} ORDER BY HESAP_KODU", code)))) {
            const auto following = next["HESAP_KODU"].AsString();
            // With fixed levels a shared beginning is enough. Otherwise a separator must follow as
            // well, so that 1201 is not taken for an account below 120.
            const bool below =
                session().MuhRec.HesapSeviyeSabit
                    ? following.starts_with(code)
                    : letterAt(following, textLength(code) + 1) == levelSeparator && following.starts_with(code);
            if (below) return CardRefusal{"HESAP_KODU", message(923)};
        }
    }

    const CardProgram program;
    Transaction transaction;
    // The row is known to exist from the check above, so the writer is in edit mode and stands on
    // it.
    auto row = rowWriter("MUPLAN", "HESAP_KODU", code);
    row->DeleteRecord();
    // The approval number comes from the record read before the deletion, and its entries are
    // handled within the same transaction.
    if (session().WorkPlaceVarmi && account->ONAYNUM > 0) OnayKayitlariniSilindiYap({account->ONAYNUM});
    transaction.commit();
    return std::nullopt;
}

ScopeDesk& LedgerAccountGroups::scopeDesk() {
    // Fetched on first use and kept. The qualified name reaches the free function; without it the
    // method would call itself.
    if (!scope_) scope_ = talvoren::scopeDesk();
    return *scope_;
}

std::vector<AccountGroup> LedgerAccountGroups::groups() {
    std::vector<AccountGroup> found;
    TXQuery rows;
    // The result is not tested: without groups the loop ends at once and the list stays empty.
    rows.OpenSQL("select * from mugrup\r\norder by grup_kod");
    for (; !rows.Eof(); rows.MoveNext()) found.push_back(readGroup(rows));
    return found;
}

std::optional<AccountGroup> LedgerAccountGroups::group(const std::string& code) {
    TXQuery row;
    if (!row.OpenSQL(sql("select * from mugrup where grup_kod = {}", code))) return std::nullopt;
    return readGroup(row);
}

// Inserts the group or changes the stored one, as rowWriter finds it. A blank code gives false
// before the session is touched, and the code is trimmed so that blanks around it do not make a
// second group.
bool LedgerAccountGroups::store(const AccountGroup& group) {
    if (isBlank(group.code)) return false;
    // Groups have their own program number, so their rights are not those of the card.
    const CardProgram program{groupProgram};
    auto row = rowWriter("MUGRUP", "GRUP_KOD", trim(group.code));
    (*row)["GRUP_ISIM"] = group.name;
    (*row)["INGILIZCE_ISIM"] = group.foreignName;
    row->Post();
    return true;
}

void LedgerAccountCard::openSubLedger(const std::string& code) {
    MuavinOnSorguAc(code, context_);
}

} // namespace talvoren
