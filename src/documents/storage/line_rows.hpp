#pragma once

#include "documents/model/line.hpp"
#include "documents/storage/record_columns.hpp"

// A line, its notes and its details, from the rows of their tables.

namespace talvoren {

class TXQuery;

/// Those that hold a field as it is. Not among them: the quantities, STHAR_SATISK, YAPKOD, VADE_TARIHI and INCKEYNO.
RecordColumns<TGnlKalem> plainLineColumns();
// Without the keys.
RecordColumns<SatirAciklamaKaydi> lineNoteColumns();
RecordColumns<KalemDetayKaydi> lineDetailColumns();

/// STHAR_SATISK, where a rate is told from an amount by being scaled down.
double storedFirstDiscount(const TGnlKalem& line);

/// Without `clear`, what the line has from its stock card stays.
void KalemiVeriKumesindenOku(const TXKavSet& row, TGnlKalem& line, bool clear = false);
/// The row of STHAR, or of SIPATRA, that has the key in the session's branch.
bool KalemOkuIncKeyNo(TXQuery& query, bool ofOrders, TGnlKalem& line, std::int32_t key);

// Each runs a query of the line's own row, and leaves the record empty when there is none.
void SatirAciklamaOku(TXQuery& query, TGnlKalem& line);
void KalemDetayOku(TXQuery& query, TGnlKalem& line);

// Each opens the query on no row of its table, ready to insert one.
void openLineNotes(TXQuery& query);
void openLineDetails(TXQuery& query);

} // namespace talvoren
