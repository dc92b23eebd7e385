/*
 * Declares the function that adds the printing factory to Kernel.
 */
#pragma once

#include "platform/automation/binding.hpp"
#include "server/kernel.hpp"

namespace talvoren {

void addPrintingFactory(ClassBuilder<Kernel>& table);

} // namespace talvoren
