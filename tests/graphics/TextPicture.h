#pragma once
// Small pictures written as text, one character per pixel and colour, for exact pixel checks.
//   k black  w white  r red  y yellow  b blue  g green  c cyan  m magenta  e grey  o orange
// Text() writes any other colour as '?'.

#include <initializer_list>
#include <string>

#include "graphics/Surface.h"

namespace chomper::test {

COLORREF ColorOf(char c);
Surface Picture(std::initializer_list<const char*> rows);
// Rows joined by '\n', so a failed comparison prints the picture.
std::string Text(const Surface& surface);
std::string Text(std::initializer_list<const char*> rows);
// Draws the text picture onto the surface with its top left at (x, y).
void Draw(Surface& onto, int32_t x, int32_t y, std::initializer_list<const char*> rows);
// The w x h block at (x, y) as its own surface.
Surface Block(const Surface& surface, int32_t x, int32_t y, int32_t w, int32_t h);

}  // namespace chomper::test
