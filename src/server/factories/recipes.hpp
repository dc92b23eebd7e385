/*
 * Declares the function that adds the bill of materials factory to Kernel.
 */
#pragma once

#include "server/kernel.hpp"

namespace talvoren {

template <typename T>
class ClassBuilder;

void addRecipeFactories(ClassBuilder<Kernel>& table);

} // namespace talvoren
