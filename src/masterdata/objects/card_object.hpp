#pragma once

#include "masterdata/objects/master_object.hpp"

namespace talvoren {

struct CardTable {
    SqlText name;
    SqlText key;
};

/// What tells one kind of card from another.
struct CardKind {
    ModuleProgram program;
    CardTable basic;
    CardTable extra;

    std::string_view lookUpFailed;
    std::string_view readFailed;
    std::string_view insertFailed;
    std::string_view updateFailed;
    std::string_view deleteFailed;
    // "{}" stands for the code.
    std::string_view notStored;
    std::string_view notThereToDelete;
    /// Without it, the extra row cannot be changed alone.
    std::string_view extraNotStored = {};
    bool repeatsRefusalAsDetail = false;
};

/// A master record of two rows with one code: a basic one, and an extra one that is written only when its own code is
/// filled in. The two writes have no transaction of their own, and deleting a card leaves its extra row.
class CardObject : public MasterObject {
public:
    bool kayitOku(TOkumaTipi OkumaTipi, const std::string& Kisit) override;
    void kayitYeni() override;
    void kayitDuzelt() override;
    void kayitSil() override;

protected:
    enum class Change { insert, update };

    CardObject(TKernel& kernel, TSirket& sirket, const CardKind& kind, Ref<FieldObject> basic, Ref<FieldObject> extra);

    /// Refuses what must not be written, and fills in the defaults.
    virtual void KayitKontrol(Change change) = 0;
    /// Takes over from the stored card, which is blank for a new one, the values that a client cannot write.
    virtual void keepStoredValues(FieldObject&) {}

    FieldObject& basic() const { return *basic_.values; }
    FieldObject& extra() const { return *extra_.values; }
    template <typename Fields>
    Ref<Fields> basicAs() const {
        return Ref<Fields>{&dynamic_cast<Fields&>(basic())};
    }
    template <typename Fields>
    Ref<Fields> extraAs() const {
        return Ref<Fields>{&dynamic_cast<Fields&>(extra())};
    }
    std::string& code() const { return basic_.code(); }
    bool isStored();
    /// Reports the error as the basic field object's.
    [[noreturn]] void refuse(ErrorCode Kod, std::string_view Hata, std::string_view Detay = {});

private:
    struct Half {
        const CardTable& table;
        Ref<FieldObject> values;
        TableMapping mapping;

        std::string& code() const { return values->text(table.key.str()); }
        bool isFilled() const { return !isBlank(code()); }
        SqlText selectRow() const;
    };

    Half open(const CardTable& table, Ref<FieldObject> values) const;
    SqlText selectJoined() const;
    /// The client's condition on the basic table, whose columns it may name without a prefix.
    std::string ownTableCondition(const std::string& Kisit) const;
    void loadRow(const TXQuery& row, FieldObject& basic, FieldObject& extra) const;
    void insert(const std::function<SqlText()>& statement);
    void insertExtra();
    void updateCard();
    void updateExtraAlone();
    void TabloGuncelle(const Half& half, FieldObject& stored);

    const CardKind& kind_;
    Half basic_;
    Half extra_;
};

} // namespace talvoren
