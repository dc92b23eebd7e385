#include "services/scale/weighbridge_window.hpp"

#include "core/services/window_host.hpp"
#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "services/scale/serial_port.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace talvoren {
namespace {

/// The port of the test window, opened by the items of its radio groups.
class PortDesk final : public SerialTestDesk {
public:
    std::string open(const SerialTestPort& port) override {
        close();
        try {
            polling_ = std::chrono::milliseconds{port.pollingMs > 0 ? std::max(port.pollingMs, 5) : 200};
            port_.emplace(devicePathOf(port.port), settingsOf(port));
            return {};
        } catch (const std::exception& failure) {
            return failure.what();
        }
    }

    void close() override { port_.reset(); }
    bool isOpen() const override { return port_.has_value(); }

    std::string send(std::uint8_t byte) override {
        if (!port_) return "İletişim portu açık değil.";
        try {
            port_->send(byte);
            return {};
        } catch (const SerialFailure& failure) {
            // The window says that the byte did not go out; the reason follows it.
            return failure.reason();
        } catch (const std::exception& failure) {
            return failure.what();
        }
    }

    std::string received(int waitMs) override {
        if (!port_) return {};
        constexpr std::size_t mostAtOnce = 2048; // the port's input buffer
        return port_->readWaiting(std::min(std::chrono::milliseconds{std::max(waitMs, 0)}, polling_), mostAtOnce);
    }

private:
    /// Raises for an item that names no setting a port here can take.
    static SerialSettings settingsOf(const SerialTestPort& port) {
        if (port.port < 1) throw Exception{"Port seçilmedi."};
        if (port.baudItem < 1 || port.baudItem > static_cast<int>(serialRates.size()))
            throw Exception{"Hız seçilmedi."};
        if (port.dataBitsItem < 0 || port.dataBitsItem > 3 || port.stopBitsItem == 1 || port.parityItem > 2)
            // 1.5 stop bits, mark and space parity
            throw Exception{"Bu port seçilen veri bitleri, dur bitleri ve eşlik ile açılamaz."};
        constexpr Parity parities[] = {Parity::none, Parity::odd, Parity::even};
        return {.baudRate = serialRates.at(static_cast<std::size_t>(port.baudItem - 1)),
                .dataBits = 5 + port.dataBitsItem,
                .stopBits = port.stopBitsItem == 2 ? 2 : 1,
                .parity = parities[std::clamp(port.parityItem, 0, 2)]};
    }

    std::optional<SerialPort> port_;
    std::chrono::milliseconds polling_{200};
};

} // namespace

SerialTestSheet testSheetOf(const KantarAyari& scale) {
    const auto settings = scale.serial();
    const auto rate = std::ranges::find(serialRates, settings.baudRate) - serialRates.begin();
    return {.scaleGiven = true,
            .port = {.port = scale.COMPORT,
                     .baudItem = static_cast<int>(rate) + 1,
                     .dataBitsItem = settings.dataBits == 7 ? 2 : 3,
                     .stopBitsItem = settings.stopBits == 2 ? 2 : 0,
                     .parityItem = settings.parity == Parity::even  ? 2
                                   : settings.parity == Parity::odd ? 1
                                                                    : 0,
                     .pollingMs = scale.pollingMs > 0 ? static_cast<int>(std::lround(scale.pollingMs)) : 0},
            .sendRequest = scale.sendsRequest,
            .request = requestCharacter()};
}

std::string WeighbridgeWindow::TestPenceresiniGoster(const KantarAyari& scale) {
    std::string whyNot;
    auto* windows = sessionWindows(&whyNot);
    if (windows == nullptr) throw EKantar{"Kantar test penceresi açılamıyor: " + whyNot};
    constexpr int testProgram = 9;
    const NPSScope codes{session().GetModulNo(), testProgram};
    PortDesk desk;
    return windows->testSerialPort(sessionWindowHost(), testSheetOf(scale), desk);
}

} // namespace talvoren
