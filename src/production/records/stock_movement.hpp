#pragma once

#include "root/objects/data2.hpp"

namespace talvoren {

enum class TUretSonDepo;
class TUretim;

/// One row of STHAR, read and written as it is given. Its kept totals in STOKPH move with it, as with any other row.
class TStokHareket : public TData2 {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TStokHareket(TKernel& kernel, TSirket& sirket);

    /// Refused unless the company gives its items configurations.
    void SetYapKod(const std::string& YapKod);

    /// Saves a movement of a product that has a recipe as its production, with the slip of what it consumes, and any
    /// other as a plain row.
    void ReceteliKayit(TUretSonDepo UretSonDepo, bool YariMamuldeStokKullan, bool MaliyetlerCarpilsin);

private:
    bool ReceteliMi();
    void UretimKaydiniDoldur(TUretim& uretim);
};

} // namespace talvoren
