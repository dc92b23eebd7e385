/*
 * Plays a scale over a pseudo-terminal: the code under test opens the slave side by its path,
 * while a thread started by play writes frames to the master side. The test reaches that running
 * thread through two atomics, the stop flag and the last request.
 */
#include "support/servers/simulated_scale.hpp"

#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <stdexcept>

namespace talvoren::test {

using namespace std::chrono_literals;

SimulatedScale::SimulatedScale() {
    std::array<char, 64> name{};
    if (::openpty(&master_, &slave_, name.data(), nullptr, nullptr) != 0) throw std::runtime_error{"no pty"};
    device_ = name.data();
}

SimulatedScale::~SimulatedScale() {
    stop_ = true;
    // Joined before the descriptors close, since the thread still polls and writes to the master.
    if (player_.joinable()) player_.join();
    ::close(master_);
    ::close(slave_);
}

void SimulatedScale::play(Mode mode, std::string frame) {
    player_ = std::thread{[this, mode, frame = std::move(frame)] {
        if (mode == Mode::silent) return;
        do {
            if (mode == Mode::onRequest || mode == Mode::everyRequest) {
                while (!stop_ && !receivedRequest()) {
                }
            } else if (mode == Mode::soon) {
                std::this_thread::sleep_for(60ms);
            }
            if (stop_ || ::write(master_, frame.data(), frame.size()) < 0) return;
            std::this_thread::sleep_for(20ms);
        } while ((mode == Mode::endless || mode == Mode::everyRequest) && !stop_);
    }};
}

termios SimulatedScale::settings() const {
    termios mode{};
    ::tcgetattr(slave_, &mode);
    return mode;
}

bool SimulatedScale::receivedRequest() {
    pollfd watched{master_, POLLIN, 0};
    // The 20 ms limit lets the waiting loop in play look at the stop flag again.
    if (::poll(&watched, 1, 20) <= 0) return false;
    char request = 0;
    if (::read(master_, &request, 1) != 1) return false;
    request_ = request;
    return true;
}

} // namespace talvoren::test
