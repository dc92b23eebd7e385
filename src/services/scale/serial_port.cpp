#include "services/scale/serial_port.hpp"

#include "platform/base/errors.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

namespace talvoren {
namespace {

constexpr std::array<std::pair<int, speed_t>, 11> standardRates{{{110, B110},
                                                                 {300, B300},
                                                                 {600, B600},
                                                                 {1200, B1200},
                                                                 {2400, B2400},
                                                                 {4800, B4800},
                                                                 {9600, B9600},
                                                                 {19200, B19200},
                                                                 {38400, B38400},
                                                                 {57600, B57600},
                                                                 {115200, B115200}}};

[[noreturn]] void failWith(const std::string& device) {
    auto reason = systemReason(errno);
    throw SerialFailure{fmt::format("{} ({})", reason, device), std::move(reason)};
}

tcflag_t dataBitsFlag(int bits) {
    switch (bits) {
    case 5: return CS5;
    case 6: return CS6;
    case 7: return CS7;
    default: return CS8;
    }
}

} // namespace

std::string systemReason(int error) {
    // The texts that the desktop the suite runs on gives for the same failures.
    static constexpr std::pair<int, const char*> reasons[] = {
        {ENOENT, "Sistem belirtilen dosyayı bulamıyor."},
        {ENODEV, "Sistem belirtilen aygıtı bulamıyor."},
        {ENXIO, "Sistem belirtilen aygıtı bulamıyor."},
        {EACCES, "Erişim engellendi."},
        {EPERM, "Erişim engellendi."},
        {EBUSY, "Dosya başka bir işlem tarafından kullanıldığından bu işlem dosyaya erişemiyor."},
        {EIO, "G/Ç aygıtı hatası nedeniyle istek gerçekleştirilemedi."},
        {EINVAL, "Parametre yanlış."},
        {ENOTTY, "İşlev yanlış."},
        {ETIMEDOUT, "Semafor zaman aşımı süresi doldu."},
        {EAGAIN, "Semafor zaman aşımı süresi doldu."},
    };
    for (const auto& [number, text] : reasons)
        if (number == error) return text;
    return std::strerror(error);
}

bool applyFrame(termios& mode, const SerialSettings& settings) {
    ::cfmakeraw(&mode);
    mode.c_cflag &= ~static_cast<tcflag_t>(CSIZE | CSTOPB | PARENB | PARODD | CRTSCTS);
    mode.c_cflag |= CLOCAL | CREAD | HUPCL | dataBitsFlag(settings.dataBits);
    if (settings.stopBits == 2) mode.c_cflag |= CSTOPB;
    if (settings.parity != Parity::none) mode.c_cflag |= PARENB;
    if (settings.parity == Parity::odd) mode.c_cflag |= PARODD;
    mode.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
    mode.c_cc[VMIN] = 0;
    mode.c_cc[VTIME] = 0;
    const auto* standard = std::ranges::find(standardRates, settings.baudRate, &std::pair<int, speed_t>::first);
    if (standard == standardRates.end()) return false;
    ::cfsetispeed(&mode, standard->second);
    ::cfsetospeed(&mode, standard->second);
    return true;
}

namespace {

void configure(int handle, const SerialSettings& settings, const std::string& device) {
    termios mode{};
    if (::tcgetattr(handle, &mode) != 0) failWith(device);
    const bool standardRate = applyFrame(mode, settings);
    if (::tcsetattr(handle, TCSANOW, &mode) != 0) failWith(device);
    if (!standardRate && !setCustomRate(handle, settings.baudRate)) failWith(device);
}

bool waitFor(int handle, short events, std::chrono::milliseconds timeout) {
    pollfd watched{handle, events, 0};
    for (;;) {
        const int ready = ::poll(&watched, 1, static_cast<int>(timeout.count()));
        if (ready >= 0) return ready > 0 && (watched.revents & events);
        if (errno != EINTR) return false;
    }
}

} // namespace

SerialPort::SerialPort(const std::string& device, const SerialSettings& settings)
    : handle_{::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC)} {
    if (handle_ < 0) failWith(device);
    try {
        configure(handle_, settings, device);
        int lines = TIOCM_DTR | TIOCM_RTS;
        // A pseudo-terminal has no modem lines; a real port that refuses them still reads.
        ::ioctl(handle_, TIOCMBIS, &lines);
        ::tcflush(handle_, TCIOFLUSH);
    } catch (...) {
        ::close(handle_);
        throw;
    }
}

SerialPort::~SerialPort() {
    ::close(handle_);
}

void SerialPort::send(std::uint8_t byte, std::chrono::milliseconds timeout) {
    errno = 0;
    if (waitFor(handle_, POLLOUT, timeout) && ::write(handle_, &byte, 1) == 1) return;
    // A port that stays full past the wait sets no error of its own.
    auto reason = systemReason(errno != 0 ? errno : ETIMEDOUT);
    throw SerialFailure{fmt::format("İletişim kanalına veri gönderilemedi. {}", reason), std::move(reason)};
}

std::optional<std::uint8_t> SerialPort::read(std::chrono::milliseconds timeout) {
    std::uint8_t byte = 0;
    if (!waitFor(handle_, POLLIN, timeout) || ::read(handle_, &byte, 1) != 1) return std::nullopt;
    return byte;
}

std::string SerialPort::readWaiting(std::chrono::milliseconds timeout, std::size_t most) {
    std::string bytes(most, '\0');
    if (!waitFor(handle_, POLLIN, timeout)) return {};
    const auto count = ::read(handle_, bytes.data(), bytes.size());
    bytes.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
    return bytes;
}

} // namespace talvoren
