// The main window's commands and its menu bar. Each command is one action:
// the document buttons under the page tree trigger it, the menu bar lists it
// with its standard key, and the key works wherever the window has the focus.
#include "app/aboutdialog.h"
#include "app/mainwindow.h"
#include "link/helpcatalog.h"
#include "app/helpviewer.h"
#include "widgets/calcgridview.h"
#include "widgets/sidepager.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>

namespace {

// `key` as the platform binds it; where it binds nothing (a Windows-like
// scheme has no "Uložit jako" key and no "Konec" key), `usual` - the key
// of the Linux desktops - so that every platform has the same keys.
QAction* makeCommand(QWidget* window, const char* name, const QString& caption, QKeySequence::StandardKey key,
                     const QKeySequence& usual = {})
{
    auto* action = new QAction(caption, window);
    action->setObjectName(QString::fromLatin1(name));
    if (key != QKeySequence::UnknownKey)
        action->setShortcuts(key);
    if (action->shortcuts().isEmpty() && !usual.isEmpty())
        action->setShortcut(usual);
    // The keys work wherever the focus is in the window, also while the
    // menu bar is hidden or closed.
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    return action;
}

// ---- "Úpravy": the text commands act on the control that has the focus ------

enum class EditCommand { Cut, Copy, Paste, SelectAll };

// The text control behind the focused widget: an edit, a memo, the edit of a
// date picker, a spin box or an editable combo box.
QWidget* textTarget(QWidget* focused)
{
    if (!focused)
        return nullptr;
    if (qobject_cast<QLineEdit*>(focused) || qobject_cast<QPlainTextEdit*>(focused)
        || qobject_cast<QTextEdit*>(focused))
        return focused;
    if (auto* combo = qobject_cast<QComboBox*>(focused))
        return combo->lineEdit();
    return focused->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
}

bool canEdit(QWidget* focused, EditCommand command)
{
    QWidget* target = textTarget(focused);
    if (auto* edit = qobject_cast<QLineEdit*>(target)) {
        switch (command) {
        case EditCommand::Cut:
            return edit->hasSelectedText() && !edit->isReadOnly() && edit->echoMode() == QLineEdit::Normal;
        case EditCommand::Copy:
            return edit->hasSelectedText() && edit->echoMode() == QLineEdit::Normal;
        case EditCommand::Paste:
            return !edit->isReadOnly();
        case EditCommand::SelectAll:
            return !edit->text().isEmpty();
        }
    }
    auto textEditCan = [command](bool selection, bool readOnly, bool empty) {
        switch (command) {
        case EditCommand::Cut:
            return selection && !readOnly;
        case EditCommand::Copy:
            return selection;
        case EditCommand::Paste:
            return !readOnly;
        case EditCommand::SelectAll:
            return !empty;
        }
        return false;
    };
    if (auto* memo = qobject_cast<QPlainTextEdit*>(target))
        return textEditCan(memo->textCursor().hasSelection(), memo->isReadOnly(), memo->document()->isEmpty());
    if (auto* memo = qobject_cast<QTextEdit*>(target))
        return textEditCan(memo->textCursor().hasSelection(), memo->isReadOnly(), memo->document()->isEmpty());
    // A grid or a list copies the text of its current cell, as its own Ctrl+C does.
    if (auto* view = qobject_cast<QAbstractItemView*>(focused))
        return command == EditCommand::Copy && view->currentIndex().isValid();
    return false;
}

void runEdit(QWidget* focused, EditCommand command)
{
    if (!canEdit(focused, command))
        return;
    if (auto* view = qobject_cast<QAbstractItemView*>(focused); view && !textTarget(focused)) {
        QApplication::clipboard()->setText(view->currentIndex().data(Qt::DisplayRole).toString());
        return;
    }
    static const char* const kSlotOf[] = {"cut", "copy", "paste", "selectAll"};
    QMetaObject::invokeMethod(textTarget(focused), kSlotOf[int(command)]);
}

// The grid whose table has the focus, when it has a current row.
CalcGridView* gridWithRow(QWidget* focused)
{
    for (QWidget* w = focused; w; w = w->parentWidget())
        if (auto* grid = qobject_cast<CalcGridView*>(w))
            return grid->currentRow() > 0 ? grid : nullptr;
    return nullptr;
}

// A menu item that shows its key without taking it: the focused control
// answers the key itself.
QString withKey(const QString& caption, const QKeySequence& key)
{
    return caption + QLatin1Char('\t') + key.toString(QKeySequence::NativeText);
}

} // namespace

