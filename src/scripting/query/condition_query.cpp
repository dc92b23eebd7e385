/*
 * Gives condition scripts a query whose statement comes from an object with a Text property. The
 * class table binds script names to the private methods here and, through ofQuery, to members of
 * the TXQuery beneath. Each statement passes through clientSql on its way to that query. SQL keeps
 * the object itself and not its text, so lines that a script edits later count at the next Open.
 */
#include "scripting/query/condition_query.hpp"

#include "platform/automation/binding.hpp"
#include "scripting/query/field_objects.hpp"

namespace talvoren {
namespace {

SqlText statementIn(Object& lines) {
    return clientSql(lines.getProperty("Text").toText());
}

} // namespace

const Class& TKavIntXQuery::staticClass() {
    using Self = TKavIntXQuery;
    // The field object gets the shared pointer to the dataset, so a script may keep the field
    // longer than this query object.
    constexpr auto Fields = [](Self& self, int index) {
        return makeObject<TKavIntField>(self.query_, self.query().Fields(index));
    };
    constexpr auto FieldByName = [](Self& self, const std::string& name) {
        return makeObject<TKavIntField>(self.query_, self.query()[name]);
    };
    static const Class table =
        Class::of<Self>("IKavIntXQuery", "{7BDFF10E-D5C3-4484-A19D-160992E29623}")
            .inherits<QueryObject>()
            .property("SQL", &Self::SQL, &Self::SetSQL, "The lines of the statement")
            .method("Open", &Self::Open, "Runs them")
            .method("OpenSQL", &Self::OpenSQL, "SQL", "Sets and runs them; true when there is a row")
            .property("Fields(Index)", Fields, "A field, from 0")
            .method("FieldByName", FieldByName, "Name", "The field of that name")
            .property("KavrinProgram", ofQuery(&TXQuery::KavrinProgram), "The program package")
            .property("DataBaseType", ofQuery(&TXQuery::DataBaseType), "0 SQL Server, 2 Oracle")
            .property(
                "ReservedNumber", [](Self&) { return 0; }, "Always 0")
            .property("DataBaseName", ofQuery(&TXQuery::DataBaseName), "The database of the last open")
            .property("UserName", ofQuery(&TXQuery::UserName), "Its login")
            .property("PassWord", &Self::PassWord, "The token that stands for its password")
            .build();
    return table;
}

void TKavIntXQuery::Open() {
    // The temporary Ref holds the object while its Text is read, even if that call puts another
    // object into SQL.
    query_->OpenSQL(statementIn(*Ref{SQL}));
}

bool TKavIntXQuery::OpenSQL(const std::string& text) {
    Ref {
        SQL
    } -> putProperty("Text", text);
    // Runs the text as given and does not read it back from the object, which may have changed its
    // line breaks.
    return query_->OpenSQL(clientSql(text));
}

void TKavIntXQuery::SetSQL(Object& lines) {
    // Text is read before SQL changes, so an object whose Text fails leaves the former one in
    // place.
    query_->SetSQL(statementIn(lines));
    SQL = &lines;
}

} // namespace talvoren
