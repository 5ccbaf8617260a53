#include "gamewindow/frmChomper.h"

#include <QAccessible>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "gamewindow/StatusCaption.h"
#include "gamewindow/VirtualKeys.h"
#include "gamewindow/WindowSystemGeometry.h"
#include "graphics/ProgramIcon.h"
#include "rules/KeyCommand.h"
#include "services/Dialogs.h"
#include "services/Help.h"
#include "services/HighScores.h"
#include "services/OwnTitleBar.h"
#include "services/ScreenMetrics.h"
#include "services/WayOut.h"

namespace chomper {

namespace {

constexpr Qt::WindowFlags kBorder = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                    | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                                    | Qt::WindowCloseButtonHint;

// How long the window manager has to answer a size or a place before the window looks again, and
// how often it looks again without the answer it asked for.
constexpr int kSettleMs = 150;
constexpr int kSettleRounds = 5;

const char* const kBackStory = QT_TRANSLATE_NOOP(
    "chomper::frmChomper",
    "Chomper-Valdoro was once a humble pellet inspector, until he found out that pellets taste far "
    "better than paperwork. Now he hoards every pellet in the maze and has hired four ghosts on "
    "temporary contracts to guard them. Eat his whole stash on all five levels and he will have to "
    "go back to inspecting.");

// Places a radio button at its twips place, as high as it must be to hold the style's circle whole:
// the twips height of the maze-size buttons is less than the circle at every scale.
void PlaceRadioButton(QRadioButton& button, QRect place)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    const int circle = button.style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &option, &button);
    place.setHeight(std::max(place.height(), circle));
    button.setGeometry(place);
}

}  // namespace

frmChomper::frmChomper(GameOptions gameOptions)
    : QWidget(nullptr, kBorder),
      options(std::move(gameOptions)),
      pictures(PictureSet::Load()),
      shownPictures(InWindowOrder(pictures))
{
    modes.Attach(game);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("ChomperValdoro"));
    setWindowIcon(ProgramIcon());
    // Where the program draws the title bar itself, the maze and the panel go below it.
    AddOwnTitleBar(*this);
    if (QWidget& area = ClientAreaOf(*this); &area != this) {
        clientView.setParent(&area);
        clientView.show();
    }
    BuildOptionsPanel();
    // The design size, also given to the client area: the window's frame comes on top of it.
    resize(TwipsRect(this, 0, 0, 6570, 5535).size());
    CenterWindow();
    // Key preview: the native window sees every key before whichever control has the focus.
    create();
    windowHandle()->installEventFilter(this);
    // Sizes the toolkit does not pass on (a drag of the border) are looked at once they stop;
    // a plain move is the user's to make.
    geometryReports = std::make_unique<GeometryReports>(*this, [this](QSize reported) {
        const GameState& state = game.State();
        if (state.bGameStarted && !bFitting && reported != ShownMaze())
            settleCheck.start();
    });
    settleCheck.setSingleShot(true);
    settleCheck.setInterval(kSettleMs);
    connect(&settleCheck, &QTimer::timeout, this, [this] {
        if (!game.State().bGameStarted || !isVisible() || isMinimized())
            return;
        // A window manager that keeps a size of its own is asked a few times, not for ever.
        if (++iSettleRounds > kSettleRounds)
            return;
        if (!FitAndCentre())
            iSettleRounds = 0;
        else
            settleCheck.start();
    });
}

frmChomper::~frmChomper()
{
    geometryReports.reset();
    if (QWindow* window = windowHandle())
        window->removeEventFilter(this);
}

