// The page table is what the window, the document, the reports, the links
// and the help read of every page: what one page claims no other may claim,
// everything the calculation holds belongs to some page, and what a page
// names (a help page, a link label) is there to be found.
#include "link/helpcatalog.h"
#include "link/linkregistry.h"
#include "pages/pagetable.h"
#include "testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QSet>

namespace {

QString caption(const PageDescriptor* page)
{
    return QString::fromUtf8(page->caption);
}

// Which page claims each value; a value claimed twice is reported.
template <typename T>
void claimOnce(QMap<T, QString>& owners, const T& value, const PageDescriptor* page)
{
    EXPECT_FALSE(owners.contains(value)) << "claimed by " << owners.value(value).toStdString() << " and "
                                         << page->caption;
    owners.insert(value, caption(page));
}

} // namespace

TEST(PageTable, EveryGridReportItemAndTextBelongsToExactlyOnePage)
{
    QSet<QString> captions;
    QMap<int, QString> grids;
    QMap<int, QString> items;
    QSet<QString> itemCaptions;
    QMap<QString, QString> texts; // by the field's address in one calculation
    Calculation calc;
    for (const PageDescriptor* page : pages::table()) {
        EXPECT_FALSE(caption(page).isEmpty());
        EXPECT_FALSE(captions.contains(caption(page))) << page->caption;
        captions << caption(page);
        for (Calculation::GridId id : page->grids)
            claimOnce(grids, int(id), page);
        for (const PageReportItem& item : page->reportItems) {
            claimOnce(items, int(item.item), page);
            EXPECT_FALSE(itemCaptions.contains(QString::fromUtf8(item.caption))) << item.caption;
            itemCaptions << QString::fromUtf8(item.caption);
        }
        if (page->texts)
            for (QString* text : page->texts(calc))
                claimOnce(texts, QString::number(quintptr(text)), page);
    }
    // The window clears every grid, prints every ticked item and keeps every
    // page's texts: one left out would belong to nobody.
    EXPECT_EQ(grids.size(), int(Calculation::GridCount));
    EXPECT_EQ(items.size(), int(Calculation::ReportItemCount));
    EXPECT_TRUE(texts.contains(QString::number(quintptr(&calc.statement))));
    EXPECT_TRUE(texts.contains(QString::number(quintptr(&calc.deadlines[1].name))));
}

TEST(PageTable, EveryHelpTopicResolvesToItsPageInTheShippedHelp)
{
    const QDir helpFolder(QStringLiteral(TOLARIUS_TESTS_DIR "/../data/help"));
    QMap<int, QString> topics;
    for (const PageDescriptor* page : pages::table()) {
        for (const PageHelp& help : page->help) {
            claimOnce(topics, help.topic, page);
            const helpcatalog::Page& found = helpcatalog::page(help.topic);
            EXPECT_EQ(found.topic, help.topic) << help.file;
            EXPECT_EQ(QString::fromUtf8(found.group), caption(page)) << help.file;
            EXPECT_TRUE(QFileInfo::exists(helpFolder.filePath(QString::fromLatin1(help.file)))) << help.file;
        }
        // Past the page's own sub-pages there is no topic of its own.
        EXPECT_EQ(subPageTopic(*page, int(page->help.size())), 0);
        EXPECT_EQ(subPageTopic(*page, -1), 0);
    }
    // A page's topic that the help's own pages (home, settings, links,
    // sources) also used would open one of the two for both.
    QSet<int> catalogued;
    for (const helpcatalog::Page& p : helpcatalog::pages()) {
        EXPECT_FALSE(catalogued.contains(p.topic)) << p.file;
        catalogued << p.topic;
    }
}

TEST(PageTable, LinkLabelsAreOnePerNameAcrossThePages)
{
    // The labels are found by their object names: two pages with one name
    // would hand the help and the tests the wrong label.
    QMap<QString, QString> names;
    for (const PageDescriptor* page : pages::table())
        if (page->lawLinks)
            for (const LawLink& link : page->lawLinks())
                claimOnce(names, QString::fromLatin1(link.name), page);
    int listed = 0;
    for (const linkregistry::PageLinks& row : linkregistry::pages()) {
        const PageDescriptor* page = pages::withCaption(QString::fromUtf8(row.page));
        ASSERT_NE(page, nullptr) << row.page;
        EXPECT_EQ(page->lawLinks, row.links);
        listed += int(row.links().size());
    }
    EXPECT_EQ(listed, names.size());
}
