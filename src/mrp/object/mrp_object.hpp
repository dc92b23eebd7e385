#pragma once

#include "invoice/bulk/string_list.hpp"
#include "platform/base/date_time.hpp"
#include "root/session/sirket.hpp"

namespace talvoren {

class TMRPProcessBase;
class TMrpGereksinimPlanOlusturPrm;
class TXQuery;

/// The door into material requirements planning: a client sets a run's parameters and starts the run, or builds the
/// master plan from open sales orders. It works as module 30, program 4, and reports through its session.
class TMrp : public Object {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    explicit TMrp(TSirket& sirket);

    /// The requirements run over the master plan.
    void MGPCalistir();
    /// The master plan for the parameters' range: nothing is written unless the user may work on each of its dates.
    void GereksinimPlanlamaOlustur(const TMrpGereksinimPlanOlusturPrm& GereksinimPlanPrm);

    void memberFailed(const std::exception& failure) noexcept override;

    DateTime BASTAR;
    DateTime BITTAR;
    std::string IsEmriNoBit;
    std::string IsEmrHaricNoBas;
    std::string IsEmrHaricNoBit;
    bool GnlYapKodDestek = false;
    bool YapKodKontrol = false;
    bool Detayli = false;
    bool MinStokBak = false;
    bool BakKont = false;
    bool MamKont = false;
    bool SipKont = false;
    bool TalepKontrol = false;
    bool IsEmriKont = false;
    std::string IsEmriNoBas;
    /// Shared with the client, and read when a run starts.
    Ref<TKavStrList> SirketListesi = makeObject<TKavStrList>();

private:
    void HakKontrolEt();
    void TarihKontrolEt(DateTime date, std::string_view detail);
    void PlanlamaSureciniCalistir();
    std::vector<std::string> sirketler() const;
    /// The options of a run, from the properties.
    void SurecAyarla(TMRPProcessBase& process, TXQuery& parameters) const;

    Ref<TSirket> sirket_;
};

} // namespace talvoren