void frmChomper::BuildOptionsPanel()
{
    fraOptions = new QFrame(&ClientAreaOf(*this));
    fraOptions->setObjectName(QStringLiteral("fraOptions"));
    fraOptions->setFrameShape(QFrame::NoFrame);
    // A frame without border shows no caption; it is kept for what the panel is called.
    fraOptions->setWindowTitle(tr("Game Options"));
    fraOptions->setAccessibleName(tr("Game Options"));
    fraOptions->setAutoFillBackground(true);
    fraOptions->setGeometry(TwipsRect(this, 0, 0, 6495, 5535));
    // 150 twips high: the longest captions fit their places on one line, the texts in their lines.
    QFont panelFont = fraOptions->font();
    panelFont.setPointSizeF(7.5);
    fraOptions->setFont(panelFont);

    chkSound = new QCheckBox(tr("Sound"), fraOptions);
    chkSound->setObjectName(QStringLiteral("chkSound"));
    chkSound->setLayoutDirection(Qt::RightToLeft);  // caption left of the box
    chkSound->setGeometry(TwipsRect(this, 720, 480, 1095, 255));
    chkSound->setChecked(true);

    fraGraphics = new QGroupBox(tr("Graphics"), fraOptions);
    fraGraphics->setObjectName(QStringLiteral("fraGraphics"));
    fraGraphics->setGeometry(TwipsRect(this, 3000, 360, 2655, 1575));
    const char* const graphicsCaptions[] = {
        QT_TR_NOOP("Normal Chomper"), QT_TR_NOOP("Evil Chomper"), QT_TR_NOOP("Valdoro Graphics")};
    for (int i = 0; i < 3; ++i) {
        optGraphics[i] = new QRadioButton(tr(graphicsCaptions[i]), fraGraphics);
        optGraphics[i]->setObjectName(QStringLiteral("optGraphics%1").arg(i));
        optGraphics[i]->setLayoutDirection(Qt::RightToLeft);
        PlaceRadioButton(*optGraphics[i], TwipsRect(this, 360, 360 + 360 * i, 1935, 255));
    }
    optGraphics[2]->setChecked(true);
    fraGraphics->hide();  // the graphics set is preset; nothing shows this group

    Label1 = new QLabel(tr(kBackStory), fraOptions);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setGeometry(TwipsRect(this, 600, 1080, 4935, 1335));

    fraMazeSize = new QGroupBox(tr("Maze Size"), fraOptions);
    fraMazeSize->setObjectName(QStringLiteral("fraMazeSize"));
    fraMazeSize->setGeometry(TwipsRect(this, 720, 2640, 4935, 2055));
    const char* const mazeCaptions[] = {QT_TR_NOOP("Small   (Available at Resolution 800 x 600 and higher)"),
                                        QT_TR_NOOP("Large  (Available at Resolution 1024 x 768 and higher)")};
    for (int i = 0; i < 2; ++i) {
        optMazeSize[i] = new QRadioButton(tr(mazeCaptions[i]), fraMazeSize);
        optMazeSize[i]->setObjectName(QStringLiteral("optMazeSize%1").arg(i));
    }
    optMazeSize[0]->setChecked(true);
    // The two captions are the widest texts for their places: set a little tighter.
    QFont tighter = panelFont;
    tighter.setLetterSpacing(QFont::PercentageSpacing, 97);
    for (int i = 0; i < 2; ++i) {
        optMazeSize[i]->setFont(tighter);
        PlaceRadioButton(*optMazeSize[i], TwipsRect(this, 360, 360 + 360 * i, 4335, 195));
    }

    Label2 = new QLabel(tr("The smaller maze takes less time to complete. However, the larger maze gives "
                           "more room to maneuver which can be helpful at higher levels."),
                        fraMazeSize);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setGeometry(TwipsRect(this, 360, 1200, 4215, 615));

    pbOK = new QPushButton(tr("Start"), fraOptions);
    pbOK->setObjectName(QStringLiteral("pbOK"));
    pbOK->setDefault(true);
    pbOK->setGeometry(TwipsRect(this, 2640, 4920, 1215, 375));
    // Queued: the whole game runs from the event loop, not inside the button's mouse handling.
    connect(
        pbOK, &QPushButton::clicked, this, [this] { pbOK_Click(); }, Qt::QueuedConnection);

    fraOptions->raise();
}

