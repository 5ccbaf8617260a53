#include "graphics/BuiltInPicture.h"

#include "art/ArtCatalog.h"
#include "graphics/SurfaceImage.h"

namespace chomper {

Surface BuiltInPicture(std::string_view name) { return SurfaceFromXpm(art::Xpm(name)); }

}  // namespace chomper
