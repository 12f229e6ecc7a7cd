/*
 * Builds the help contents once, on the first call, into a function-local static list. The home
 * page comes first, then each page's help entries grouped under its caption in page-table order,
 * then the fixed settings and general pages.
 */
#include "link/helpcatalog.h"

#include "pages/pagetable.h"

namespace helpcatalog {

const QList<Page>& pages()
{
    static const QList<Page> list = [] {
        QList<Page> all{{help::kMainPagerTopic, "", "uvod.html", "Úvodní stránka"}};
        // Each calculator page's help, grouped under the page's caption.
        for (const PageDescriptor* page : ::pages::table())
            for (const PageHelp& h : page->help)
                all.append({h.topic, page->caption, h.file, h.title});
        all += QList<Page>{
            {11, "Nastavení", "nastaveni.html", "Nastavení"},
            {12, "Nastavení", "tisk.html", "Tisk"},
            {kLinksTopic, "", "predpisy.html", "Související předpisy"},
            {kSourcesTopic, "", "zdroje.html", "Zdroje sazeb a cen"},
            {kDocumentsTopic, "", "dokumenty.html", "Uložení a otevření výpočtu"},
            {kExportsTopic, "", "exporty.html", "Exporty"},
        };
        return all;
    }();
    return list;
}

const Page& page(int topic)
{
    for (const Page& p : pages()) {
        if (p.topic == topic)
            return p;
    }
    // page scans the list in order, so the first entry wins when topics repeat. An unknown topic
    // gets the home page, which is always the first entry.
    return pages().first();
}

QString folder(const QString& programFolder)
{
    // No separator is added, so programFolder must already end in one.
    return programFolder + QStringLiteral("help/");
}

} // namespace helpcatalog
