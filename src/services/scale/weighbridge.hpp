#pragma once

#include "core/port_bundle.hpp"
#include "platform/base/errors.hpp"
#include "services/scale/serial_port.hpp"

#include <array>
#include <chrono>
#include <string>

namespace talvoren {

/// A weighbridge that is not set up, or could not be read.
class EKantar : public Exception {
public:
    using Exception::Exception;
};

/// The settings of the scales' ports: "COMn" names a device path. Without one, COMn is /dev/ttyS(n-1).
inline constexpr std::string_view weighbridgeKey = R"(Software\Kavrin\5.0\Kantar)";

/// A row of KANTPRM.
struct KantarAyari {
    std::string KANTARKOD;
    std::string SCRIPTSAYIOKU;
    std::string SCRIPTCODE;
    int COMPORT = 0;
    int BPS = 9600;
    int databit = 8;
    int stopbit = 1;
    std::string parity;
    bool sendsRequest = false;       ///< C_YEDEK2 'E' or 'e': a request character goes out before each read.
    bool readsThroughWindow = false; ///< S_YEDEK1 "E": the reading is collected, as the test window does.
    std::string weightMarker;        ///< S_YEDEK2: where a collected reading starts; empty for its start.
    double pollingMs = 0;            ///< f_yedek1: the polling interval; 0 or less for the default.
    int weightStart = 1;             ///< b_yedek1: the first character of the weight in the reading.
    int weightLength = 0;            ///< l_yedek1: its length; 0 or less for the rest.

    SerialSettings serial() const;
    /// The polling interval of the collecting read.
    std::chrono::milliseconds pollingInterval() const;
};

/// The rates that a port opens at, in the order that the test window lists them.
inline constexpr std::array serialRates{110,   300,   600,   1200,  2400,   4800,   9600,  14400,
                                        19200, 38400, 56000, 57600, 115200, 128000, 256000};

/// What asks a scale for its weight, when its row says to ask: the first character of the custom parameter GONDER of
/// KANTAR, else 0. The test window sends the same, so that it shows what a reading would get.
std::uint8_t requestCharacter();

/// The rate that a BPS value opens at: a rate of the list, else 9600.
int baudRateOf(int bps);
/// The device of port COMn: the installation's setting, else /dev/ttyS(n-1).
std::string devicePathOf(int port);

/// The window that shows what the scale sends until the user accepts it; its text is the reading.
class WeighbridgeWindowPort : public Port {
public:
    static constexpr std::string_view library = "Kantar test penceresi";

    virtual std::string TestPenceresiniGoster(const KantarAyari& scale) = 0;
};

/// Bounds of a direct reading, so that a scale that never pauses cannot hold the call.
struct ReadingLimits {
    std::chrono::milliseconds silence{200}; ///< The pause that ends a reading.
    std::chrono::milliseconds longest{3000};
    std::size_t mostBytes = 4096;
};

/// One weight of the weighbridge as text, or "0" when the user gives up. `GUIDestek` allows the message boxes and the
/// confirmation; `BeklemeSuresi` is how long the collecting read listens without them.
std::string KantarOku(bool GUIDestek, const std::string& KantarKodu, bool TestAmacli, int BeklemeSuresi);

/// The digits and the session's separators of the part of a reading that the scale's position and length choose.
std::string weightOf(const KantarAyari& scale, std::string_view reading);

} // namespace talvoren
