#pragma once

#include "masterdata/objects/master_object.hpp"

namespace talvoren {

/// What tells one kind of single-row record from another.
struct RowKind {
    enum class Database { company, system };

    ModuleProgram program;
    Database database;
    SqlText table;
    std::vector<std::string_view> keys;

    std::string_view lookUpFailed;
    std::string_view readFailed;
    WriteFailure insertFailed;
    WriteFailure updateFailed;
    WriteFailure deleteFailed;
    std::string_view notThereToUpdate;
    std::string_view vanished; ///< Between the look-up and the read.
    std::string_view notThereToDelete;
    ErrorCode notThereToDeleteCode = ErrorCode::operationFailed;
    bool repeatsRefusalAsDetail = false;
};

/// A master record of one row, whose columns are the object's own properties.
class RowObject : public MasterObject {
public:
    bool kayitOku(TOkumaTipi OkumaTipi, const std::string& Kisit) override;
    void kayitYeni() override;
    void kayitDuzelt() override;
    void kayitSil() override;

    FieldObject& values() const { return *values_; }

protected:
    RowObject(TKernel& kernel, TSirket& sirket, const RowKind& kind, Ref<FieldObject> values);

    /// Refuses a new row that must not be written, and fills in the defaults.
    virtual void YeniKayitKontrol() = 0;
    /// Brings the key's values into the form in which they are stored, and gives the condition for their row.
    virtual SqlText keyCondition() = 0;

    /// With its database, so that a client's transaction on the company's connection covers the statement.
    SqlText qualifiedTable() const;
    SqlText selectRow() { return sql("SELECT * FROM {} WHERE {}", qualifiedTable(), keyCondition()); }
    bool isStored() { return exists(selectRow(), kind_.lookUpFailed); }
    [[noreturn]] void refuse(ErrorCode Kod, std::string_view Hata);

private:
    TableMapping discoverColumns() const;

    const RowKind& kind_;
    Ref<FieldObject> values_;
    TableMapping mapping_ = discoverColumns();
};

} // namespace talvoren
