/*
 * Declares the function that adds the invoice factory to Kernel.
 */
#pragma once

#include "platform/automation/binding.hpp"
#include "server/kernel.hpp"

namespace talvoren {

void addInvoiceFactory(ClassBuilder<Kernel>& table);

} // namespace talvoren
