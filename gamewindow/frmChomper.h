#pragma once
// The game window: the options panel, then one whole game on its client area. It owns its game
// state, its pictures and the surface the maze is drawn on, and deletes itself once closed.

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

#include "gamewindow/ClientView.h"
#include "gamewindow/GameOptions.h"
#include "gamewindow/GameWindowHost.h"
#include "gamewindow/HeldKeys.h"
#include "gamewindow/PlayModes.h"
#include "gamewindow/StatusCaption.h"
#include "gamewindow/WindowSystemGeometry.h"
#include "gamewindow/X11Caption.h"
#include "graphics/PictureSet.h"
#include "graphics/Renderer.h"
#include "graphics/Surface.h"
#include "graphics/WindowOrder.h"
#include "rules/Game.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace chomper {

class frmChomper : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(chomper::frmChomper)

public:
    explicit frmChomper(GameOptions gameOptions = {});
    ~frmChomper() override;

    // The help box, the screen-size check, then the options panel (or "Too Small!" and unload).
    void LoadUpForm();
    // --watch: the recording is played back at once, without the help box or the panel.
    // Plays the recording back; the program's exit code for it (PlayModes::WatchVerdict).
    int WatchRecording();

    // Called by the game through its host.
    void FitWindowToMaze();
    void CenterWindow();
    void ShowStatus();
    // The game is over: the window goes away once PlayGame has returned.
    void UnloadAfterGame();

    int32_t ScreenWidthPixels() const;
    int32_t ScreenHeightPixels() const;
    const GameState& State() const { return game.State(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildOptionsPanel();

    void pbOK_Click();
    void RunGame();
    void Form_Resize();
    // Asks for the maze's size and the centre where the window is not there; true if it asked.
    bool FitAndCentre();
    // The size the maze takes on screen, and the client view's scale set for it.
    QSize ShownMaze();
    bool MoveToCentre();
    // The window manager's frame around the client area; none until it is known.
    QMargins Frame() const;
    void Form_Paint();
    void ShowCaption(const QString& caption);
    void Form_Unload();
    void Form_KeyDown(int16_t vkCode);
    // Enter on the panel answers as a click on the default button.
    bool PressDefaultButton();

    const GameOptions options;
    PictureSet pictures;
    // What the renderer draws from and on: the pictures and the client area in window order.
    PictureSet shownPictures;
    Surface client;
    Renderer renderer{shownPictures, client, kWindowBlack};
    HeldKeys heldKeys;
    ClientView clientView{client, this};
    GameWindowHost host{*this, pictures, shownPictures, renderer, clientView, heldKeys, options.frameLogFile};
    PlayModes modes{options, host};
    Game game{modes.GameHost()};

    // What the caption shows, as last made.
    struct CaptionFacts {
        int16_t iLives;
        int16_t iLevel;
        int32_t lScore;
        CaptionGaps gaps;
        bool bWatching;
        RecordedStand stand;
        bool operator==(const CaptionFacts&) const = default;
    };
    std::optional<CaptionFacts> captionShown;
    // The caption written to the window's X window by the game itself, while frames go there.
    std::unique_ptr<X11Caption> x11Caption;

    bool bPlaying = false;  // PlayGame is on the stack: the window must not be destroyed
    bool bUnloadAfterGame = false;
    // Centred before the window manager had framed the window: centre again once the frame is known.
    bool bCentreWhenFramed = false;
    bool bFitting = false;  // a resize of our own is being asked for
    QTimer settleCheck;
    std::unique_ptr<GeometryReports> geometryReports;
    int iSettleRounds = 0;

    QFrame* fraOptions = nullptr;
    QCheckBox* chkSound = nullptr;
    QGroupBox* fraGraphics = nullptr;
    std::array<QRadioButton*, 3> optGraphics{};
    QGroupBox* fraMazeSize = nullptr;
    std::array<QRadioButton*, 2> optMazeSize{};
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* pbOK = nullptr;
};

}  // namespace chomper
