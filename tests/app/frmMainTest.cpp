// The launcher on the offscreen platform: its layout in twips, its captions, and the windows its
// buttons open.
#include "app/frmMain.h"

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "gamewindow/frmChomper.h"
#include "services/ScreenMetrics.h"
#include "tests/common/InEachLanguage.h"
#include "tests/common/ModalDialogs.h"
#include "tests/common/QStringPrinter.h"
#include "tests/common/TemporarySettings.h"
#include "tutorial/frmTutor.h"

namespace chomper {
namespace {

QPushButton* Button(const frmMain& form, const char* name)
{
    return form.findChild<QPushButton*>(QString::fromLatin1(name));
}

std::vector<frmChomper*> GameWindows()
{
    std::vector<frmChomper*> found;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* game = dynamic_cast<frmChomper*>(window))
            found.push_back(game);
    }
    return found;
}

// Rows inside the button's border holding a pixel much darker than the face, grouped into bands
// of consecutive rows: one band per line of text.
constexpr int kBorder = 4;

std::vector<std::pair<int, int>> TextBands(const QImage& image)
{
    const int face = qGray(image.pixel(image.width() / 2, kBorder));
    std::vector<std::pair<int, int>> bands;
    for (int y = kBorder; y < image.height() - kBorder; ++y) {
        bool bInk = false;
        for (int x = kBorder; x < image.width() - kBorder && !bInk; ++x)
            bInk = qGray(image.pixel(x, y)) < face - 80;
        if (!bInk)
            continue;
        if (!bands.empty() && bands.back().second == y - 1) {
            bands.back().second = y;
        } else {
            bands.emplace_back(y, y);
        }
    }
    return bands;
}

TEST(frmMainTest, CaptionSizeAndButtonsInTwips)
{
    frmMain form;
    form.show();
    ASSERT_EQ(TwipsPerPixelX(&form), 15.0);
    ASSERT_EQ(TwipsPerPixelY(&form), 15.0);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Select Program"));
    // 6945 x 3225 twips outer; the offscreen platform draws no frame, so the client is the outer size.
    EXPECT_EQ(form.frameGeometry().size(), QSize(463, 215));
    const QRect screen = form.screen()->geometry();
    EXPECT_EQ(form.frameGeometry().center().x(), screen.center().x());
    EXPECT_NEAR(form.frameGeometry().center().y(), screen.center().y(), 1);

    QPushButton* pbTutorial = Button(form, "pbTutorial");
    QPushButton* pbChomper = Button(form, "pbChomper");
    ASSERT_NE(pbTutorial, nullptr);
    ASSERT_NE(pbChomper, nullptr);
    EXPECT_EQ(pbTutorial->geometry(), QRect(40, 64, 169, 81));
    EXPECT_EQ(pbChomper->geometry(), QRect(264, 64, 169, 81));
    EXPECT_EQ(
        pbTutorial->text(),
        QStringLiteral("Graphical Tutorial on Sprite Animation using BitBlt\r\n\r\nCheck this out FIRST!!"));
    EXPECT_EQ(pbChomper->text(), QStringLiteral("Chompmaster"));
}

TEST(frmMainTest, TutorialCaptionWrapsWithTheHintBelowAnEmptyLine)
{
    frmMain form;
    form.show();
    QPushButton* pbTutorial = Button(form, "pbTutorial");
    ASSERT_NE(pbTutorial, nullptr);
    const QImage image = pbTutorial->grab().toImage();
    const auto bands = TextBands(image);
    // The title takes at least two lines in 169 pixels, the hint one more, all inside the button.
    ASSERT_GE(bands.size(), 3u);
    EXPECT_GT(bands.front().first, kBorder);
    EXPECT_LT(bands.back().second, image.height() - 1 - kBorder);
    // The empty line: the gap before the hint is wider than the gaps between the title's lines.
    const int lineGap = bands[1].first - bands[0].second;
    const int hintGap = bands.back().first - bands[bands.size() - 2].second;
    EXPECT_GT(hintGap, lineGap + 5);
    // The one-word caption stays on one line.
    EXPECT_EQ(TextBands(Button(form, "pbChomper")->grab().toImage()).size(), 1u);
}

class LauncherInEachLanguage : public testing::InEachLanguage {};
INSTANTIATE_TEST_SUITE_P(Languages, LauncherInEachLanguage, testing::kLanguages, testing::LanguageName);

