/*
 * Publishes the arguments of a requirements plan to automation callers: the period, the way of
 * planning, the orders to include and how to treat them. Enumerations, dates, texts and flags are
 * all bound the same way, by pointer to member. The fields do not influence one another here, so a
 * caller sets each one that matters.
 */
#include "root/arguments/requirements_plan.hpp"

#include "platform/automation/binding.hpp"

namespace talvoren {

// The mode and the value it uses are separate entries: writing BazTarihi does not switch
// PlanlamaTipi to mptBazTarihi, and a caller who wants that mode sets both.
const Class& TMrpGereksinimPlanOlusturPrm::staticClass() {
    static const Class table =
        Class::of<TMrpGereksinimPlanOlusturPrm>("IMrpGereksinimPlanOlusturPrm",
                                                "{32E2EB32-D812-4779-8C94-F860A2D32B85}")
            .field(201, "BaslangicTarihi", &TMrpGereksinimPlanOlusturPrm::BaslangicTarihi, "First day")
            .field(202, "BitisTarihi", &TMrpGereksinimPlanOlusturPrm::BitisTarihi, "Last day")
            .field(203, "PlanlamaTipi", &TMrpGereksinimPlanOlusturPrm::PlanlamaTipi, "Day by day, or for the base date")
            .field(204, "BazTarihi", &TMrpGereksinimPlanOlusturPrm::BazTarihi, "The base date")
            .field(205, "UrunTipi", &TMrpGereksinimPlanOlusturPrm::UrunTipi, "All products, or open orders")
            .field(206, "BaslangicOncesiSipTarih", &TMrpGereksinimPlanOlusturPrm::BaslangicOncesiSipTarih,
                   "The date for orders due before the first day")
            .field(207, "BaslangicSiparisNo", &TMrpGereksinimPlanOlusturPrm::BaslangicSiparisNo, "First order")
            .field(208, "BitisSiparisNo", &TMrpGereksinimPlanOlusturPrm::BitisSiparisNo, "Last order")
            .field(209, "SiparisBazindaAyrim", &TMrpGereksinimPlanOlusturPrm::SiparisBazindaAyrim,
                   "Keeps the orders apart")
            .field(210, "SiparisRevizyonTutSaha", &TMrpGereksinimPlanOlusturPrm::SiparisRevizyonTutSaha,
                   "The line field that holds an order's revision")
            .field(211, "Siparis", &TMrpGereksinimPlanOlusturPrm::Siparis, "Planned orders, firm ones or both")
            .field(212, "SadeceOnayliSiparisler", &TMrpGereksinimPlanOlusturPrm::SadeceOnayliSiparisler,
                   "Approved orders only")
            .build();
    // The same table serves objectClass, so an object and its class give identical descriptions.
    return table;
}

} // namespace talvoren