int32_t frmChomper::ScreenWidthPixels() const
{
    return static_cast<int32_t>(std::lround(ScreenWidthTwips(this) / TwipsPerPixelX(this)));
}

int32_t frmChomper::ScreenHeightPixels() const
{
    return static_cast<int32_t>(std::lround(ScreenHeightTwips(this) / TwipsPerPixelY(this)));
}

void frmChomper::LoadUpForm()
{
    ShowHelp(this);
    // The program is on its way out (a signal while the box was up): no panel, the window goes.
    if (Leaving(this)) {
        close();
        return;
    }
    // Each maze needs the screen its caption names, in both directions.
    if (ScreenWidthPixels() >= 800 && ScreenHeightPixels() >= 600) {
        fraOptions->move(0, 0);
        // The whole panel is the client area; the real frame's title bar and borders come on top,
        // where a fixed 20-pixel allowance would not fit every window manager. Sized before it is
        // shown: a window manager may answer a resize that follows the first map with the old size.
        resize(fraOptions->size().grownBy(OwnTitleBarMargins(*this)));
        show();
        if (ScreenWidthPixels() < 1024 || ScreenHeightPixels() < 768) {
            optMazeSize[1]->setEnabled(false);
            optMazeSize[0]->setChecked(true);
        }
        CenterWindow();
    } else {
        ShowMessageBox(this,
                       tr("Cannot run in resolutions under 800 x 640.\r\n\r\n"
                          "By the way, why are you running in anything less than a resolution of "
                          "800 x 640!?"),
                       kMsgExclamation,
                       tr("Too Small!"));
        close();
    }
}

void frmChomper::pbOK_Click()
{
    GameState& state = game.State();
    if (bPlaying || state.iFramesPerSec != 0)
        return;  // one game per window
    fraOptions->hide();
    if (chkSound->isChecked())
        state.bSoundOn = true;
    if (optGraphics[1]->isChecked())
        state.bEvilGraphics = true;
    if (optGraphics[2]->isChecked())
        state.bAltGraphics = true;
    if (optMazeSize[1]->isChecked())
        state.bLargeMaze = true;
    RunGame();
}

int frmChomper::WatchRecording()
{
    fraOptions->hide();
    show();
    RunGame();
    return modes.WatchVerdict();
}

void frmChomper::RunGame()
{
    // Frames sent straight to the view's window are read by the server from the surface itself.
    if (clientView.ShowAlone()) {
        client.KeepInSharedMemory();
        x11Caption = X11Caption::For(*this);
    }
    clientView.setFocus();
    bPlaying = true;
    game.PlayGame();
    bPlaying = false;
    if (bUnloadAfterGame)
        close();
}

void frmChomper::UnloadAfterGame()
{
    bUnloadAfterGame = true;
    hide();
}

void frmChomper::FitWindowToMaze()
{
    // The window manager may answer with another size or place than asked, or none at all while
    // the user still drags: look again once it has had its say.
    if (FitAndCentre())
        settleCheck.start();
}

bool frmChomper::FitAndCentre()
{
    // The client area is exactly the maze as shown; the outer size is whatever the real frame adds
    // to it. A title bar of the program's own is part of the window.
    const QSize window = ShownMaze().grownBy(OwnTitleBarMargins(*this));
    bool bAsked = false;
    constexpr Qt::WindowStates kOwnSize = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (windowState() & kOwnSize) {
        setWindowState(windowState() & ~kOwnSize);
        bAsked = true;
    }
    // What the window system really has, not what the toolkit last heard of it.
    if (ActualClientGeometry(this).value_or(geometry()).size() != window) {
        const bool bWasFitting = std::exchange(bFitting, true);
        // The toolkit would drop a request for the size it believes the window has already.
        if (size() == window)
            resize(window + QSize(1, 0));
        resize(window);
        bFitting = bWasFitting;
        bAsked = true;
    }
    return MoveToCentre() || bAsked;
}

