#pragma once

#include "reports/objects/scorecard_gauge.hpp"
#include "reports/objects/scorecard_table.hpp"
#include "root/session/sirket.hpp"

#include <memory>

namespace talvoren {

/// The table page of a scorecard model, for a client. Its members run as module 45, program 2 of the session.
class TBscTabloRapor : public TMerkez {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TBscTabloRapor(TKernel& kernel, bool IsForWin, std::string ModelKodu, TSirket& sirket);
    ~TBscTabloRapor() override;

    /// A failure is error 700; the lines written before it stay.
    void RaporHazirla();
    std::string HTML();

private:
    TRaporObj& builder();

    Ref<TSirket> sirket_;
    std::unique_ptr<TRaporObj> rapor_;
};

/// The gauge pages of a scorecard model, for a client; the same program.
class TBscGrafikRapor : public TMerkez {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TBscGrafikRapor(TKernel& kernel, bool IsForWin, std::string ModelKodu, TSirket& sirket);
    ~TBscGrafikRapor() override;

    void OlcumCiz(const std::string& PerspektifKodu, const std::string& OlcumKodu);
    std::string HTML();
    void ModelCiz();

private:
    TGrafikObj& builder();

    Ref<TSirket> sirket_;
    std::unique_ptr<TGrafikObj> grafik_;
};

} // namespace talvoren
