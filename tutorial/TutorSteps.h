#pragma once
// The tutorial's steps as data: one entry per step with its text, the generators it runs, the
// controls it points at and the copies it draws, each in the order the step does them.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "graphics/Surface.h"

namespace chomper {

// The controls of the tutorial window that steps name.
enum class TutorControl {
    pNormal,
    pMask,
    pFang,
    pBackgrnd,
    pMap,
    pChomp0,
    pChomp1,
    pGhosts0,
    pGhosts1,
    fraDummy,
};

// A size read from a picture when the step runs, plus a fixed amount; a fixed size when no picture
// is named.
struct Extent {
    int32_t lWidth = 0;
    int32_t lHeight = 0;
    std::optional<TutorControl> sizeOf;
};

// BitBlt, or StretchBlt when the source has a size of its own.
struct RasterCopy {
    TutorControl dest;
    int32_t x;
    int32_t y;
    Extent size;
    TutorControl src;
    int32_t srcX;
    int32_t srcY;
    std::optional<Extent> srcSize;
    uint32_t rop;
};

// The outline of a box from (x1, y1) to `corner`, drawn with the picture's pen set to iPenWidth.
struct BoxOutline {
    TutorControl target;
    int16_t iPenWidth;
    COLORREF lColor;
    int32_t x1;
    int32_t y1;
    Extent corner;
};

using TutorDrawing = std::variant<RasterCopy, BoxOutline>;

enum class TutorGenerator { CreateChomperFrames, CreateMasks, CreateNewGhost };

// CreateNewGhost makes `target` (an element of pGhosts) in lColor; the others work on `target`.
struct GeneratorCall {
    TutorGenerator generator;
    TutorControl target;
    COLORREF lColor = 0;
};

struct TutorStep {
    int16_t iNumber;
    std::vector<std::string> blocks{};  // UTF-8; code blocks carry their own CR LF and TABs
    std::vector<GeneratorCall> runs{};
    std::vector<TutorControl> shows{};
    std::vector<TutorDrawing> draws{};
    bool bSkipsNext = false;  // the step after this number is never reached
};

// Steps 1 to 54 less the three that are skipped, in order.
const std::vector<TutorStep>& TutorSteps();
// Null when no step has that number.
const TutorStep* FindTutorStep(int16_t iNumber);
// The blocks joined by two CR LF pairs.
std::string StepText(const TutorStep& step);

}  // namespace chomper
