#include "graphics/ProgramIcon.h"

#include "art/ArtCatalog.h"

#include <QPixmap>

#include <string>

namespace chomper {

QImage IconImage(int size)
{
    // The 32-pixel drawing is the window's Icon of the picture set.
    const std::string name = size == 32 ? "Icon" : "Icon" + std::to_string(size);
    const char* const* xpm = art::Xpm(name);
    return xpm == nullptr ? QImage() : QImage(xpm).convertToFormat(QImage::Format_ARGB32);
}

QIcon ProgramIcon()
{
    // Made once for the whole run: the toolkit caches the pixmaps it hands the window system
    // under the icon's own key, so a new icon for every window would leave a set behind for
    // every game window ever opened.
    static const QIcon icon = [] {
        QIcon made;
        for (int size : kIconSizes)
            made.addPixmap(QPixmap::fromImage(IconImage(size)));
        return made;
    }();
    return icon;
}

}  // namespace chomper
