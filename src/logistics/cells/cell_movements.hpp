#pragma once

#include "platform/base/date_time.hpp"

#include <cstdint>
#include <string>

// One cell movement becomes one DEPHAR row, after the checks that the branch's cell parameters switch on. The caller
// has begun a transaction for it: it commits when the row was written and rolls back otherwise.

namespace talvoren {

class THataForm;
class TXKavSet;
class TXQuery;

/// Where the goods go: into a cell or out of it.
enum class CellDirection : char { placing = 'G', picking = 'C' };

enum class CellMovementKind : std::uint8_t { normal = 1, correction = 3 };

/// The switches of the DEPPARAM row that the writers obey.
struct CellSwitches {
    bool IrsKayit_Tutsun = false;   ///< A line's cell movements may not exceed its quantity.
    bool UrunHacimKontrolu = false; ///< Placing: the stock's volume group is the cell's.
    bool HucreMalGrubuKont = false; ///< Placing: the stock's volume group is that of the goods in the cell.
    bool KapasiteKontrolu = false;  ///< Within the two checks above: the cell's capacity holds.
    bool BakiyeZorlansin = false;   ///< Picking: the cell's balance covers the movement; else only a warning.

    /// From the current row of a "SELECT * FROM DEPPARAM".
    static CellSwitches read(const TXKavSet& parameters);
};

struct CellMovement {
    CellMovementKind kind = CellMovementKind::normal;
    std::string StokKodu;
    std::string HucreKodu;
    double ZodMiktar = 0;
    double BrutMiktar = 0;
    std::int32_t StharInc = 0; ///< The stock movement's key; 0 for none.
    DateTime Tarih;
    std::string DepoHarFisNo;
    double KalemMiktari = 0; ///< The quantity of the document line.
    std::string YapKod;
};

/// Filters of a balance; an empty text or key 0 stands for any.
struct CellBalanceFilter {
    std::string StokKodu;
    std::string HucreKodu;
    std::int32_t StharInc = 0;
    std::string YapKod;
};

/// What went in the direction minus what went the other way, over the rows that have a cell.
double HucreBakiyesi(TXQuery& query, const CellBalanceFilter& filter, CellDirection direction);

/// Whether the row was written. A refusal leaves a notice: in the collector when there is one and the session runs
/// unattended, else in the message box. A database error goes to the collector, or is raised when there is none.
bool YerlestirmeHareketiYaz(const CellSwitches& switches, TXQuery& query, const CellMovement& movement,
                            THataForm* collector);
bool ToplamaHareketiYaz(const CellSwitches& switches, TXQuery& query, const CellMovement& movement,
                        THataForm* collector);

/// Whether the stock's volume group is the cell's and, when capacity is checked, the zod fits; else the reason.
bool UrunHacimKontrol(const CellSwitches& switches, TXQuery& query, const std::string& stock, const std::string& cell,
                      double zod, std::string& message);
/// The same against the volume group of the goods that ever moved in the cell.
bool HucreMalGrubuKontrol(const CellSwitches& switches, TXQuery& query, const std::string& stock,
                          const std::string& cell, double zod, std::string& message);

/// A notice about a cell: its label and code on the first line, the reason below.
std::string cellNotice(const std::string& cell, const std::string& message);

/// Collects the notice when the session runs unattended and a collector is given; else shows it.
void HucreUyarisi(THataForm* collector, const std::string& message, const std::string& cell);

} // namespace talvoren
