#pragma once

#include "core/data/query.hpp"

// The configuration codes of flexible items.

namespace talvoren {

bool EsnekYapilandirmaAktifMi(const SqlText& condition);
/// Lets through the codes of ESNYAPMASOTR that meet the condition, or any code at all.
SqlText EsnekYapilandirmaFiltresi(const SqlText& condition, const SqlText& column, bool anyCode);

/// A column of a select list that describes a code as the company wants it.
SqlText YapilandirmaAciklamaIfadesi(const SqlText& code, const SqlText& description, const SqlText& alias);
SqlText YapilandirmaAciklamaSql(bool ofItem, std::string_view code, std::string_view stockCode);
/// Empty when the item has no such code.
std::string YapilandirmaAciklamasiGetir(TXQuery& query, std::string_view code, std::string_view stockCode);

/// The code that the user chooses in the browser.
std::string EsnekYapilandirmaRehberiAc();

} // namespace talvoren
