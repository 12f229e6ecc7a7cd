#include "shell/messagetexts.h"
#include "testsupport.h"
#include "widgets/messagedialog.h"
#include "widgets/programname.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

namespace {

QList<QRect> buttonRects(const MessageDialog& d)
{
    QList<QRect> out;
    for (QPushButton* b : d.buttons())
        out << b->geometry();
    return out;
}

void pressKey(MessageDialog& d, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&d, &press);
}

// The button row of every layout: 81 x 25 buttons 7 apart, centred, 40 px
// above the bottom, the dialog at least 16 px wider than the row.
void expectButtonRow(const MessageDialog& d)
{
    const QList<QRect> rects = buttonRects(d);
    ASSERT_FALSE(rects.isEmpty());
    const int rowWidth = int(rects.size()) * 81 + int(rects.size() - 1) * 7;
    EXPECT_EQ(rects.first().left(), d.width() / 2 - rowWidth / 2);
    for (int i = 0; i < rects.size(); ++i) {
        EXPECT_EQ(rects[i].size(), QSize(81, 25)) << i;
        EXPECT_EQ(rects[i].top(), d.height() - 40) << i;
        if (i > 0) {
            EXPECT_EQ(rects[i].left() - rects[i - 1].right() - 1, 7) << i;
        }
    }
    EXPECT_GE(d.width(), rowWidth + 16);
}

TEST(MessageDialog, KindChoosesTheIconTheButtonsAndTheDefault)
{
    const struct {
        int kind;
        const char* icon;
        QList<int> codes;
    } cases[] = {
        {48, "warning", {1}},
        {35, "question", {6, 7, 2}},
        {0x10, "error", {1}},
        {0x40, "information", {1}},
        {0x50, "error", {1}},   // error wins over information
        {0x70, "warning", {1}}, // all of 0x30 first
        {0, "", {1}},
        {1, "", {1, 2}},
        {2, "", {3, 4, 5}},
        {3, "", {6, 7, 2}},
        {4, "", {6, 7}},
        {5, "", {1, 2}}, // OK/Cancel: no Retry/Cancel layout exists
        {6, "", {3, 4, 5}},
        {7, "", {6, 7, 2}},
        {0x24, "question", {6, 7}},
    };
    for (const auto& c : cases) {
        MessageDialog d("Text", "Caption", c.kind);
        EXPECT_EQ(d.iconName(), QString::fromLatin1(c.icon)) << c.kind;
        EXPECT_EQ(d.iconLabel()->isVisibleTo(&d), *c.icon != 0) << c.kind;
        EXPECT_EQ(d.buttonCodes(), c.codes) << c.kind;
        EXPECT_EQ(d.defaultButton(), d.buttons().first()) << c.kind;
        EXPECT_TRUE(d.defaultButton()->isDefault()) << c.kind;
        EXPECT_EQ(d.escapeButton(), d.buttons().last()) << c.kind;
        EXPECT_EQ(d.windowTitle(), "Caption");
        expectButtonRow(d);
    }
}

TEST(MessageDialog, KeysAndClicksAnswerWithTheButtonsCodes)
{
    const struct {
        int kind;
        int enter, escape;
    } cases[] = {
        {48, 1, 1}, {35, 6, 2}, {1, 1, 2}, {2, 3, 5}, {4, 6, 7}, {0, 1, 1},
    };
    for (const auto& c : cases) {
        {
            MessageDialog d("Text", "Caption", c.kind);
            d.show();
            pressKey(d, Qt::Key_Return);
            EXPECT_EQ(d.resultCode(), c.enter) << c.kind;
            EXPECT_FALSE(d.isVisible());
        }
        {
            MessageDialog d("Text", "Caption", c.kind);
            d.show();
            pressKey(d, Qt::Key_Escape);
            EXPECT_EQ(d.resultCode(), c.escape) << c.kind;
        }
        for (int i = 0; i < 3; ++i) {
            MessageDialog d("Text", "Caption", c.kind);
            if (i >= d.buttons().size())
                break;
            d.show();
            d.buttons().at(i)->click();
            EXPECT_EQ(d.resultCode(), d.buttonCodes().at(i)) << c.kind << " button " << i;
        }
        {
            MessageDialog d("Text", "Caption", c.kind);
            d.show();
            d.close(); // the frame's close box
            EXPECT_EQ(d.resultCode(), 2) << c.kind;
        }
    }
}

TEST(MessageDialog, EnterPressesTheFocusedButton)
{
    MessageDialog d("Chcete uložit data?", "Dotaz", 35);
    d.show();
    d.buttons().at(1)->setFocus();
    pressKey(d, Qt::Key_Enter);
    EXPECT_EQ(d.resultCode(), 7);
}

