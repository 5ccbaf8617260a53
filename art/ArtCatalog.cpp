#include "art/ArtCatalog.h"

#include <algorithm>
#include <iterator>

namespace chomper::art {
namespace {

// The pictures are C arrays of XPM text, compiled in; nothing is read at run time.
#include "art/Icon.xpm"
#include "art/Icon128.xpm"
#include "art/Icon16.xpm"
#include "art/Icon22.xpm"
#include "art/Icon48.xpm"
#include "art/Icon64.xpm"
#include "art/frmTutor/pBackgrnd.xpm"
#include "art/frmTutor/pChomp0.xpm"
#include "art/frmTutor/pFang.xpm"
#include "art/frmTutor/pMask.xpm"
#include "art/frmTutor/pNormal.xpm"
#include "art/frmTutor/picDummy0.xpm"
#include "art/frmTutor/picDummy1.xpm"
#include "art/frmTutor/picDummy10.xpm"
#include "art/frmTutor/picDummy11.xpm"
#include "art/frmTutor/picDummy12.xpm"
#include "art/frmTutor/picDummy13.xpm"
#include "art/frmTutor/picDummy14.xpm"
#include "art/frmTutor/picDummy15.xpm"
#include "art/frmTutor/picDummy2.xpm"
#include "art/frmTutor/picDummy3.xpm"
#include "art/frmTutor/picDummy4.xpm"
#include "art/frmTutor/picDummy5.xpm"
#include "art/frmTutor/picDummy6.xpm"
#include "art/frmTutor/picDummy7.xpm"
#include "art/frmTutor/picDummy8.xpm"
#include "art/frmTutor/picDummy9.xpm"
#include "art/pBlank.xpm"
#include "art/pChomp0.xpm"
#include "art/pChomp1.xpm"
#include "art/pChompSub0.xpm"
#include "art/pChompSub1.xpm"
#include "art/pFang0.xpm"
#include "art/pFang1.xpm"
#include "art/pGhost0.xpm"
#include "art/pGhostScared.xpm"
#include "art/pGhostSub0.xpm"
#include "art/pGhostSub1.xpm"
#include "art/pGhostSub2.xpm"
#include "art/pGhostSub3.xpm"
#include "art/pPellet.xpm"
#include "art/pPelletSub.xpm"
#include "art/pPowerUp.xpm"
#include "art/pPowerUpSub.xpm"
#include "art/pWallTiles.xpm"

struct Entry {
    std::string_view name;
    const char* const* xpm;
};

constexpr Entry kPictures[] = {
    {"pChomp0", pChomp0_xpm},
    {"pChomp1", pChomp1_xpm},
    {"pGhost0", pGhost0_xpm},
    {"pGhostScared", pGhostScared_xpm},
    {"pWallTiles", pWallTiles_xpm},
    {"pPellet", pPellet_xpm},
    {"pPowerUp", pPowerUp_xpm},
    {"pBlank", pBlank_xpm},
    {"pFang0", pFang0_xpm},
    {"pFang1", pFang1_xpm},
    {"pChompSub0", pChompSub0_xpm},
    {"pChompSub1", pChompSub1_xpm},
    {"pGhostSub0", pGhostSub0_xpm},
    {"pGhostSub1", pGhostSub1_xpm},
    {"pGhostSub2", pGhostSub2_xpm},
    {"pGhostSub3", pGhostSub3_xpm},
    {"pPelletSub", pPelletSub_xpm},
    {"pPowerUpSub", pPowerUpSub_xpm},
    {"Icon16", Icon16_xpm},
    {"Icon22", Icon22_xpm},
    {"Icon", Icon_xpm},
    {"Icon48", Icon48_xpm},
    {"Icon64", Icon64_xpm},
    {"Icon128", Icon128_xpm},
    {"frmTutor/pNormal", frmTutor_pNormal_xpm},
    {"frmTutor/pMask", frmTutor_pMask_xpm},
    {"frmTutor/pFang", frmTutor_pFang_xpm},
    {"frmTutor/pBackgrnd", frmTutor_pBackgrnd_xpm},
    {"frmTutor/pChomp0", frmTutor_pChomp0_xpm},
    {"frmTutor/picDummy0", frmTutor_picDummy0_xpm},
    {"frmTutor/picDummy1", frmTutor_picDummy1_xpm},
    {"frmTutor/picDummy2", frmTutor_picDummy2_xpm},
    {"frmTutor/picDummy3", frmTutor_picDummy3_xpm},
    {"frmTutor/picDummy4", frmTutor_picDummy4_xpm},
    {"frmTutor/picDummy5", frmTutor_picDummy5_xpm},
    {"frmTutor/picDummy6", frmTutor_picDummy6_xpm},
    {"frmTutor/picDummy7", frmTutor_picDummy7_xpm},
    {"frmTutor/picDummy8", frmTutor_picDummy8_xpm},
    {"frmTutor/picDummy9", frmTutor_picDummy9_xpm},
    {"frmTutor/picDummy10", frmTutor_picDummy10_xpm},
    {"frmTutor/picDummy11", frmTutor_picDummy11_xpm},
    {"frmTutor/picDummy12", frmTutor_picDummy12_xpm},
    {"frmTutor/picDummy13", frmTutor_picDummy13_xpm},
    {"frmTutor/picDummy14", frmTutor_picDummy14_xpm},
    {"frmTutor/picDummy15", frmTutor_picDummy15_xpm},
};

}  // namespace

const char* const* Xpm(std::string_view name)
{
    const auto* found = std::find_if(std::begin(kPictures), std::end(kPictures), [name](const Entry& entry) {
        return entry.name == name;
    });
    return found == std::end(kPictures) ? nullptr : found->xpm;
}

const std::vector<std::string_view>& Names()
{
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        all.reserve(std::size(kPictures));
        for (const Entry& entry : kPictures)
            all.push_back(entry.name);
        return all;
    }();
    return names;
}

}  // namespace chomper::art
