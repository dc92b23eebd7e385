#include "root/records/record_set.hpp"

#include "platform/automation/binding.hpp"

namespace talvoren {
namespace {

constexpr ModuleProgram recordSetProgram{1, 1};

template <void (TXKavSet::*Move)()>
void moving(TKavRS& self) {
    const auto bracket = self.enterSession();
    (self.rows().*Move)();
}

} // namespace

const Class& TKavRS::staticClass() {
    static const Class table =
        Class::of<TKavRS>("IKavRS", "{A66442EA-C7DF-4699-9818-E63848EEBF48}")
            .inherits<TData>()
            .method("Ac", &TKavRS::Ac, "SQL, Sonuc", "Runs a query; true when it has a row")
            .method("OpenByUniDirectional", &TKavRS::OpenByUniDirectional, "SQL, Sonuc",
                    "The same, for reading forwards")
            .method("Calistir", &TKavRS::Calistir, "SQL", "Runs a statement that returns no rows")
            .method("Kapat", &TKavRS::Kapat, "Closes the query")
            .property(
                "EOF", [](TKavRS& self) { return self.rows().Eof(); }, "It has moved past the last row")
            .property(
                "BOF", [](TKavRS& self) { return self.rows().Bof(); }, "It stands at or before the first row")
            .method("IlkK", moving<&TXKavSet::MoveFirst>, "Moves to the first row")
            .method("OncekiK", moving<&TXKavSet::MovePrior>, "Moves back")
            .method("SonrakiK", moving<&TXKavSet::MoveNext>, "Moves on")
            .method("SonK", moving<&TXKavSet::MoveLast>, "Moves to the last row")
            .property(
                "FieldCount", [](TKavRS& self) { return self.rows().InternalFieldCount(); }, "The number of fields")
            .method("FieldByName", &TKavRS::FieldByName, "Name", "A field by its name")
            .method("Fields", &TKavRS::Fields, "Index", "A field by its position, from 0")
            .property("IUXQueryAdr", &TKavRS::objectHandle,
                      "The handle by which the suite's own programs find the query")
            .field(
                "ReportQuery", [](TKavRS& self) -> bool& { return self.rows().ReportQuery; },
                "The query feeds a report")
            .build();
    return table;
}

TKavRS::TKavRS(TKernel& kernel, TSirket& sirket, Mode mode)
    : TData{kernel, sirket, recordSetProgram, "PARAM"}, mode_{mode} {
    const auto bracket = enterSession();
    SetSqlDetailLog(rows_, true);
}

bool TKavRS::open(const std::string& statement, std::string_view complaint) {
    const auto bracket = enterSession();
    return reportingAs(ErrorCode::statementFailed, complaint, [&] { return rows_.OpenSQL(clientSql(statement)); });
}

void TKavRS::Calistir(const std::string& SQL) {
    const auto bracket = enterSession();
    if (mode_ == Mode::read)
        HataVer(ErrorCode::wrongUse, "Yanlış yöntem kullanımı",
                "Okuma amaçlı açılan KavRS nesnesi, yazma amaçlı kullanılamaz.");
    reportingAs(ErrorCode::statementFailed, "Sorgu çalıştırılamadı.", [&] {
        // Set first: given an empty text, ExecSQL would run the previous statement again.
        rows_.SetSQL(clientSql(SQL));
        rows_.ExecSQL();
    });
}

void TKavRS::Kapat() {
    const auto bracket = enterSession();
    reportingAs(ErrorCode::statementFailed, "Sorgu kapatılamadı.", [&] { rows_.CloseIfActive(); });
}

Ref<TKavField> TKavRS::FieldByName(std::string_view name) {
    return reportingAs(ErrorCode::fieldNotFound, "Sahaya ulaşılırken hata oluştu.",
                       [&] { return makeObject<TKavField>(*this, XFieldByName(rows_, name)); });
}

Ref<TKavField> TKavRS::Fields(int index) {
    return makeObject<TKavField>(*this, rows_.Fields(index));
}

template <auto Read>
auto TKavField::reading(TKavField& self) {
    const auto bracket = self.owner_->sirket().enter();
    return (self.field_.*Read)();
}

const Class& TKavField::staticClass() {
    static const Class table =
        Class::of<TKavField>("IKavField", "{D9122029-F01C-4246-8A9F-0BEFCC5932D2}")
            .property("FieldName", &reading<&TField::FieldName>, "The field's name")
            .property("DisplayName", &reading<&TField::FieldName>, "Its label, which is its name")
            .property("DataType", &reading<&TField::DataType>,
                      "1 text, 2 to 4 whole numbers, 6 real, 11 date, 15 blob...")
            .property("IsBlolb", &reading<&TField::IsBlob>, "It is a blob")
            .property("AsString", &reading<&TField::AsString>, "The value as text; NULL is empty")
            .property("AsInteger", &reading<&TField::AsInteger>, "As a whole number; NULL is 0")
            .property("AsFloat", &reading<&TField::AsFloat>, "As a real number")
            .property("AsDateTime", &reading<&TField::AsDateTime>, "As a date")
            .property("AsVariant", &reading<&TField::AsVariant>, "In its own type")
            .property("DisplayText", &reading<&TField::DisplayText>, "As a form would show it")
            .build();
    return table;
}

} // namespace talvoren
