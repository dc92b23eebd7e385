/*
 * Declares the function that adds the visit plan factory to Kernel.
 */
#pragma once

#include "server/kernel.hpp"

namespace talvoren {

template <typename T>
class ClassBuilder;

void addVisitFactories(ClassBuilder<Kernel>& table);

} // namespace talvoren
