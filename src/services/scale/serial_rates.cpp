// termios2 and <termios.h> cannot meet in one file.
#include <asm/termbits.h>
#include <sys/ioctl.h>

namespace talvoren {

bool setCustomRate(int handle, int rate) {
    struct termios2 settings{};
    if (::ioctl(handle, TCGETS2, &settings) != 0) return false;
    settings.c_cflag &= ~static_cast<tcflag_t>(CBAUD);
    settings.c_cflag |= BOTHER;
    settings.c_ispeed = static_cast<speed_t>(rate);
    settings.c_ospeed = static_cast<speed_t>(rate);
    return ::ioctl(handle, TCSETS2, &settings) == 0;
}

int currentRate(int handle) {
    struct termios2 settings{};
    if (::ioctl(handle, TCGETS2, &settings) != 0) return 0;
    return static_cast<int>(settings.c_ospeed);
}

} // namespace talvoren
