/*
 * Declares the function that adds the bulk invoicing factory to Kernel.
 */
#pragma once

#include "server/kernel.hpp"

namespace talvoren {

template <typename T>
class ClassBuilder;

void addBulkInvoicingFactory(ClassBuilder<Kernel>& table);

} // namespace talvoren
