#pragma once

#include "platform/base/errors.hpp"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

struct termios;

namespace talvoren {

enum class Parity { none, odd, even };

struct SerialSettings {
    int baudRate = 9600;
    int dataBits = 8;
    int stopBits = 1;
    Parity parity = Parity::none;
};

/// Why a call of the system failed, as the desktop says it in Turkish; the system's own words for a reason that has
/// no Turkish text here.
std::string systemReason(int error);

/// A port that failed: its message, and the system's reason alone, for a window that words the rest itself.
class SerialFailure final : public Exception {
public:
    SerialFailure(const std::string& message, std::string reason) : Exception{message}, reason_{std::move(reason)} {}
    const std::string& reason() const { return reason_; }

private:
    std::string reason_;
};

/// A serial device opened raw, with DTR and RTS raised and no handshake. Rates that termios has no constant for are
/// set through termios2.
class SerialPort {
public:
    /// Raises a `SerialFailure` with the system's reason and the device when the device cannot be opened or set.
    SerialPort(const std::string& device, const SerialSettings& settings);
    ~SerialPort();
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    /// Waits at most `timeout` for room; raises a `SerialFailure` when the byte does not go out.
    void send(std::uint8_t byte, std::chrono::milliseconds timeout = std::chrono::milliseconds{500});
    /// Nothing when no byte has come within `timeout`.
    std::optional<std::uint8_t> read(std::chrono::milliseconds timeout);
    /// What has come within `timeout`, at most `most` bytes; empty when nothing has.
    std::string readWaiting(std::chrono::milliseconds timeout, std::size_t most);

private:
    int handle_ = -1;
};

/// Raw, with the frame of the settings and no handshake; false when the rate has no termios constant.
bool applyFrame(::termios& mode, const SerialSettings& settings);

/// Sets a rate that termios lacks; false when the driver refuses it.
bool setCustomRate(int handle, int rate);
/// The rate that the device is set to, as termios2 tells it.
int currentRate(int handle);

} // namespace talvoren
