// chomper-render: writes the built-in pictures, the generated sprite sheets or the picture at the
// start of a level as PNG files, for people to look at, and the program's icon for the desktop.

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "graphics/PictureSet.h"
#include "graphics/ProgramIcon.h"
#include "graphics/SpriteGenerators.h"
#include "graphics/SurfaceImage.h"
#include "graphics/TutorialPictures.h"
#include "tools/render/RenderOptions.h"
#include "tools/render/Scene.h"

namespace chomper {
namespace {

using NamedSurfaces = std::vector<std::pair<std::string, const Surface*>>;

// Array elements are named with their index: pChomp0, pGhostSub2.
template <typename Array>
void AddElements(NamedSurfaces& named, const std::string& name, const Array& elements)
{
    for (std::size_t i = 0; i < elements.size(); ++i) {
        named.emplace_back(name + std::to_string(i), &elements[i]);
    }
}

NamedSurfaces GamePictures(const PictureSet& p)
{
    NamedSurfaces named;
    AddElements(named, "pChomp", p.pChomp);
    AddElements(named, "pGhost", p.pGhost);
    named.insert(named.end(),
                 {{"pGhostScared", &p.pGhostScared},
                  {"pWallTiles", &p.pWallTiles},
                  {"pWall", &p.pWall},
                  {"pPellet", &p.pPellet},
                  {"pPowerUp", &p.pPowerUp},
                  {"pBlank", &p.pBlank}});
    AddElements(named, "pFang", p.pFang);
    AddElements(named, "pChompSub", p.pChompSub);
    AddElements(named, "pGhostSub", p.pGhostSub);
    named.insert(named.end(),
                 {{"pPelletSub", &p.pPelletSub}, {"pPowerUpSub", &p.pPowerUpSub}, {"Icon", &p.Icon}});
    return named;
}

NamedSurfaces TutorPictures(const TutorialPictures& t)
{
    NamedSurfaces named{{"pNormal", &t.pNormal},
                        {"pMask", &t.pMask},
                        {"pFang", &t.pFang},
                        {"pBackgrnd", &t.pBackgrnd},
                        {"pMap", &t.pMap}};
    AddElements(named, "pChomp", t.pChomp);
    AddElements(named, "pGhosts", t.pGhosts);
    AddElements(named, "picDummy", t.picDummy);
    return named;
}

bool Save(const Surface& surface, const std::filesystem::path& path)
{
    if (!SavePng(surface, QString::fromStdString(path.string()))) {
        std::fprintf(stderr, "chomper-render: cannot write %s\n", path.string().c_str());
        return false;
    }
    return true;
}

bool SaveAll(const NamedSurfaces& named, const std::filesystem::path& dir)
{
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    for (const auto& [name, surface] : named) {
        if (!Save(*surface, dir / (name + ".png"))) {
            return false;
        }
    }
    return true;
}

bool WritePictures(const std::filesystem::path& dir)
{
    const PictureSet game = PictureSet::Load();
    const TutorialPictures tutor = TutorialPictures::Load();
    return SaveAll(GamePictures(game), dir) && SaveAll(TutorPictures(tutor), dir / "frmTutor");
}

bool WriteSheets(const std::filesystem::path& dir, const RenderOptions& options)
{
    PictureSet p = PictureSet::Load();
    PrepareSprites(p, options.bAltGraphics, options.bEvilGraphics);
    NamedSurfaces sheets;
    AddElements(sheets, "pChomp", p.pChomp);
    AddElements(sheets, "pGhost", p.pGhost);
    if (!SaveAll(sheets, dir)) {
        return false;
    }
    for (int16_t k = 1; k <= 5; ++k) {
        p.UseWallTile(k);
        if (!Save(p.pWall, dir / ("wall" + std::to_string(k) + ".png"))) {
            return false;
        }
    }
    return true;
}

// One PNG with its transparent corners per drawn size: DIR/16x16.png and so on.
bool WriteIcons(const std::filesystem::path& dir)
{
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    for (int size : kIconSizes) {
        const std::filesystem::path path = dir / (std::to_string(size) + "x" + std::to_string(size) + ".png");
        if (!IconImage(size).save(QString::fromStdString(path.string()), "PNG")) {
            std::fprintf(stderr, "chomper-render: cannot write %s\n", path.string().c_str());
            return false;
        }
    }
    return true;
}

}  // namespace
}  // namespace chomper

int main(int argc, char** argv)
{
    using namespace chomper;
    cli::CommandLineError error;
    const std::optional<RenderOptions> options =
        ParseRenderOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fputs(cli::ErrorText("chomper-render", error).c_str(), stderr);
        return 2;
    }
    if (options->bShowHelp || options->bShowVersion) {
        std::fputs((options->bShowHelp ? RenderHelpText() : RenderVersionText()).c_str(), stdout);
        return 0;
    }
    bool written = false;
    switch (options->mode) {
    case RenderMode::Pictures: written = WritePictures(options->sTarget); break;
    case RenderMode::Sheets: written = WriteSheets(options->sTarget, *options); break;
    case RenderMode::Scene: written = Save(RenderLevelStart(*options), options->sTarget); break;
    case RenderMode::Icons: written = WriteIcons(options->sTarget); break;
    }
    return written ? 0 : 1;
}
