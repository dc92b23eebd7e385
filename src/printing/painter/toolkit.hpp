#pragma once

// The toolkit that the windows and the page painter share in a process.

#include <QLocale>
#include <QString>
#include <string>

namespace talvoren::painting {

/// A UTF-8 text of the server as the toolkit's, for the pages.
QString qt(const std::string& text);

/// The language of the toolkit's own words (its dialogs' labels, the standard buttons) and of its number and date
/// forms: the home's regional settings, which the toolkit was started in.
QLocale homeLocale();

/// Starts the toolkit, once in a process, in the home's language, "tr-TR" or "en-US", which the loader of the library
/// reads from the settings; a program that started it keeps its own. `offscreen` paints without a display, which the
/// toolkit is told on its command line.
void startToolkit(bool offscreen, const std::string& localeName);
/// Gives the windows of the process the program's own icon. Only where windows open: a process that only paints
/// pages loads no icon machinery.
void showOwnIcon();

} // namespace talvoren::painting
