#pragma once
// The two built-in maze layouts, one text row per grid row, one character per cell:
// "X" wall, "." pellet, " " the hero's start, "P" power pellet.

#include <string>
#include <vector>

namespace chomper {

const std::vector<std::string>& SmallMazeRows();
const std::vector<std::string>& LargeMazeRows();

}  // namespace chomper
