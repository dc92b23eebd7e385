/*
 * Hands out document numbers by writing a reservation row to TBLDOCNUMBER while an application
 * lock is held. GetUniqueNumber takes the lock, lets reserve() move Numara on until it is neither
 * reserved nor used, and then frees the lock; the row outlives the lock. Derived classes say which
 * numbers their documents use, through NumberExists and LastDocumentNumber. All statements share
 * the one Query, so each new one replaces the result of the one before.
 */
#include "documents/numbering/number_controller.hpp"

#include "core/session/environment.hpp"
#include "documents/model/keys.hpp"
#include "platform/base/scope.hpp"
#include "platform/db/connection.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

/// An application lock of the query's database session.
class NumberLock {
public:
    // Program 1, database SALES and function INV give P1_SALES_INV. Sessions wait for each other
    // only when all three parts agree.
    NumberLock(TXQuery& query, const std::string& function)
        : query_{query},
          name_{fmt::format("P{}_{}_{}", session().GetProgramNo(),
                            onOracle() ? session().VeriTabaniKullanicisi : session().VeriTabaniAdi, function)} {}

    void take() {
        if (onOracle()) return callOracle("REQUEST");
        query_.OpenSQL(
            sql("Declare @Result Int\r\n"
                "exec @Result = sp_getapplock @Resource = {}, @LockOwner='Session', @LockMode = 'Exclusive'\r\n"
                "Select @Result",
                name_));
        // sp_getapplock returns 0 or 1 when the lock is granted, and a negative value for a
        // timeout, a cancelled request or a deadlock.
        if (const int result = query_.Fields(0).AsInteger(); result < 0)
            RaiseWarning(fmt::format("Belge numarası kilidi alınamadı. sp_getapplock: {}", result));
    }

    void release() {
        if (onOracle()) return callOracle("RELEASE");
        query_.ExecSQL(sql("exec sp_releaseapplock @Resource = {}, @LockOwner='Session'", name_));
    }

    void releaseQuietly() noexcept {
        try {
            release();
        } catch (const std::exception&) {
            // Swallowed: the failure that led here is the one to report.
        }
    }

private:
    // DBMS_LOCK can take a number as its lock id, so the name is hashed to one from 1 up. Two
    // names with the same hash merely wait for each other. Both REQUEST and RELEASE answer 0 for
    // success.
    void callOracle(const SqlText& function) {
        query_.OpenSQL(
            sql("SELECT DBMS_LOCK.{}(dbms_utility.get_hash_value({}, 1 , power(2,30))) FROM DUAL", function, name_));
        if (const int result = query_.Fields(0).AsInteger(); result != 0)
            RaiseWarning(fmt::format("Oracle-DBMSLock. Error {}", result));
    }

    TXQuery& query_;
    std::string name_;
};

} // namespace

TDocNumberController::TDocNumberController(std::string number, std::string function)
    : Numara{std::move(number)}, Fonksiyon{std::move(function)} {
    Query.RightChecking = false;
    Query.SetDBSessionId("NC");
}

// An exception must not leave a destructor. The derived part is already gone here, so only the
// non-virtual delete may be called.
TDocNumberController::~TDocNumberController() {
    try {
        if (Rezerve) deleteOwnReservations();
    } catch (const std::exception&) {
        // Swallowed: a reservation that stays costs a number, and is cleared as an orphan.
    }
}

std::string TDocNumberController::GetUniqueNumber() {
    NumberLock lock{Query, Fonksiyon};
    lock.take();
    // This is set up after take(), so a lock that was not granted is not released.
    ScopeExit releasing{[&] { lock.releaseQuietly(); }};
    try {
        reserve();
    } catch (const EKavDataBaseError& error) {
        if (!IsDBErrorKind(error, DBErrorKind::tableMissing)) throw;
        RaiseWarning("TBLDOCNUMBER veritabanı nesnesi bulunamadı. Son set dosyaları ile VUDudize uygulamasını "
                     "çalıştırmalısınız.");
    }
    // Dismissed first, so that the lock is not released twice and a failure of the plain release
    // reaches the caller.
    releasing.dismiss();
    lock.release();
    return Numara;
}

