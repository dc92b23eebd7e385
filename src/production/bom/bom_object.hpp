#pragma once

#include "production/bom/bom_line.hpp"
#include "production/bom/item_card.hpp"
#include "root/objects/data.hpp"

#include <vector>

namespace talvoren {

/// The bill of materials of one product: a client reads its lines, adds new ones and saves them, each checked and
/// completed against the items, operations and stations, all of them or none.
class TIReceteAna : public TData {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TIReceteAna(TKernel& kernel, TSirket& sirket);

    /// Replaces the lines with those of the product's recipe, every level of it.
    void hazirlaReceteListe();
    std::int32_t ReceteSayisi() const { return static_cast<std::int32_t>(lines_.size()); }
    Ref<TRecete> okuRecete(std::int32_t Index);
    /// A new line of the product, with this component.
    Ref<TRecete> YeniRecete(const std::string& MAM_KODU);

    /// Saves every line that is not saved yet.
    void kayitYeni() override;
    // A bill of materials is changed by new lines alone: there is nothing to edit or delete here.
    void kayitDuzelt() override;
    void kayitSil() override;

    std::string PrmMamulKodu;
    std::int32_t PrmSeviye = 0; ///< Kept for the client.
    std::string PrmSetNo;
    std::int32_t ReceteToplami = 0; ///< What the lines make; saved as at least 1.
    std::string OlcuBirimi;         ///< The product's production unit; empty is its first.
    std::string MamulYapKod;

    // Read while unset, each stores and answers its default.
    std::int32_t PrmSira();
    std::string PrmOprBil();
    std::string PrmOtoUret();
    void SetPrmSira(std::int32_t value) { PrmSira_ = value; }
    void SetPrmOprBil(std::string value) { PrmOprBil_ = std::move(value); }
    void SetPrmOtoUret(std::string value) { PrmOtoUret_ = std::move(value); }

private:
    void readLines(TXQuery& recipe);
    const BomLine& lineAt(std::int32_t index) const;

    // bom_checks.cpp
    void UretimParametreleriOku();
    void MamulKontrol();
    std::uint8_t productionUnit(const ItemCard& card);
    struct ConfigurationTexts {
        std::string_view notFlexible, unknown, empty;
    };
    void checkConfiguration(const std::string& code, bool configurable, const ConfigurationTexts& texts);
    void updateProductRecord(std::uint8_t unit);
    void SatirKontrol(TInternalRecete& line);
    void checkOperation(TInternalRecete& line);
    void refuseCycle(const TInternalRecete& line);
    void checkLastOperation(const TInternalRecete& line);
    [[noreturn]] void refuse(std::string_view text);
    [[noreturn]] void missing(std::string_view text);

    // bom_component_checks.cpp
    void checkComponent(TInternalRecete& line);
    void checkComponentItem(TInternalRecete& line, const SqlText& itemCondition);
    void checkComponentOperation(const TInternalRecete& line);
    void convertToFirstUnit(TInternalRecete& line);
    void checkConsumedProduct(const TInternalRecete& line, const SqlText& itemCondition);

    // bom_saving.cpp
    void saveLine(TXQuery& writer, TInternalRecete& line);
    void BilesenKaydet(TXQuery& writer, const TInternalRecete& line);
    void OperasyonKaydet(TXQuery& writer, const TInternalRecete& line);
    void storeCommonColumns(TXQuery& writer, const TInternalRecete& line);
    void MamulIsaretle();
    void markComponent(const TInternalRecete& line);

    std::int32_t PrmSira_ = 0;
    std::string PrmOprBil_;
    std::string PrmOtoUret_;
    std::vector<BomLine> lines_;
    bool FiktifMam = false;
    bool MrpYazilimYok = false;
    bool Yapilandir = false;
    bool componentConfigurable_ = false;
    std::string MiktarTanimAlani; ///< The item column that gives a component's quantity; empty for none.
};

/// The rows of a configuration code in the column; with none, those where it is NULL or empty.
SqlText variantCondition(const SqlText& column, const std::string& code);

} // namespace talvoren
