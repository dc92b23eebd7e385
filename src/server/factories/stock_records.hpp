/*
 * Declares the function that adds the stock record factories to Kernel.
 */
#pragma once

#include "server/kernel.hpp"

namespace talvoren {

template <typename T>
class ClassBuilder;

void addStockRecordFactories(ClassBuilder<Kernel>& table);

} // namespace talvoren
