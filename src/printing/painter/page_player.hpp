#pragma once

#include "printing/page/page_model.hpp"

#include <QPainter>

namespace talvoren::painting {

/// Plays one page on a painter whose units are `deviceDotsPerMillimetre` to the millimetre: the PDF, the printer, the
/// preview and its pictures all draw the page through it, so each shows the same page.
void playPage(QPainter& painter, const page::Page& page, double deviceDotsPerMillimetre);

} // namespace talvoren::painting
