#pragma once

class QWidget;

namespace chomper {

// The help box: greeting, two paragraphs, the key table. Modal.
void ShowHelp(QWidget* parent);

}  // namespace chomper
