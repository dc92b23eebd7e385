/*
 * Declares the functions that add the integration factory to Kernel and the services to Sirket.
 */
#pragma once

#include "server/kernel.hpp"
#include "server/sirket.hpp"

namespace talvoren {

template <typename T>
class ClassBuilder;

void addIntegrationFactories(ClassBuilder<Kernel>& table);
void addIntegrationServices(ClassBuilder<Sirket>& table);

} // namespace talvoren
