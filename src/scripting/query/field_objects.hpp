#pragma once

#include "core/data/dataset.hpp"
#include "scripting/script_object.hpp"

namespace talvoren {

/// A field of a dataset's current record. Once the dataset was closed, every member fails.
class TKavIntField : public ScriptObject {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TKavIntField(std::shared_ptr<TXKavSet> dataset, const WritableField& field)
        : dataset_{std::move(dataset)}, field_{field} {}

    bool belongsTo(const TXKavSet& dataset) const { return dataset_.get() == &dataset; }
    const WritableField& field() const { return field_; }

private:
    std::shared_ptr<TXKavSet> dataset_;
    WritableField field_;
};

class TKavComField : public TKavIntField {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    using TKavIntField::TKavIntField;
};

/// Describes the fields that a dataset has at the time of asking.
class TKavFieldDefs : public ScriptObject {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    explicit TKavFieldDefs(std::shared_ptr<const TXKavSet> dataset) : dataset_{std::move(dataset)} {}

private:
    struct Definition;

    int Count() const { return dataset_->FieldCount(); }
    /// All empty for an index that has no field.
    Definition definitionAt(int index) const;

    std::shared_ptr<const TXKavSet> dataset_;
};

} // namespace talvoren
