#include "logistics/visits/visit_object.hpp"

#include "core/data/query.hpp"
#include "core/rights/rights.hpp"
#include "platform/automation/binding.hpp"
#include "platform/base/text.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

using Self = TDagitimZiyaretBilgi;

constexpr ModuleProgram visitProgram{36, 11};
/// The code that any failure of a run reaches the client with.

template <auto Member>
auto workerField() {
    return std::pair{[](Self& self) { return self.worker().*Member; },
                     [](Self& self, std::remove_cvref_t<decltype(std::declval<TZiyaretBilgi>().*Member)> value) {
                         self.worker().*Member = std::move(value);
                     }};
}

template <auto Member>
ClassBuilder<Self>& addWorkerField(ClassBuilder<Self>& table, MemberId id, std::string_view name,
                                   std::string_view help) {
    const auto [get, put] = workerField<Member>();
    return table.property(id, name, get, put, help);
}

void addRange(ClassBuilder<Self>& table) {
    addWorkerField<&TZiyaretBilgi::BaslangicKodu>(table, 201, "BaslangicKodu", "The first representative or route");
    addWorkerField<&TZiyaretBilgi::BitisKodu>(table, 202, "BitisKodu", "The last representative or route");
    addWorkerField<&TZiyaretBilgi::BaslangicTarihi>(table, 203, "BaslangicTarihi", "The first day; today at first");
    addWorkerField<&TZiyaretBilgi::BitisTarihi>(table, 204, "BitisTarihi", "The last day; today at first");
}

bool RotaUygulamasiVar() {
    TXQuery parameters;
    return parameters.OpenSQL("SELECT ROTAUYGULAMASIVAR FROM DAGPARAM") && parameters.Fields(0).AsString() == "1";
}

} // namespace

const Class& TDagitimZiyaretBilgi::staticClass() {
    static const Class table =
        Class::of<Self>("IDagitimZiyaretBilgi", "{0D448EA2-FC0A-4D2A-8174-23B8448A4022}")
            .with(addRange)
            .property(205, "EskiKayitlarSilinsin", &Self::EskiKayitlarSilinsin, &Self::SetEskiKayitlarSilinsin,
                      "The plan of the range is replaced (the default); else only missing visits are added")
            .method(206, "ZiyaretBilgileriOlustur", &Self::ZiyaretBilgileriOlustur, "",
                    "Builds the visit plan of the range from the visit frequencies")
            .field(207, "TransactSupport", &Self::TransactSupport,
                   "The run has a transaction of its own; else it works in the session's")
            .build();
    return table;
}

TDagitimZiyaretBilgi::TDagitimZiyaretBilgi(TSirket& sirket) : sirket_{&sirket} {}

/// The right is checked before anything is deleted: a refusal leaves the plan as it was.
void TDagitimZiyaretBilgi::ZiyaretBilgileriOlustur() {
    const auto bracket = sirket_->enter(visitProgram);
    HakKontrolEt();
    sirket_->reportingAs(ErrorCode::runFailed, "Ziyaret Bilgileri Oluşturma İşlemi Başarısız.", [&] {
        worker_.RotaUygulamasi = RotaUygulamasiVar();
        KodKontrolEt(worker_.BaslangicKodu);
        KodKontrolEt(worker_.BitisKodu);
        worker_.Olustur(TransactSupport);
    });
}

void TDagitimZiyaretBilgi::memberFailed(const std::exception& failure) noexcept {
    sirket_->memberFailed(failure);
}

/// The right to change the program's data, whatever the user's date limits.
void TDagitimZiyaretBilgi::HakKontrolEt() {
    const auto [module, program] = visitProgram;
    if (!KullaniciTarihKontrol(module, program, RightOperation::update, noDate, ShowMessage::no))
        sirket_->HataVer(ErrorCode::noRight, noRightText());
}

/// A given bound must be a route (with routes) or a representative.
void TDagitimZiyaretBilgi::KodKontrolEt(const std::string& code) {
    if (trim(code).empty()) return;
    const bool routes = worker_.RotaUygulamasi;
    const SqlText table = routes ? SqlText{"DAGROTASABIT"} : SqlText{"CARIPLASIYER"};
    const SqlText key = routes ? SqlText{"ROTAKODU"} : SqlText{"PLASIYER_KODU"};
    TXQuery query;
    if (!query.OpenSQL(sql("SELECT {} FROM {} WHERE {} = {}", key, table, key, code)))
        sirket_->HataVer(ErrorCode::notDefined, "Ziyaret bilgileri oluşturma işlemi başarısız.",
                         fmt::format("{} Tanımsız {} kodu.", code, routes ? "rota" : "plasiyer"));
}

} // namespace talvoren