TEST(MessageDialog, SizesItselfToItsText)
{
    MessageDialog shortOne("Zadejte počet.", "Upozornění", 48);
    const QRect label = shortOne.textLabel()->geometry();
    EXPECT_EQ(label.topLeft(), QPoint(64, 16));
    EXPECT_EQ(shortOne.iconLabel()->geometry(), QRect(8, 8, 38, 38));
    EXPECT_EQ(shortOne.height(), label.height() + 105);
    EXPECT_EQ(shortOne.width(), std::max(64 + label.width() + 32, 81 + 16));

    // A line widens the dialog to itself up to 600 px of text, then wraps.
    const QString line = QString("Datum splatnosti nemůže být větší než datum ke kterému se úrok počítá.");
    MessageDialog wide(line, "Upozornění", 48);
    EXPECT_EQ(wide.width(), 64 + wide.textLabel()->width() + 32);
    EXPECT_GT(wide.width(), shortOne.width() + 200);
    EXPECT_EQ(wide.height(), shortOne.height());
    const QString longLine = QString(line + " ").repeated(3);
    MessageDialog wrapped(longLine, "Upozornění", 48);
    EXPECT_EQ(wrapped.textLabel()->width(), 600);
    EXPECT_EQ(wrapped.width(), 64 + 600 + 32);
    EXPECT_GE(wrapped.textLabel()->height(), 2 * label.height());
    EXPECT_EQ(wrapped.height(), wrapped.textLabel()->height() + 105);

    MessageDialog tall("první řádek\ndruhý řádek\ntřetí řádek\nčtvrtý řádek", "Upozornění", 48);
    EXPECT_GT(tall.textLabel()->height(), 3 * label.height());
    EXPECT_EQ(tall.height(), tall.textLabel()->height() + 105);
    EXPECT_EQ(tall.buttons().first()->geometry().top(), tall.height() - 40);

    // Without an icon the text moves left and the dialog is 40 px narrower.
    MessageDialog plain(longLine, "Tolarius", 0);
    EXPECT_EQ(plain.textLabel()->pos(), QPoint(16, 16));
    EXPECT_EQ(plain.width(), wrapped.width() - 40);
    EXPECT_FALSE(plain.iconLabel()->isVisibleTo(&plain));

    // Three buttons under a short text: the row sets the width.
    MessageDialog three("Ano?", "Dotaz", 35);
    EXPECT_EQ(three.width(), 3 * 81 + 2 * 7 + 16);
    EXPECT_EQ(three.minimumSize(), three.maximumSize()); // fixed size
}

// Where the dialog stands on the screen, frame included, as run() shows it.
QRect shownFrame(const QString& text)
{
    DialogMessages messages;
    QRect frame;
    QTimer::singleShot(0, [&frame] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_NE(d, nullptr);
        frame = d->frameGeometry();
        d->close();
    });
    messages.warning(text);
    return frame;
}

// Tested on a 1366 × 768 screen (tests/CMakeLists.txt), whatever screen
// the checks read.
TEST(MessageDialog, NeverOutgrowsTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();

    // The bank's files cannot be reached: one line of some 1 400 px, with an
    // address in it, used to run off the screen's right edge.
    const QString offline = QString::fromUtf8(
        "Stažení „https://www.cnb.cz/cs/casto-kladene-dotazy/.galleries/vyvoj_repo_historie.txt“ se nepodařilo: "
        "server nebyl nalezen; zkontrolujte připojení k internetu. Sazby nebyly změněny, platí dosavadní tabulka "
        "a lze ji doplnit i ze souborů stažených jinde („Načíst ze souboru…“).");
    MessageDialog box(offline, "Upozornění", 48);
    EXPECT_EQ(box.textView(), nullptr);
    EXPECT_TRUE(box.textLabel()->wordWrap());
    const QFontMetrics metrics(box.textLabel()->font());
    const QRect needed = metrics.boundingRect(QRect(0, 0, box.textLabel()->width(), 100000), Qt::TextWordWrap, offline);
    EXPECT_LE(needed.width(), box.textLabel()->width());   // nothing cut off at the right
    EXPECT_GE(box.textLabel()->height(), needed.height()); // nor at the bottom
    const QRect boxFrame = shownFrame(offline);
    EXPECT_TRUE(screen.contains(boxFrame)) << boxFrame.width() << "x" << boxFrame.height();

    // Ten thousand rows of a document that could not be read: the list
    // scrolls in a dialog no taller than the screen, and the count leads it.
    QStringList rows;
    for (int i = 1; i <= 10000; ++i)
        rows << QString::fromUtf8("Odměna – tarifní, řádek %1: datum „31.02.2020“ není datum").arg(i);
    const QString list =
        QString::fromUtf8("Tyto řádky se ze souboru nepodařilo obnovit (celkem 10 000, ostatní údaje jsou otevřeny):\n")
        + rows.join('\n');
    MessageDialog tall(list, "Upozornění", 48);
    ASSERT_NE(tall.textView(), nullptr);
    EXPECT_FALSE(tall.textLabel()->isVisibleTo(&tall));
    EXPECT_EQ(tall.textView()->toPlainText(), list);
    EXPECT_TRUE(tall.textView()->isReadOnly());
    EXPECT_EQ(tall.textView()->pos(), QPoint(64, 16));
    EXPECT_EQ(tall.height(), tall.textView()->height() + 105);
    expectButtonRow(tall);
    tall.show();
    EXPECT_GT(tall.textView()->verticalScrollBar()->maximum(), 0);
    const QRect tallFrame = shownFrame(list);
    EXPECT_TRUE(screen.contains(tallFrame)) << tallFrame.y() << " " << tallFrame.height();
    EXPECT_GT(tallFrame.height(), screen.height() / 2); // as much of the list as fits
}

