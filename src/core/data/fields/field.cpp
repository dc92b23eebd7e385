/*
 * Gives access to one field of a dataset through a light view that holds a pointer, an index and
 * the number of the opening. Reads go through dataset() to the current record, so a view follows
 * the dataset as it moves, and the field's type decides the conversion. Setting a value runs
 * through assign, which converts it and passes it to the dataset's SetFieldData. The blob stream
 * adds a byte position on top of such a field and keeps no copy of the value.
 */
#include "core/data/fields/field.hpp"

#include "core/data/dataset.hpp"
#include "core/sql/value_text.hpp"
#include "platform/automation/variant.hpp"
#include "platform/base/checked.hpp"

#include <algorithm>

namespace talvoren {

TField::TField(const TXKavSet& dataset, std::size_t index)
    : dataset_{&dataset}, index_{index}, opening_{dataset.opening_} {}

const TXKavSet& TField::dataset() const {
    // The number was taken when the view was made. Once it differs, index_ may stand for another
    // column, so nothing is read.
    if (opening_ != dataset_->opening_) throw EDatabaseError{"The field's dataset has been closed"};
    return *dataset_;
}

std::string TField::FieldName() const {
    return dataset().fields_.name(index_);
}

TFieldType TField::DataType() const {
    return dataset().fields_.type(index_);
}

const db::Column& TField::column() const {
    return dataset().fields_.column(index_);
}

const db::Value& TField::value() const {
    return dataset().record_[index_];
}

std::string TField::AsString() const {
    switch (DataType()) {
    case TFieldType::ftString:
    case TFieldType::ftVarBytes: return cellText(value());
    case TFieldType::ftBlob: {
        const auto text = cellText(value());
        // Without a zero byte find returns npos, and substr then takes the whole text.
        return text.substr(0, text.find('\0'));
    }
    case TFieldType::ftBoolean: return AsBoolean() ? "True" : "False";
    // Going through AsDateTime turns NULL into the empty date, which reads as zeros; cellText on a
    // NULL cell would give an empty text.
    case TFieldType::ftDateTime: return cellText(AsDateTime());
    default: return IsNull() ? "0" : cellText(value());
    }
}

char TField::AsChar(char fallback) const {
    return FirstCharOf(AsString(), fallback);
}

std::int16_t TField::AsSmallInt() const {
    return narrow<std::int16_t>(AsLargeInt());
}

std::int32_t TField::AsInteger() const {
    return narrow<std::int32_t>(AsLargeInt());
}

Variant TField::AsVariant() const {
    switch (DataType()) {
    case TFieldType::ftString:
    case TFieldType::ftBlob: return AsString();
    case TFieldType::ftVarBytes: return AsBytes();
    case TFieldType::ftBoolean: return AsBoolean();
    case TFieldType::ftDateTime: return AsDateTime();
    case TFieldType::ftFloat: return AsFloat();
    case TFieldType::ftLargeint: return AsLargeInt();
    default:
        // A decimal without a scale counts as an integer, but may hold more than one.
        if (const auto number = AsFloat(); number < INT32_MIN || number > INT32_MAX) return number;
        return AsInteger();
    }
}

std::string TField::DisplayText() const {
    if (IsBlob()) return AsString().empty() ? "(Blob)" : "(BLOB)";
    // AsString gives zeros for a NULL date, which are blanked here. A NULL number still shows as
    // 0.
    return IsNull() && DataType() == TFieldType::ftDateTime ? std::string{} : AsString();
}

void WritableField::assign(const db::Value& given) const {
    const auto& source = column();
    auto value = convertedFor(source, given);
    if (auto* text = std::get_if<std::string>(&value)) {
        // Long text is not cut: with a size above 255 fieldTypeOf makes the column a blob field.
        if (DataType() == TFieldType::ftString && source.size > 0) text->resize(byteCount(*text, source.size));
        // convertedFor has already made an empty date NULL, but leaves empty text and empty bytes
        // to this step.
        if (text->empty()) value = db::Null{};
    } else if (const auto* bytes = std::get_if<Bytes>(&value); bytes && bytes->empty()) {
        value = db::Null{};
    }
    target_->SetFieldData(Index(), std::move(value));
}

TKavBlobStream::TKavBlobStream(WritableField field, Mode mode) : field_{field} {
    // The assignment goes through WritableField, so the field is NULL from here on, even if Write
    // is never called.
    if (mode == Mode::write) field_ = "";
}

std::string TKavBlobStream::Read(std::size_t count) {
    const auto text = field_.AsString();
    // substr throws for a start beyond the end, and the value may have become shorter since the
    // last call, so the position is capped first. At the end the piece is empty.
    auto piece = text.substr(std::min(position_, text.size()), count);
    position_ += piece.size();
    return piece;
}

void TKavBlobStream::Write(std::string_view bytes) {
    field_ = bytes;
}

std::size_t TKavBlobStream::Seek(std::int64_t offset, Origin origin) {
    const auto size = static_cast<std::int64_t>(Size());
    const auto base = origin == Origin::start ? 0 : origin == Origin::end ? size : static_cast<std::int64_t>(position_);
    // The offset is clamped rather than the sum, so a huge offset cannot overflow. With size 10
    // and position 4, an offset of 20 becomes 6 and leads to 10, and -9 becomes -4 and leads to 0.
    return position_ = static_cast<std::size_t>(base + std::clamp(offset, -base, size - base));
}

} // namespace talvoren
