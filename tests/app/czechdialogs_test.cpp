// Qt's own dialogs read Czech: the message box's and the file dialog's
// buttons, as painted under the offscreen platform.
#include "app/startoptions.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

using testsupport::u;

namespace {

// The texts of a dialog's buttons as shown (mnemonic marks removed), after
// the dialog has been painted.
QStringList buttonTexts(QWidget& dialog)
{
    dialog.show();
    EXPECT_FALSE(dialog.grab().isNull());
    QStringList texts;
    for (const QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->isVisible())
            texts << button->text().remove(QLatin1Char('&'));
    dialog.hide();
    return texts;
}

} // namespace

TEST(CzechQtDialogs, MessageBoxAndFileDialogButtonsReadCzech)
{
    ASSERT_TRUE(installCzechQtTexts())
        << "qtbase_cs.qm is missing from Qt's translations folder (Debian: qt6-translations-l10n, tools/setup.sh)";
    const auto uninstall = qScopeGuard([] {
        for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>())
            QCoreApplication::removeTranslator(t);
    });

    QMessageBox box(QMessageBox::Question, "Tolarius", u("Uložit změny?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    const QStringList boxButtons = buttonTexts(box);
    EXPECT_TRUE(boxButtons.contains(u("Uložit"))) << boxButtons.join('|').toStdString();
    EXPECT_TRUE(boxButtons.contains(u("Zrušit"))) << boxButtons.join('|').toStdString();
    EXPECT_FALSE(boxButtons.contains("Cancel")) << boxButtons.join('|').toStdString();

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFileDialog save(nullptr, u("Uložit jako"), folder.path(), "Soubory XML (*.xml)");
    save.setOption(QFileDialog::DontUseNativeDialog);
    save.setAcceptMode(QFileDialog::AcceptSave);
    const QStringList saveButtons = buttonTexts(save);
    EXPECT_TRUE(saveButtons.contains(u("Uložit"))) << saveButtons.join('|').toStdString();
    EXPECT_TRUE(saveButtons.contains(u("Zrušit"))) << saveButtons.join('|').toStdString();

    QFileDialog open(nullptr, u("Otevřít"), folder.path(), "Soubory XML (*.xml)");
    open.setOption(QFileDialog::DontUseNativeDialog);
    const QStringList openButtons = buttonTexts(open);
    EXPECT_TRUE(openButtons.contains(u("Otevřít"))) << openButtons.join('|').toStdString();
    EXPECT_TRUE(openButtons.contains(u("Zrušit"))) << openButtons.join('|').toStdString();
    EXPECT_FALSE(openButtons.contains("Cancel")) << openButtons.join('|').toStdString();
}
