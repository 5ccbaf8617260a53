#include "graphics/TutorialPictures.h"

#include <cstddef>
#include <string>

#include "graphics/BuiltInPicture.h"

namespace chomper {

TutorialPictures TutorialPictures::Load()
{
    TutorialPictures t;
    t.pNormal = BuiltInPicture("frmTutor/pNormal");
    t.pMask = BuiltInPicture("frmTutor/pMask");
    t.pFang = BuiltInPicture("frmTutor/pFang");
    t.pBackgrnd = BuiltInPicture("frmTutor/pBackgrnd");
    t.pMap = Surface(64, 84);  // no picture: the canvas shows its white background
    // The opening frame and the ghost are the game window's own drawings.
    t.pChomp = {BuiltInPicture("frmTutor/pChomp0"), BuiltInPicture("pChomp1")};
    t.pGhosts = {BuiltInPicture("pGhost0")};
    for (std::size_t i = 0; i < t.picDummy.size(); ++i) {
        t.picDummy[i] = BuiltInPicture("frmTutor/picDummy" + std::to_string(i));
    }
    return t;
}

}  // namespace chomper
