#include "services/WayOut.h"

#include "services/OwnTitleBar.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <algorithm>

namespace chomper {

namespace {

struct OpenBox {
    QPointer<QDialog> box;
    BoxEnd end;
};

struct WayOutState {
    QList<OpenBox> boxes;  // the innermost last
    QList<QPointer<QWidget>> leavingWindows;
    bool bProgramLeaving = false;
};

WayOutState& State()
{
    static WayOutState state;
    return state;
}

// The window a box stands in front of; none for a box of its own.
const QWidget* OwnerOf(const QDialog& box)
{
    return box.parentWidget() ? box.parentWidget()->window() : nullptr;
}

int EndResult(BoxEnd end) { return end == BoxEnd::KeepTyped ? QDialog::Accepted : QDialog::Rejected; }

// Innermost first: each box's loop is told to return, and they unwind in the order they opened.
void EndBoxes(const QWidget* window)
{
    const QList<OpenBox> boxes = State().boxes;
    for (auto open = boxes.crbegin(); open != boxes.crend(); ++open)
        if (open->box && (window == nullptr || OwnerOf(*open->box) == window))
            open->box->done(EndResult(open->end));
}

}  // namespace

int RunBox(QDialog& box, BoxEnd end)
{
    if (Leaving(OwnerOf(box)))
        return EndResult(end);
    State().boxes.append({&box, end});
    // Where the program draws its windows' title bars, a box's shows its title and close alone.
    AddOwnTitleBar(box);
    const int result = box.exec();
    State().boxes.removeIf([&box](const OpenBox& open) { return open.box == &box || !open.box; });
    return result;
}

void LeaveWindow(QWidget* window)
{
    QList<QPointer<QWidget>>& leaving = State().leavingWindows;
    leaving.removeIf([](const QPointer<QWidget>& gone) { return gone.isNull(); });
    if (!Leaving(window))
        leaving.append(window);
    EndBoxes(window);
}

void LeaveProgram()
{
    State().bProgramLeaving = true;
    EndBoxes(nullptr);
}

bool Leaving(const QWidget* window)
{
    const WayOutState& state = State();
    return state.bProgramLeaving
           || (window != nullptr
               && std::any_of(state.leavingWindows.cbegin(),
                              state.leavingWindows.cend(),
                              [window](const auto& leaving) { return leaving == window; }));
}

bool BoxOpen()
{
    const QList<OpenBox>& boxes = State().boxes;
    return std::any_of(
        boxes.cbegin(), boxes.cend(), [](const OpenBox& open) { return open.box && open.box->isVisible(); });
}

}  // namespace chomper
