// chomper-render as a user runs it: its files, its usage line and its exit codes.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include "graphics/PictureSet.h"
#include "graphics/ProgramIcon.h"
#include "graphics/SurfaceImage.h"
#include "tests/graphics/TextPicture.h"

namespace chomper {
namespace {

struct ToolRun {
    int exitCode;
    QString stderrText;
};

ToolRun RenderTool(const QStringList& args)
{
    QProcess process;
    process.start(QStringLiteral(CHOMPER_RENDER_PATH), args);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError())};
}

Surface Png(const QString& path) { return SurfaceFromImage(QImage(path)); }

TEST(RenderTool, BadArgumentsSayWhatIsWrongAndExitCodeTwo)
{
    // A misspelt line offers the help; one asking for what cannot be done is one line.
    const char* const kTry = "Try 'chomper-render --help'.";
    const struct {
        QStringList args;
        const char* problem;
        bool bTry;
    } cases[] = {
        {{}, "nothing to do: --pictures, --sheets, --scene or --icons is needed", false},
        {{"--pictures"}, "option '--pictures' needs a value", true},
        {{"--pictures", ""}, "option '--pictures' needs a value", true},
        {{"--pictures="}, "option '--pictures' needs a value", true},
        {{"--pictures", "a", "--sheets", "b"}, "--pictures and --sheets do not go together", false},
        {{"--pictures", "a", "--graphics", "alt"}, "--graphics does not go with --pictures", false},
        {{"--sheets", "a", "--graphics", "fancy"},
         "--graphics must be normal, evil or alt, not fancy",
         false},
        {{"--sheets", "a", "--maze", "large"}, "--maze does not go with --sheets", false},
        {{"--scene", "a.png", "--maze", "huge"}, "--maze must be small or large, not huge", false},
        {{"--scene", "a.png", "--level", "0"}, "--level must be 1 to 5, not 0", false},
        {{"--scene", "a.png", "--level=6"}, "--level must be 1 to 5, not 6", false},
        {{"--scene", "a.png", "--level", "1", "--level", "2"}, "--level is given twice", false},
        {{"--icons", "a", "--level", "2"}, "--level does not go with --icons", false},
        {{"--frames", "a"}, "unknown option '--frames'", true},
        {{"--bogus"}, "unknown option '--bogus'", true},
        {{"--scene", "a.png", "--frames", "a"}, "unknown option '--frames'", true},
        {{"--level", "3"}, "nothing to do: --pictures, --sheets, --scene or --icons is needed", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const ToolRun run = RenderTool(c.args);
        EXPECT_EQ(run.exitCode, 2);
        QStringList expected{QString("chomper-render: ") + c.problem};
        if (c.bTry)
            expected << kTry;
        expected << "";
        EXPECT_EQ(run.stderrText.split('\n'), expected) << run.stderrText.toStdString();
    }
}

TEST(RenderTool, PicturesAreWrittenUnderTheirNames)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_EQ(RenderTool({"--pictures", dir.path()}).exitCode, 0);
    const QDir out(dir.path());
    QStringList game{"pChomp0",    "pChomp1",    "pGhost0",    "pGhostScared", "pWallTiles",
                     "pWall",      "pPellet",    "pPowerUp",   "pBlank",       "pFang0",
                     "pFang1",     "pChompSub0", "pChompSub1", "pGhostSub0",   "pGhostSub1",
                     "pGhostSub2", "pGhostSub3", "pPelletSub", "pPowerUpSub",  "Icon"};
    QStringList tutor{"pNormal", "pMask", "pFang", "pBackgrnd", "pMap", "pChomp0", "pChomp1", "pGhosts0"};
    for (int i = 0; i < 16; ++i) {
        tutor << QString("picDummy%1").arg(i);
    }
    for (QStringList* names : {&game, &tutor}) {
        for (QString& name : *names) {
            name += ".png";
        }
        names->sort();
    }
    EXPECT_EQ(out.entryList({"*.png"}, QDir::Files, QDir::Name), game);
    EXPECT_EQ(QDir(dir.filePath("frmTutor")).entryList({"*.png"}, QDir::Files, QDir::Name), tutor);
    const PictureSet p = PictureSet::Load();
    EXPECT_EQ(Png(dir.filePath("pGhostSub2.png")), p.pGhostSub[2]);
    EXPECT_EQ(Png(dir.filePath("Icon.png")), p.Icon);
    EXPECT_EQ(Png(dir.filePath("frmTutor/pGhosts0.png")), p.pGhost[0]);
    EXPECT_EQ(Png(dir.filePath("frmTutor/pMap.png")), Surface(64, 84, kWhite));
    EXPECT_EQ(Png(dir.filePath("frmTutor/picDummy15.png")).Width(), 32);
}

TEST(RenderTool, IconsAreWrittenAtEveryDrawnSizeWithTransparentCorners)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_EQ(RenderTool({"--icons", dir.path()}).exitCode, 0);
    QStringList expected;
    for (int size : kIconSizes) {
        SCOPED_TRACE(size);
        const QString name = QString("%1x%1.png").arg(size);
        expected << name;
        const QImage icon(dir.filePath(name));
        ASSERT_EQ(icon.size(), QSize(size, size));
        EXPECT_EQ(icon, IconImage(size).convertToFormat(icon.format()));
        const int last = size - 1;
        for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
            EXPECT_EQ(qAlpha(icon.pixel(corner)), 0) << corner.x() << "," << corner.y();
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255);
    }
    expected.sort();
    EXPECT_EQ(QDir(dir.path()).entryList({"*.png"}, QDir::Files, QDir::Name), expected);
}

TEST(RenderTool, SheetsAndWallTilesAfterPrepareSprites)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_EQ(RenderTool({"--sheets", dir.path(), "--graphics", "normal"}).exitCode, 0);
    EXPECT_EQ(QImage(dir.filePath("pChomp1.png")).size(), QSize(128, 64));
    EXPECT_EQ(QImage(dir.filePath("pGhost3.png")).size(), QSize(128, 96));
    EXPECT_EQ(Png(dir.filePath("pGhost3.png")).GetPixel(6, 6), kMagenta);
    const PictureSet p = PictureSet::Load();
    for (int32_t k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Png(dir.filePath(QString("wall%1.png").arg(k))),
                  test::Block(p.pWallTiles, 32 * k - 32, 0, 32, 32));
    }
}

TEST(RenderTool, SceneIsTheMazeOfTheChosenSizeWithTheLevelsWall)
{
    const struct {
        QStringList args;
        QSize size;
        int32_t level;
    } cases[] = {
        {{}, {24 * 32, 18 * 32}, 1},
        {{"--maze", "large", "--level", "4"}, {31 * 32, 22 * 32}, 4},
        {{"--maze", "small", "--level", "5", "--graphics", "evil"}, {24 * 32, 18 * 32}, 5},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const PictureSet p = PictureSet::Load();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const QString file = dir.filePath("scene.png");
        ASSERT_EQ(RenderTool(QStringList{"--scene", file} + c.args).exitCode, 0);
        const Surface scene = Png(file);
        EXPECT_EQ(QSize(scene.Width(), scene.Height()), c.size);
        EXPECT_EQ(test::Block(scene, 0, 0, 32, 32), test::Block(p.pWallTiles, 32 * c.level - 32, 0, 32, 32));
    }
}

TEST(RenderTool, UnwritableTargetFailsWithAMessage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const ToolRun run = RenderTool({"--scene", dir.filePath("no/such/folder/scene.png")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.stderrText.contains("cannot write")) << run.stderrText.toStdString();
}

}  // namespace
}  // namespace chomper
