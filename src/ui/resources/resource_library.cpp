/*
 * Looks up named PNG pictures in the compiled-in graphics resources and hands them out as pixmaps,
 * icons and image-list entries. Each lookup first goes through LoadLibrary, which registers the
 * resources and remembers success in loaded_. A name that finds nothing gives a null picture, not
 * an error.
 */
#include "ui/resources/resource_library.hpp"

#include <QBitmap>
#include <QDir>

// Resources of a shared library are registered by hand; the name is that of graphics.qrc.
static void registerGraphics() {
    // The macro declares a function where it is expanded, so it must stay outside all namespaces.
    Q_INIT_RESOURCE(graphics);
}

namespace talvoren::ui {
namespace {

const QString root = ":/KavGrpRc";
const QColor transparent{0xFF, 0x00, 0xFF};

QPixmap bitmapFile(const QString& name) {
    QPixmap picture;
    // A name with a slash is refused, so that it cannot lead out of the bitmaps folder.
    if (!name.isEmpty() && !name.contains('/')) picture.load(root + "/bitmaps/" + name + ".png");
    return picture;
}

} // namespace

TKavrinResourceObj& TKavrinResourceObj::instance() {
    static TKavrinResourceObj resources;
    return resources;
}

bool TKavrinResourceObj::LoadLibrary() {
    if (!loaded_) {
        registerGraphics();
        loaded_ = QDir{root}.exists();
    }
    return loaded_;
}

QPixmap TKavrinResourceObj::GetBitmap(const QString& name) {
    if (!LoadLibrary()) return {};
    auto picture = bitmapFile(name);
    return picture.isNull() ? bitmapFile(name + "256") : picture;
}

QIcon TKavrinResourceObj::GetIcon(const QString& name) {
    if (!LoadLibrary() || name.isEmpty() || name.contains('/')) return {};
    const QString file = root + "/icons/" + name + ".png";
    return QFile::exists(file) ? QIcon{file} : QIcon{};
}

bool TKavrinResourceObj::AddToImageList(std::vector<QPixmap>& images, const QString& name, int index) {
    auto picture = GetBitmap(name);
    if (picture.isNull()) return false;
    picture.setMask(picture.createMaskFromColor(transparent));
    if (index == -1)
        images.push_back(std::move(picture));
    else if (index >= 0 && static_cast<std::size_t>(index) < images.size())
        images[static_cast<std::size_t>(index)] = std::move(picture);
    return true;
}

QPixmap glyphOf(QPixmap bitmap) {
    if (bitmap.isNull()) return bitmap;
    const auto image = bitmap.toImage();
    // Image rows count from the top, so in a 16 by 16 bitmap the lower-left pixel is (0, 15).
    bitmap.setMask(bitmap.createMaskFromColor(image.pixelColor(0, image.height() - 1)));
    return bitmap;
}

} // namespace talvoren::ui
