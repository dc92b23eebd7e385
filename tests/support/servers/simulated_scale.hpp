#pragma once

#include <termios.h>

#include <atomic>
#include <string>
#include <thread>

namespace talvoren::test {

/// The far end of a pseudo-terminal, playing a scale.
class SimulatedScale {
public:
    enum class Mode {
        onRequest, ///< Sends the frame when it receives the request character.
        everyRequest,
        soon, ///< Sends the frame shortly after the port opens.
        silent,
        endless ///< Sends the frame again and again, with no pause long enough to end a reading.
    };

    SimulatedScale();
    ~SimulatedScale();
    SimulatedScale(const SimulatedScale&) = delete;
    SimulatedScale& operator=(const SimulatedScale&) = delete;

    /// Once for each scale.
    void play(Mode mode, std::string frame);

    /// The path that the system opens.
    const std::string& device() const { return device_; }
    /// The last request character received; 0 before the first.
    char request() const { return request_; }
    /// The port's settings as the device has them.
    termios settings() const;

private:
    bool receivedRequest();

    int master_ = -1;
    int slave_ = -1;
    std::string device_;
    std::thread player_;
    std::atomic<bool> stop_ = false;
    std::atomic<char> request_ = 0;
};

} // namespace talvoren::test