bool TDocNumberController::IsReserved() {
    if (Fonksiyon.empty() || Numara.empty()) RaiseWarning("Document info not assigned.");
    return Query.OpenSQL(
        sql("SELECT * FROM TBLDOCNUMBER {} WHERE FONKSIYON={} AND NUMARA = {}", NoLockHint(), Fonksiyon, Numara));
}

void TDocNumberController::releaseWithDocument() {
    if (!Rezerve) return;
    const auto connection = Query.Connection();
    // On a connection outside the transaction the row stays, until the next request or the
    // destructor removes it.
    if (connection && connection->joinsTransaction()) deleteOwnReservations();
}

// AB0012 gives AB and 0012 gives an empty prefix. Without a digit the whole text is the prefix, as
// find_first_of then returns npos.
std::string TDocNumberController::prefixOf(std::string_view number) {
    return std::string{number.substr(0, number.find_first_of("0123456789"))};
}

void TDocNumberController::reserve() {
    // The session's own rows go first, so a row that is found afterwards belongs to another
    // session.
    deleteOwnReservations();
    bool reserved = isReservedByOthers();
    // FindField looks at the result of the query just run by isReservedByOthers, so it has to come
    // before the next statement. Clearing orphans may free the number, hence the second look.
    if (onSqlServer() && Query.FindField("DBSESSIONNAME")) {
        Query.ExecSQL("exec KVP_CLEARORPHANSESSIONRECORDS");
        reserved = reserved && isReservedByOthers();
    }
    // Suppose A005 is reserved, A007 is the highest reservation and A010 the last used number. The
    // first round gives A008; if a document has that, the second gives A011. The round repeats
    // because the new number may be taken as well.
    while (reserved || NumberExists(Numara)) {
        advancePast(reserved ? highestReserved() : LastDocumentNumber());
        reserved = isReservedByOthers();
    }
    Query.ExecSQL(sql("INSERT INTO TBLDOCNUMBER (IPSNO, FONKSIYON, NUMARA) VALUES ({},{},{})",
                      session().GetDBSessionIdText(), Fonksiyon, Numara));
    Rezerve = true;
}

bool TDocNumberController::isReservedByOthers() {
    return Query.OpenSQL(sql("SELECT * FROM TBLDOCNUMBER WHERE FONKSIYON={} AND NUMARA = {}", Fonksiyon, Numara));
}

std::string TDocNumberController::highestReserved() {
    // Called while Numara itself is reserved, so the maximum is at least Numara. The prefix
    // condition keeps the reservations of a later series out of it.
    auto statement = sql("SELECT MAX(NUMARA) FROM TBLDOCNUMBER WHERE FONKSIYON={} AND NUMARA >= {}", Fonksiyon, Numara);
    if (UsePrefixFilter() && !Numara.empty()) statement += sql(" AND NUMARA LIKE {}", likePrefix(prefixOf(Numara)));
    Query.OpenSQL(statement);
    return Query.Fields(0).AsString();
}

/// Always moves on, and never into another series.
void TDocNumberController::advancePast(const std::string& taken) {
    const bool sameSeries = !UsePrefixFilter() || prefixOf(taken) == prefixOf(Numara);
    auto next = sameSeries && taken > Numara ? Increment(taken) : taken;
    // Reached when the taken number was of no use: empty, not above Numara, from another series,
    // or without digits to raise. With Numara A005 and A003 taken, the result is A006.
    if (next == taken) next = Increment(Numara);
    // A number that cannot grow would keep the loop in reserve() running for ever.
    if (next == Numara) RaiseWarning(Numara + " numarası kullanılmış; sonunda rakam olmadığı için artırılamıyor.");
    Numara = std::move(next);
}

std::string TDocNumberController::Increment(std::string_view value) const {
    // Padding keeps the width of the series: 15 beside a Numara of 0012 becomes 0015 and then
    // 0016.
    return BelgeNoArttir(PadLeft(value, textLength(Numara), '0'));
}

void TDocNumberController::deleteOwnReservations() {
    // The rows are found by session alone, so reservations the session made for other functions go
    // too.
    Query.ExecSQL(sql("delete from TBLDOCNUMBER WHERE IPSNO = {}", session().GetDBSessionIdText()));
    Rezerve = false;
}

} // namespace talvoren
