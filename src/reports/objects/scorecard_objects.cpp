/*
 * Exposes the scorecard's table and gauge builders to automation clients as two objects. Each
 * object owns its builder through a unique_ptr and enters the session through sirket_ before it
 * creates, uses or destroys it, so that the builder's queries work in that session. Drawing calls
 * go through asReport, which turns a failure into a reported error, while HTML reads back what the
 * calls so far have appended.
 */
#include "reports/objects/scorecard_objects.hpp"

#include "platform/automation/binding.hpp"
#include "reports/objects/scorecard_page.hpp"

namespace talvoren {
namespace {

constexpr ModuleProgram scorecardProgram{scorecard::module, scorecard::program};

/// Does the work, and reports its failure as error 700 with the failure's text as message and detail.
template <typename Work>
decltype(auto) asReport(TMerkez& object, Work&& work) {
    try {
        return work();
    } catch (const EReportedError&) {
        // A failure that was already reported passes through unchanged; reporting it again would
        // replace its own code with 700.
        throw;
    } catch (const Exception& failure) {
        // HataVer is relied on to throw, as no value is returned after it.
        object.HataVer(ErrorCode::ruleBroken, failure.what(), failure.what());
    }
}

} // namespace

const Class& TBscTabloRapor::staticClass() {
    using Self = TBscTabloRapor;
    // Built on the first call and shared by later ones; C++ makes the initialisation of a local
    // static thread-safe.
    static const Class table =
        Class::of<Self>("IBscTabloRapor", "{A0A77F33-7670-4672-BFFF-B8FC6094F70D}")
            .inherits<TMerkez>()
            .method(301, "RaporHazirla", &Self::RaporHazirla, "", "Builds the page and appends it to those before")
            .property(302, "HTML", &Self::HTML, "Every page built, each line ended by a carriage return and line feed")
            .build();
    return table;
}

TBscTabloRapor::TBscTabloRapor(TKernel& kernel, bool IsForWin, std::string ModelKodu, TSirket& sirket)
    : TMerkez{kernel}, sirket_{&sirket} {
    // The bracket comes first so that the builder, which holds queries, is created inside the
    // session.
    const auto bracket = sirket_->enter(scorecardProgram);
    rapor_ = std::make_unique<TRaporObj>(std::move(ModelKodu), IsForWin);
}

/// Its datasets close in their session.
TBscTabloRapor::~TBscTabloRapor() {
    if (!rapor_) return;
    const auto bracket = sirket_->enter();
    // Reset by hand while the bracket is still held; left to member destruction, the builder would
    // go only after the bracket had ended.
    rapor_.reset();
}

TRaporObj& TBscTabloRapor::builder() {
    constexpr std::string_view missing = "BscTablo Nesnesi Yaratılmamış";
    // Relies on HataVer throwing, since the next line dereferences the pointer.
    if (!rapor_) HataVer(ErrorCode::invalidObject, missing, missing);
    return *rapor_;
}

void TBscTabloRapor::RaporHazirla() {
    const auto bracket = sirket_->enter(scorecardProgram);
    // Fetched outside asReport, so a missing builder is reported with its own invalidObject code.
    auto& rapor = builder();
    asReport(*this, [&] { rapor.RaporHazirla(); });
}

std::string TBscTabloRapor::HTML() {
    const auto bracket = sirket_->enter(scorecardProgram);
    return builder().HTML();
}

const Class& TBscGrafikRapor::staticClass() {
    using Self = TBscGrafikRapor;
    static const Class table =
        Class::of<Self>("IBscGrafikRapor", "{1FD32C79-DB32-419F-B6E3-3A701ED1B0D1}")
            .inherits<TMerkez>()
            .method(301, "OlcumCiz", &Self::OlcumCiz, "PerspektifKodu, OlcumKodu",
                    "Appends the page of one measure of the perspective, whichever of its goals holds it")
            .property(302, "HTML", &Self::HTML, "Every page drawn, each entry ended by a carriage return and line feed")
            .method(303, "ModelCiz", &Self::ModelCiz, "",
                    "Appends the page of the model: a column for each perspective")
            .build();
    return table;
}

TBscGrafikRapor::TBscGrafikRapor(TKernel& kernel, bool IsForWin, std::string ModelKodu, TSirket& sirket)
    : TMerkez{kernel}, sirket_{&sirket} {
    const auto bracket = sirket_->enter(scorecardProgram);
    grafik_ = std::make_unique<TGrafikObj>(std::move(ModelKodu), IsForWin);
}

TBscGrafikRapor::~TBscGrafikRapor() {
    if (!grafik_) return;
    const auto bracket = sirket_->enter();
    grafik_.reset();
}

TGrafikObj& TBscGrafikRapor::builder() {
    constexpr std::string_view missing = "Grafik Nesnesi Yaratılmamış";
    if (!grafik_) HataVer(ErrorCode::invalidObject, missing, missing);
    return *grafik_;
}

void TBscGrafikRapor::OlcumCiz(const std::string& PerspektifKodu, const std::string& OlcumKodu) {
    const auto bracket = sirket_->enter(scorecardProgram);
    auto& grafik = builder();
    // The lambda holds the arguments by reference, which is enough because asReport runs it before
    // returning.
    asReport(*this, [&] { grafik.OlcumCiz(PerspektifKodu, OlcumKodu); });
}

std::string TBscGrafikRapor::HTML() {
    const auto bracket = sirket_->enter(scorecardProgram);
    return builder().HTML();
}

void TBscGrafikRapor::ModelCiz() {
    const auto bracket = sirket_->enter(scorecardProgram);
    auto& grafik = builder();
    asReport(*this, [&] { grafik.ModelCiz(); });
}

} // namespace talvoren
