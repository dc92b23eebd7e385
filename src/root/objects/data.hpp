#pragma once

#include "core/data/query.hpp"
#include "core/data/transaction.hpp"
#include "root/objects/row_mapping.hpp"
#include "root/session/sirket.hpp"

namespace talvoren {

enum class TOkumaTipi { otIlk, otSonraki, otOnceki, otSon, otAc };
enum class TTransactionTipi { ttBaslat, ttBitir, ttGeriAl };

/// The base of every business object: it works for one company session, as one program of the suite, on one table.
/// A member that reads the session or runs SQL begins with `const auto bracket = enterSession();`.
class TData : public TMerkez {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TData(TKernel& kernel, TSirket& sirket, ModuleProgram program, SqlText tableName);

    // Here each only checks the user's right; an override calls it first.
    virtual void kayitYeni();
    virtual void kayitDuzelt();
    virtual void kayitSil();
    virtual bool kayitOku(TOkumaTipi OkumaTipi, const std::string& Kisit);

    void KavrinTransaction(TTransactionTipi TransactionTipi);
    void KavrinLog(const std::string& Aciklama);
    virtual int getirAktifNDS(TNDSTip NDSTip);
    bool MuhasebelesmisBelge();
    /// False when the client brackets the object's operations with a transaction of its own.
    bool TransactSupport() const { return transactSupport_; }
    void SetTransactSupport(bool on) { transactSupport_ = on; }

    TSirket& sirket() const { return *sirket_; }
    ModuleProgram program() const { return program_; }
    ProgramBracket enterSession() const { return sirket_->enter(program_); }
    /// The key that ties the object's document to its postings; empty when it has none.
    virtual std::string EntegrasyonRefKeyAl() { return {}; }

protected:
    /// The date that must lie in the user's range of dates.
    virtual DateTime BelgeTarihiAl() { return noDate; }
    virtual int SubeKoduAl() { return sirket_->IntSubeKodu; }

    const SqlText& TableName() const { return tableName_; }
    TXQuery& query() { return query_; }
    /// The connection of the object's statements, and so of its transactions.
    ConnectionRef connection() { return query_.attachedConnection(); }

    void KayitHakKontrol(RightOperation operation);
    /// Opens the object's query: all of its table, or else `statement`, which must end in a WHERE clause of its own.
    /// The client's condition is SQL by design.
    bool TabloAc(const std::string& Kisit, const SqlText& statement = {});
    bool KayitKonumla(TOkumaTipi OkumaTipi);
    /// TabloAc for otAc, else KayitKonumla.
    bool openOrMove(TOkumaTipi OkumaTipi, const std::string& Kisit, const SqlText& statement = {});

    /// With the object's branch and the session's plant.
    SqlText InsertCumlesiOlustur(const TableMapping& table, Object& values);

private:
    Ref<TSirket> sirket_;
    ModuleProgram program_;
    SqlText tableName_;
    TXQuery query_;
    bool transactSupport_ = true;
};

/// Whether the ledger has a line with this integration key.
bool MuhFisVarMi(std::string_view key);

/// Error 700 unless the object's company uses configurations of stock codes.
void EsnekYapilandirmaKontrol(TData& object);

} // namespace talvoren
