#include "app/frmMain.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <utility>

#include "app/WrappingButton.h"
#include "gamewindow/frmChomper.h"
#include "services/OwnTitleBar.h"
#include "services/ScreenMetrics.h"
#include "tutorial/frmTutor.h"

namespace chomper {

namespace {

constexpr int kOuterWidthTwips = 6945;
constexpr int kOuterHeightTwips = 3225;

}  // namespace

frmMain::frmMain(GameOptions gameOptions) : options(std::move(gameOptions))
{
    setWindowTitle(tr("Select Program"));
    // Where the program draws the title bar itself, it comes within the outer size, above the buttons.
    AddOwnTitleBar(*this);
    QWidget* area = &ClientAreaOf(*this);
    pbTutorial = new WrappingButton(tr("Graphical Tutorial on Sprite Animation using BitBlt"), area);
    pbTutorial->setObjectName(QStringLiteral("pbTutorial"));
    pbTutorial->setGeometry(TwipsRect(this, 600, 960, 2535, 1215));
    pbChomper = new WrappingButton(tr("Chompmaster"), area);
    pbChomper->setObjectName(QStringLiteral("pbChomper"));
    pbChomper->setGeometry(TwipsRect(this, 3960, 960, 2535, 1215));
    // Enter presses the button that has the focus, as the arrows move it from one to the other: the
    // launcher is then played from the keyboard alone, and so from a game pad.
    pbTutorial->setAutoDefault(true);
    pbChomper->setAutoDefault(true);
    connect(pbTutorial, &QPushButton::clicked, this, &frmMain::pbTutorial_Click);
    connect(pbChomper, &QPushButton::clicked, this, &frmMain::pbChomper_Click);
    FitOuterSize();
    Form_Load();
}

void frmMain::Form_Load()
{
    pbTutorial->setText(pbTutorial->text() + QStringLiteral("\r\n\r\n") + tr("Check this out FIRST!!"));
}

void frmMain::pbTutorial_Click()
{
    // Modal: the launcher takes no input until the tutorial has closed itself or been closed.
    frmTutor tutor(this);
    tutor.exec();
}

void frmMain::pbChomper_Click()
{
    // The game window lives on by itself and deletes itself once closed. Its help box runs from the
    // event loop, not from inside the launcher, which may be closed while the box is up.
    auto* game = new frmChomper(options);
    QTimer::singleShot(0, game, [game] { game->LoadUpForm(); });
}

void frmMain::FitOuterSize()
{
    const QRect outer = TwipsRect(this, 0, 0, kOuterWidthTwips, kOuterHeightTwips);
    const QSize frame = frameGeometry().size() - size();
    resize(outer.size() - frame);
    const QScreen* screen = this->screen();
    if (screen == nullptr)
        return;
    const QRect area = screen->geometry();
    move(area.left() + (area.width() - outer.width()) / 2, area.top() + (area.height() - outer.height()) / 2);
}

bool frmMain::event(QEvent* event)
{
    // Only a move or a resize is looked at afterwards: other events, the deferred delete of a closed
    // launcher among them, may leave no window behind.
    if (event->type() != QEvent::Move && event->type() != QEvent::Resize)
        return QWidget::event(event);
    const bool bHandled = QWidget::event(event);
    // The frame arrives after the window is mapped, with the move the window manager makes.
    if (!bFrameFitted && frameGeometry().size() != size()) {
        bFrameFitted = true;
        FitOuterSize();
    }
    return bHandled;
}

}  // namespace chomper
