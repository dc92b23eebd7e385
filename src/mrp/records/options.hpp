#pragma once

#include "mrp/rules/periods.hpp"

#include <cstdint>

namespace talvoren {

/// The switch that makes planning follow each customer-order line: read anew at every call.
bool MusSipDetayTakip();

/// How requirements join planned documents of one kind.
struct TMRPProcessBaseOptions {
    /// The unit of Tolerans.
    PeriodUnit PeriyotTipi = PeriodUnit::day;
    /// How far a planned document's sort date may lie from a requirement's date.
    std::int32_t Tolerans = 0;
    /// The weekday (1 Sunday to 7 Saturday) to which a new cumulative document moves; 1 leaves its date.
    std::uint8_t HaftaGunu = 1;
};
struct TMRPProcessSiparisOptions : TMRPProcessBaseOptions {};
struct TMRPProcessTalepOptions : TMRPProcessBaseOptions {};
struct TMRPProcessIsemriOptions : TMRPProcessBaseOptions {};

/// The options of an order-detail run. The matcher switches pick, for requirements of Kaynak 1, 2 and 4 and each kind
/// of document, the matcher that follows customer orders rather than the cumulative one.
struct TMRPProcessOptions {
    TMRPProcessSiparisOptions SiparisOptions;
    TMRPProcessTalepOptions TalepOptions;
    TMRPProcessIsemriOptions IsemriOptions;
    bool Kaynak1IsemriMusSipKont = false;
    bool Kaynak1SiparisMusSipKont = false;
    bool Kaynak1TalepMusSipKont = false;
    bool Kaynak2IsemriMusSipKont = false;
    bool Kaynak2SiparisMusSipKont = false;
    bool Kaynak2TalepMusSipKont = false;
    bool Kaynak4IsemriMusSipKont = false;
    bool Kaynak4SiparisMusSipKont = false;
    bool Kaynak4TalepMusSipKont = false;
    bool Kaynak2IsemriAtla = false; ///< Skip the work-order step for requirements of Kaynak 2.
    bool Kaynak1IsemriAtla = false;
    bool SiparisAtla = false;
    bool TalepAtla = false;

    /// What the order-detail run is started with: the work orders of planned products follow their customer orders;
    /// the order and requisition steps, and the work-order step of planned products, are skipped; requisitions gather
    /// by the week, on Mondays.
    static TMRPProcessOptions SiparisDetayli();
};

} // namespace talvoren
