#pragma once

#include "platform/windows/serial_windows.hpp"
#include "services/scale/weighbridge.hpp"

namespace talvoren {

/// The test window's radio groups as a weighbridge's row sets them.
SerialTestSheet testSheetOf(const KantarAyari& scale);

/// The serial-port test window on a weighbridge's port. EKantar with the reason where the session opens no window.
class WeighbridgeWindow final : public WeighbridgeWindowPort {
public:
    std::string TestPenceresiniGoster(const KantarAyari& scale) override;
};

} // namespace talvoren
