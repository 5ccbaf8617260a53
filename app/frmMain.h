#pragma once
// The launcher: two large buttons, the sprite-animation tutorial on the left and the game on the
// right. It keeps no state; each click makes a new window.

#include <QCoreApplication>
#include <QWidget>

#include "gamewindow/GameOptions.h"

namespace chomper {

class WrappingButton;

class frmMain : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(chomper::frmMain)

public:
    explicit frmMain(GameOptions gameOptions = {});

protected:
    bool event(QEvent* event) override;

private:
    void Form_Load();
    void pbTutorial_Click();
    void pbChomper_Click();

    // Outer size and centring: until the window manager has put its frame around the window the
    // outer size is the client's, so both are set again once the frame is known.
    void FitOuterSize();

    const GameOptions options;
    WrappingButton* pbTutorial = nullptr;
    WrappingButton* pbChomper = nullptr;
    bool bFrameFitted = false;
};

}  // namespace chomper
