/*
 * Runs a register type's sales import as an automation object around one engine. A run checks the
 * user's right, selects the register row, gathers the files, works off a waiting transfer, and
 * then takes each file through check, staging and posting. A file that fails its check is skipped
 * and the next one goes on, whereas a failed preparation ends the run. The engine is created, used
 * and destroyed inside a session bracket.
 */
#include "logistics/pos/pos_object.hpp"

#include "core/parameters/company.hpp"
#include "core/rights/rights.hpp"
#include "core/session/environment.hpp"
#include "core/session/installation.hpp"
#include "logistics/pos/packages.hpp"
#include "platform/automation/binding.hpp"
#include "platform/base/files.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

constexpr ModuleProgram transferProgram{17, 1};
constexpr std::string_view errorFileName = "POSHata.ERR";

/// A code under its category's prefix is shown without it; a branch, account or VAT key as it stands.
std::string shownKey(const std::string& key) {
    // The first prefix that fits is cut, and only once: "C_120" is shown as "120", "C_S_1" as
    // "S_1".
    for (const std::string_view prefix : {"C_", "S_", "O_"})
        if (key.starts_with(prefix)) return key.substr(prefix.size());
    return key;
}

} // namespace

const Class& TPosAna::staticClass() {
    using Self = TPosAna;
    static const Class table =
        Class::of<Self>("IPosAna", "{3E9B7A61-52C4-4D0B-9F2E-7C1A8D64B0F5}")
            .inherits<TData2>()
            .method(201, "PosIsle", &Self::PosIsle, "SonAktarim",
                    "Imports the register type's files of the session's branch: checks, stages and posts each")
            .property(202, "SonAktarimTarihi", &Self::SonAktarimTarihi, &Self::SetSonAktarimTarihi,
                      "With it set, only the IBM Genius files of that day are gathered")
            .build();
    return table;
}

TPosAna::TPosAna(TKernel& kernel, TSirket& sirket, int PosTipi)
    : TData2{kernel, sirket, transferProgram, {.table = "POSPARAM"}}, PosTipi_{PosTipi} {
    const auto bracket = enterSession();
    // The callback writes to this object, which owns the engine, so it cannot outlive its target.
    PosNesnesi = std::make_unique<TPosObj>([this](const std::string& text) { durum_ = text; });
    // "Statu.Dat" and "POSHata.ERR" live in the data folder, where every run of the installation finds them.
    PosNesnesi->CalismaDizini = session().installation()->home;
}

TPosAna::~TPosAna() {
    try {
        // The engine clears its staging as it goes, which needs the session.
        const auto bracket = enterSession();
        PosNesnesi.reset();
    } catch (...) {
        // Swallowed: Temizle deletes nothing that a later run needs.
    }
}

void TPosAna::PosIsle(int SonAktarim) {
    const auto bracket = enterSession();
    // Checked once, before the run empties or writes anything.
    if (!KullaniciTarihKontrol(transferProgram.ModulNo, transferProgram.ProgramNo, RightOperation::insert, noDate,
                               ShowMessage::no))
        HataVer(ErrorCode::noRight, noRightText());
    reportingAs(ErrorCode::transferFailed, "Satış İşlenemedi", [&] { run(SonAktarim != 0); });
}

void TPosAna::run(bool sonAktarim) {
    // Emptied once for a run, not for each file, so that the error file gathers the lines of all
    // its files.
    errorLines_.clear();
    auto& engine = *PosNesnesi;
    engine.ParametreleriOku(-1);
    // The range is tested before the cast, so that a number outside the register types never
    // reaches the engine as one.
    if (PosTipi_ < 0 || PosTipi_ > static_cast<int>(TPosTipi::ptBBCPos) ||
        !engine.selectRegisterRow(static_cast<TPosTipi>(PosTipi_)))
        notFound(ErrorCode::notDefined, {});
    DosyaListesi.clear();
    if (!engine.DosyalariHazirla(DosyaListesi)) notFound(ErrorCode::transferFailed, " Dosyalar Hazırlanamadı.");
    if (!engine.PosHazirla()) notFound(ErrorCode::transferFailed, " Pos Hazırlanamadı.");
    engine.SonAktarim = sonAktarim;
    engine.BekleyenAktarimiIsle(transferProgram.ModulNo, transferProgram.ProgramNo);
    for (const auto& yol : DosyaListesi) {
        engine.Temizle();
        // New for each file, so that one file's errors are not written again under the name of the
        // next.
        TBinaryTree hataAgaci;
        if (!engine.SatisDosyasiKontrol(yol, hataAgaci)) {
            if (hataAgaci.Count() != 0) writeErrorFile(hataAgaci, yol);
            continue;
        }
        engine.SonAktarim = sonAktarim;
        // Each step runs only if the one before it succeeded: without a prepared and filled
        // staging nothing is posted, and the loop goes on with the next file.
        if (engine.PosTempHazirla(transferProgram.ModulNo, transferProgram.ProgramNo) && engine.PosTempYaz(yol))
            engine.PosSatislariniIsle(true, static_cast<std::int16_t>(transferProgram.ModulNo),
                                      static_cast<std::int16_t>(transferProgram.ProgramNo));
    }
}

// The detail follows the bare type number: for type 3, " Pos Hazırlanamadı." becomes "3 Pos
// Hazırlanamadı.". Without a detail the message stands in for it.
void TPosAna::notFound(ErrorCode code, std::string_view detail) {
    const auto message = fmt::format("{} Nolu Pos kaydı bulunamadı.", PosTipi_);
    HataVer(code, message, detail.empty() ? message : fmt::format("{}{}", PosTipi_, detail));
}

// Writes the whole file anew from the run's lines, so after each failing file it holds that file's
// errors and those of the files before it.
void TPosAna::writeErrorFile(const TBinaryTree& hataAgaci, const std::filesystem::path& yol) {
    for (int at = 0; at < hataAgaci.Count(); ++at)
        errorLines_.push_back(shownKey(hataAgaci.Key(at)) + hataAgaci.Records(at) + " Dosya Adı " + yol.string());
    std::string text;
    for (const auto& line : errorLines_) text += line + "\r\n";
    const auto folder = PosNesnesi->CalismaDizini.empty() ? std::filesystem::current_path() : PosNesnesi->CalismaDizini;
    // An error file already there under another case, such as "poshata.err", is replaced instead
    // of gaining a second one beside it.
    replacePrivateFile(entryWithoutCase(folder, errorFileName), text);
}

} // namespace talvoren
