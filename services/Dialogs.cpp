#include "services/Dialogs.h"

#include "services/MessageBoxDialog.h"
#include "services/WayOut.h"

#include <QInputDialog>
#include <QLineEdit>

namespace chomper {

void ShowMessageBox(QWidget* parent, const QString& text, int style, const QString& title)
{
    MessageBoxDialog box(parent, text, style == kMsgExclamation, title);
    RunBox(box, BoxEnd::Cancel);
}

QString InputBox(QWidget* parent, const QString& prompt, const QString& title, const QString& def,
                 int iMaxLength)
{
    QInputDialog box(parent);
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextValue(def);
    if (auto* edit = box.findChild<QLineEdit*>())
        edit->setMaxLength(iMaxLength);
    return RunBox(box, BoxEnd::KeepTyped) == QDialog::Accepted ? box.textValue() : QString();
}

}  // namespace chomper
