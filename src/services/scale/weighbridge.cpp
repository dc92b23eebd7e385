#include "services/scale/weighbridge.hpp"

#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "core/parameters/company.hpp"
#include "core/services/message_box.hpp"
#include "core/services/messages.hpp"
#include "core/session/context.hpp"
#include "core/session/installation.hpp"
#include "platform/base/text.hpp"
#include "scripting/script_engine.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <thread>

namespace talvoren {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

constexpr int weighbridgeModule = 31;
enum Message {
    portNotOpened = 97,
    unknownScale = 99,
    noPort = 100,
    readValue = 101,
    acceptIt = 102,
    notEnded = 103,
    nothingCame = 104
};

constexpr std::size_t mostCollectedBytes = 65536;

std::string message(Message number) {
    return ModuleMessageText(number, weighbridgeModule);
}

bool isOn(std::string_view flag) {
    return !flag.empty() && (flag[0] == 'E' || flag[0] == 'e');
}

KantarAyari scaleOf(const TXQuery& row) {
    using K = KantarAyari;
    static const RecordTable<K> table{
        {"KANTARKOD", &K::KANTARKOD},
        {"SCRIPTSAYIOKU", &K::SCRIPTSAYIOKU},
        {"SCRIPTCODE", &K::SCRIPTCODE},
        {"COMPORT", &K::COMPORT},
        {"BPS", &K::BPS},
        {"databit", &K::databit},
        {"stopbit", &K::stopbit},
        {"parity", &K::parity},
        {"S_YEDEK2", &K::weightMarker},
        {"f_yedek1", &K::pollingMs},
        {"b_yedek1", &K::weightStart},
        {"l_yedek1", &K::weightLength},
    };
    KantarAyari scale;
    table.load(row, scale);
    // The two switches are read as the scale's program always read them: one in either case, one as "E" alone.
    scale.sendsRequest = isOn(row["C_YEDEK2"].AsString());
    scale.readsThroughWindow = row["S_YEDEK1"].AsString() == "E";
    return scale;
}

/// Messages 99 and 100: shown with a user interface, else raised.
std::string refuse(bool withUserInterface, Message number) {
    if (!withUserInterface) throw EKantar{message(number)};
    ShowMessageBox(message(number), MessageKind::error);
    return "0";
}

ReadingLimits limitsOf() {
    const auto& settings = session().installation()->settings;
    ReadingLimits limits;
    limits.longest = milliseconds{settings.integer(weighbridgeKey, "EnUzunOkuma", limits.longest.count())};
    limits.mostBytes = static_cast<std::size_t>(
        settings.integer(weighbridgeKey, "EnCokBayt", static_cast<std::int64_t>(limits.mostBytes)));
    return limits;
}

SerialPort openPort(const KantarAyari& scale) try {
    return SerialPort{devicePathOf(scale.COMPORT), scale.serial()};
} catch (const Exception& failure) {
    throw Exception{message(portNotOpened) + "\r\n" + failure.what()};
}

void sendRequest(SerialPort& port, const KantarAyari& scale) {
    if (scale.sendsRequest) port.send(requestCharacter());
}

/// Bytes until a pause; a scale that never pauses, or never sends, is an error of its own.
std::string readDirectly(const KantarAyari& scale) {
    auto port = openPort(scale);
    sendRequest(port, scale);
    const auto limits = limitsOf();
    const auto deadline = steady_clock::now() + limits.longest;
    std::string reading;
    while (const auto byte = port.read(limits.silence)) {
        reading += static_cast<char>(*byte);
        if (reading.size() >= limits.mostBytes || steady_clock::now() >= deadline)
            throw EKantar{
                fmt::format("{} ({} bayt, {} ms)", message(notEnded), reading.size(), limits.longest.count())};
    }
    if (reading.empty()) throw EKantar{message(nothingCame)};
    return reading;
}

std::string shownLine(std::string bytes) {
    for (auto& c : bytes)
        if (static_cast<unsigned char>(c) < 32) c = '?';
    return bytes;
}

/// What the test window's data box holds after listening for `wait` milliseconds.
std::string collect(const KantarAyari& scale, int wait) {
    auto port = openPort(scale);
    sendRequest(port, scale);
    const auto end = steady_clock::now() + milliseconds{std::max(wait, 0)};
    std::vector<std::string> lines;
    std::size_t collected = 0;
    do {
        const auto step =
            std::min(scale.pollingInterval(), std::chrono::duration_cast<milliseconds>(end - steady_clock::now()));
        auto bytes = port.readWaiting(std::max(step, milliseconds{10}), mostCollectedBytes - collected);
        if (!bytes.empty()) {
            collected += bytes.size();
            lines.push_back(shownLine(std::move(bytes)));
        }
    } while (steady_clock::now() < end && collected < mostCollectedBytes);
    return join(lines, "\r\n");
}

std::string readThroughWindow(const KantarAyari& scale, bool withUserInterface, int wait) {
    auto reading =
        withUserInterface ? port<WeighbridgeWindowPort>().TestPenceresiniGoster(scale) : collect(scale, wait);
    if (scale.weightMarker.empty()) return reading;
    const auto marker = reading.find(scale.weightMarker);
    return marker == std::string::npos ? reading : reading.substr(marker);
}

std::string readByScript(const KantarAyari& scale) {
    const auto script = KavrinCoreScriptOlustur();
    script->ExecuteStatement("GeriDegerDondur=0\r\n" + trim(replaceAll(scale.SCRIPTCODE, "<br>", "\r\n")));
    return script->Eval("GeriDegerDondur").toText(currentFormats());
}

std::string rawReading(const KantarAyari& scale, bool withUserInterface, int wait) {
    if (scale.SCRIPTSAYIOKU == "E") return readByScript(scale);
    if (scale.readsThroughWindow) return readThroughWindow(scale, withUserInterface, wait);
    return readDirectly(scale);
}

} // namespace

