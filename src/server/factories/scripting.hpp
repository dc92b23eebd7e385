/*
 * Declares the functions that add scripting factories to Kernel and query services to Sirket.
 */
#pragma once

#include "server/kernel.hpp"
#include "server/sirket.hpp"

namespace talvoren {

template <typename T>
class ClassBuilder;

void addScriptingFactories(ClassBuilder<Kernel>& table);
void addScriptingServices(ClassBuilder<Sirket>& table);

} // namespace talvoren
