#include "services/MessageBoxDialog.h"

#include "services/TabbedText.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace chomper {

MessageBoxDialog::MessageBoxDialog(QWidget* parent, const QString& text, bool bWarningIcon,
                                   const QString& title)
    : QDialog(parent)
{
    setWindowTitle(title);
    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(18, 18, 18, 12);
    layout->setHorizontalSpacing(16);
    layout->setVerticalSpacing(14);

    if (bWarningIcon) {
        lblIcon = new QLabel(this);
        const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        lblIcon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(size));
        layout->addWidget(lblIcon, 0, 0, Qt::AlignTop);
    }
    txtText = new TabbedText(text, this);
    layout->addWidget(txtText, 0, 1);

    pbOK = new QPushButton(tr("OK"), this);
    pbOK->setDefault(true);
    pbOK->setAutoDefault(true);
    pbOK->setMinimumWidth(88);
    connect(pbOK, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(pbOK, 1, 0, 1, 2, Qt::AlignHCenter);
    pbOK->setFocus();
}

QString MessageBoxDialog::Text() const { return txtText->Text(); }

}  // namespace chomper
