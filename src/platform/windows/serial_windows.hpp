#pragma once

#include <cstdint>
#include <string>

// The serial-port test window, as plain data: the window holds the settings as the items of its radio groups, the
// server opens and reads the port.

namespace talvoren {

/// The port as the window's radio groups set it, each by its item.
struct SerialTestPort {
    int port = 0;         ///< The port number; 0 for none.
    int baudItem = 7;     ///< Of "Hiçbiri", 110, 300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 38400, 56000, 57600,
                          ///< 115200, 128000, 256000.
    int dataBitsItem = 3; ///< 5 to 8 bits.
    int stopBitsItem = 0; ///< 1, 1.5 or 2 stop bits.
    int parityItem = 0;   ///< None, odd, even, mark, space.
    int pollingMs = 0;    ///< How often the port is asked for what came; 0 for the port's own 200.
};

/// What the test window opens with.
struct SerialTestSheet {
    bool scaleGiven = false; ///< A weighbridge's settings, not a free test: the window says how to go on.
    SerialTestPort port;
    bool sendRequest = false; ///< `request` goes to the scale when the port opens.
    std::uint8_t request = 0; ///< What asks the scale for its weight.
};

/// The server's port while the window is open.
class SerialTestDesk {
public:
    virtual ~SerialTestDesk() = default;

    /// Closes the port if it is open and opens it anew: empty when it opened, else the system's reason.
    virtual std::string open(const SerialTestPort& port) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    /// Empty when the byte went out, else the system's reason.
    virtual std::string send(std::uint8_t byte) = 0;
    /// What has come since the last call, waiting at most `waitMs` for the first byte; empty when nothing has.
    virtual std::string received(int waitMs) = 0;
};

} // namespace talvoren
