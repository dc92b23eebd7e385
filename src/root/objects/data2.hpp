#pragma once

#include "root/objects/data.hpp"

namespace talvoren {

/// The table of a TData2, and how its rows are told apart.
struct TableKeys {
    SqlText table;
    std::string keyFields; ///< "A;B"
    std::string autoIncField;
    std::string sequenceName;
};

/// A business object that keeps its values by column name, and writes only those that were assigned.
class TData2 : public TData {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TData2(TKernel& kernel, TSirket& sirket, ModuleProgram program, const TableKeys& keys);

    bool kayitOku(TOkumaTipi OkumaTipi, const std::string& Kisit) override;
    void kayitYeni() override;
    void kayitDuzelt() override;
    void kayitSil() override;
    virtual void SahalariTemizle() { values_.clear(); }

    bool SonKayitNoAl() const { return fetchesNumber_; }
    void SetSonKayitNoAl(bool on);

    bool SahaBul(std::string_view name) const { return find(name) != nullptr; }
    /// Empty for a field that was never assigned.
    Variant SahaDegeriAl(std::string_view name) const;
    void SahaDegeriAta(std::string_view name, Variant value);

protected:
    /// Inserts the assigned fields.
    virtual void KayitEkle();

    bool SahaDegistiMi(std::string_view name) const;
    void DegisenSahalariTemizle();
    bool OtoArtanSahaMi(std::string_view name) const { return sameText(name, autoIncField_); }
    /// Takes the current row of the object's query; with no row, every field becomes empty.
    void SatiriSahalaraAl();
    SqlText BosSorguMetni(std::optional<QueryOption> option = {}) const;
    /// Open on no row of the table, and ready to write.
    std::unique_ptr<TXQuery> SorguNesnesiOlustur(std::optional<QueryOption> option = {}) const;

private:
    struct Value {
        std::string name;
        Variant value;
        bool changed = false;
    };

    const Value* find(std::string_view name) const;
    [[noreturn]] void refuseMissingKey(std::string_view operation);
    void copyKeysTo(TXQuery& writer, std::string_view operation);

    std::string keyFields_;
    std::string autoIncField_;
    std::string sequenceName_;
    bool fetchesNumber_ = false;
    std::vector<Value> values_; ///< In the order of their first assignment.
};

} // namespace talvoren
