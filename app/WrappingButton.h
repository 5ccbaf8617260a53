#pragma once
// A push button whose caption wraps within the button, as a command button's does: words move to
// the next line, and CR LF starts a new one (CR LF twice leaves an empty line).

#include <QPushButton>

namespace chomper {

class WrappingButton : public QPushButton {
public:
    explicit WrappingButton(const QString& caption, QWidget* parent = nullptr);

    // The caption as laid out on the button: CR LF (or a lone CR) becomes a line break.
    static QString DisplayText(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace chomper
