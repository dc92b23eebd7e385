#pragma once

#include "root/objects/data2.hpp"
#include "services/crm/complaint_record.hpp"

namespace talvoren {

/// A CRM complaint, as module 42, program 1. Its values are named like the columns of CRMSKYSABIT; the engine behind
/// it is made afresh whenever the values are cleared or a record is read.
class TAutoCRMSikayet : public TData2 {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TAutoCRMSikayet(TKernel& kernel, TSirket& sirket, bool web);
    ~TAutoCRMSikayet() override;

    bool kayitOku(TOkumaTipi OkumaTipi, const std::string& Kisit) override;
    void kayitDuzelt() override;
    void SahalariTemizle() override;

    bool web() const { return web_; }
    /// The engine as it stands; call inside the session bracket.
    TCrmSkyKayit& engine() { return *engine_; }

protected:
    void KayitEkle() override;

private:
    void renewEngine();

    bool web_;
    std::unique_ptr<TCrmSkyKayit> engine_;
};

/// A client's view of one user-defined field of a complaint. It keeps the complaint alive, not the field: once the
/// complaint was read again or cleared, every member fails.
class TAutoCRMKulSaha : public Object {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TAutoCRMKulSaha(TAutoCRMSikayet& complaint, std::weak_ptr<TCRMKulAlanNesne> field);

    TCRMKulAlanNesne& field() const;
    void memberFailed(const std::exception& failure) noexcept override { complaint_->memberFailed(failure); }

private:
    Ref<TAutoCRMSikayet> complaint_;
    std::weak_ptr<TCRMKulAlanNesne> field_;
};

} // namespace talvoren
