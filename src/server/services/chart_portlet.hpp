#pragma once

#include "platform/base/text.hpp"
#include "platform/windows/portlet_windows.hpp"
#include "root/session/sirket.hpp"

#include <string_view>

namespace talvoren {

/// The gauge as the portlet form designs it, with what the text sets: one object of class TGauge in the textual form
/// description ("object GugDemo: TGauge", property lines, "end"). An empty text changes nothing. EParserError, with
/// the line, for a text that does not read.
PortletGauge readGauge(std::string_view description);

/// The portlet form with its gauge at `progress`, as the bytes of a Windows bitmap. A progress that is no whole number,
/// and a failure to draw, are error 700 of the session.
Bytes GrafikPortletCiz(TSirket& sirket, const std::string& description, double progress);

} // namespace talvoren
