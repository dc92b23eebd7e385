/*
 * Connects the map's dialog to the form behind it. The dialog asks `view` for what it shows and
 * sends region choices and mouse events back, which go straight to the frame; the desk keeps no
 * state but its reference to the form.
 */
#include "reports/objects/map_window.hpp"

#include "core/services/window_host.hpp"
#include "platform/base/errors.hpp"
#include "platform/windows/window_library.hpp"
#include "reports/objects/map_form.hpp"
#include "reports/objects/map_object.hpp"
#include "reports/objects/province_table.hpp"

namespace talvoren {

ProvinceMapView HaritaMasasi::view() {
    const auto& frame = form_.TRHarita1;
    ProvinceMapView view{.caption = form_.Caption,
                         .picture = HaritaFormResmi(frame),
                         .mapLeft = HaritaFormDuzeni::mapLeft,
                         .mapTop = HaritaFormDuzeni::mapTop,
                         .mapWidth = frame.imageTR().width,
                         .mapHeight = frame.imageTR().height,
                         .region = frame.Bolge(),
                         .hint = frame.Hint};
    // The loop includes `allRegions` itself, so each name's place in the list equals its region
    // number.
    for (int region = 0; region <= allRegions; ++region) view.regions.emplace_back(regionName(region));
    return view;
}

void HaritaMasasi::chooseRegion(int region) {
    form_.TRHarita1.SetBolge(region);
}

void HaritaMasasi::mouseDown(bool leftButton, int x, int y) {
    form_.TRHarita1.MouseDown(leftButton, x, y);
}

void HaritaMasasi::doubleClick(int x, int y) {
    form_.TRHarita1.DblClick(x, y);
}

void HaritaPenceresiGoster(TfrmTRHaritaKavX& form) {
    std::string whyNot;
    auto* windows = sessionWindows(&whyNot);
    if (!windows) throw Exception{"Harita gösterilemiyor: " + whyNot};
    // The desk lives on this stack frame and refers to the caller's form, so both must outlast the
    // dialog.
    HaritaMasasi desk{form};
    windows->showProvinceMap(sessionWindowHost(), desk);
}

} // namespace talvoren
