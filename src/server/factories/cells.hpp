/*
 * Declares the function that adds the warehouse cell factory to Kernel.
 */
#pragma once

#include "server/kernel.hpp"

namespace talvoren {

template <typename T>
class ClassBuilder;

void addCellFactories(ClassBuilder<Kernel>& table);

} // namespace talvoren
