/*
 * Gives clients a complaint whose values sit in the inherited value list, beside an engine that
 * draws codes, saves and keeps the user-defined fields. KayitEkle copies the list into the
 * engine's record, the engine saves it, and the resulting code goes back to the list. Reading or
 * clearing replaces the engine and with it the fields, so field views handed out earlier expire.
 * The constructor, the destructor and the functions for field access enter a session bracket
 * before they touch the engine.
 */
#include "services/crm/complaint_object.hpp"

#include "core/session/context.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/errors.hpp"
#include "services/crm/named_values.hpp"

namespace talvoren {
namespace {

using Self = TAutoCRMSikayet;

/// A property kept in the value list under the name of its column.
void addValues(ClassBuilder<Self>& table) {
    addNamedValue<std::string>(table, 10000, "Sikayet_Kodu", "Sikayet_Kodu",
                               "Code; after kayitYeni, the one it was saved as");
    // The client's name and the column's can differ: a value set as Cari_Kodu is stored under
    // Cari_Kod, and Grup_Kodu under Grup_Kod. Code here that reads the list must use the column's
    // spelling.
    addNamedValue<std::string>(table, 10001, "Cari_Kodu", "Cari_Kod", "The customer; one of the CRM's");
    addNamedValue<std::int32_t>(table, 10002, "Sube_Kodu", "Sube_Kodu", "Branch; not written");
    addNamedValue<DateTime>(table, 10003, "Sikayet_Tarihi", "Sikayet_Tarihi", "Date; today when not given");
    addNamedValue<std::string>(table, 10004, "Konu", "Konu", "Subject");
    addNamedValue<std::string>(table, 10005, "Aciklama", "Aciklama", "Description");
    addNamedValue<std::string>(table, 10006, "DURUMU", "Durumu", "State; a new complaint is saved open (A)");
    addNamedValue<DateTime>(table, 10007, "Kapanis_Tarihi", "Kapanis_Tarihi", "When it was closed; not written");
    addNamedValue<std::string>(table, 10008, "Kapanis_Aciklama", "Kapanis_Aciklama", "How it was closed; not written");
    addNamedValue<std::string>(table, 10009, "Proje_Kodu", "Proje_Kodu",
                               "Project; required when the company uses them");
    addNamedValue<std::string>(table, 10010, "Grup_Kodu", "Grup_Kod", "Complaint group");
    // The number 503 lies among those of the members in staticClass, so none of them may take it.
    // Saving narrows the value to 16 bits.
    addNamedValue<std::int32_t>(table, 503, "Sikayet_Sahibi", "Sikayet_Sahibi", "Who complained");
}

std::string text(const Self& self, std::string_view column) {
    return namedValue<std::string>(self, column);
}

// The engine's record has 16-bit members, narrower than the properties: 32767 still fits, 32768
// does not.
std::int16_t smallNumber(const Self& self, std::string_view column) {
    return narrow<std::int16_t>(namedValue<std::int64_t>(self, column));
}

// A null field turns into EListError with the index as given. The view also gets the complaint
// itself, so a client may let go of the complaint and still use the view.
Ref<TAutoCRMKulSaha> EkSaha(Self& self, int Index) {
    const auto bracket = self.enterSession();
    auto field = self.engine().KulAlanlar.Alan(Index);
    if (!field) throw EListError{Index};
    return makeObject<TAutoCRMKulSaha>(self, std::move(field));
}

int EkSahaSayisi(Self& self) {
    const auto bracket = self.enterSession();
    return self.engine().KulAlanlar.AlanSayisi();
}

// IsForWEB is the caller's choice and may differ from web_, which the save goes by. A code drawn
// here can thus carry another prefix than one drawn by KayitEkle.
std::string YeniSikayetKodu(Self& self, bool IsForWEB, const std::string& CariKodu) {
    const auto bracket = self.enterSession();
    return self.engine().SikayetKoduUret(IsForWEB, CariKodu);
}

Variant EkSahaData(Self& self, const std::string& FieldName) {
    const auto bracket = self.enterSession();
    return self.engine().KulAlanlar.AlanVerisiAl(FieldName);
}

// The text is made with the formats current at the call and stays in the engine until KayitEkle
// saves it. A kayitOku or SahalariTemizle in between discards it with the engine.
void SetEkSahaData(Self& self, const std::string& FieldName, const Variant& value) {
    const auto bracket = self.enterSession();
    self.engine().KulAlanlar.AlanVerisiAta(FieldName, value.toText(currentFormats()));
}

} // namespace

const Class& TAutoCRMSikayet::staticClass() {
    static const Class table =
        Class::of<Self>("ICrmSkySabit", "{492F49AA-9C0B-47AB-BF4D-89046B2C10D2}")
            .inherits<TData2>()
            .with(addValues)
            .method(501, "EkSaha", EkSaha, "Index", "A view of the user-defined field at a position, from 0")
            .property(502, "EkSahaSayisi", EkSahaSayisi, "The number of user-defined fields")
            .method(504, "YeniSikayetKodu", YeniSikayetKodu, "IsForWEB, CariKodu",
                    "The next complaint code, which nothing reserves; empty when numbering is off")
            .property(505, "EkSahaData(FieldName)", EkSahaData, SetEkSahaData,
                      "The value of a user-defined field by name, as text; an unknown name reads empty and takes "
                      "nothing")
            .build();
    return table;
}

TAutoCRMSikayet::TAutoCRMSikayet(TKernel& kernel, TSirket& sirket, bool web)
    : TData2{kernel, sirket, {42, 1}, {"CRMSKYSABIT", "SIKAYET_KODU", "", ""}}, web_{web} {
    // The engine queries the plant's parameters as it is made, so the bracket has to be open
    // first. When that row is missing, the exception leaves the constructor and no complaint
    // object comes to be.
    const auto bracket = enterSession();
    renewEngine();
}

TAutoCRMSikayet::~TAutoCRMSikayet() {
    if (!engine_) return;
    // The engine owns an open query. Without the reset below it would be destroyed after the body,
    // when the bracket has already ended.
    const auto bracket = enterSession();
    engine_.reset();
}

// The new engine is complete before it replaces the old one: if the parameters or the field
// definitions cannot be read, the old engine and its fields stay.
void TAutoCRMSikayet::renewEngine() {
    auto fresh = std::make_unique<TCrmSkyKayit>();
    fresh->EkAlanlariYukle(web_);
    engine_ = std::move(fresh);
}

// The engine is renewed even when nothing is found, so user-defined values set before the call are
// lost either way.
bool TAutoCRMSikayet::kayitOku(TOkumaTipi OkumaTipi, const std::string& Kisit) {
    const bool found = TData2::kayitOku(OkumaTipi, Kisit);
    const auto bracket = enterSession();
    renewEngine();
    // The base class has read the record by now, so the list supplies the code for the extension
    // row. With otAc, or without a record, the fields stay as loading left them.
    if (OkumaTipi != TOkumaTipi::otAc && found) engine_->EkBilgiOku(text(*this, "Sikayet_Kodu"));
    return found;
}

void TAutoCRMSikayet::kayitDuzelt() {
    // Neither the base class nor the engine is called, so a saved complaint stays as it is.
    HataVer(ErrorCode::updateFailed, "Kayıt düzeltme", "Bu işlem için kayıt düzeltme desteklenmemiştir");
}

void TAutoCRMSikayet::SahalariTemizle() {
    // Both halves must go together: with the old engine left in place, the user-defined values of
    // one complaint would be saved with the next.
    TData2::SahalariTemizle();
    const auto bracket = enterSession();
    renewEngine();
}

/// The code that the complaint was saved as is copied back, so that kayitSil reaches this complaint and no other.
void TAutoCRMSikayet::KayitEkle() {
    auto& complaint = engine_->SkySabit;
    // Assigning a whole record clears what an earlier, failed save left, such as a code drawn
    // then. The initialisers have to keep the order in which TCrmSkySabit declares its members.
    complaint = {
        .Sikayet_Kodu = text(*this, "Sikayet_Kodu"),
        .Cari_Kodu = text(*this, "Cari_Kod"),
        .Sube_Kodu = smallNumber(*this, "Sube_Kodu"),
        .Sikayet_Tarihi = namedValue<DateTime>(*this, "Sikayet_Tarihi"),
        .Konu = text(*this, "Konu"),
        .Aciklama = text(*this, "Aciklama"),
        .Durumu = text(*this, "Durumu"),
        .Kapanis_Tarihi = namedValue<DateTime>(*this, "Kapanis_Tarihi"),
        .Kapanis_Aciklama = text(*this, "Kapanis_Aciklama"),
        .Proje_Kodu = text(*this, "Proje_Kodu"),
        .Grup_Kodu = text(*this, "Grup_Kod"),
        .Sikayet_Sahibi = smallNumber(*this, "Sikayet_Sahibi"),
    };
    // The engine changes the very record that `complaint` refers to, so a code drawn during the
    // save shows up there. If the save throws, the list keeps what the client gave.
    engine_->SikayetKaydet(TransactSupport(), web_);
    SahaDegeriAta("Sikayet_Kodu", complaint.Sikayet_Kodu);
}

const Class& TAutoCRMKulSaha::staticClass() {
    using View = TAutoCRMKulSaha;
    // Turns a pointer to member into a getter that returns a copy. It goes through field() on each
    // access, so a view whose field is gone fails instead of giving old data.
    const auto of = [](auto member) { return [member](View& self) { return self.field().*member; }; };
    static const Class table =
        Class::of<View>("ICRMCustomFields", "{D6952EF1-0D5F-472D-B9EF-4CC9E59CD56E}")
            .property(201, "AlanAdi", of(&TCRMKulAlanNesne::AlanAdi), "The field's name, also its column's")
            .property(202, "AlanTipi", of(&TCRMKulAlanNesne::AlanTipi), "The kind of its value")
            .property(203, "Baslik", of(&TCRMKulAlanNesne::Baslik), "Caption")
            .property(204, "KontrolTipi", of(&TCRMKulAlanNesne::KontrolTipi), "The kind of its editor")
            .property(205, "OnDeger", of(&TCRMKulAlanNesne::OnDeger), "Default value")
            .property(206, "Zorunlu", of(&TCRMKulAlanNesne::Zorunlu), "A value is required")
            .property(207, "Uzunluk", of(&TCRMKulAlanNesne::Uzunluk), "Length of the value")
            .property(
                208, "Veri", [](View& self) { return Variant{self.field().Veri}; },
                [](View& self, const Variant& value) { self.field().Veri = value.toText(currentFormats()); },
                "The complaint's value, as text; empty for none")
            .property(209, "Cizgili", of(&TCRMKulAlanNesne::Cizgili), "A line is drawn above it")
            .method(
                210, "AlanItem", [](View& self, int Index) { return self.field().AlanItem(Index); }, "Index",
                "The text offered at a position, from 0; empty outside the list")
            .property(
                211, "AlanItemSayisi", [](View& self) { return self.field().AlanItemSayisi(); },
                "The number of texts offered")
            .build();
    return table;
}

TAutoCRMKulSaha::TAutoCRMKulSaha(TAutoCRMSikayet& complaint, std::weak_ptr<TCRMKulAlanNesne> field)
    : complaint_{&complaint}, field_{std::move(field)} {}

// The lock ends with this function, so the reference lasts only as long as the engine keeps the
// field. Use it at once and do not hold it across a kayitOku or SahalariTemizle.
TCRMKulAlanNesne& TAutoCRMKulSaha::field() const {
    const auto field = field_.lock();
    if (!field)
        complaint_->HataVer(ErrorCode::invalidObject, "Ek saha",
                            "Şikayet yeniden okunduğu ya da temizlendiği için bu ek saha artık geçerli değil");
    return *field;
}

} // namespace talvoren
