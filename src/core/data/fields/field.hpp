#pragma once

#include "core/data/fields/cells.hpp"

namespace talvoren {

class TXKavSet;

/// A view of one field of a dataset's current record: cheap to make, and to keep while the dataset moves. It must not
/// outlive the dataset; once that was closed, every call raises EDatabaseError.
///
/// NULL reads as the empty value of the field's type: "", 0 or the empty date.
class TField {
public:
    std::size_t Index() const { return index_; }
    std::string FieldName() const;
    TFieldType DataType() const;
    bool IsBlob() const { return DataType() == TFieldType::ftBlob; }
    const db::Column& column() const;

    /// As it was fetched or set.
    const db::Value& value() const;
    bool IsNull() const { return db::isNull(value()); }

    /// A blob's text ends at its first zero byte.
    std::string AsString() const;
    /// The first character, or the fallback when there is none.
    char AsChar(char fallback = '\0') const;
    // ERangeError for a number that does not fit.
    std::int16_t AsSmallInt() const;
    std::int32_t AsInteger() const;
    std::int64_t AsLargeInt() const { return cellInteger(value()); }
    double AsFloat() const { return cellFloat(value()); }
    DateTime AsDateTime() const { return cellDate(value()); }
    bool AsBoolean() const { return cellBoolean(value()); }
    Bytes AsBytes() const { return cellBytes(value()); }
    /// In the subtype of the field's kind; never Null.
    Variant AsVariant() const;
    std::string DisplayText() const;

protected:
    TField(const TXKavSet& dataset, std::size_t index);
    const TXKavSet& dataset() const;

private:
    friend class TXKavSet;

    const TXKavSet* dataset_;
    std::size_t index_;
    std::uint32_t opening_;
};

/// A field that can also be set: `query["MIKTAR"] = 12.5`. The value is converted to the field's kind, a text is cut to
/// the field's size, and the next Post writes it. An empty text and the empty date are written as NULL.
class WritableField : public TField {
public:
    WritableField(const WritableField&) = default;
    /// To copy a value, assign `other.value()`.
    WritableField& operator=(const WritableField&) = delete;

    template <typename T>
        requires requires(const T& given) { toCell(given); }
    const WritableField& operator=(const T& given) const {
        assign(toCell(given));
        return *this;
    }

private:
    friend class TXKavSet;

    WritableField(TXKavSet& dataset, std::size_t index) : TField{dataset, index}, target_{&dataset} {}
    void assign(const db::Value& given) const;

    TXKavSet* target_;
};

/// Reads and replaces the value of a blob field, up to its first zero byte.
class TKavBlobStream {
public:
    enum class Mode { read, write };
    enum class Origin { start, current, end };

    /// Opening it for writing empties the field.
    TKavBlobStream(WritableField field, Mode mode);

    std::string Read(std::size_t count);
    /// Replaces the whole value.
    void Write(std::string_view bytes);
    /// The new position, which stays within the value.
    std::size_t Seek(std::int64_t offset, Origin origin);
    std::size_t Size() const { return field_.AsString().size(); }

private:
    WritableField field_;
    std::size_t position_ = 0;
};

} // namespace talvoren
