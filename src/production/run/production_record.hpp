#pragma once

#include "root/objects/data2.hpp"

namespace talvoren {

class TUretSonEnteg;
struct SlipOptions;
struct ProductionSwitches;
struct WorkOrderFields;

/// Where a production slip counts the balances of what it consumes: its warehouse alone, or every branch and
/// warehouse that takes part in production.
enum class TUretSonDepo { usdAktif, usdTum };

/// The unit that a record's quantity is in.
enum class TOlcuBr { Olcu_Br1, Olcu_Br2, Olcu_Br3 };

/// A production-end record, a row of STOKURS: a quantity of a product finished on a date into a warehouse, usually for
/// a work order. It fills itself from a work order, checks the order's quantity and the warehouses when saved, turns
/// its slip's records into stock movements, and hands a range of records to the production library.
class TUretim : public TData2 {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TUretim(TKernel& kernel, TSirket& sirket);

    void kayitYeni() override;
    void IsEmrindenGetir(const std::string& IsEmriNo);
    /// Posts every record of the slip that the current record (by IncKeyNo) belongs to, for the slip is deleted whole.
    void kayitUretimSonu(TUretSonDepo UretSonDepo, bool YariMamuldeStokKullan, bool MaliyetlerCarpilsin);
    void kayitFisNoIleUretimSonu(const std::string& Fisno, TUretSonDepo UretSonDepo, bool YariMamuldeStokKullan,
                                 bool MaliyetlerCarpilsin);
    /// The next slip number of the series, one that no record has.
    std::string SonFisNumarasi(const std::string& Seri);
    void UretimSonuEntegre(TUretSonEnteg& UretSonEntegParam);

    bool EksiBakiyeHata = false;  ///< A negative balance met while posting is an error.
    bool IsEmrindenGeldi = false; ///< Filled from a work order, whose quantity is still to be checked.
    std::string IsEmriNo;

private:
    void IsEmriOku(TXQuery& order, const ProductionSwitches& switches);
    void IsEmriSahalariniAl(const WorkOrderFields& order, const ProductionSwitches& switches);
    void SiparisEkAlanlariniAl(const WorkOrderFields& order, const ProductionSwitches& switches);
    void IsEmriMiktarKontrolu(const TXQuery& parametreler);
    void DepoKontrolu();
    void UretimSonuYap(const SqlText& condition, const SlipOptions& options);
    void EntegrasyonAraligiKontrolu(TUretSonEnteg& range);
};

} // namespace talvoren
