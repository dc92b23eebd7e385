#pragma once

// The toolkit that the windows and the page painter share in a process.

namespace talvoren::painting {

/// Starts the toolkit, once in a process; a program that started it keeps its own. `offscreen` paints without a
/// display, which the toolkit is told on its command line.
void startToolkit(bool offscreen);

} // namespace talvoren::painting
