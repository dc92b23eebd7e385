#pragma once

#include "core/sql/sql_text.hpp"

#include <memory>
#include <string>
#include <vector>

namespace talvoren {

class TXKavSet;

enum class TQVCRMCustomFields : std::uint8_t { ccfChar, ccfString, ccfInteger, ccfFloat, ccfByte, ccfDate };
enum class TQVCRMCustomControl : std::uint8_t { cccCombo, cccEdit, cccCheckBox, cccRadio, cccMemo };

/// One user-defined field of a CRM record: its definition, and the current record's value as text.
struct TCRMKulAlanNesne {
    std::string AlanAdi; ///< Also the column's name in the extension table.
    TQVCRMCustomFields AlanTipi = TQVCRMCustomFields::ccfChar;
    std::string Baslik;
    TQVCRMCustomControl KontrolTipi = TQVCRMCustomControl::cccCombo;
    std::string OnDeger; ///< Shown to clients; never taken as the value.
    bool Zorunlu = false;
    std::int32_t Uzunluk = 0;
    std::string Veri; ///< Empty when there is no value.
    bool Cizgili = false;

    /// -1, and nothing added, for a blank text.
    int ItemEkle(std::string_view text);
    /// Empty outside the list.
    std::string AlanItem(int index) const;
    int AlanItemSayisi() const { return static_cast<int>(AlanItemleri.size()); }

    std::vector<std::string> AlanItemleri;
};

/// Where the fields of one kind of record are defined and kept.
struct CustomFieldTables {
    SqlText definitions;    ///< CRMYENIALAN
    SqlText links;          ///< TBLCRMYENIALANTABLO
    SqlText extension;      ///< The table with a column for each field.
    std::string registered; ///< The extension table's name in the links.
};

/// The user-defined fields of one kind of record, in display order. Fields are shared, so that a client's view of one
/// can tell when the list has let it go.
class TCRMKulAlanListe {
public:
    /// Only the fields that the extension table has a column for; with `webOnly`, only those offered to the web.
    void AlanlariYukle(const CustomFieldTables& tables, bool webOnly);

    int AlanSayisi() const { return static_cast<int>(fields_.size()); }
    /// Null at or beyond the count; a negative index fails as a list index.
    std::shared_ptr<TCRMKulAlanNesne> Alan(int index) const;
    /// By name, ignoring the case of a to z; the last of several of one name.
    TCRMKulAlanNesne* AlanBul(std::string_view name) const;
    std::string AlanVerisiAl(std::string_view name) const;
    void AlanVerisiAta(std::string_view name, const std::string& value);
    bool ZorunluAlanVar() const { return mandatory_; }

    /// Sets the columns of the extension row that has them from the fields that have a value. A text that does not fit
    /// its column's kind raises.
    void SatiraYaz(TXKavSet& row) const;
    /// Takes the values of the fields from the extension row.
    void SatirdanAl(const TXKavSet& row);
    /// The position of the first mandatory field whose column in the row is empty, or -1.
    int ZorunluAlanBos(const TXKavSet& row) const;

private:
    void add(std::shared_ptr<TCRMKulAlanNesne> field);

    std::vector<std::shared_ptr<TCRMKulAlanNesne>> fields_;
    bool mandatory_ = false;
};

} // namespace talvoren
