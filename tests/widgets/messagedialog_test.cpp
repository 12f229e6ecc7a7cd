#include "shell/messagetexts.h"
#include "testsupport.h"
#include "widgets/messagedialog.h"
#include "widgets/programname.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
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

    const QString longLine = QString("Datum splatnosti nemůže být větší než datum ke kterému se úrok počítá. ")
                                 .repeated(3);
    MessageDialog wide(longLine, "Upozornění", 48);
    EXPECT_EQ(wide.width(), 64 + wide.textLabel()->width() + 32);
    EXPECT_GT(wide.width(), shortOne.width() + 300);
    EXPECT_EQ(wide.height(), shortOne.height());

    MessageDialog tall("první řádek\ndruhý řádek\ntřetí řádek\nčtvrtý řádek", "Upozornění", 48);
    EXPECT_GT(tall.textLabel()->height(), 3 * label.height());
    EXPECT_EQ(tall.height(), tall.textLabel()->height() + 105);
    EXPECT_EQ(tall.buttons().first()->geometry().top(), tall.height() - 40);

    // Without an icon the text moves left and the dialog is 40 px narrower.
    MessageDialog plain(longLine, "Tolarius", 0);
    EXPECT_EQ(plain.textLabel()->pos(), QPoint(16, 16));
    EXPECT_EQ(plain.width(), wide.width() - 40);
    EXPECT_FALSE(plain.iconLabel()->isVisibleTo(&plain));

    // Three buttons under a short text: the row sets the width.
    MessageDialog three("Ano?", "Dotaz", 35);
    EXPECT_EQ(three.width(), 3 * 81 + 2 * 7 + 16);
    EXPECT_EQ(three.minimumSize(), three.maximumSize()); // fixed size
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
