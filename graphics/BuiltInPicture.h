#pragma once
// One picture of the built-in art as a surface.

#include <string_view>

#include "graphics/Surface.h"

namespace chomper {

// An empty surface when the art has no picture of that name.
Surface BuiltInPicture(std::string_view name);

}  // namespace chomper
