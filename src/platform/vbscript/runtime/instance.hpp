#pragma once

#include "platform/vbscript/runtime/runtime.hpp"

namespace talvoren::vbscript {

/// An object of a script's own class.
class Instance : public Dependent {
public:
    explicit Instance(const ScriptClass& scriptClass);
    /// Also runs Class_Initialize.
    static Ref<Instance> create(const ScriptClass& scriptClass);

    const ScriptClass& scriptClass() const { return class_; }
    Variable& field(std::size_t index) { return fields_[index]; }
    /// Null when the member is no public field.
    Variable* publicField(MemberId id);

    std::string typeName() const override;
    std::optional<MemberId> findMember(std::string_view name) override;
    Variant invoke(MemberId id, InvokeKind kind, Arguments arguments) override;
    LookupKey lookupKey() const override;

private:
    void finalRelease() noexcept override { terminate(); }
    void terminate() noexcept override;
    void dropReferences() noexcept override { fields_.clear(); }
    const ClassMember& memberOf(MemberId id) const;

    const ScriptClass& class_;
    std::vector<Variable> fields_;
    bool awaitsTermination_ = false;
};

} // namespace talvoren::vbscript
