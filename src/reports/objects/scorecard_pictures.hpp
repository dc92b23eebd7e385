#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The pictures that scorecard pages load: the toggles of their blocks and the markers of their gauges. Our code draws
// them; a page names each by the URL "res://" + the common folder + "Kelvadur.dll/BMP/" + its name, and the same path
// without "res://" is a PNG file, written there before a page is built.

namespace talvoren {

/// "minus" and "plus" (12 by 12) open and close a block; "alt" and "ust" (6 by 6, pointing down) mark the previous
/// and the current value on a gauge's band.
inline constexpr std::string_view scorecardPictureNames[] = {"minus", "plus", "alt", "ust"};

/// The picture as a PNG file's bytes. EListError names an unknown one.
std::string scorecardPicture(std::string_view name);

/// The URL by which the current session's pages load a picture.
std::string scorecardPictureUrl(std::string_view name);

/// Writes the pictures that are missing under the common folder, each in one step. A failure names the file.
void installScorecardPictures(const std::filesystem::path& commonFolder);

} // namespace talvoren
