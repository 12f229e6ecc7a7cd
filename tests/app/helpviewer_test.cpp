// The help viewer over the help pages that ship beside the program.
#include "link/helpcatalog.h"
#include "app/helpviewer.h"
#include "shell/helptopics.h"
#include "testsupport.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>

namespace {

QString helpFolder()
{
    return helpcatalog::folder(QStringLiteral(TOLARIUS_BIN_DIR));
}

} // namespace

TEST(HelpCatalog, EveryTopicOfTheWindowHasAPageBesideTheProgram)
{
    QList<int> topics{help::kMainPagerTopic, help::settingsTopic(0), help::settingsTopic(1)};
    for (int t = 2; t <= 15; ++t)
        if (t != 11 && t != 12 && t != 13)
            topics << t;
    topics << helpcatalog::kLinksTopic << helpcatalog::kSourcesTopic << helpcatalog::kExportsTopic
           << helpcatalog::kDocumentsTopic;
    for (int topic : topics)
        EXPECT_EQ(helpcatalog::page(topic).topic, topic);
    for (const helpcatalog::Page& page : helpcatalog::pages()) {
        QFile file(helpFolder() + QLatin1String(page.file));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page.file;
        const QString html = QString::fromUtf8(file.readAll());
        // Every page names itself and is in Czech.
        EXPECT_TRUE(
            html.contains(QStringLiteral("<title>") + QString::fromUtf8(page.title) + QStringLiteral("</title>")))
            << page.file;
        EXPECT_TRUE(html.contains(QStringLiteral("lang=\"cs\""))) << page.file;
    }
    EXPECT_EQ(helpcatalog::page(999).topic, help::kMainPagerTopic);
}

TEST(HelpPages, TheExportsPageNamesEveryExportAndTheHomePageTheFieldsAsOnScreen)
{
    HelpViewer viewer(helpFolder());
    viewer.showTopic(helpcatalog::kExportsTopic);
    const QString exports = viewer.browser()->toPlainText();
    for (const char* what : {"Uložit jako PDF", "Exportovat", "*.csv", "*.odt", "Uložit do kalendáře", "*.ics"})
        EXPECT_TRUE(exports.contains(QString::fromUtf8(what))) << what;
    viewer.showTopic(help::kMainPagerTopic);
    const QString home = viewer.browser()->toPlainText();
    EXPECT_TRUE(home.contains(QString::fromUtf8("Věc")));
    EXPECT_FALSE(home.contains(QString::fromUtf8("Popis")));
    EXPECT_TRUE(home.contains(QString::fromUtf8("exporty")));
}

TEST(HelpViewer, OpensATopicAndGoesBackAndForward)
{
    HelpViewer viewer(helpFolder());
    viewer.showTopic(4);
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_FALSE(viewer.isModal());
    EXPECT_EQ(viewer.currentTopic(), 4);
    EXPECT_TRUE(viewer.browser()->toPlainText().contains(QString::fromUtf8("advokátní tarif"), Qt::CaseInsensitive));
    ASSERT_NE(viewer.contents()->currentItem(), nullptr);
    EXPECT_EQ(viewer.contents()->currentItem()->text(0), QString::fromUtf8("Tarifní výpočet"));

    viewer.showTopic(helpcatalog::kSourcesTopic);
    EXPECT_EQ(viewer.currentTopic(), helpcatalog::kSourcesTopic);
    auto* back = viewer.findChild<QToolButton*>("btnHelpBack");
    auto* forward = viewer.findChild<QToolButton*>("btnHelpForward");
    ASSERT_TRUE(back && forward);
    EXPECT_TRUE(back->isEnabled());
    back->click();
    EXPECT_EQ(viewer.currentTopic(), 4);
    forward->click();
    EXPECT_EQ(viewer.currentTopic(), helpcatalog::kSourcesTopic);

    viewer.showContents();
    EXPECT_EQ(viewer.currentTopic(), help::kMainPagerTopic);
    QApplication::processEvents();
    viewer.resize(1000, 700);
    QTemporaryDir pictures;
    EXPECT_TRUE(viewer.grab().save(pictures.filePath("help-contents.png")));
}

TEST(HelpViewer, SearchFindsThePagesThatHoldEveryWord)
{
    HelpViewer viewer(helpFolder());
    EXPECT_TRUE(viewer.search("repo ČNB").contains(3));
    EXPECT_FALSE(viewer.search("repo ČNB").contains(6));
    EXPECT_TRUE(viewer.search("").isEmpty());
    EXPECT_TRUE(viewer.search("xyzzy-neexistuje").isEmpty());
    // Diacritics and letter case do not matter, either way round.
    const QList<int> plain = viewer.search("urok z prodleni");
    EXPECT_TRUE(plain.contains(2));
    EXPECT_EQ(plain, viewer.search(QString::fromUtf8("úrok z prodlení")));
    EXPECT_EQ(viewer.search("STAVENI LHUTY"), viewer.search(QString::fromUtf8("stavění lhůty")));
    EXPECT_TRUE(viewer.search("staveni lhuty").contains(9));

    viewer.findChild<QLineEdit*>("edHelpSearch")->setText(QStringLiteral("sazba"));
    viewer.runSearch();
    auto* results = viewer.findChild<QListWidget*>("lstHelpResults");
    ASSERT_GT(results->count(), 0);
    emit results->itemActivated(results->item(0));
    EXPECT_EQ(viewer.currentTopic(), results->item(0)->data(Qt::UserRole).toInt());
    viewer.findChild<QTabWidget*>("pagerHelp")->setCurrentIndex(1);
    viewer.show();
    viewer.resize(1000, 700);
    QApplication::processEvents();
    QTemporaryDir pictures;
    EXPECT_TRUE(viewer.grab().save(pictures.filePath("help-search.png")));
    viewer.showTopic(helpcatalog::kSourcesTopic);
    QApplication::processEvents();
    EXPECT_TRUE(viewer.grab().save(pictures.filePath("help-sources.png")));
}
