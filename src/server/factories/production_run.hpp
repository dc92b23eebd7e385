/*
 * Declares the function that adds the production record factory to Kernel.
 */
#pragma once

#include "platform/automation/binding.hpp"
#include "server/kernel.hpp"

namespace talvoren {

void addProductionRunFactories(ClassBuilder<Kernel>& table);

} // namespace talvoren
