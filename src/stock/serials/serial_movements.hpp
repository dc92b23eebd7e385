#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace talvoren {

struct SerialItem {
    std::string SeriNo;
    std::string Acik1; ///< The second serial number.
    double Miktar = 0;
    std::string Acik2 = {};
    std::string Acik3 = {};
    std::int32_t formerKey = 0; ///< YEDEK4: the movement that the row stood for before a note was billed or gathered.
    bool checkStock = false;    ///< An exit must find the serial number in the warehouse.
};

struct SerialOptions {
    std::string Counterpart = {};
    std::string cell = {}; ///< YEDEK1: the warehouse cell, which also narrows the rows looked for.
    char GcKod = 0;        ///< 'G' or 'C' in place of the movement's direction.
    bool AlwaysInsert = false;
    std::string StockCode = {};        ///< For a movement that does not exist.
    std::optional<int> Warehouse = {}; ///< In place of the movement's.
    std::optional<int> Branch = {};    ///< Where to look for its rows, in place of the session's.
};

/// Writes the serial numbers of the row of STHAR with that key. When it has some already, and AlwaysInsert is off, they
/// only take over its date, document and warehouse. A refusal is an EKavrinWarning; the caller holds the transaction.
void SeriHareketleriniEsle(std::span<const SerialItem> serials, std::int32_t key, const SerialOptions& options);
inline void SeriHareketleriniEsleVarsayilan(std::span<const SerialItem> serials, std::int32_t key) {
    SeriHareketleriniEsle(serials, key, {});
}

/// Has the database give an exit the oldest serial numbers of its warehouse.
void FifoSeriKaydet(std::int32_t key, const std::string& counterpart = {});

/// A serial number that cannot be written is shown and skipped, and a second entry of one is refused. So it is in
/// every process until an invoice's header or parameter object calls stopShowingSerialErrors.
bool SeriHatalariGosterilsin();
void stopShowingSerialErrors();

} // namespace talvoren
