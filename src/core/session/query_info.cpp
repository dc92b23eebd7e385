#include "core/session/environment.hpp"
#include "platform/base/sibling_library.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

/// The file that this code was loaded from.
const std::string& moduleFileName() {
    static const std::string name = fileHolding(reinterpret_cast<const void*>(&moduleFileName)).filename().string();
    return name;
}

std::string BosIseBosluk(std::string_view text) {
    return isBlank(text) ? " " : trim(text);
}

std::string element(std::string_view name, std::string_view value) {
    // The end mark within a value would close the section early, so it is spread over two.
    return fmt::format("<{0}><![CDATA[{1}]]></{0}>", name, replaceAll(BosIseBosluk(value), "]]>", "]]]]><![CDATA[>"));
}

} // namespace

std::string TBasisClass::SorguBilgisiXml(bool logged) const {
    const std::pair<std::string_view, std::string> elements[]{
        {"MNo", std::to_string(GetModulNo())},
        {"PNo", std::to_string(GetProgramNo())},
        {"NKul", std::to_string(KullaniciNo)},
        {"LName", WindowsKullaniciAdi},
        {"PCName", BilgisayarAdi},
        {"Log", {switchLetter(logged)}},
        {"OldLogRec", {switchLetter(DuzeltEskiTut)}},
        {"ExPrgName", moduleFileName()},
        {"FrmCap", FormBasligi},
    };
    std::string xml = R"(<?xml version="1.0" encoding="iso-8859-9"?><KavQInfo>)";
    for (const auto& [name, value] : elements) xml += element(name, value);
    return xml + "</KavQInfo>" + crlf;
}

} // namespace talvoren