TEST_P(LauncherInEachLanguage, BothCaptionsFitTheirButtonsTheHintBelowAnEmptyLine)
{
    frmMain form;
    form.show();
    QPushButton* pbTutorial = Button(form, "pbTutorial");
    ASSERT_NE(pbTutorial, nullptr);
    if (GetParam() != "en") {
        EXPECT_NE(form.windowTitle(), "Select Program");
        EXPECT_FALSE(pbTutorial->text().contains("Tutorial on"));
    }
    const QImage image = pbTutorial->grab().toImage();
    const auto bands = TextBands(image);
    ASSERT_GE(bands.size(), 3u);
    EXPECT_GT(bands.front().first, kBorder);
    EXPECT_LT(bands.back().second, image.height() - 1 - kBorder);
    const int hintGap = bands.back().first - bands[bands.size() - 2].second;
    EXPECT_GT(hintGap, bands[1].first - bands[0].second + 5);
    // No word is cut: each is narrower than the room inside the button's border and caption margin.
    for (const QString& word : pbTutorial->text().split(QRegularExpression("\\s+"), Qt::SkipEmptyParts)) {
        EXPECT_LE(pbTutorial->fontMetrics().horizontalAdvance(word), pbTutorial->width() - 2 * (kBorder + 4))
            << word.toStdString();
    }
    EXPECT_EQ(TextBands(Button(form, "pbChomper")->grab().toImage()).size(), 1u);
}

TEST(frmMainTest, EachChompmasterClickOpensAnIndependentGameWindow)
{
    testing::TemporarySettings settings;
    frmMain form;
    form.show();
    ASSERT_TRUE(GameWindows().empty());
    for (int click = 1; click <= 2; ++click) {
        SCOPED_TRACE(click);
        // The new window opens its help box once the click has returned.
        const auto boxes = testing::RunAnswering(
            [&] {
                QTest::mouseClick(Button(form, "pbChomper"), Qt::LeftButton);
                QCoreApplication::processEvents();
            },
            std::nullopt);
        // The help box comes first, then the window stands with its options panel.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, QStringLiteral("Chomper-Valdoro"));
        EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("Welcome to Chomper-Valdoro")));
    }
    const auto games = GameWindows();
    ASSERT_EQ(games.size(), 2u);
    EXPECT_NE(games[0], games[1]);
    EXPECT_NE(&games[0]->State(), &games[1]->State());
    for (frmChomper* game : games) {
        EXPECT_TRUE(game->isVisible());
        QWidget* panel = game->findChild<QWidget*>(QStringLiteral("fraOptions"));
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(game->State().iFramesPerSec, 0);
    }
    EXPECT_TRUE(form.isVisible());
    // Closed on the panel, a game window goes away by itself.
    for (frmChomper* game : games)
        game->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(GameWindows().empty());
}

TEST(frmMainTest, ArrowsChooseAButtonAndEnterPressesIt)
{
    testing::TemporarySettings settings;
    frmMain form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    Button(form, "pbTutorial")->setFocus();
    for (const auto& [key, focused] : {std::pair{Qt::Key_Right, "pbChomper"},
                                       std::pair{Qt::Key_Left, "pbTutorial"},
                                       std::pair{Qt::Key_Right, "pbChomper"}}) {
        QTest::keyClick(QApplication::focusWidget(), key);
        ASSERT_EQ(QApplication::focusWidget(), Button(form, focused));
    }
    const auto boxes = testing::RunAnswering(
        [&] {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCoreApplication::processEvents();
        },
        std::nullopt);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("Welcome to Chomper-Valdoro")));
    const auto games = GameWindows();
    ASSERT_EQ(games.size(), 1u);
    games[0]->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(GameWindows().empty());
}

TEST(frmMainTest, ALauncherClosedByTheUserIsDeletedCleanly)
{
    // As the program shows it: deleted once closed. The sanitizer build sees any read of it after.
    QPointer<frmMain> form = new frmMain;
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    EXPECT_TRUE(form->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
}

TEST(frmMainTest, TutorialIsModalOnStepOne)
{
    frmMain form;
    form.show();
    bool bSeen = false;
    testing::WhenModalShows([&](QWidget* modal) {
        auto* tutor = qobject_cast<frmTutor*>(modal);
        ASSERT_NE(tutor, nullptr);
        bSeen = true;
        EXPECT_EQ(tutor->windowTitle(), QStringLiteral("Form1"));
        EXPECT_EQ(tutor->Step(), 1);
        EXPECT_EQ(tutor->windowModality(), Qt::ApplicationModal);
        tutor->close();
    });
    QTest::mouseClick(Button(form, "pbTutorial"), Qt::LeftButton);
    EXPECT_TRUE(bSeen);
    // The click handler has returned: the tutorial is gone and the launcher stays.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.findChildren<frmTutor*>().isEmpty());
}

}  // namespace
}  // namespace chomper
