/*
 * Lets automation clients fill a province map with values and take it out as a dialog or as bitmap
 * bytes. The object owns one form for its whole life; `SayiEkle` adds to the list in that form's
 * frame, and both outputs prepare the frame again from it before they draw.
 */
#include "reports/objects/map_object.hpp"

#include "platform/automation/binding.hpp"
#include "platform/base/text.hpp"
#include "reports/objects/map_form.hpp"
#include "reports/objects/map_window.hpp"
#include "root/session/sirket.hpp"

namespace talvoren {
namespace {

constexpr std::string_view failure = "Türkiye Haritası";
constexpr int nameLength = 100;

} // namespace

const Class& TTRHarita::staticClass() {
    static const Class table =
        Class::of<TTRHarita>("ITRHarita", "{62E2768E-8578-4398-A774-D8C560FCB8CF}")
            .method(201, "SayiEkle", &TTRHarita::SayiEkle, "TRSehirAdi, Deger",
                    "Appends a value; the n-th is the value of plate number n, whatever its name")
            .property(202, "FormBaslik", &TTRHarita::FormBaslik, &TTRHarita::SetFormBaslik, "The dialog's caption")
            .method(203, "Goster", &TTRHarita::Goster, "", "Shows the map of the 81 values in a dialog")
            .method(204, "GetBitMap", &TTRHarita::GetBitMap, "",
                    "The dialog's picture, as it prints, as the bytes of a Windows bitmap file")
            .build();
    return table;
}

// The form is made in the body, not in the initialiser list, so that the session bracket is
// already open.
TTRHarita::TTRHarita(TKernel& kernel, TSirket& sirket) : TMerkez{kernel}, sirket_{&sirket} {
    const auto bracket = sirket_->enter();
    form_ = std::make_unique<TfrmTRHaritaKavX>();
}

// Members are destroyed after the body, when the bracket has closed, so the form is released here
// by hand.
TTRHarita::~TTRHarita() {
    const auto bracket = sirket_->enter();
    form_.reset();
}

void TTRHarita::SayiEkle(const std::string& TRSehirAdi, double Deger) {
    const auto bracket = sirket_->enter();
    form_->TRHarita1.Sayilar.push_back({leftText(TRSehirAdi, nameLength), Deger});
}

void TTRHarita::Goster() {
    const auto bracket = sirket_->enter();
    // Preparation is inside the reported block too, so its failures carry the same error as those
    // of the window.
    sirket_->reportingAs(ErrorCode::ruleBroken, failure, [&] {
        form_->TRHarita1.HaritaHazirla();
        HaritaPenceresiGoster(*form_);
    });
}

Bytes TTRHarita::GetBitMap() {
    const auto bracket = sirket_->enter();
    return sirket_->reportingAs(ErrorCode::ruleBroken, failure, [&] {
        form_->TRHarita1.HaritaHazirla();
        return encodeBitmap(HaritaFormResmi(form_->TRHarita1));
    });
}

} // namespace talvoren
