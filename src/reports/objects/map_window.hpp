#pragma once

#include "platform/windows/province_map_windows.hpp"

namespace talvoren {

struct TfrmTRHaritaKavX;

/// The desk of the map's dialog over a prepared form: a region chosen in the dialog refreshes the frame, a press or
/// a double click on the map goes to the frame's hit test.
class HaritaMasasi : public ProvinceMapDesk {
public:
    explicit HaritaMasasi(TfrmTRHaritaKavX& form) : form_{form} {}

    ProvinceMapView view() override;
    void chooseRegion(int region) override;
    void mouseDown(bool leftButton, int x, int y) override;
    void doubleClick(int x, int y) override;

private:
    TfrmTRHaritaKavX& form_;
};

/// Shows the prepared form modally; raises, saying why, where the session opens no window.
void HaritaPenceresiGoster(TfrmTRHaritaKavX& form);

} // namespace talvoren
