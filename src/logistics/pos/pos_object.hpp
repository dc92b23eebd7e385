#pragma once

#include "logistics/pos/engine.hpp"
#include "root/objects/data2.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace talvoren {

/// Imports the sales files of one register type for the session's branch: each file is checked, staged and posted in
/// turn, and the errors of the files that fail their check go to "POSHata.ERR". Running needs the right to add in
/// module 17, program 1.
class TPosAna : public TData2 {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TPosAna(TKernel& kernel, TSirket& sirket, int PosTipi);
    ~TPosAna() override;

    /// The whole run; a failure stops it, reported as error 101.
    void PosIsle(int SonAktarim);
    DateTime SonAktarimTarihi() const { return PosNesnesi->SonAktarimTarihi; }
    void SetSonAktarimTarihi(DateTime date) { PosNesnesi->SonAktarimTarihi = date; }

private:
    void run(bool sonAktarim);
    /// Step of the run that failed: reported under its code, with the register type's message.
    [[noreturn]] void notFound(ErrorCode code, std::string_view detail);
    void writeErrorFile(const TBinaryTree& hataAgaci, const std::filesystem::path& yol);

    std::unique_ptr<TPosObj> PosNesnesi;
    std::vector<std::filesystem::path> DosyaListesi;
    std::string durum_; ///< the engine's last progress text
    int PosTipi_;
    /// The lines of "POSHata.ERR", gathered over the run.
    std::vector<std::string> errorLines_;
};

} // namespace talvoren
