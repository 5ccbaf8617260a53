#include "rules/MazeLayouts.h"

namespace chomper {

const std::vector<std::string>& SmallMazeRows()
{
    static const std::vector<std::string> rows = {
        "XXXXXXXXXXXXXXXXXXXXXXXX",
        "X.....X...X............X",
        "X.XXX.X.X.X.XXX.X.X.XX.X",
        "X..P..X.X.....X.X.XP...X",
        "X.X.X.....XXX.X...X.XX.X",
        "X.X.X.XXX...X.X.X....X.X",
        "X.X...X...X.....X.XX.X.X",
        "X.X.X.X.XXXXX.XXX......X",
        "X...X....... .X...XX.X.X",
        "XXX.X.XXX.X.X.X.XXXX.X.X",
        "X.......X.X.X........X.X",
        "X.XXXXX.X...X.XXX.X.XX.X",
        "X....X....X.......X....X",
        "X.XX.X.XX.XXX.XXX.X.XXXX",
        "X...P..X....X.....P....X",
        "X.XXXXXX.XX.XX.X.XXX.X.X",
        "X..............X.......X",
        "XXXXXXXXXXXXXXXXXXXXXXXX",
    };
    return rows;
}

const std::vector<std::string>& LargeMazeRows()
{
    static const std::vector<std::string> rows = {
        "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX", "X.....X...X........X..........X",
        "X.XXX.X.X.X.XXXX.X...XXX.X.XX.X", "X.....X.X......X.X.X.X...X....X",
        "X.X.X..PX.XX.X.X.X.X.X.X.X.XX.X", "X.X.X.X......X.X...X...XP...X.X",
        "X.X.X.XXX.X.X....X.XXX.X.XX.X.X", "X.X...X...X.X.XXXX...X.X......X",
        "X.X.X.X.XXX.X......X.....XX.X.X", "X...X.....X.X.X.XX.XX.XXXXX.X.X",
        "X.XXX.XXX.X...X ...X..........X", "X.......X.XXX.X.XXXX.XXX.X.XXXX",
        "XXX.XXX.X.....X......X...X....X", "X.......X.XXX.XXXX.XXX.XXX.XX.X",
        "X.XXXXX...X..........X......X.X", "X.....X.XXX.XX.X.XXX...XXXX...X",
        "X.X.X..P.......X.X...X...P..X.X", "X.X.XXX.X.XXXX.X.X.X.XXXX.XXX.X",
        "X.X...X.X.X......X.X........X.X", "X.XXX.X.X.X.XXXX.X.XXX.XXXX.X.X",
        "X.........X...................X", "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX",
    };
    return rows;
}

}  // namespace chomper
