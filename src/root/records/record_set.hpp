#pragma once

#include "root/objects/data.hpp"

namespace talvoren {

class TKavField;

/// A client's own SQL, on the connection of a company session.
class TKavRS : public TData {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    enum class Mode { read, write };

    TKavRS(TKernel& kernel, TSirket& sirket, Mode mode = Mode::write);

    /// Whether a row is current.
    bool Ac(const std::string& SQL) { return open(SQL, "Sorgu Açılamadı"); }
    bool OpenByUniDirectional(const std::string& SQL) { return open(SQL, "Sorgu açılamadı."); }
    void Calistir(const std::string& SQL);
    void Kapat();

    Ref<TKavField> FieldByName(std::string_view name);
    Ref<TKavField> Fields(int index);

    TXQuery& rows() { return rows_; }

private:
    bool open(const std::string& statement, std::string_view complaint);

    TXQuery rows_;
    Mode mode_;
};

/// A field of a record set's current row. It fails once the record set was closed or opened anew.
class TKavField : public Object {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TKavField(TKavRS& owner, const TField& field) : owner_{&owner}, field_{field} {}

private:
    template <auto Read>
    static auto reading(TKavField& self);

    Ref<TKavRS> owner_;
    TField field_;
};

} // namespace talvoren