std::uint8_t requestCharacter() {
    const auto request = session().CustomPrm.ReadString("KANTAR", "GONDER");
    return request.empty() ? 0 : static_cast<std::uint8_t>(request[0]);
}

std::string devicePathOf(int port) {
    const auto& settings = session().installation()->settings;
    return settings.text(weighbridgeKey, fmt::format("COM{}", port), fmt::format("/dev/ttyS{}", port - 1));
}

int baudRateOf(int bps) {
    return std::ranges::find(serialRates, bps) != serialRates.end() ? bps : 9600;
}

SerialSettings KantarAyari::serial() const {
    const auto parityLetter = parity.empty() ? 'N' : static_cast<char>(std::toupper(parity[0]));
    return {.baudRate = baudRateOf(BPS),
            .dataBits = databit == 7 ? 7 : 8,
            .stopBits = stopbit == 2 ? 2 : 1,
            .parity = parityLetter == 'E'   ? Parity::even
                      : parityLetter == 'O' ? Parity::odd
                                            : Parity::none};
}

milliseconds KantarAyari::pollingInterval() const {
    return milliseconds{pollingMs > 0 ? std::max<std::int64_t>(std::llround(pollingMs), 5) : 200};
}

std::string weightOf(const KantarAyari& scale, std::string_view reading) {
    const auto& formats = currentFormats();
    const auto start = std::max(scale.weightStart, 1);
    const auto part =
        trim(scale.weightLength < 1 ? textFrom(reading, start) : midText(reading, start, scale.weightLength));
    std::string weight;
    std::ranges::copy_if(part, std::back_inserter(weight), [&](char c) {
        return (c >= '0' && c <= '9') || c == formats.decimalSeparator || c == formats.thousandSeparator;
    });
    return weight;
}

std::string KantarOku(bool GUIDestek, const std::string& KantarKodu, bool, int BeklemeSuresi) {
    TXQuery query;
    if (!query.OpenSQL(AddNoLockHint(sql("SELECT * FROM KANTPRM WHERE KANTARKOD = {}", KantarKodu))))
        return refuse(GUIDestek, unknownScale);
    const auto scale = scaleOf(query);
    if (scale.SCRIPTSAYIOKU == "H" && scale.COMPORT == 0) return refuse(GUIDestek, noPort);

    for (;;) {
        auto weight = weightOf(scale, rawReading(scale, GUIDestek, BeklemeSuresi));
        if (!GUIDestek) return weight;
        switch (ShowMessageBox(message(readValue) + weight + "\r\n" + message(acceptIt), MessageKind::question)) {
        case MessageAnswer::yes: return weight;
        case MessageAnswer::cancel: return "0";
        default: continue;
        }
    }
}

} // namespace talvoren
