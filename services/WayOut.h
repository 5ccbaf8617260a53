#pragma once
// The way out of a window, or of the whole program, while a box stands in front of it: the box ends
// as its Escape or Cancel would (a box that asks for text keeps what was typed, as OK would), and
// no other box opens after it, so that nothing stands between a close or a logout and the end.
//
// Boxes are modal and run event loops of their own; ending one only tells its loop to return, so
// the code that opened the box carries on from there and unwinds as it always does.

class QDialog;
class QWidget;

namespace chomper {

enum class BoxEnd { Cancel, KeepTyped };

// Runs the box modally, unless its window or the program is on its way out; then it does not show
// and ends at once as it would be ended. The box's result (QDialog::DialogCode).
int RunBox(QDialog& box, BoxEnd end);

// The window is on its way out: the boxes in front of it end, and no more of them open.
void LeaveWindow(QWidget* window);
// The program is on its way out: every box ends, and no more of them open.
void LeaveProgram();
bool Leaving(const QWidget* window);
// A box run by RunBox is open and takes the input of every other window.
bool BoxOpen();

}  // namespace chomper
