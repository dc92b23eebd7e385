#pragma once

#include <string_view>

namespace talvoren::test {

/// A script that saves a sales invoice of 40 lines to M001 in the sample company, numbered A00000000000001, with `k`
/// the kernel, `s` the session and `b` the printing object for what follows. Line n takes n glasses of 2.50.
inline constexpr std::string_view fortyLineInvoice = R"(
Set k = CreateObject("TalvorenX.Kernel")
Set s = k.yeniSirket(vtMSSQL, "DEMO", "sa", "", "ADMIN", "open-sesame", 0)
Set invoice = k.yeniFatura(s, ftSFat)
invoice.Ust.CariKod = "M001"
invoice.Ust.FATIRS_NO = "A00000000000001"
invoice.Ust.KDV_DAHILMI = False
For n = 1 To 40
    Set line = invoice.kalemYeni("K002")
    line.STra_GCMIK = n
    line.STra_BF = 2.5
Next
invoice.kayitYeni
Set b = k.yeniBasim(s)
)";

} // namespace talvoren::test
