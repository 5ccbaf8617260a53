#pragma once
// The program's icon, drawn by hand at each size a desktop asks for, with transparent corners.

#include <QIcon>
#include <QImage>

#include <array>

namespace chomper {

inline constexpr std::array<int, 6> kIconSizes = {16, 22, 32, 48, 64, 128};

// The icon drawn for that size; a null image for a size that has no drawing.
QImage IconImage(int size);
// Every drawn size in one icon, for the windows.
QIcon ProgramIcon();

}  // namespace chomper
