#pragma once

#include "root/objects/data2.hpp"
#include "services/crm/survey_engine.hpp"

namespace talvoren {

/// A participation in a CRM survey, as module 42, program 64. Its values are named like the columns of
/// CRMANKCEVAPMAS; the engine behind it is made afresh whenever the values are cleared or a record is read.
class TCrmAnketCevapSabit : public TData2 {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TCrmAnketCevapSabit(TKernel& kernel, TSirket& sirket, bool IsForWin);
    ~TCrmAnketCevapSabit() override;

    bool kayitOku(TOkumaTipi OkumaTipi, const std::string& Kisit) override;
    void kayitDuzelt() override;
    void SahalariTemizle() override;

    // Inside the session bracket.
    TAnketObj& engine() { return *engine_; }
    /// The engine, given the object's values first.
    TAnketObj& prepared();

protected:
    void KayitEkle() override;

private:
    bool windows_;
    std::unique_ptr<TAnketObj> engine_;
};

/// A client's view of one control of a survey's form. It keeps the survey alive, not the control: once the form was
/// built again, read or cleared, every member fails.
class TCRMAnketCevaplar : public Object {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TCRMAnketCevaplar(TCrmAnketCevapSabit& survey, std::weak_ptr<TAnketSonuc> control);

    TAnketSonuc& control() const;
    void memberFailed(const std::exception& failure) noexcept override { survey_->memberFailed(failure); }

private:
    Ref<TCrmAnketCevapSabit> survey_;
    std::weak_ptr<TAnketSonuc> control_;
};

} // namespace talvoren
