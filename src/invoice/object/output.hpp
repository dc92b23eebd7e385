#pragma once

#include <string>

namespace talvoren {

class TFatura;

/// With StreamSupport the output is the answer, and nothing goes to a printer.
std::string FaturaBasimYap(TFatura& invoice, int DizaynNo, bool StreamSupport);
std::string FaturaBasimYapModulDizayn(TFatura& invoice, bool StreamSupport);
std::string GetFaturaHTML(TFatura& invoice, const std::string& Konu);

} // namespace talvoren
