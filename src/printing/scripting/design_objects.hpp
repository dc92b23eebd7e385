#pragma once

#include "platform/automation/object.hpp"
#include "printing/layout/layout.hpp"

#include <memory>

// The objects that a layout's script sees under the name KAVRINDIZAYNCORE. The three record objects are snapshots:
// a script may change its copy, and the engine prints what it read.

namespace talvoren {

class TBasim;

/// The engine of the objects; none once the engine is gone, so a kept object fails rather than reach freed memory.
struct DesignEngineLink {
    TBasim* engine = nullptr;

    TBasim& get() const;
};

class TDizaynSabitCOM : public Object {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    explicit TDizaynSabitCOM(const TDizaynSabit& record) : record{record} {}

    TDizaynSabit record;
};

class TDizaynGenelCOM : public Object {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    explicit TDizaynGenelCOM(const TGenel& record) : record{record} {}

    TGenel record;
};

class TDizaynSahaCOM : public Object {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    explicit TDizaynSahaCOM(const TDizaynSaha& record) : record{record} {}

    TDizaynSaha record;
};

/// The engine's fields as they are at each call.
class TDizaynKalemlerCOM : public Object {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    explicit TDizaynKalemlerCOM(std::shared_ptr<const DesignEngineLink> link) : link_{std::move(link)} {}

    std::int32_t Count() const;
    Ref<TDizaynSahaCOM> Item(std::int32_t index) const;

private:
    std::shared_ptr<const DesignEngineLink> link_;
};

/// The root: the layout's records, its fields, and the engine's services.
class TKavrinDizaynCoreCOM : public Object {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    explicit TKavrinDizaynCoreCOM(TBasim& engine);

    /// The engine is being destroyed.
    void detach() { link_->engine = nullptr; }

    Ref<TDizaynSabitCOM> Sabit() const { return sabit_; }
    Ref<TDizaynGenelCOM> Genel() const { return genel_; }
    Ref<TDizaynKalemlerCOM> Kalemler() const { return kalemler_; }
    void LogYaz(const std::string& text) const;
    void AciklamaYaz(const std::string& text) const;
    [[noreturn]] void HataFirlat(const std::string& text) const;
    /// The document's value of a program field, as a number, a date or a text by the kind that the engine made.
    Variant AlanDegeri(std::int32_t number) const;

private:
    std::shared_ptr<DesignEngineLink> link_;
    Ref<TDizaynSabitCOM> sabit_;
    Ref<TDizaynGenelCOM> genel_;
    Ref<TDizaynKalemlerCOM> kalemler_;
};

} // namespace talvoren
