/*
 * Declares the function that adds the costing factory to Kernel.
 */
#pragma once

#include "server/kernel.hpp"

namespace talvoren {

template <typename T>
class ClassBuilder;

void addCostingFactories(ClassBuilder<Kernel>& table);

} // namespace talvoren
