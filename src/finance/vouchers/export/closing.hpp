#pragma once

#include "root/arguments/export_closing.hpp"
#include "root/objects/error_collector.hpp"

namespace talvoren {

/// Prices the dispatch note of an export at the actual rate, and turns it into the invoice. Every failure is raised;
/// an EAbort has its reason in the collector.
void closeExport(const TIhracatKapatmaBilgi& request, THataForm& collector, bool ownTransaction);

} // namespace talvoren
