#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <vector>

namespace talvoren::ui {

/// The bitmaps and icons of the forms, buttons and tool bars, by name, from the graphics resources that the window
/// library carries. One serves the process.
class TKavrinResourceObj {
public:
    static TKavrinResourceObj& instance();

    /// Whether the resources can be read; a failed look is tried again on the next request.
    bool LoadLibrary();
    /// The bitmap of that name, else the one named like it with "256" after it; a null one when neither exists.
    QPixmap GetBitmap(const QString& name);
    /// A null icon when there is none.
    QIcon GetIcon(const QString& name);
    /// Appends the bitmap (`index` -1) or puts it in place of image `index`, with magenta as its transparent colour.
    /// False, and the list unchanged, when there is no such bitmap.
    bool AddToImageList(std::vector<QPixmap>& images, const QString& name, int index);

private:
    bool loaded_ = false;
};

/// A bitmap as a button or a menu shows it: the colour of its lower-left pixel is transparent, so that the background
/// it was drawn on does not show. A null bitmap stays null.
QPixmap glyphOf(QPixmap bitmap);

} // namespace talvoren::ui
