// The window's links and help: every link label of every page reaches the
// information system or the browser, the top bar's buttons and F1 open what
// they should.
#include "link/fakewindowsystem.h"
#include "link/helpcatalog.h"
#include "app/helpviewer.h"
#include "shell/messages.h"
#include "app/mainwindow.h"
#include "widgets/sidepager.h"
#include "shippedfiles.h"
#include "testsupport.h"
#include "widgets/linklabel.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

class LinksWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        copyShippedFiles(dir.path());
        const QDir bin(QStringLiteral(TOLARIUS_BIN_DIR));
        QDir(dir.path()).mkdir("help");
        for (const QString& f : QDir(bin.filePath("help")).entryList(QDir::Files))
            QFile::copy(bin.filePath("help/" + f), dir.filePath("help/" + f));
        window = std::make_unique<MainWindow>(dir.path() + "/", &messages);
        auto system = std::make_unique<FakeWindowSystem>();
        auto opener = std::make_unique<FakeUrlOpener>();
        fake = system.get();
        browser = opener.get();
        window->setInfoSystemPlatform(std::move(system), std::move(opener));
    }

    QTemporaryDir dir;
    QTemporaryDir infoSystem;
    RecordingMessages messages;
    std::unique_ptr<MainWindow> window;
    FakeWindowSystem* fake = nullptr;
    FakeUrlOpener* browser = nullptr;
};

} // namespace

TEST_F(LinksWindowTest, EveryLinkLabelOpensItsLawWithoutTheInformationSystem)
{
    window->settings().setInfoSystemFolder(QString());
    window->pages(); // every page built, as when each was shown once
    const QList<LinkLabel*> labels = window->findChildren<LinkLabel*>();
    ASSERT_GE(labels.size(), 12);
    for (LinkLabel* label : labels) {
        browser->opened.clear();
        emit label->clicked();
        ASSERT_EQ(browser->opened.size(), 1) << label->objectName().toStdString();
        EXPECT_EQ(browser->opened.first().host(), "www.e-sbirka.cz");
        EXPECT_EQ(browser->opened.first().toString(), label->toolTip());
    }
    EXPECT_TRUE(fake->started.isEmpty());
    // The top bar's button only starts the information system: without it, nothing.
    window->findChild<QToolButton*>("btnInfoSystem")->click();
    EXPECT_TRUE(fake->cursor.isEmpty());
    EXPECT_EQ(browser->opened.size(), 1);

    // Pictures to look at: the late-payment page's links and the settings.
    QTemporaryDir pictures;
    window->resize(1180, 760);
    for (int p = 1; p < window->pagerMain()->count(); ++p) {
        QTabWidget* pager = window->subPager(p);
        if (!window->page(p))
            continue;
        window->pagerMain()->setCurrentIndex(p);
        pager->setCurrentIndex(pager->count() - 1);
        QApplication::processEvents();
        EXPECT_TRUE(window->grab().save(pictures.filePath(QStringLiteral("links-%1.png").arg(p))));
    }
    window->pagerMain()->setCurrentIndex(window->pagerMain()->count() - 1);
    QApplication::processEvents();
    EXPECT_TRUE(window->grab().save(pictures.filePath("links-settings.png")));
}

TEST_F(LinksWindowTest, WithTheInformationSystemTheLabelsHandTheirReferenceOver)
{
    QFile program(QDir(infoSystem.path()).filePath("juravix.EXE"));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    window->settings().setInfoSystemFolder(infoSystem.path());
    fake->windows.insert(5, {QString::fromUtf8(infosystem::kFirstTitle)});
    ASSERT_NE(window->page(1), nullptr); // "Prodlení", built when first asked for
    auto* link = window->findChild<LinkLabel*>("lnkProdleni1");
    ASSERT_NE(link, nullptr);
    emit link->clicked();
    window->findChild<QToolButton*>("btnInfoSystem")->click();
    EXPECT_EQ(fake->posts, (QList<FakeWindowSystem::Post>{{5, fake->message, 288, 1640}, {5, fake->message, 0, 0}}));
    EXPECT_TRUE(browser->opened.isEmpty());
}

TEST_F(LinksWindowTest, AClickDuringTheWaitStartsNoSecondInformationSystem)
{
    QFile program(QDir(infoSystem.path()).filePath("juravix.EXE"));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    window->settings().setInfoSystemFolder(infoSystem.path());
    fake->appearsAfter = 5;
    ASSERT_NE(window->page(1), nullptr); // "Prodlení", built when first asked for
    fake->onPause = [this] { emit window->findChild<LinkLabel*>("lnkProdleni1")->clicked(); };
    window->findChild<QToolButton*>("btnInfoSystem")->click();
    EXPECT_EQ(fake->started.size(), 1);
    EXPECT_EQ(fake->posts, (QList<FakeWindowSystem::Post>{{FakeWindowSystem::kStartedWindow, fake->message, 0, 0}}));
}

TEST_F(LinksWindowTest, F1OpensThePagesTopicAndTheQuestionMarkTheContents)
{
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->findChild<QToolButton*>("btnHelp")->click();
    HelpViewer* viewer = window->helpViewer();
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->currentTopic(), 1);
    viewer->hide();

    // Each sub-page of each calculator page: its first focusable control.
    for (int p = 1; p < window->pagerMain()->count(); ++p) {
        QTabWidget* pager = window->subPager(p);
        if (!pager)
            continue;
        window->pagerMain()->setCurrentIndex(p);
        for (int s = 0; s < pager->count(); ++s) {
            pager->setCurrentIndex(s);
            QWidget* sub = pager->widget(s);
            QWidget* target = sub;
            for (QWidget* w : sub->findChildren<QWidget*>()) {
                if (w->focusPolicy() != Qt::NoFocus && w->isVisibleTo(sub)) {
                    target = w;
                    break;
                }
            }
            QApplication::setActiveWindow(window.get());
            target->setFocus();
            QTest::keyClick(target, Qt::Key_F1);
            const int expected = window->helpTopicFor(target);
            EXPECT_EQ(window->lastHelpTopic(), expected) << p << "/" << s;
            EXPECT_EQ(viewer->currentTopic(), helpcatalog::page(expected).topic) << p << "/" << s;
        }
    }
}