TEST(MessageDialog, RunReturnsTheAnswerAndTheFrameGivesCancel)
{
    QWidget parent;
    parent.setGeometry(100, 100, 600, 400);
    parent.show();
    DialogMessages messages(&parent);

    auto answerWith = [](Qt::Key key) {
        QTimer::singleShot(0, [key] {
            auto* d = qobject_cast<MessageDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            pressKey(*d, key);
        });
    };
    answerWith(Qt::Key_Return);
    EXPECT_EQ(messages.show("Chcete uložit data?", "Dotaz", 35), 6);
    answerWith(Qt::Key_Escape);
    EXPECT_EQ(messages.show("Chcete uložit data?", "Dotaz", 35), 2);
    answerWith(Qt::Key_Escape);
    EXPECT_EQ(messages.warning("Zadejte částku."), 1);

    QPoint centre;
    QTimer::singleShot(0, [&centre] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_NE(d, nullptr);
        centre = d->frameGeometry().center();
        d->close();
    });
    EXPECT_EQ(messages.show("Zadejte datum.", "Upozornění", 48), 2);
    EXPECT_LE((centre - parent.frameGeometry().center()).manhattanLength(), 2);
}

TEST(MessageDialog, CaptionsComeFromTheLanguageFile)
{
    if (MessageText("STR_ANO").isEmpty()) {
        // No language file read: the buttons still say what they do.
        MessageDialog d("?", "Dotaz", 35);
        EXPECT_EQ(d.buttons().at(0)->text(), "Ano");
        EXPECT_EQ(d.buttons().at(1)->text(), "Ne");
        EXPECT_EQ(d.buttons().at(2)->text(), "Storno");
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile ini(dir.filePath("czech.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Messages]\r\nSTR_ANO=\"Yes\"\r\nstr_ne=No\r\nSTR_CANCEL=Cancel\r\nSTR_OK=Okay\r\n"
              "STR_ABORT=Abort\r\nSTR_OPAKOVAT=Retry\r\nSTR_IGNORE=Ignore\r\n");
    ini.close();
    LoadMessageTexts(dir.path());
    const struct {
        int kind;
        QStringList captions;
    } cases[] = {
        {35, {"Yes", "No", "Cancel"}},
        {2, {"Abort", "Retry", "Ignore"}},
        {1, {"Okay", "Cancel"}},
        {48, {"Okay"}},
    };
    for (const auto& c : cases) {
        MessageDialog d("?", "", c.kind);
        QStringList captions;
        for (QPushButton* b : d.buttons())
            captions << b->text();
        EXPECT_EQ(captions, c.captions) << c.kind;
    }
}

TEST(MessageDialog, TitleIsTheCaptionAlone)
{
    // The platform appends a display name, once one is set, to every title;
    // the program leaves it unset, so the display name follows the plain name.
    const QString before = QCoreApplication::applicationName();
    setProgramName();
    EXPECT_EQ(QCoreApplication::applicationName(), "Tolarius");
    QCoreApplication::setApplicationName(QString::fromUtf8("jiný název"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QString::fromUtf8("jiný název"));
    QCoreApplication::setApplicationName(before);

    for (const char* caption : {"Upozornění", "Dotaz"}) {
        MessageDialog d("Text", QString::fromUtf8(caption), 48);
        d.show();
        ASSERT_NE(d.windowHandle(), nullptr);
        EXPECT_EQ(d.windowHandle()->title(), QString::fromUtf8(caption));
    }
}

} // namespace
