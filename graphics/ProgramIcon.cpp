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
    QIcon icon;
    for (int size : kIconSizes)
        icon.addPixmap(QPixmap::fromImage(IconImage(size)));
    return icon;
}

}  // namespace chomper
