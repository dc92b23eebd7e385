#pragma once

#include "reports/objects/map_frame.hpp"
#include "root/objects/merkez.hpp"

#include <memory>

namespace talvoren {

class TSirket;

/// The display form TfrmTRHaritaKavX: a dialog of 786 by 644 that holds one map frame.
struct TfrmTRHaritaKavX {
    std::string Caption;
    TTRHaritaFrame TRHarita1;
};

/// The province map for automation clients: values in, a dialog or a Windows bitmap out. Every member runs inside
/// the session bracket; a failure of `Goster` or `GetBitMap` is the session's error 700 "Türkiye Haritası".
class TTRHarita : public TMerkez {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TTRHarita(TKernel& kernel, TSirket& sirket);
    ~TTRHarita() override;

    /// Appends a value; the list is never cleared and its n-th record is plate number n's.
    void SayiEkle(const std::string& TRSehirAdi, double Deger);
    const std::string& FormBaslik() const { return form_->Caption; }
    void SetFormBaslik(const std::string& caption) { form_->Caption = caption; }
    /// Prepares the map and shows the form until the person closes it.
    void Goster();
    /// Prepares the map and gives the form's picture as the bytes of a 24-bit Windows bitmap file.
    Bytes GetBitMap();

    TfrmTRHaritaKavX& form() { return *form_; }

private:
    Ref<TSirket> sirket_;
    std::unique_ptr<TfrmTRHaritaKavX> form_;
};

} // namespace talvoren
