/*
 * Gives business objects their common ground: the rights check, opening and moving through
 * records, transactions, the change log and the ledger lookup. Clients reach the members through
 * the names in staticClass, while derived objects override the virtual ones and build on the
 * protected helpers. query_ is shared by these paths: TabloAc fills it, KayitKonumla moves within
 * it, and transactions run on its connection. Members that need the session enter it first through
 * enterSession.
 */
#include "root/objects/data.hpp"

#include "core/data/internal_log.hpp"
#include "core/parameters/company.hpp"
#include "core/rights/rights.hpp"
#include "platform/automation/binding.hpp"

namespace talvoren {

// The table is built once, at the first call. Pointers to virtual members still dispatch to the
// override, so a derived class need not register kayitYeni and its like again just to have its own
// version called.
const Class& TData::staticClass() {
    static const Class table =
        Class::of<TData>("IData", "{FE1B3734-790B-4D62-987B-D6496E752B6F}")
            .inherits<TMerkez>()
            .method("kayitYeni", &TData::kayitYeni, "Saves a new record")
            .method("kayitDuzelt", &TData::kayitDuzelt, "Saves the changes to the record")
            .method("kayitSil", &TData::kayitSil, "Deletes the record")
            .method("kayitOku", &TData::kayitOku, "OkumaTipi, Kisit = , Sonuc",
                    "otAc opens the records that meet the SQL condition; otIlk, otSonraki, otOnceki and otSon move to "
                    "one and read it. True on a record")
            .method("KavrinTransaction", &TData::KavrinTransaction, "TransactionTipi",
                    "Begins, commits or rolls back the transaction of the session's objects on this thread")
            .method("KavrinLog", &TData::KavrinLog, "Aciklama", "Writes to the change log, if the company keeps one")
            .method("getirAktifNDS", &TData::getirAktifNDS, "NDSTip, Sonuc", "The decimals of a kind of number")
            .property("TransactSupport", &TData::TransactSupport, &TData::SetTransactSupport,
                      "False leaves the transaction to the client")
            .property("Sirket", &TData::sirket_, "The company session")
            .method(
                "BeginVURBlockData", [](TData& self) { self.sirket().BeginVURBlockPrg(self.program()); },
                "Makes the object's session and program current on this thread")
            .method(
                "EndVURBlockData", [](TData& self) { self.sirket().EndVURBlockPrg(); }, "Undoes BeginVURBlockData")
            .property("MuhasebelesmisBelge", &TData::MuhasebelesmisBelge, "The document has a ledger voucher")
            .build();
    return table;
}

TData::TData(TKernel& kernel, TSirket& sirket, ModuleProgram program, SqlText tableName)
    : TMerkez{kernel}, sirket_{&sirket}, program_{program}, tableName_{std::move(tableName)} {
    query_.SetLog(sirket.Log());
}

void TData::kayitYeni() {
    KayitHakKontrol(RightOperation::insert);
}

void TData::kayitDuzelt() {
    KayitHakKontrol(RightOperation::update);
}

void TData::kayitSil() {
    KayitHakKontrol(RightOperation::remove);
}

// Reads nothing here: true only says that the check was passed, and an override does the opening
// or moving.
bool TData::kayitOku(TOkumaTipi, const std::string&) {
    KayitHakKontrol(RightOperation::query);
    return true;
}

void TData::KayitHakKontrol(RightOperation operation) {
    // The bracket needs a name: an unnamed result would be destroyed at the end of this statement,
    // before the check runs.
    const auto bracket = enterSession();
    const ModuleProgram working;
    // The check itself is told to show no message, so a refusal is reported here, through the
    // object's own error.
    if (!KullaniciTarihKontrol(working.ModulNo, working.ProgramNo, operation, BelgeTarihiAl(), ShowMessage::no))
        HataVer(ErrorCode::noRight, noRightText());
}

void TData::KavrinTransaction(TTransactionTipi TransactionTipi) {
    const auto bracket = enterSession();
    switch (TransactionTipi) {
    case TTransactionTipi::ttBaslat:
        // A query that has run nothing yet may have no connection to begin on, so a statement that
        // reads only a constant gives it one. Outside SQL Server it needs FROM DUAL.
        if (!query_.Connection())
            query_.OpenSQL(sql("SELECT 'TALVORENXTRANSACTION'{}", onSqlServer() ? SqlText{} : " FROM DUAL"));
        BeginTransaction(connection());
        break;
    // Commit and rollback use the same query's connection as the beginning did, so the whole
    // transaction must go through one object.
    case TTransactionTipi::ttBitir: CommitTransaction(connection()); break;
    case TTransactionTipi::ttGeriAl: RollbackTransaction(connection()); break;
    }
}

void TData::KavrinLog(const std::string& Aciklama) {
    const auto bracket = enterSession();
    WriteInternalLog(tableName_.str(), Aciklama);
}

int TData::getirAktifNDS(TNDSTip NDSTip) {
    const auto bracket = enterSession();
    // Asks for the object's own program, and for the user of the session just entered.
    return sirket_->getirNDS(session().KullaniciNo, program_.ModulNo, program_.ProgramNo, NDSTip);
}

bool TData::MuhasebelesmisBelge() {
    const auto bracket = enterSession();
    return MuhFisVarMi(EntegrasyonRefKeyAl());
}

bool TData::TabloAc(const std::string& Kisit, const SqlText& statement) {
    const bool whole = isBlank(statement.str());
    auto text = whole ? sql("SELECT * FROM {}", tableName_) : statement;
    // For the condition "X = 1" the whole table gets "WHERE X = 1" and a given statement gets "
    // AND X = 1", which is why that statement needs a WHERE clause already. A blank condition adds
    // nothing.
    if (!isBlank(Kisit)) text.addLine((whole ? SqlText{"WHERE "} : " AND ") + clientSql(Kisit));
    try {
        return query_.OpenSQL(std::move(text));
    } catch (const EDatabaseError&) {
        // Nothing is returned after this call, so SorguHatasiVer must not come back. Exceptions
        // other than EDatabaseError pass through untouched.
        SorguHatasiVer(ErrorCode::operationFailed, "Tablo açılamadı.", query_);
    }
}

// Moves within the records that TabloAc opened last. otAc moves nothing here and just tells
// whether the query stands on a record.
bool TData::KayitKonumla(TOkumaTipi OkumaTipi) {
    switch (OkumaTipi) {
    case TOkumaTipi::otIlk: query_.MoveFirst(); break;
    case TOkumaTipi::otSonraki: query_.MoveNext(); break;
    case TOkumaTipi::otOnceki: query_.MovePrior(); break;
    case TOkumaTipi::otSon: query_.MoveLast(); break;
    case TOkumaTipi::otAc: break;
    }
    return query_.Found();
}

// When moving, the condition and the statement are ignored: the records stay those of the last
// otAc.
bool TData::openOrMove(TOkumaTipi OkumaTipi, const std::string& Kisit, const SqlText& statement) {
    return OkumaTipi == TOkumaTipi::otAc ? TabloAc(Kisit, statement) : KayitKonumla(OkumaTipi);
}

// The branch comes from the virtual SubeKoduAl, so a derived object can post to another one; the
// plant is taken straight from the session.
SqlText TData::InsertCumlesiOlustur(const TableMapping& table, Object& values) {
    return table.InsertCumlesiOlustur(values, {.branch = SubeKoduAl(), .plant = sirket_->IntIsletmeKodu});
}

bool MuhFisVarMi(std::string_view key) {
    // An object without postings has an empty key, which must not be looked up as if it were one.
    if (key.empty()) return false;
    // A key is matched as it stands: a wildcard in a document's number or account must not find another document.
    return TXQuery{}.OpenSQL(AddNoLockHint(sql("SELECT FISNO FROM MUHFIS WHERE ENTEGREFKEY = {}", key)));
}

// Reads the environment of the object's own company, not that of the current session, so it needs
// no bracket.
void EsnekYapilandirmaKontrol(TData& object) {
    if (!object.sirket().environment().EsnekYapi)
        object.HataVer(ErrorCode::ruleBroken, "Esnek Yapılandırma",
                       "Esnek yapılandırma aktif olmadığı sürece kullanılamaz");
}

} // namespace talvoren
