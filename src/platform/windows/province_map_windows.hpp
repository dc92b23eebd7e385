#pragma once

#include "platform/base/pictures.hpp"

#include <string>
#include <vector>

// The province map's dialog, as plain data: the server prepares the map and draws its picture, the dialog shows it
// under its tool bar and region choice and hands every click back.

namespace talvoren {

struct ProvinceMapView {
    std::string caption;
    /// The form as it prints: map, colour scale and chart.
    Picture picture;
    /// Where the map lies in the picture: its clicks are the map's.
    int mapLeft = 0;
    int mapTop = 0;
    int mapWidth = 0;
    int mapHeight = 0;
    std::vector<std::string> regions;
    int region = 0;
    /// What the map's hint says after the last press.
    std::string hint;
};

class ProvinceMapDesk {
public:
    virtual ~ProvinceMapDesk() = default;
    virtual ProvinceMapView view() = 0;
    virtual void chooseRegion(int region) = 0;
    /// Places are the map's own.
    virtual void mouseDown(bool leftButton, int x, int y) = 0;
    virtual void doubleClick(int x, int y) = 0;
};

} // namespace talvoren
