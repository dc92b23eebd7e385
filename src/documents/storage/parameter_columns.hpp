#pragma once

#include "documents/model/parameters.hpp"
#include "documents/storage/record_columns.hpp"

namespace talvoren {

/// Those of an invoice parameter table that hold a field as it is.
RecordColumns<TFatuPrm> plainParameterColumns();

} // namespace talvoren
