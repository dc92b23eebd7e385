/*
 * Declares the function that adds the register import factory to Kernel.
 */
#pragma once

#include "server/kernel.hpp"

namespace talvoren {

template <typename T>
class ClassBuilder;

void addPosFactory(ClassBuilder<Kernel>& table);

} // namespace talvoren
