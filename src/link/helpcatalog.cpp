#include "link/helpcatalog.h"

namespace helpcatalog {

const QList<Page>& pages()
{
    static const QList<Page> list = {
        {1, "", "uvod.html", "Úvodní stránka"},
        {2, "Prodlení", "prodleni.html", "Soukromé právo - vnitrostátní"},
        {3, "Prodlení", "sazby-cnb.html", "Sazby ČNB"},
        {4, "Odměna a náhrady advokáta", "tarifni-vypocet.html", "Tarifní výpočet"},
        {5, "Odměna a náhrady advokáta", "pausalni-vypocet.html", "Paušální výpočet"},
        {14, "Odměna a náhrady advokáta", "promeskany-cas.html", "Náhrada za promeškaný čas"},
        {6, "Soudní poplatky", "poplatky-rizeni.html", "Poplatky za řízení"},
        {15, "Soudní poplatky", "poplatky-ukony.html", "Poplatky za úkony"},
        {7, "Cestovní náhrady", "cestovni-nahrady.html", "Cestovní náhrady"},
        {8, "Cestovní náhrady", "ciselniky.html", "Číselníky"},
        {9, "Lhůtník", "lhutnik.html", "Lhůtník"},
        {10, "Lhůtník", "delka-lhuty.html", "Délka lhůty"},
        {11, "Nastavení", "nastaveni.html", "Nastavení"},
        {12, "Nastavení", "tisk.html", "Tisk"},
        {kLinksTopic, "", "predpisy.html", "Související předpisy"},
        {kSourcesTopic, "", "zdroje.html", "Zdroje sazeb a cen"},
        {kDocumentsTopic, "", "dokumenty.html", "Uložení a otevření výpočtu"},
        {kExportsTopic, "", "exporty.html", "Exporty"},
    };
    return list;
}

const Page& page(int topic)
{
    for (const Page& p : pages()) {
        if (p.topic == topic)
            return p;
    }
    return pages().first();
}

QString folder(const QString& programFolder)
{
    return programFolder + QStringLiteral("help/");
}

} // namespace helpcatalog