QSize frmChomper::ShownMaze()
{
    const GameState& state = game.State();
    const QSize maze(state.iMazeCols * W, state.iMazeRows * H);
    // A recording is watched whole: on a screen whose work area cannot hold the maze and the
    // frame around it, the maze is shown scaled down to the largest size that fits.
    double scale = 1;
    if (modes.Watching() && screen() != nullptr && !maze.isEmpty()) {
        const QSize room = screen()->availableGeometry().size().shrunkBy(Frame() + OwnTitleBarMargins(*this));
        scale = std::min({1.0,
                          static_cast<double>(room.width()) / maze.width(),
                          static_cast<double>(room.height()) / maze.height()});
    }
    if (scale <= 0)
        scale = 1;
    clientView.SetScale(scale);
    if (scale == 1)
        return maze;
    return QSize(static_cast<int>(std::floor(maze.width() * scale + 1e-6)),
                 static_cast<int>(std::floor(maze.height() * scale + 1e-6)));
}

void frmChomper::CenterWindow() { MoveToCentre(); }

QMargins frmChomper::Frame() const
{
    // Right after the first map a window may report a 1 x 1 placeholder for its frame.
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const bool bPlausible =
        frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
    return bPlausible ? frame : QMargins();
}

bool frmChomper::MoveToCentre()
{
    const QMargins frame = Frame();
    const QSize outer = size().grownBy(frame);
    const float outerWidthTwips = static_cast<float>(PixelsToTwipsX(this, outer.width()));
    const float outerHeightTwips = static_cast<float>(PixelsToTwipsY(this, outer.height()));
    const float left = (static_cast<float>(ScreenWidthTwips(this)) - outerWidthTwips) / 2.0f;
    const float top = (static_cast<float>(ScreenHeightTwips(this)) - outerHeightTwips) / 2.0f;
    const QPoint origin = screen() ? screen()->geometry().topLeft() : QPoint();
    const QPoint target = origin
                          + QPoint(static_cast<int>(std::lround(left / TwipsPerPixelX(this))),
                                   static_cast<int>(std::lround(top / TwipsPerPixelY(this))));
    bCentreWhenFramed = isVisible() && frame.isNull();
    // Where the frame really is; at a fractional scale a logical place is only known to a pixel.
    const std::optional<QRect> actual = ActualClientGeometry(this);
    const QPoint there = actual ? actual->topLeft() - QPoint(frame.left(), frame.top()) : pos();
    const qreal ratio = devicePixelRatioF();
    const int slack = ratio == std::round(ratio) ? 0 : 1;
    if (std::abs(there.x() - target.x()) <= slack && std::abs(there.y() - target.y()) <= slack)
        return false;
    // The toolkit would drop a move to the place it believes the window is at already.
    if (pos() == target)
        move(target + QPoint(1, 0));
    move(target);
    return true;
}

void frmChomper::ShowStatus()
{
    const GameState& state = game.State();
    const CaptionGaps gaps = OnWaylandTitleBar() ? CaptionGaps::Tight : CaptionGaps::Wide;
    // Asked every frame; made again only when something it shows has changed.
    const CaptionFacts facts{
        state.iLives, state.iLevel, state.lScore, gaps, modes.Watching(), modes.ShownStand()};
    if (captionShown == facts)
        return;
    captionShown = facts;
    const QString caption = StatusCaption(state.iLives, state.iLevel, state.lScore, gaps);
    ShowCaption(facts.bWatching ? WatchingCaption(caption, facts.stand) : caption);
}

