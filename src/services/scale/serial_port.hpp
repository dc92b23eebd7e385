#pragma once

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

/// A serial device opened raw, with DTR and RTS raised and no handshake. Rates that termios has no constant for are
/// set through termios2.
class SerialPort {
public:
    /// Raises with the system's reason when the device cannot be opened or set.
    SerialPort(const std::string& device, const SerialSettings& settings);
    ~SerialPort();
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    /// Waits at most `timeout` for room.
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
