#pragma once
// The modal message box: an optional warning icon, the text with its TAB columns, an OK button.

#include <QDialog>

class QLabel;
class QPushButton;

namespace chomper {

class TabbedText;

class MessageBoxDialog : public QDialog {
    Q_OBJECT

public:
    MessageBoxDialog(QWidget* parent, const QString& text, bool bWarningIcon, const QString& title);

    QString Text() const;
    bool HasWarningIcon() const { return lblIcon != nullptr; }
    TabbedText* TextView() const { return txtText; }
    QPushButton* OkButton() const { return pbOK; }

private:
    QLabel* lblIcon = nullptr;
    TabbedText* txtText = nullptr;
    QPushButton* pbOK = nullptr;
};

}  // namespace chomper
