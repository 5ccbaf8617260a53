#pragma once
// Reaching the modal boxes that a call under test opens: the handlers run inside the boxes' own
// event loops, look at them and close them.

#include "services/MessageBoxDialog.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

namespace chomper::testing {

// Calls handle with the modal widget on top once the event loop runs again (nullptr when none).
inline void WhenModalShows(std::function<void(QWidget*)> handle)
{
    QTimer::singleShot(0, qApp, [handle = std::move(handle)] { handle(QApplication::activeModalWidget()); });
}

struct SeenBox {
    bool bInput = false;  // an input box; else a message box
    QString title;
    QString text;  // the prompt of an input box
    QString defaultText;
    bool bWarningIcon = false;
};

// Runs call and answers every box it opens, in turn: input boxes by typing answer and Enter, or
// Cancel when there is none; message boxes by Enter. Returns the boxes in the order shown.
inline std::vector<SeenBox> RunAnswering(const std::function<void()>& call, std::optional<QString> answer)
{
    std::vector<SeenBox> seen;
    QTimer watch;
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible())
            return;
        if (auto* input = qobject_cast<QInputDialog*>(modal)) {
            seen.push_back({true, input->windowTitle(), input->labelText(), input->textValue(), false});
            auto* edit = input->findChild<QLineEdit*>();
            if (answer && edit != nullptr) {
                QTest::keyClicks(edit, *answer);
                QTest::keyClick(edit, Qt::Key_Return);
            } else {
                input->reject();
            }
        } else if (auto* box = qobject_cast<MessageBoxDialog*>(modal)) {
            seen.push_back({false, box->windowTitle(), box->Text(), QString(), box->HasWarningIcon()});
            QTest::keyClick(box->OkButton(), Qt::Key_Return);
        } else {
            // Not a box of ours: told by its kind, so that a test sees it was there.
            seen.push_back({false, modal->windowTitle(), modal->metaObject()->className(), QString(), false});
            modal->close();
        }
        // A box that ignored its answer is closed all the same, so that the test ends.
        if (modal->isVisible())
            modal->close();
    });
    watch.start();
    call();
    return seen;
}

}  // namespace chomper::testing
