// The tutorial window walked click by click on the offscreen platform: step numbers, texts,
// pictures and pointer lines, and the pixels its copies and generators leave behind.

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>

#include "graphics/SpriteGenerators.h"
#include "graphics/TutorialPictures.h"
#include "tests/common/InEachLanguage.h"
#include "tutorial/PictureBox.h"
#include "tutorial/TutorSteps.h"
#include "tutorial/frmTutor.h"

namespace chomper {
namespace {

using enum TutorControl;

constexpr std::array kAllControls{
    pNormal, pMask, pFang, pBackgrnd, pMap, pChomp0, pChomp1, pGhosts0, pGhosts1, fraDummy};

const char* Name(TutorControl control)
{
    switch (control) {
    case pNormal: return "pNormal";
    case pMask: return "pMask";
    case pFang: return "pFang";
    case pBackgrnd: return "pBackgrnd";
    case pMap: return "pMap";
    case pChomp0: return "pChomp(0)";
    case pChomp1: return "pChomp(1)";
    case pGhosts0: return "pGhosts(0)";
    case pGhosts1: return "pGhosts(1)";
    case fraDummy: return "fraDummy";
    }
    return "?";
}

std::string Names(const std::vector<TutorControl>& controls)
{
    std::string names;
    for (TutorControl control : controls)
        names += std::string(names.empty() ? "" : ", ") + Name(control);
    return names;
}

std::vector<TutorControl> Shown(const frmTutor& tutor)
{
    std::vector<TutorControl> shown;
    for (TutorControl control : kAllControls) {
        const QWidget* widget = tutor.Control(control);
        if (widget && !widget->isHidden())
            shown.push_back(control);
    }
    return shown;
}

QStringList Blocks(const QString& text) { return text.split("\r\n\r\n"); }

// Calls atStep with the step shown after the Load event and after each click, until the window
// closes or a step repeats (a stuck sequencer).
void Walk(frmTutor& tutor, const std::function<void(int16_t)>& atStep)
{
    tutor.show();
    int16_t previous = 0;
    while (tutor.isVisible() && tutor.Step() != previous) {
        previous = tutor.Step();
        atStep(previous);
        tutor.NextButton()->click();
    }
}

void ClickUntil(frmTutor& tutor, int16_t iStep)
{
    while (tutor.Step() < iStep && tutor.StepCounter() <= 54)
        tutor.NextButton()->click();
    ASSERT_EQ(tutor.Step(), iStep);
}

::testing::AssertionResult SameImage(const Surface& actual, const Surface& expected)
{
    if (actual.Width() != expected.Width() || actual.Height() != expected.Height()) {
        return ::testing::AssertionFailure()
               << "size " << actual.Width() << " x " << actual.Height() << ", expected " << expected.Width()
               << " x " << expected.Height();
    }
    for (int32_t y = 0; y < actual.Height(); ++y) {
        for (int32_t x = 0; x < actual.Width(); ++x) {
            if (actual.GetPixel(x, y) != expected.GetPixel(x, y)) {
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is 0x" << std::hex << actual.GetPixel(x, y)
                       << ", expected 0x" << expected.GetPixel(x, y);
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// The background with a sprite drawn over it at (x, y): where the mask is white the background
// stays, where it is black the sprite's own pixel shows.
Surface MaskedOver(const Surface& background, int32_t x, int32_t y, const Surface& mask, int32_t maskX,
                   int32_t maskY, const Surface& image, int32_t imageX, int32_t imageY, int32_t width,
                   int32_t height)
{
    Surface expected = background;
    for (int32_t v = 0; v < height; ++v) {
        for (int32_t u = 0; u < width; ++u) {
            if (mask.GetPixel(maskX + u, maskY + v) == kBlack)
                expected.SetPixel(x + u, y + v, image.GetPixel(imageX + u, imageY + v));
        }
    }
    return expected;
}

Surface Resampled(const Surface& picture, int32_t side)
{
    Surface sampled(side, side);
    StretchBlt(sampled, 0, 0, side, side, picture, 0, 0, picture.Width(), picture.Height(), SRCCOPY);
    return sampled;
}

void ExpectLine(const QLineF& line, double x1, double y1, double x2, double y2)
{
    EXPECT_DOUBLE_EQ(line.x1(), x1);
    EXPECT_DOUBLE_EQ(line.y1(), y1);
    EXPECT_DOUBLE_EQ(line.x2(), x2);
    EXPECT_DOUBLE_EQ(line.y2(), y2);
}

TEST(frmTutor, WalksEveryStepWithItsPicturesAndPointersThenCloses)
{
    struct Row {
        int16_t step;
        int blocks;
        std::vector<TutorControl> shows;
    };
    const std::vector<Row> rows = {
        {1, 2, {}},
        {2, 3, {}},
        {4, 2, {}},
        {5, 2, {pNormal}},
        {6, 2, {pNormal, pMask}},
        {7, 2, {pBackgrnd}},
        {8, 2, {pMap}},
        {9, 3, {pBackgrnd, pMap}},
        {10, 3, {pMap, pMask}},
        {12, 3, {pMap, pNormal}},
        {14, 1, {pMap}},
        {15, 2, {pMap}},
        {16, 2, {pMap, pBackgrnd}},
        {17, 3, {pMap, pBackgrnd}},
        {18, 2, {}},
        {19, 2, {fraDummy}},
        {20, 2, {fraDummy, pFang}},
        {21, 2, {}},
        {22, 2, {}},
        {23, 3, {pChomp0}},
        {24, 2, {pChomp0, pChomp1}},
        {25, 2, {pChomp0}},
        {26, 2, {pChomp0}},
        {27, 2, {pChomp0}},
        {28, 1, {pChomp0, pChomp1}},
        {29, 2, {}},
        {30, 1, {pGhosts0}},
        {31, 2, {pGhosts0}},
        {32, 2, {pGhosts0}},
        {33, 2, {pGhosts0, pGhosts1}},
        {34, 2, {pGhosts0, pGhosts1}},
        {35, 1, {pGhosts0, pGhosts1}},
        {36, 2, {pChomp0, pChomp1, pGhosts0, pGhosts1}},
        {37, 2, {pChomp0, pChomp1, pGhosts0, pGhosts1}},
        {38, 2, {}},
        {39, 2, {}},
        {40, 2, {}},
        {41, 2, {pChomp0, pMap}},
        {42, 2, {pGhosts1, pMap}},
        {43, 2, {pGhosts1, pMap}},
        {44, 2, {pGhosts1, pMap}},
        {45, 3, {}},
        {46, 2, {}},
        {47, 2, {pMap, pChomp0}},
        {48, 1, {pMap, pChomp0}},
        {49, 2, {}},
        {50, 2, {}},
        {51, 3, {}},
        {52, 2, {}},
        {53, 2, {}},
        {54, 3, {}},
    };
    ASSERT_EQ(rows.size(), 51u);

    frmTutor tutor;
    size_t next = 0;
    Walk(tutor, [&](int16_t step) {
        ASSERT_LT(next, rows.size()) << "a step after step 54: " << step;
        const Row& row = rows[next++];
        SCOPED_TRACE("step " + std::to_string(row.step));
        ASSERT_EQ(step, row.step);
        const bool skipsNext = step == 2 || step == 10 || step == 12;
        EXPECT_EQ(tutor.StepCounter(), step + (skipsNext ? 1 : 0));
        EXPECT_EQ(Blocks(tutor.InfoText()).size(), row.blocks);
        std::vector<TutorControl> expected = row.shows;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Names(Shown(tutor)), Names(expected));
        // One line per shown control, in the order shown, from below the info box to 10 pixels
        // above the control's top centre.
        ASSERT_EQ(tutor.PointerLines().size(), row.shows.size());
        for (size_t i = 0; i < row.shows.size(); ++i) {
            const QWidget* target = tutor.Control(row.shows[i]);
            ExpectLine(
                tutor.PointerLines()[i], 280.5, 163, target->x() + target->width() / 2.0, target->y() - 10);
        }
    });
    EXPECT_EQ(next, rows.size());
    EXPECT_FALSE(tutor.isVisible());
    EXPECT_EQ(tutor.result(), QDialog::Accepted);
    EXPECT_EQ(tutor.Step(), 54);
    EXPECT_EQ(tutor.StepCounter(), 55);
    EXPECT_EQ(tutor.InfoText(), QString::fromStdString(StepText(*FindTutorStep(54))));
}

TEST(frmTutor, ShowsTheQuotedTextsExactly)
{
    enum class Match { Whole, Prefix, Contains };
    struct Row {
        int16_t step;
        int block;  // -1: anywhere in the text
        const char* text;
        Match match;
    };
    const char* const ghostWest =
        "BitBlt pMap.hdc, 20, 20, W, H, pGhosts(1).hdc, W * West, H, vbSrcAnd\t(The MASK)\r\n"
        "BitBlt pMap.hdc, 20, 20, W, H, pGhosts(1).hdc, W * West, 0, vbSrcPaint\t(The Image)";
    const std::vector<Row> rows = {
        {1, 1, "NOTE:", Match::Prefix},
        {5, 0, "\"pNormal\"", Match::Contains},
        {6, 1, "\"pMask\"", Match::Contains},
        {7, 0, "Next, we need to have a background of some sort.", Match::Whole},
        {8, 0, "What map am I talking about!? THIS map.", Match::Whole},
        {9,
         1,
         "BitBlt pMap.hdc, 0, 0, pMap.Width, pMap.Height, pBackgrnd.hdc, 0, 0, vbSrcCopy",
         Match::Whole},
        {10,
         1,
         "BitBlt pMap.hdc, 10, 10, pMask.Width, pMask.Height, pMask.hdc, 0, 0, vbSrcAnd",
         Match::Whole},
        {10,
         2,
         "1) Instead of using vbSrcCopy, we used vbSrcAnd as our paint type with our MASK\r\n"
         "2) The result is that the WHITE portions of our picture did NOT overwrite the background!",
         Match::Whole},
        {12,
         1,
         "BitBlt pMap.hdc, 10, 10, pNormal.Width, pNormal.Height, pNormal.hdc, 0, 0, vbSrcPaint",
         Match::Whole},
        {12,
         2,
         "1) This time, we used the paint type vbSrcPaint with our actual image.\r\n"
         "2) The result is that the BLACK portions of our picture did NOT overwrite the background!",
         Match::Whole},
        {17,
         0,
         "BitBlt pMap.hdc, 10, 10, pNormal.Width, pNormal.Height, pBackgrnd.hdc, 10, 10, vbSrcCopy",
         Match::Whole},
        {17, 2, "Piece of cake, right? Well...", Match::Whole},
        {20, 1, "But there's some good news...", Match::Whole},
        {22, 0, "Part 2: Creating/Generating/Manipulating your sprites.", Match::Whole},
        {23, 2, "What exactly do I mean by that?", Match::Whole},
        {25, 0, "\"CreateChomperFrames.\"", Match::Contains},
        {26, 0, "\"CreateMasks\"", Match::Contains},
        {27, 0, "\"CreateMasks\"", Match::Contains},
        {33, 1, "\"CreateNewGhost\"", Match::Contains},
        {36, 0, "IMPORTANT:", Match::Prefix},
        {38, 1, "Here's where the math comes into play...", Match::Whole},
        {39,
         1,
         "Private Enum Direction\r\nEast = 0\r\nWest = 1\r\nSouth = 2\r\nNorth = 3\r\nEnd Enum",
         Match::Whole},
        {40, 1, "Const W = 32\r\nConst H = 32", Match::Whole},
        {41,
         1,
         "BitBlt pMap.hdc, 10, 10, W, H, pChomp(0).hdc, W * North, H, vbSrcAnd\t(The MASK)\r\n"
         "BitBlt pMap.hdc, 10, 10, W, H, pChomp(0).hdc, W * North, 0, vbSrcPaint\t(The Image)",
         Match::Whole},
        {42, 1, ghostWest, Match::Whole},
        {44, 0, ghostWest, Match::Whole},
        {44, 1, "32 × 3 = 96", Match::Contains},
        {45, 0, "Whew! Now if you didn't follow that entirely, DON'T WORRY!!", Match::Whole},
        {46, 0, "Part 3:", Match::Prefix},
        {47, 0, "Two other solutions...", Match::Whole},
        {51, 0, "Timer Vs. Loops...", Match::Whole},
        {54, 0, "That's it!", Match::Whole},
        // The words the texts stress in capitals.
        {5, 1, "BLACK", Match::Contains},
        {6, 0, "MASK", Match::Contains},
        {6, 1, "BLACKENED OUT", Match::Contains},
        {6, 1, "WHITE", Match::Contains},
        {10, 0, "MASK", Match::Contains},
        {17, 1, "MASK", Match::Contains},
        {23, 0, "NOT", Match::Contains},
        {23, 0, "WHITE", Match::Contains},
        {25, 1, "WITHIN THE SAME PICTUREBOX", Match::Contains},
        {26, 0, "WITHIN THE SAME PICTUREBOX", Match::Contains},
        {26, 1, "BLACK", Match::Contains},
        {27, 1, "WHITE", Match::Contains},
        {27, 1, "GREEN", Match::Contains},
        {27, 1, "BLUE", Match::Contains},
        {29, 0, "ONE WAY", Match::Contains},
        {34, 0, "YELLOW", Match::Contains},
        {34, 0, "WHITE", Match::Contains},
        {34, 1, "BLACKEN", Match::Contains},
        {34, 1, "WHITE", Match::Contains},
        {36, 0, "ONE WAY", Match::Contains},
        {44, 1, "MASK", Match::Contains},
        {45, 1, "ONE WAY", Match::Contains},
        {52, 1, "NOT", Match::Contains},
        {53, 0, "TRUE", Match::Contains},
        {53, 0, "FALSE", Match::Contains},
    };

    std::map<int16_t, QString> texts;
    frmTutor tutor;
    Walk(tutor, [&](int16_t step) { texts[step] = tutor.InfoText(); });
    for (const Row& row : rows) {
        SCOPED_TRACE("step " + std::to_string(row.step) + ": " + row.text);
        ASSERT_TRUE(texts.count(row.step));
        const QStringList blocks = Blocks(texts[row.step]);
        ASSERT_LT(row.block, blocks.size());
        const QString where = row.block < 0 ? texts[row.step] : blocks[row.block];
        const QString text = QString::fromUtf8(row.text);
        switch (row.match) {
        case Match::Whole: EXPECT_EQ(where.toStdString(), text.toStdString()); break;
        case Match::Prefix: EXPECT_TRUE(where.startsWith(text)) << where.toStdString(); break;
        case Match::Contains: EXPECT_TRUE(where.contains(text)) << where.toStdString(); break;
        }
    }
}

// A line the text sets apart from the prose, which reads wrong when it wraps: a code line, a
// line of a block of declaration or code lines, a numbered point.
bool IsSetApart(const QTextBlock& line)
{
    const auto partOfBlock = [](const QTextBlock& next) { return next.isValid() && !next.text().isEmpty(); };
    static const QRegularExpression numbered("^[0-9]+\\) ");
    return line.text().startsWith("BitBlt ") || numbered.match(line.text()).hasMatch()
           || partOfBlock(line.previous()) || partOfBlock(line.next());
}

class TutorInEachLanguage : public testing::InEachLanguage {};
INSTANTIATE_TEST_SUITE_P(Languages, TutorInEachLanguage, testing::kLanguages, testing::LanguageName);

TEST_P(TutorInEachLanguage, EveryStepTextFitsItsBoxUnclipped)
{
    frmTutor tutor;
    const QTextEdit* box = tutor.InfoBox();
    std::set<qreal> labelColumns;
    Walk(tutor, [&](int16_t step) {
        SCOPED_TRACE("step " + std::to_string(step));
        // Every step speaks the language, its code lines as written.
        if (GetParam() != "en") {
            const QString english = QString::fromStdString(StepText(*FindTutorStep(step)));
            EXPECT_NE(tutor.InfoText(), english);
            EXPECT_EQ(tutor.InfoText().count("BitBlt p"), english.count("BitBlt p"));
        }
        const QSizeF text = box->document()->size();
        EXPECT_LE(text.height(), box->viewport()->height());
        EXPECT_LE(box->document()->idealWidth(), box->viewport()->width());
        // Shown with line breaks, not with CR characters.
        EXPECT_FALSE(box->toPlainText().contains('\r'));
        // A code line keeps its label beside it, a visible gap behind the code, in one column.
        for (QTextBlock line = box->document()->begin(); line.isValid(); line = line.next()) {
            if (IsSetApart(line)) {
                EXPECT_EQ(line.layout()->lineCount(), 1) << line.text().toStdString();
            }
            const int tab = static_cast<int>(line.text().indexOf('\t'));
            if (tab < 0)
                continue;
            ASSERT_EQ(line.layout()->lineCount(), 1) << line.text().toStdString();
            const QTextLine laid = line.layout()->lineAt(0);
            EXPECT_GE(laid.cursorToX(tab + 1) - laid.cursorToX(tab),
                      box->fontMetrics().horizontalAdvance(' '));
            labelColumns.insert(laid.cursorToX(tab + 1));
        }
    });
    EXPECT_EQ(labelColumns.size(), 1u);
    for (const char* name : {"Label1", "Label2"}) {
        const auto* label = tutor.findChild<QLabel*>(name);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << name;
    }
    const auto* next = tutor.findChild<QPushButton*>("pbNext");
    ASSERT_NE(next, nullptr);
    EXPECT_LE(next->fontMetrics().horizontalAdvance(next->text().remove('&')) + 8, next->width());
}

TEST(frmTutor, PointerLinesRunToTheTopCentreOfEachTarget)
{
    struct Row {
        int16_t step;
        size_t line;
        double x2;
        double y2;
    };
    const std::vector<Row> rows = {
        {5, 0, 56, 214},      // pNormal
        {19, 0, 296.5, 374},  // fraDummy: the frame's own width
        {25, 0, 104, 270},    // pChomp(0) just widened to 128
        {33, 1, 560, 326},    // pGhosts(1), made in this step below pGhosts(0)
    };
    frmTutor tutor;
    for (const Row& row : rows) {
        SCOPED_TRACE("step " + std::to_string(row.step));
        ClickUntil(tutor, row.step);
        ASSERT_GT(tutor.PointerLines().size(), row.line);
        ExpectLine(tutor.PointerLines()[row.line], 280.5, 163, row.x2, row.y2);
    }
}

TEST(frmTutor, MapPixelsFollowTheRasterRules)
{
    const TutorialPictures designed = TutorialPictures::Load();
    const Surface& background = designed.pBackgrnd;
    const Surface& mask = designed.pMask;
    const Surface& normal = designed.pNormal;
    for (int32_t y = 0; y < mask.Height(); ++y)
        for (int32_t x = 0; x < mask.Width(); ++x)
            ASSERT_TRUE(mask.GetPixel(x, y) == kBlack || mask.GetPixel(x, y) == kWhite);

    Surface heroSheet = designed.pChomp[0];
    CreateChomperFrames(heroSheet, GeneratorFlavour::Tutorial);
    CreateMasks(heroSheet);
    Surface cyanGhost = CreateNewGhost(designed.pGhosts[0], kCyan);
    CreateMasks(cyanGhost);
    const Surface allBlack(32, 32, kBlack);

    // Doubling takes every source pixel twice in each direction.
    Surface doubled = background;
    for (int32_t y = 0; y < 64; ++y)
        for (int32_t x = 0; x < 64; ++x)
            if (mask.GetPixel(x / 2, y / 2) == kBlack)
                doubled.SetPixel(x, y, normal.GetPixel(x / 2, y / 2));

    const std::map<int16_t, Surface> expected = {
        {9, background},
        {10, MaskedOver(background, 10, 10, mask, 0, 0, allBlack, 0, 0, 32, 32)},
        {12, MaskedOver(background, 10, 10, mask, 0, 0, normal, 0, 0, 32, 32)},
        {17, background},
        {41, MaskedOver(background, 10, 10, heroSheet, 96, 32, heroSheet, 96, 0, 32, 32)},
        {42, MaskedOver(background, 20, 20, cyanGhost, 64, 32, cyanGhost, 64, 0, 32, 32)},
        {47, doubled},
        {48, MaskedOver(background, 0, 0, Resampled(mask, 24), 0, 0, Resampled(normal, 24), 0, 0, 24, 24)},
    };
    frmTutor tutor;
    for (const auto& [step, image] : expected) {
        SCOPED_TRACE("after step " + std::to_string(step));
        ClickUntil(tutor, step);
        EXPECT_TRUE(SameImage(tutor.Picture(pMap)->Image(), image));
    }
}

TEST(frmTutor, RedBoxFramesTheSpriteSquareUntilTheMapIsCopiedBack)
{
    const Surface background = TutorialPictures::Load().pBackgrnd;
    frmTutor tutor;
    ClickUntil(tutor, 16);
    const Surface& boxed = tutor.Picture(pBackgrnd)->Image();
    for (auto [x, y] : {std::pair{8, 8}, {9, 26}, {43, 43}, {26, 42}, {42, 9}})
        EXPECT_EQ(boxed.GetPixel(x, y), kRed) << x << ", " << y;
    for (int32_t y = 10; y < 42; ++y)
        for (int32_t x = 10; x < 42; ++x)
            ASSERT_EQ(boxed.GetPixel(x, y), background.GetPixel(x, y)) << x << ", " << y;

    ClickUntil(tutor, 17);
    EXPECT_TRUE(SameImage(tutor.Picture(pMap)->Image(), background));
    ClickUntil(tutor, 18);
    EXPECT_TRUE(SameImage(tutor.Picture(pBackgrnd)->Image(), background));
}

TEST(frmTutor, SheetsGrowAsTheGeneratorsRun)
{
    const TutorialPictures designed = TutorialPictures::Load();
    Surface hero0 = designed.pChomp[0];
    Surface hero1 = designed.pChomp[1];
    Surface ghost0 = designed.pGhosts[0];
    Surface ghost1 = CreateNewGhost(ghost0, kCyan);

    frmTutor tutor;
    ClickUntil(tutor, 24);
    EXPECT_EQ(tutor.Control(pGhosts1), nullptr);

    ClickUntil(tutor, 25);
    CreateChomperFrames(hero0, GeneratorFlavour::Tutorial);
    EXPECT_TRUE(SameImage(tutor.Picture(pChomp0)->Image(), hero0));
    EXPECT_EQ(hero0.Width(), 128);
    EXPECT_EQ(hero0.GetPixel(0, 0), kWhite) << "no masks before step 26";
    EXPECT_EQ(tutor.Control(pChomp0)->size(), QSize(128, 32));

    ClickUntil(tutor, 26);
    CreateMasks(hero0);
    EXPECT_TRUE(SameImage(tutor.Picture(pChomp0)->Image(), hero0));
    EXPECT_EQ(tutor.Control(pChomp0)->size(), QSize(128, 64));
    EXPECT_EQ(tutor.Picture(pChomp1)->Image().Width(), 32);

    ClickUntil(tutor, 28);
    CreateChomperFrames(hero1, GeneratorFlavour::Tutorial);
    CreateMasks(hero1);
    EXPECT_TRUE(SameImage(tutor.Picture(pChomp1)->Image(), hero1));
    EXPECT_EQ(hero1.Height(), 64);

    ClickUntil(tutor, 33);
    ASSERT_NE(tutor.Picture(pGhosts1), nullptr);
    EXPECT_TRUE(SameImage(tutor.Picture(pGhosts1)->Image(), ghost1));
    EXPECT_EQ(tutor.Control(pGhosts1)->geometry(), QRect(496, 336, 128, 32));
    EXPECT_TRUE(SameImage(tutor.Picture(pGhosts0)->Image(), ghost0)) << "the original stays red";
    int reds = 0;
    int cyans = 0;
    for (int32_t y = 0; y < 32; ++y) {
        for (int32_t x = 0; x < 128; ++x) {
            reds += ghost0.GetPixel(x, y) == kRed;
            cyans += ghost1.GetPixel(x, y) == kCyan;
        }
    }
    EXPECT_GT(reds, 0);
    EXPECT_EQ(cyans, reds);

    ClickUntil(tutor, 35);
    CreateMasks(ghost0);
    CreateMasks(ghost1);
    EXPECT_TRUE(SameImage(tutor.Picture(pGhosts0)->Image(), ghost0));
    EXPECT_TRUE(SameImage(tutor.Picture(pGhosts1)->Image(), ghost1));
    EXPECT_EQ(tutor.Control(pGhosts1)->geometry(), QRect(496, 336, 128, 64));

    ClickUntil(tutor, 54);
    EXPECT_EQ(tutor.Picture(pGhosts1)->Image().Height(), 64) << "nothing runs a generator twice";
    EXPECT_EQ(tutor.Picture(pChomp0)->Image().Height(), 64);
}

TEST(frmTutor, ClosedMidwayAndOpenedAgainStartsAfresh)
{
    {
        frmTutor first;
        first.show();
        ClickUntil(first, 35);
        first.close();
        EXPECT_FALSE(first.isVisible());
        EXPECT_EQ(first.result(), QDialog::Rejected);
    }
    frmTutor again;
    EXPECT_EQ(again.Step(), 1);
    EXPECT_EQ(again.InfoText(), QString::fromStdString(StepText(*FindTutorStep(1))));
    EXPECT_EQ(again.Control(pGhosts1), nullptr);
    EXPECT_EQ(again.Picture(pChomp0)->Image().Width(), 32);
    EXPECT_EQ(again.Picture(pChomp0)->Image().Height(), 32);
    EXPECT_TRUE(SameImage(again.Picture(pMap)->Image(), TutorialPictures::Load().pMap));
    EXPECT_TRUE(Shown(again).empty());
    EXPECT_TRUE(again.PointerLines().empty());
}

}  // namespace
}  // namespace chomper
