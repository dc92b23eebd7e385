/*
 * Lists once the id, name, member pointer and help text of those TKosulDetay values that can be
 * read straight from their members. The caller's `add` decides what becomes of an entry, so a
 * value added here reaches the table of every caller.
 */
#pragma once

#include "invoice/conditions/records.hpp"

namespace talvoren {

/// Calls `add(id, name, member, help)` for each plain value that clients and scripts see alike. The ids are the
/// clients'.
void forEachDetailValue(auto add) {
    using Detail = TKosulDetay;
    // The members differ in type, so `add` has to be generic. The numbers skipped between 201 and
    // 230 belong to values that need an index, a view or a conversion, which TFatKosulDetay
    // registers itself; a new entry must not take one of them.
    add(201, "KOSULKODU", &Detail::KOSULKODU, "The condition; empty when it has no terms for the item");
    add(202, "BaslangicTarihi", &Detail::BaslangicTarihi, "First day of the terms");
    add(203, "BitisTarihi", &Detail::BitisTarihi, "Their last day");
    add(204, "StokKodu", &Detail::StokKodu, "The item that they name");
    add(205, "RaporKodu", &Detail::RaporKodu, "Or the report code");
    add(206, "Vade", &Detail::Vade, "Due days");
    add(207, "TutarMi", &Detail::TutarMi, "The first discount is an amount");
    // This concerns discount 1 alone: when conditions are merged, 2 to 6 are combined as rates
    // whatever it says.
    add(209, "FIYATTARIHI", &Detail::FIYATTARIHI, "The date of the price");
    add(214, "KalemDovTip", &Detail::KalemDovTip, "The currency of the price");
    add(215, "KalemBrutFiyat", &Detail::KalemBrutFiyat, "The line's gross price");
    add(216, "KalemMFBrutFiyat", &Detail::KalemMFBrutFiyat, "That of free goods that are another item");
    add(217, "IlaveSekli", &Detail::IlaveSekli, "How the last additional condition was merged");
    add(218, "IskToplamSekli", &Detail::IskToplamSekli, "Whether its discounts cascade or add up");
    add(219, "SabitVadeTar", &Detail::SabitVadeTar, "A fixed due date");
    add(220, "CMHesapDahil", &Detail::CMHesapDahil, "It counts towards the account's turnover");
    add(221, "CiroIskDahil", &Detail::CiroIskDahil, "It counts towards the turnover discount");
    add(223, "GecikmeKatSayisi", &Detail::GecikmeKatSayisi, "Percent for each day late");
    add(224, "VadeKodu", &Detail::VadeKodu, "The table of discounts by due days");
    add(226, "VadeIskontoTipi", &Detail::VadeIskontoTipi, "The type of that discount");
    add(227, "Olcubr", &Detail::Olcubr, "Unit of measure");
    add(228, "MalFiskIliski", &Detail::MalFiskIliski, "The item filter of the free goods");
    add(229, "MalFiskGrupMu", &Detail::MalFiskGrupMu, "Free goods are earned by a group of lines");
    add(230, "StokIliski", &Detail::StokIliski, "The item filter of the terms");
}

} // namespace talvoren
