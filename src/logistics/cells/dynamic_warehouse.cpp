/*
 * Puts the cell engine behind three automation objects: the depot, the lines of its document and
 * the cell movements of a line. A client creates the depot for a direction and a kind of document,
 * sets the number and, where there is one, the account, and has the lines read with
 * KalemleriHazirla. It then adds movements to the lines, fills in quantities and serial numbers,
 * and ends with HareketleriIsle, which leaves the checking and writing to the engine. Line and
 * movement objects wrap records shared with the engine's side, so a change made through one
 * wrapper shows in another wrapper of the same record.
 */
#include "logistics/cells/dynamic_warehouse.hpp"

#include "core/rights/rights.hpp"
#include "logistics/cells/invoice_engine.hpp"
#include "platform/automation/binding.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/text.hpp"

namespace talvoren {
namespace {

constexpr int cellModule = 33;

DocumentKind documentKindOf(TDepoBelgeTipi type) {
    using enum TDepoBelgeTipi;
    switch (type) {
    case dbtSatisFatura: return DocumentKind::salesInvoice;
    case dbtAlisFaturasi: return DocumentKind::purchaseInvoice;
    case dbtSatisIrsaliyesi: return DocumentKind::salesDispatch;
    case dbtAlisIrsaliyesi: return DocumentKind::purchaseDispatch;
    case dbtAmbarGirisFisi: return DocumentKind::receiptSlip;
    case dbtAmbarCikisFisi: return DocumentKind::issueSlip;
    case dbtDepolarArasiTransfer: return DocumentKind::transfer;
    case dbtUretim: break;
    }
    // Production has no DocumentKind. engineFor sends it, and numbers outside the enumeration, to
    // the other engine before this function is called.
    throw EConvertError("production");
}

// The client's number is compared as an int before the cast, so the cast only sees values from 0
// to 6. For example, 3 becomes dbtAlisIrsaliyesi and then purchaseDispatch, while 7, 12 and -1
// give the production engine. A new kind of document therefore has to stand before dbtUretim in
// the enumeration, and needs its own case in documentKindOf.
std::unique_ptr<TDWMainEngine> engineFor(CellDirection direction, int type) {
    if (type < 0 || type >= static_cast<int>(TDepoBelgeTipi::dbtUretim))
        return std::make_unique<TProductionDWEngine>(direction);
    auto engine = std::make_unique<TInvoiceDWEngine>(direction);
    engine->FaturaTipiAta(static_cast<std::uint8_t>(documentKindOf(static_cast<TDepoBelgeTipi>(type))));
    return engine;
}

CellDirection directionOf(int value) {
    return value == 0 ? CellDirection::placing : CellDirection::picking;
}

// The lambda keeps the pointer and not a copy of the text, so the argument must live as long as
// the engine's events; string literals do.
auto raising(const char* text) {
    return [text] { throw Exception(text); };
}

} // namespace

const Class& TDinamikDepo::staticClass() {
    using Self = TDinamikDepo;
    // Built once, at the first call; every depot returns this same table through objectClass.
    // Entries with two accessors have a getter and a setter, the others a getter alone.
    static const Class table =
        Class::of<Self>("IDinamikDepo", "{B447972E-7CBE-4AC0-B77F-301F80797506}")
            .property(201, "BelgeNumarasi", &Self::BelgeNumarasi, &Self::SetBelgeNumarasi, "The document's number")
            .property(202, "CariKodu", &Self::CariKodu, &Self::SetCariKodu,
                      "The current account of an invoice or dispatch note")
            .method(203, "KalemleriHazirla", &Self::KalemleriHazirla, "",
                    "Reads the document's lines in warehouses with cells, afresh")
            .property(204, "HareketTipi", &Self::HareketTipi, &Self::SetHareketTipi,
                      "ditYerlestirme places goods into cells; any other value picks them")
            .property(205, "Hareket(Index)", &Self::Hareket, "A line, from 0")
            .property(206, "HareketAdedi", &Self::HareketAdedi, "How many lines lie in warehouses with cells")
            .method(207, "HareketleriIsle", &Self::HareketleriIsle, "",
                    "Checks and writes every cell movement that is not written yet")
            .build();
    return table;
}

TDinamikDepo::TDinamikDepo(TKernel& kernel, TSirket& sirket, int HareketTipi, int BelgeTipi)
    : TMerkez{kernel}, sirket_{&sirket} {
    // The engine does not exist yet, so program() cannot be used and the number comes from the
    // argument, split as in directionOf: 0 gives 5, anything else 6. The bracket lasts to the end
    // of the constructor, so the engine is created and connected inside it.
    const auto bracket = sirket_->enter({cellModule, HareketTipi == 0 ? 5 : 6});
    engine_ = engineFor(directionOf(HareketTipi), BelgeTipi);
    connectEvents();
}

// Turns the engine's events into exceptions for the client. None of the handlers returns normally.
// The engine must exist before this runs, as the handlers are stored in it.
void TDinamikDepo::connectEvents() {
    engine_->events = {.OnGecersizBelge = raising("Geçersiz Belge."),
                       .OnTanimsizHucre = raising("Geçersiz hücre kodu."),
                       .OnMiktarHatali = raising("Harekt miktarı hatalı."),
                       .OnSeriGerekli = raising("Seri takibi yapılan stoklar için seri bilgisi girilmelidir.")};
}

// Follows the engine's present direction, not the one given at construction. A depot created with
// 0 is checked against program 5, and against program 6 once SetHareketTipi(1) was called.
ModuleProgram TDinamikDepo::program() const {
    return {cellModule, engine_->HareketTipi() == CellDirection::placing ? 5 : 6};
}

void TDinamikDepo::SetCariKodu(const std::string& code) {
    // The engine takes the code first. If that raises, the copy that CariKodu() returns keeps its
    // old value.
    reportingAs(ErrorCode::valueNotAllowed, "Cari kodu atamasında hata oluştu.", [&] { engine_->CariKoduAta(code); });
    cariKodu_ = code;
}

void TDinamikDepo::KalemleriHazirla() {
    const auto bracket = sirket_->enter();
    engine_->KalemleriHazirla();
}

TDepoIslemTipi TDinamikDepo::HareketTipi() const {
    return engine_->HareketTipi() == CellDirection::placing ? TDepoIslemTipi::ditYerlestirme
                                                            : TDepoIslemTipi::ditToplama;
}

// Passes on the direction alone; the engine and its kind of document stay as chosen in the
// constructor.
void TDinamikDepo::SetHareketTipi(int direction) {
    engine_->SetHareketTipi(directionOf(direction));
}

Ref<TDepoHareket> TDinamikDepo::Hareket(int index) {
    auto item =
        reportingAs(ErrorCode::tooMany, "Hareket Okunurken hata oluştu.", [&] { return engine_->Hareket(index); });
    // Each call makes a new wrapper, so asking twice for index 0 gives two objects over one line.
    // The wrapper also receives this depot, from which it later takes the document's number.
    return makeObject<TDepoHareket>(kernel(), Ref<TDinamikDepo>{this}, std::move(item));
}

/// Nothing is written unless the user may add to the program of the direction.
void TDinamikDepo::HareketleriIsle() {
    const auto bracket = sirket_->enter();
    const auto [module, number] = program();
    // Asked before the engine starts, and without a message of its own; the refusal is reported
    // through HataVer with the text of the missing right.
    if (!KullaniciTarihKontrol(module, number, RightOperation::insert, noDate, ShowMessage::no))
        HataVer(ErrorCode::noRight, noRightText());
    reportingAs(ErrorCode::runFailed, "Hücre hareket işleminde hata oluştu.", [&] { engine_->HareketleriIsle(); });
}

const Class& TDepoHareket::staticClass() {
    using Self = TDepoHareket;
    static const Class table =
        Class::of<Self>("IDepoHareket", "{51E35A76-62C9-46B9-AE81-DEB2C2CB6222}")
            .method(201, "YeniHucreHareketKalem", &Self::YeniHucreHareketKalem, "HucreKodu",
                    "Adds a movement into or out of the cell, under the document's number")
            .property(202, "StokKodu", &Self::StokKodu, "Stock code")
            .property(203, "YapKod", &Self::YapKod, "Configuration code")
            .property(204, "StokAdi", &Self::StokAdi, "Stock name")
            .property(205, "Miktar", &Self::Miktar, "The line's quantity")
            .property(206, "Yerlestirilen", &Self::Yerlestirilen,
                      "What the line's cell movements placed or picked already")
            .property(207, "GirisDepoKodu", &Self::GirisDepoKodu, "The warehouse the goods enter")
            .property(208, "CikisDepoKodu", &Self::CikisDepoKodu, "The warehouse the goods leave")
            .property(209, "HucreHareketKalem(Index)", &Self::HucreHareketKalem, "A cell movement, from 0")
            .property(210, "HucreHareketAdedi", &Self::HucreHareketAdedi, "How many cell movements the line has")
            .method(211, "HucreHareketSil", &Self::HucreHareketSil, "Index", "Removes a cell movement")
            .build();
    return table;
}

TDepoHareket::TDepoHareket(TKernel& kernel, Ref<TDinamikDepo> owner, std::shared_ptr<THareketItem> item)
    : TMerkez{kernel}, owner_{std::move(owner)}, item_{std::move(item)} {}

// The slip number is copied from the depot at this moment. Changing BelgeNumarasi afterwards does
// not alter movements already added; those need SetDepoFisNumarasi.
Ref<THucreHareketKalem> TDepoHareket::YeniHucreHareketKalem(const std::string& cell) {
    return makeObject<THucreHareketKalem>(kernel(), item_->YeniHucreHareketi(cell, owner_->BelgeNumarasi()));
}

Ref<THucreHareketKalem> TDepoHareket::HucreHareketKalem(int index) {
    auto movement = reportingAs(ErrorCode::tooMany, "Hücre hareket okunurken hata oluştu.",
                                [&] { return item_->HucreHareketi(index); });
    return makeObject<THucreHareketKalem>(kernel(), std::move(movement));
}

// Later movements move down by one: after index 1 of three is removed, the former index 2 is
// reached as 1. A loop that removes several should run from the highest index down. An object the
// client still holds for the removed movement stays usable, but its changes no longer reach the
// line.
void TDepoHareket::HucreHareketSil(int index) {
    reportingAs(ErrorCode::notDefined, "Haraket silme işleminde hata oluştu.", [&] { item_->HucreHareketiSil(index); });
}

const Class& THucreHareketKalem::staticClass() {
    using Self = THucreHareketKalem;
    static const Class table =
        Class::of<Self>("IHucreHareketKalem", "{947E8E7D-5CE4-40A9-9172-683552BCCC07}")
            .property(201, "HucreKodu", &Self::HucreKodu, "The cell")
            .property(202, "DepoFisNumarasi", &Self::DepoFisNumarasi, &Self::SetDepoFisNumarasi,
                      "The warehouse slip's number")
            .property(203, "Tarih", &Self::Tarih, &Self::SetTarih, "When; the moment it was added until set")
            .property(204, "ZodMiktar", &Self::ZodMiktar, &Self::SetZodMiktar, "The net quantity")
            .property(205, "HareketTipi", &Self::HareketTipi, &Self::SetHareketTipi,
                      "dhtNormal, or dhtDuzeltme for a correction")
            .method(206, "SeriEkle", &Self::SeriEkle, "SeriNo1, SeriNo2, Aciklama1, Aciklama2, Miktar",
                    "Adds a serial number to the movement")
            .property(207, "BrutMiktar", &Self::BrutMiktar, &Self::SetBrutMiktar, "The gross quantity")
            .build();
    return table;
}

THucreHareketKalem::THucreHareketKalem(TKernel& kernel, std::shared_ptr<TDepHarItem> movement)
    : TMerkez{kernel}, movement_{std::move(movement)} {}

void THucreHareketKalem::SetDepoFisNumarasi(const std::string& number) {
    // Trimmed just as YeniHucreHareketi trims the first number, so both ways store the same form.
    movement_->DepoFisNumarasi = trim(number);
}

TDepoHareketTipi THucreHareketKalem::HareketTipi() const {
    return movement_->HareketTipi == CellMovementKind::normal ? TDepoHareketTipi::dhtNormal
                                                              : TDepoHareketTipi::dhtDuzeltme;
}

// The client's numbers differ from the stored ones: 0 becomes normal, stored as 1, and any other
// value becomes correction, stored as 3. HareketTipi() translates back to 0 and 1.
void THucreHareketKalem::SetHareketTipi(int kind) {
    movement_->HareketTipi = kind == 0 ? CellMovementKind::normal : CellMovementKind::correction;
}

void THucreHareketKalem::SeriEkle(std::string SeriNo1, std::string SeriNo2, std::string Aciklama1,
                                  std::string Aciklama2, double Miktar) {
    // The names shift by one: the second serial number goes to Acik1, and the two descriptions to
    // Acik2 and Acik3. The initialisers must keep the order in which SerialItem declares its
    // fields, which is why Miktar stands in the middle. The quantity is taken as given, with no
    // check here.
    movement_->Seriler.push_back({.SeriNo = std::move(SeriNo1),
                                  .Acik1 = std::move(SeriNo2),
                                  .Miktar = Miktar,
                                  .Acik2 = std::move(Aciklama1),
                                  .Acik3 = std::move(Aciklama2)});
}

} // namespace talvoren
