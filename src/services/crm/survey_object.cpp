/*
 * Offers the survey engine to clients as an automation object whose properties are stored as
 * column values of a TData2 record. The engine keeps its own copies of those values, so calls that
 * depend on them go through prepared(), which copies them over first, while calls on a form
 * already built use engine() directly. Reading or clearing the record replaces the engine, and the
 * views of its controls end with it. A client builds the form, reports answers by index, and then
 * saves through KayitEkle.
 */
#include "services/crm/survey_object.hpp"

#include "core/session/context.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/errors.hpp"
#include "services/crm/named_values.hpp"

namespace talvoren {
namespace {

using Self = TCrmAnketCevapSabit;

// Reads a column of the record itself, not the engine's copy of it.
std::string text(const Self& self, std::string_view column) {
    return namedValue<std::string>(self, column);
}

void addValues(ClassBuilder<Self>& table) {
    addNamedValue<std::string>(table, 501, "AnketKodu", "AnketKodu", "The survey");
    // The switch is stored as the letter M or K. Any value other than M reads as a user, an
    // unassigned one included, and prepared() applies the same test.
    table.property(
        502, "MusteriMi", [](Self& self) { return text(self, "KatilimciTipi") == "M"; },
        [](Self& self, bool customer) { self.SahaDegeriAta("KatilimciTipi", customer ? "M" : "K"); },
        "The participant is a customer; else a user");
    addNamedValue<std::string>(table, 503, "MusteriKodu", "KatCariKodu", "The participating customer");
    addNamedValue<std::int32_t>(table, 504, "KullaniciSubeKodu", "KatSube_Kodu", "The participating user's branch");
    addNamedValue<std::int32_t>(table, 505, "KULLANICINO", "KatKullanici_No", "The participating user");
    addNamedValue<DateTime>(table, 506, "AnketTarihi", "Tarih", "When they took part");
    addNamedValue<std::int32_t>(table, 507, "IncKeyNo", "IncKeyNo",
                                "The participation; a Windows client's saves write to it, and a web save sets it");
}

// Uses the form as it stands; property changes made since it was built have no influence on the
// count.
int AnketCevapSayisi(Self& self) {
    const auto bracket = self.enterSession();
    return self.engine().KontrolSayisi();
}

Ref<TCRMAnketCevaplar> AnketCevap(Self& self, int Index) {
    const auto bracket = self.enterSession();
    auto control = self.engine().Kontrol(Index);
    // The engine gives null for an index at or beyond the count and throws for a negative one.
    // This makes both ends fail in the same way.
    if (!control) throw EListError{Index};
    // The view receives a weak pointer, so holding it does not keep the control alive after the
    // form is rebuilt.
    return makeObject<TCRMAnketCevaplar>(self, std::move(control));
}

std::string AnketHTML(Self& self) {
    const auto bracket = self.enterSession();
    return self.engine().HtmlMetni();
}

bool AnketCevapVarMi(Self& self) {
    const auto bracket = self.enterSession();
    // Needs prepared(), since the lookup uses the survey and participant set on the record,
    // perhaps after the last build.
    return self.prepared().CevapVarMi();
}

void AnketHazirla(Self& self, bool Sifirla, bool GirisSifirla) {
    const auto bracket = self.enterSession();
    // Any property the form depends on must be set before this call, because they are copied to
    // the engine here. Answers reported earlier are lost.
    self.prepared().AnketHazirla(Sifirla, GirisSifirla);
}

void AnketCevapEkle(Self& self, int Index, const std::string& Cevap) {
    const auto bracket = self.enterSession();
    // The engine keeps a pointer to the control, not a copy, so a weight set afterwards through
    // the control's view is still part of the save.
    self.engine().CevapEkle(Index, Cevap, 0);
}

} // namespace

// The table is built on the first call and shared by all objects of the class. Clients bind to the
// numbers and names in it, so changing one breaks them.
const Class& TCrmAnketCevapSabit::staticClass() {
    static const Class table =
        Class::of<Self>("ICrmAnketCevapSabit", "{51A9EC3A-2FF5-4A2B-9530-AF54DB65AC20}")
            .inherits<TData2>()
            .with(addValues)
            .property(508, "AnketCevapSayisi", AnketCevapSayisi, "The number of the form's controls")
            .method(509, "AnketCevap", AnketCevap, "Index", "A view of the form's control at a position, from 0")
            .property(510, "AnketHTML", AnketHTML, "The form: a page for Windows clients, else a part of one")
            .method(511, "AnketCevapVarMi", AnketCevapVarMi, "Whether the participant has taken part before")
            .method(512, "AnketHazirla", AnketHazirla, "Sifirla, GirisSifirla",
                    "Builds the form; Sifirla leaves the earlier answers out, GirisSifirla then offers the weight of "
                    "free text")
            .method(513, "AnketCevapEkle", AnketCevapEkle, "Index, Cevap",
                    "Reports the answer of a control; the text counts for free text, whose weight starts at 0")
            .build();
    return table;
}

// The engine's kind of form is fixed at construction, so windows_ keeps the choice for the engines
// that later replace this one.
TCrmAnketCevapSabit::TCrmAnketCevapSabit(TKernel& kernel, TSirket& sirket, bool IsForWin)
    : TData2{kernel, sirket, {42, 64}, {"CRMANKCEVAPMAS", "INCKEYNO", "INCKEYNO", "ANKETCEVAPMAS_SEQ"}},
      windows_{IsForWin},
      engine_{std::make_unique<TAnketObj>(IsForWin)} {}

// Destroying the engine's unique_ptr requires the complete type TAnketObj, which is known here.
TCrmAnketCevapSabit::~TCrmAnketCevapSabit() = default;

// Overwrites the engine's fields with the record's on each call, so a value set only on the engine
// does not last. The collected answers and the form are left alone.
TAnketObj& TCrmAnketCevapSabit::prepared() {
    auto& survey = *engine_;
    survey.AnketKodu = text(*this, "AnketKodu");
    survey.MusteriMi = text(*this, "KatilimciTipi") == "M";
    survey.MusteriKodu = text(*this, "KatCariKodu");
    // The record's number is read as 64 bits and brought down to the engine's 16-bit field by
    // narrow.
    survey.KullaniciSubeKodu = narrow<std::int16_t>(namedValue<std::int64_t>(*this, "KatSube_Kodu"));
    survey.KULLANICINO = narrow<std::int16_t>(namedValue<std::int64_t>(*this, "KatKullanici_No"));
    survey.AnketTarihi = namedValue<DateTime>(*this, "Tarih");
    // Because this replaces the engine's key, the key of a new participation has to be written
    // back to the record, as KayitEkle does.
    survey.IncKeyNo = narrow<std::int32_t>(namedValue<std::int64_t>(*this, "IncKeyNo"));
    return survey;
}

bool TCrmAnketCevapSabit::kayitOku(TOkumaTipi OkumaTipi, const std::string& Kisit) {
    const bool found = TData2::kayitOku(OkumaTipi, Kisit);
    const auto bracket = enterSession();
    // The engine is replaced even when no record was found, so that no form or answers of the
    // previous record remain.
    engine_ = std::make_unique<TAnketObj>(windows_);
    // A record that was found gets its form at once, with the earlier answers shown. After otAc,
    // or when nothing was found, the form stays empty until AnketHazirla is called.
    if (OkumaTipi != TOkumaTipi::otAc && found) prepared().AnketHazirla(false, false);
    return found;
}

// Changed answers are saved through KayitEkle as well; for a Windows client that merges them into
// the participation IncKeyNo.
void TCrmAnketCevapSabit::kayitDuzelt() {
    HataVer(ErrorCode::updateFailed, "Kayıt düzeltme", "Bu işlem için kayıt düzeltme desteklenmemiştir");
}

void TCrmAnketCevapSabit::SahalariTemizle() {
    TData2::SahalariTemizle();
    // Drops the form and the collected answers together with the values, and ends the views handed
    // out before.
    engine_ = std::make_unique<TAnketObj>(windows_);
}

/// The answers collected since the form was built; a web save's new participation becomes IncKeyNo.
void TCrmAnketCevapSabit::KayitEkle() {
    // Brings the participant and the key up to date without rebuilding the form, which would
    // discard the answers to be saved.
    auto& survey = prepared();
    survey.Kaydet(TransactSupport());
    // Reached only when the save did not throw, so a failed save leaves the record's key as it
    // was.
    SahaDegeriAta("IncKeyNo", survey.IncKeyNo);
}

const Class& TCRMAnketCevaplar::staticClass() {
    using View = TCRMAnketCevaplar;
    // The accessors are made from member pointers and go through control() on each use, so an
    // expired control is noticed at every property access and not just when the view is created.
    const auto get = [](auto member) { return [member](View& self) { return self.control().*member; }; };
    const auto put = [](auto member) {
        // The value's type is taken from the member itself, with reference and const removed, so
        // one helper serves texts, numbers and the control type.
        return [member](View& self, std::remove_cvref_t<decltype(std::declval<TAnketSonuc>().*member)> value) {
            self.control().*member = std::move(value);
        };
    };
    static const Class table =
        Class::of<View>("ICRMAnketCevaplar", "{F276391C-A4EB-4769-BE98-17D5CE4CB262}")
            .property(10200, "CtrlID", get(&TAnketSonuc::CtrlID), put(&TAnketSonuc::CtrlID),
                      "The control's name in the page")
            .property(10201, "CtrlType", get(&TAnketSonuc::CtrlType), put(&TAnketSonuc::CtrlType), "Its kind")
            .property(201, "Baslik", get(&TAnketSonuc::Baslik), put(&TAnketSonuc::Baslik), "The option's caption")
            .property(202, "IcerikKodu", get(&TAnketSonuc::IcerikKodu), put(&TAnketSonuc::IcerikKodu), "The question")
            .property(203, "SecenekKodu", get(&TAnketSonuc::SecenekKodu), put(&TAnketSonuc::SecenekKodu),
                      "The option; empty for free text")
            .property(204, "Cevap", get(&TAnketSonuc::Cevap), put(&TAnketSonuc::Cevap), "The free text")
            .property(205, "Agirlik", get(&TAnketSonuc::Agirlik), put(&TAnketSonuc::Agirlik), "The answer's weight")
            .property(206, "IncKeyNo", get(&TAnketSonuc::IncKeyNo), put(&TAnketSonuc::IncKeyNo), "The line's key")
            .property(207, "MasIncKeyNo", get(&TAnketSonuc::MasIncKeyNo), put(&TAnketSonuc::MasIncKeyNo),
                      "The participation it belongs to")
            .build();
    return table;
}

// Keeps the survey as well as the control, because the survey is what raises the error once the
// control is gone.
TCRMAnketCevaplar::TCRMAnketCevaplar(TCrmAnketCevapSabit& survey, std::weak_ptr<TAnketSonuc> control)
    : survey_{&survey}, control_{std::move(control)} {}

TAnketSonuc& TCRMAnketCevaplar::control() const {
    // The lock lasts only for this call. The reference returned remains good because the engine's
    // list still owns the control, so it must not be kept across a rebuild, a read or a clear.
    const auto control = control_.lock();
    if (!control)
        survey_->HataVer(ErrorCode::invalidObject, "Anket cevabı",
                         "Anket formu yeniden hazırlandığı, okunduğu ya da temizlendiği için bu cevap artık geçerli "
                         "değil");
    // Relies on HataVer not returning, since the pointer would be null here otherwise.
    return *control;
}

} // namespace talvoren
