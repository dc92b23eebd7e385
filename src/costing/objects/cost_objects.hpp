#pragma once

// The kinds of batch-run object that IKernel.yeniMaliyet creates.

namespace talvoren {

enum class TMaliyetTipi {
    mtStokMaliyet,
    mtMaliyetMuhasebesi,
    mtAmbFisMuhasebelestir,
    mtDepTransMuhasebelestir,
    mtDagitimFisiOlusturma,
    mtStokDovEnfCevir,
};

} // namespace talvoren
