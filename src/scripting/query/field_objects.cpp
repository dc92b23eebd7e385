/*
 * Shows dataset fields and their definitions to scripts. The templates read and write turn members
 * of TField and assignments to a WritableField into entries of the class tables, so the field
 * classes need no method per property. Field definitions are worked out from the dataset at each
 * request and are not stored, so they follow its present columns.
 */
#include "scripting/query/field_objects.hpp"

#include "platform/automation/binding.hpp"

namespace talvoren {
namespace {

template <auto reader>
auto read(TKavIntField& self) {
    // The reader is a pointer to a member of TField, so it is applied to a TField made from the
    // writable field.
    const TField field = self.field();
    return (field.*reader)();
}

// T is named in the class table and fixes the type that the script's value arrives in before it is
// assigned.
template <typename T>
void write(TKavIntField& self, const T& value) {
    // field() gives a const reference, so this assignment changes the record's value and not which
    // field the object stands for.
    self.field() = value;
}

} // namespace

const Class& TKavIntField::staticClass() {
    static const Class table =
        Class::of<TKavIntField>("IKavIntField", "{D274DF79-6ABC-4DFE-BC55-F902C6D8C570}")
            .property("FullName", read<&TField::FieldName>, "The field's name")
            .property("DataType", read<&TField::DataType>, "The number of its kind: 1 text, 3 integer, 6 float...")
            .property("AsString", read<&TField::AsString>, write<std::string>, "The value as a text")
            .property("AsInteger", read<&TField::AsInteger>, write<std::int32_t>, "As a whole number")
            .property("AsDateTime", read<&TField::AsDateTime>, write<DateTime>, "As a date")
            .property("AsVariant", read<&TField::AsVariant>, write<Variant>, "In the field's own kind")
            .property("AsFloat", read<&TField::AsFloat>, write<double>, "As a number")
            .build();
    return table;
}

const Class& TKavComField::staticClass() {
    static const Class table = Class::of<TKavComField>("IKavComField", "{1272F0C0-4920-4414-A627-2A5AC9A370BB}")
                                   .inherits<TKavIntField>()
                                   .property("DisplayText", read<&TField::DisplayText>, "The value as a grid shows it")
                                   .build();
    return table;
}

// The defaults are the answer for an index without a field. Its FieldNo of 0 cannot be mistaken
// for a real field, whose numbers start at 1.
struct TKavFieldDefs::Definition {
    int FieldNo = 0;
    bool InternalCalcField = false;
    bool Required = false;
    TFieldType DataType = TFieldType::ftUnknown;
    int Precision = 0;
    int Size = 0;
    std::string Name;
};

TKavFieldDefs::Definition TKavFieldDefs::definitionAt(int index) const {
    // Checked first, because scripts may pass any number: with 3 fields, -1 and 3 both get the
    // defaults, and 2 is the last that reaches the dataset.
    if (index < 0 || index >= Count()) return {};
    const auto field = dataset_->Fields(index);
    const auto& column = field.column();
    // A decimal column keeps its digits in size and its decimals in scale, so the two move: size
    // 18 and scale 4 give Precision 18 and Size 4. A text column of size 50 gives Precision 0 and
    // Size 50.
    const bool decimal = column.type == db::ColumnType::decimal;
    return {.FieldNo = index + 1,
            .InternalCalcField = dataset_->fieldList().isExtra(field.Index()),
            .Required = !column.nullable && !column.identity,
            .DataType = field.DataType(),
            .Precision = decimal ? column.size : 0,
            .Size = decimal ? column.scale : column.size,
            .Name = field.FieldName()};
}

const Class& TKavFieldDefs::staticClass() {
    // Makes a getter for one member of Definition. Each call builds the whole definition and
    // returns the member by value, as the definition is a temporary.
    constexpr auto part = [](auto member) {
        return [member](TKavFieldDefs& self, int index) { return self.definitionAt(index).*member; };
    };
    static const Class table =
        Class::of<TKavFieldDefs>("IKavComFieldDefs", "{31FECBB6-33D2-4285-8AE6-C124A9AA0752}")
            .property("FieldNo(Index)", part(&Definition::FieldNo), "The field's position, from 1")
            .property("InternalCalcField(Index)", part(&Definition::InternalCalcField), "It stands for no column")
            .property("Required(Index)", part(&Definition::Required), "Its column takes no NULL")
            .property("DataType(Index)", part(&Definition::DataType), "The number of its kind")
            .property("Precision(Index)", part(&Definition::Precision), "The digits of a decimal")
            .property("Size(Index)", part(&Definition::Size), "The length of a text, or the decimals of a decimal")
            .property("Name(Index)", part(&Definition::Name), "Its name")
            .property("Count", &TKavFieldDefs::Count, "The number of fields")
            .build();
    return table;
}

} // namespace talvoren
