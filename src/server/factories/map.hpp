/*
 * Declares the function that adds the province map factory to Kernel.
 */
#pragma once

#include "server/kernel.hpp"

namespace talvoren {

template <typename T>
class ClassBuilder;

void addMapFactory(ClassBuilder<Kernel>& table);

} // namespace talvoren
