#pragma once

#include "documents/model/header.hpp"
#include "documents/model/line.hpp"
#include "invoice/conditions/records.hpp"
#include "platform/automation/object.hpp"

#include <memory>
#include <vector>

// What the condition script is given.

namespace talvoren {

/// Copies, so that an object that a script keeps beyond its run reaches nothing but them.
struct ScriptSubject {
    TKosulDetay result;
    std::vector<TKosulDetay> additional;
    TGnlUst header;
    TGnlKalem line;
};

class TKDetayCOM : public Object {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    /// `detail` is one of the subject's. Only its result can be changed.
    TKDetayCOM(std::shared_ptr<ScriptSubject> subject, TKosulDetay& detail)
        : subject_{std::move(subject)}, detail_{detail} {}

    TKosulDetay& detail() { return detail_; }
    TKosulDetay& writable();
    TGnlUst& header() { return subject_->header; }
    TGnlKalem& line() { return subject_->line; }

private:
    std::shared_ptr<ScriptSubject> subject_;
    TKosulDetay& detail_;
};

class TKDetaylarCOM : public Object {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    explicit TKDetaylarCOM(std::shared_ptr<ScriptSubject> subject) : subject_{std::move(subject)} {}

    int Adet() const { return static_cast<int>(subject_->additional.size()); }
    Ref<TKDetayCOM> Detaylar(int index) const;
    Ref<TKDetayCOM> SonucDetay() const { return makeObject<TKDetayCOM>(subject_, subject_->result); }

private:
    std::shared_ptr<ScriptSubject> subject_;
};

} // namespace talvoren