void frmChomper::ShowCaption(const QString& caption)
{
    if (!x11Caption || !x11Caption->Write(caption)) {
        setWindowTitle(caption);
        return;
    }
    // The frame about to go to the view's window takes the caption with it.
    if (!clientView.DirectFrameDue())
        x11Caption->Flush();
    // The widget keeps its title for whoever asks it (a screen reader), without the toolkit
    // writing it to the window once more.
    setAttribute(Qt::WA_WState_Created, false);
    setWindowTitle(caption);
    setAttribute(Qt::WA_WState_Created, true);
    if (QAccessible::isActive()) {
        QAccessibleEvent named(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
    }
}

void frmChomper::Form_Resize()
{
    if (!game.State().bGameStarted)
        return;  // the panel keeps its size and the user may resize freely
    if (isMinimized() || bFitting)
        return;
    FitWindowToMaze();
}

void frmChomper::Form_Paint()
{
    const GameState& state = game.State();
    renderer.DrawMaze(state);
    if (!modes.Watching()) {
        modes.WindowRepainted();
        game.DrawPausedActors();
    } else if (state.bPaused) {
        // Only the recording steps a played-back game, so the window draws without DrawActor.
        renderer.DrawActorPicture(state, state.Hero, -1);
        for (int16_t index = 0; index <= 3; ++index)
            renderer.DrawActorPicture(state, state.Ghosts[index], index);
    }
    clientView.Present(clientView.rect());
    clientView.RequestRepaint();
}

void frmChomper::Form_Unload()
{
    modes.WindowClosed();
    HandleClose(game.State());
}

void frmChomper::Form_KeyDown(int16_t vkCode)
{
    if (modes.TakesKey(vkCode))
        return;
    switch (HandleKeyDown(game.State(), vkCode)) {
    case KeyCommand::ShowHelp: ShowHelp(this); break;
    case KeyCommand::ShowHighScores: ShowHighScores(this); break;
    case KeyCommand::None: break;
    }
}

bool frmChomper::PressDefaultButton()
{
    if (!fraOptions->isVisible() || !pbOK->isEnabled())
        return false;
    pbOK->animateClick();
    return true;
}

bool frmChomper::eventFilter(QObject* watched, QEvent* event)
{
    // The window manager has framed the window by the time it first shows or moves it.
    const bool bPlaced =
        event->type() == QEvent::Expose || event->type() == QEvent::Move || event->type() == QEvent::Resize;
    if (watched == windowHandle() && bPlaced && bCentreWhenFramed && !Frame().isNull()) {
        // A maze that must be scaled to fit the screen with the frame's real size is fitted again.
        const double scaleBefore = clientView.Scale();
        ShownMaze();
        if (game.State().bGameStarted && clientView.Scale() != scaleBefore)
            FitAndCentre();
        else
            CenterWindow();
    }
    if (watched == windowHandle()
        && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        heldKeys.Track(*key);
        if (event->type() == QEvent::KeyPress) {
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && PressDefaultButton())
                return true;
            Form_KeyDown(VirtualKeyFromQt(key->key()));
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmChomper::closeEvent(QCloseEvent* event)
{
    // On the way out no box opens, not even the name box of a game that ends in this very frame.
    LeaveWindow(this);
    Form_Unload();
    if (bPlaying) {
        // PlayGame is still on the stack: it sees bQuit, ends, and closes the window for good.
        event->ignore();
        hide();
        return;
    }
    event->accept();
}

void frmChomper::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QWidget& area = ClientAreaOf(*this);
    clientView.setGeometry(area.rect());
    // Scaled down, the surface keeps the maze's own size and the view shows it smaller.
    const GameState& state = game.State();
    if (clientView.Scale() < 1)
        client.SetSize(state.iMazeCols * W, state.iMazeRows * H);
    else
        client.SetSize(area.width(), area.height());
    Form_Resize();
    Form_Paint();
}

void frmChomper::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Form_Paint();
}

void frmChomper::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        heldKeys.ReleaseAll();
    if (event->type() == QEvent::WindowStateChange) {
        const auto* change = static_cast<const QWindowStateChangeEvent*>(event);
        const bool bRestored = (change->oldState() & Qt::WindowMinimized) && !isMinimized();
        if (bRestored || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
            Form_Resize();
            Form_Paint();
        }
    }
    QWidget::changeEvent(event);
}

}  // namespace chomper
