#include "widgets/changesdialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

bool askToTakeChanges(QWidget* parent, const QString& title, const QStringList& preview)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("dlgZmeny"));
    dialog.setWindowTitle(title);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QString::fromUtf8("Před převzetím se změní toto:"), &dialog));
    auto* text = new QPlainTextEdit(preview.join(QLatin1Char('\n')), &dialog);
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setMinimumSize(600, 320);
    layout->addWidget(text, 1);
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* take = buttons->addButton(QString::fromUtf8("Převzít"), QDialogButtonBox::AcceptRole);
    take->setObjectName(QStringLiteral("btnPrevzit"));
    take->setAutoDefault(false);
    QPushButton* cancel = buttons->addButton(QString::fromUtf8("Zrušit"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("btnZrusit"));
    cancel->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    return dialog.exec() == QDialog::Accepted;
}