void MainWindow::buildCommands()
{
    m_commands.newDocument = makeCommand(this, "actNew", QStringLiteral("&Nový"), QKeySequence::New);
    m_commands.open = makeCommand(this, "actOpen", QStringLiteral("&Otevřít…"), QKeySequence::Open);
    m_commands.save = makeCommand(this, "actSave", QStringLiteral("&Uložit"), QKeySequence::Save);
    m_commands.saveAs = makeCommand(this, "actSaveAs", QStringLiteral("Uložit &jako…"), QKeySequence::SaveAs,
                                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    m_commands.print = makeCommand(this, "actReport", QStringLiteral("&Tisk…"), QKeySequence::Print);
    m_commands.calculator = makeCommand(this, "actCalc", QStringLiteral("&Kalkulačka"), QKeySequence::UnknownKey);
    m_commands.exit = makeCommand(this, "actExit", QStringLiteral("&Konec"), QKeySequence::Quit,
                                  QKeySequence(Qt::CTRL | Qt::Key_Q));
    m_commands.help = makeCommand(this, "actHelp", QStringLiteral("&Nápověda k této stránce"),
                                  QKeySequence::HelpContents);
    connect(m_commands.newDocument, &QAction::triggered, this, &MainWindow::btnNewClick);
    connect(m_commands.open, &QAction::triggered, this, &MainWindow::btnOpenClick);
    connect(m_commands.save, &QAction::triggered, this, &MainWindow::btnSaveClick);
    connect(m_commands.saveAs, &QAction::triggered, this, &MainWindow::btnSaveAsClick);
    connect(m_commands.print, &QAction::triggered, this, &MainWindow::btnReportClick);
    connect(m_commands.calculator, &QAction::triggered, this, &MainWindow::btnCalcClick);
    connect(m_commands.exit, &QAction::triggered, this, &MainWindow::btnExitClick);
    connect(m_commands.help, &QAction::triggered, this, &MainWindow::showHelp);
}

void MainWindow::buildMenuBar()
{
    // Built with the window but cheap: a few actions and three empty menus;
    // "Úpravy" works out what it can do only when it opens.
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu(QStringLiteral("&Soubor"));
    file->setObjectName(QStringLiteral("menuSoubor"));
    file->addAction(m_commands.newDocument);
    file->addAction(m_commands.open);
    file->addMenu(m_recentMenu);
    file->addSeparator();
    file->addAction(m_commands.save);
    file->addAction(m_commands.saveAs);
    file->addSeparator();
    file->addAction(m_commands.print);
    file->addAction(m_commands.calculator);
    file->addSeparator();
    file->addAction(m_commands.exit);

    QMenu* edit = bar->addMenu(QStringLiteral("Úp&ravy"));
    edit->setObjectName(QStringLiteral("menuUpravy"));
    const struct {
        const char* name;
        const char* caption;
        QKeySequence::StandardKey key;
        EditCommand command;
    } edits[] = {
        {"actCut", "Vy&jmout", QKeySequence::Cut, EditCommand::Cut},
        {"actCopy", "&Kopírovat", QKeySequence::Copy, EditCommand::Copy},
        {"actPaste", "V&ložit", QKeySequence::Paste, EditCommand::Paste},
        {"actSelectAll", "Vybrat &vše", QKeySequence::SelectAll, EditCommand::SelectAll},
    };
    QList<std::pair<QAction*, EditCommand>> editActions;
    for (const auto& e : edits) {
        QAction* action = edit->addAction(withKey(QString::fromUtf8(e.caption), QKeySequence(e.key)));
        action->setObjectName(QString::fromLatin1(e.name));
        const EditCommand command = e.command;
        connect(action, &QAction::triggered, this, [this, command] { runEdit(focusWidget(), command); });
        editActions.append({action, command});
    }
    edit->addSeparator();
    QAction* deleteRow = edit->addAction(withKey(QStringLiteral("&Smazat řádek"), QKeySequence(Qt::Key_Delete)));
    deleteRow->setObjectName(QStringLiteral("actDeleteRow"));
    connect(deleteRow, &QAction::triggered, this, [this] {
        if (CalcGridView* grid = gridWithRow(focusWidget()))
            grid->requestDeleteCurrentRow();
    });
    edit->addSeparator();
    QAction* settings = edit->addAction(QStringLiteral("&Nastavení"));
    settings->setObjectName(QStringLiteral("actSettings"));
    connect(settings, &QAction::triggered, this,
            [this] { m_pagerMain->setCurrentIndex(m_pagerMain->indexOf(m_pagerSettings->parentWidget())); });
    connect(edit, &QMenu::aboutToShow, this, [this, editActions, deleteRow] {
        QWidget* focused = focusWidget();
        for (const auto& [action, command] : editActions)
            action->setEnabled(canEdit(focused, command));
        deleteRow->setEnabled(gridWithRow(focused) != nullptr);
    });

    QMenu* help = bar->addMenu(QStringLiteral("Nápo&věda"));
    help->setObjectName(QStringLiteral("menuNapoveda"));
    help->addAction(m_commands.help);
    QAction* contents = help->addAction(QStringLiteral("&Obsah nápovědy"));
    contents->setObjectName(QStringLiteral("actHelpContents"));
    connect(contents, &QAction::triggered, this, &MainWindow::showHelpContents);
    QAction* sources = help->addAction(QStringLiteral("&Zdroje sazeb a cen"));
    sources->setObjectName(QStringLiteral("actSources"));
    connect(sources, &QAction::triggered, this, [this] { helpViewer()->showTopic(helpcatalog::kSourcesTopic); });
    help->addSeparator();
    QAction* about = help->addAction(QStringLiteral("&O programu"));
    about->setObjectName(QStringLiteral("actAbout"));
    connect(about, &QAction::triggered, this, &MainWindow::showAbout);
}

void MainWindow::showAbout()
{
    AboutDialog dialog(m_settings, this);
    connect(&dialog, &AboutDialog::sourcesHelpRequested, this,
            [this] { helpViewer()->showTopic(helpcatalog::kSourcesTopic); });
    connect(&dialog, &AboutDialog::legalStateRequested, this, &MainWindow::showLegalState);
    dialog.exec();
}

void MainWindow::showLegalState()
{
    m_pagerMain->setCurrentIndex(m_pagerMain->indexOf(m_pagerSettings->parentWidget()));
    m_pagerSettings->setCurrentIndex(m_pagerSettings->count() - 1); // "Právní stav", the last tab
}
