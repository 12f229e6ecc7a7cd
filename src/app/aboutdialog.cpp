#include "app/aboutdialog.h"

#include "app/desktopidentity.h"
#include "interest/ratetable.h"
#include "interest/rateupdate.h"
#include "law/lawtables.h"
#include "pages/pagetable.h"
#include "shell/appsettings.h"
#include "shell/codelist.h"
#include "shell/czech.h"
#include "shell/lawmarks.h"
#include "shell/messages.h"
#include "shell/versioninfo.h"
#include "travel/codetables.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace about {

namespace {

// "platí od 01.01.2026, vyhláška č. 573/2025 Sb., ověřeno v textu předpisu":
// the period of a travel code list the program uses today.
QString travelPeriod(const travel::CodeTable& table, const QString& fileName)
{
    const QDate today = QDate::currentDate();
    if (table.rowCount() == 0)
        return QStringLiteral("soubor %1 nelze přečíst").arg(fileName);
    const QDate from = table.periodStart(today);
    if (!from.isValid())
        return QStringLiteral("soubor %1: pro dnešek žádné období").arg(fileName);
    QStringList parts{QStringLiteral("soubor %1, dnes platí období od %2").arg(fileName, cz::formatDate(from))};
    if (const QString law = table.lawAt(today); !law.isEmpty())
        parts << law;
    parts << lawmarks::markText(table.markAt(today));
    return parts.join(QStringLiteral(", "));
}

} // namespace

QList<Source> dataSources(const AppSettings& settings)
{
    QList<Source> sources;

    QString rates;
    try {
        const interest::RateTable table = interest::LoadRateTable(settings.programFolder(), settings.userFolder());
        if (table.rowCount() > 0)
            rates = QStringLiteral("soubor 2t.csv, nejnovější záznam %1 (repo %2 %, diskont %3 %, %4)")
                        .arg(table.cell(1, interest::RateTable::DateColumn),
                             table.cell(1, interest::RateTable::RepoColumn),
                             table.cell(1, interest::RateTable::DiscountColumn), lawmarks::markText(table.mark(1)));
    } catch (const codelist::Error& e) {
        rates = e.message();
    }
    if (rates.isEmpty())
        rates = QStringLiteral("soubor 2t.csv je prázdný");
    const interest::RateSources bank = interest::readRateSources(settings.settingsFile());
    rates += QStringLiteral("; „Aktualizovat z ČNB“ stahuje %1 a %2").arg(bank.repo, bank.discount);
    sources.append({QStringLiteral("Sazby ČNB"), rates});

    RecordingMessages unread; // a list that cannot be read is named in its row instead
    const travel::TravelTables travel = travel::loadTravelTables(settings.programFolder(), settings.userFolder(),
                                                                 unread);
    sources.append({QStringLiteral("Základní náhrada za 1 km"),
                    travelPeriod(travel.basicRates, QString::fromLatin1(travel::kBasicRateFileName))});
    sources.append({QStringLiteral("Ceny pohonných hmot"),
                    travelPeriod(travel.fuelPrices, QString::fromLatin1(travel::kFuelPriceFileName))});

    const QList<LawTable> law = legalstate::allLawTables();
    int rows = 0;
    for (const LawTable& t : law)
        rows += int(t.rows.size());
    sources.append({QStringLiteral("Předpisy"),
                    QStringLiteral("pravidel, která se mění podle data, je %1 a mají %2 období, každé s předpisem "
                                   "a mírou ověření; jejich seznam je na stránce Nastavení › Právní stav")
                        .arg(law.size())
                        .arg(rows)});
    sources.append({QStringLiteral("Složka souborů"), QDir::toNativeSeparators(settings.programFolder())});
    return sources;
}

} // namespace about

AboutDialog::AboutDialog(const AppSettings& settings, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("O programu"));
    auto* layout = new QVBoxLayout(this);

    auto* head = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setPixmap(desktopidentity::programIcon().pixmap(64, 64));
    head->addWidget(icon, 0, Qt::AlignTop);
    QStringList pages;
    for (const PageDescriptor* page : pages::table())
        pages << QString::fromUtf8(page->caption);
    auto* title = new QLabel(
        QStringLiteral(
            "<b style=\"font-size:large\">Tolarius</b><br>Verze %1<br><br>Kalkulačka advokátní kanceláře: %2.")
            .arg(programVersionText().toHtmlEscaped(), pages.join(QStringLiteral(", ")).toHtmlEscaped()),
        this);
    title->setObjectName(QStringLiteral("lblAboutProgram"));
    title->setWordWrap(true);
    head->addWidget(title, 1);
    layout->addLayout(head);

    auto* caption = new QLabel(QStringLiteral("<b>Odkud program bere sazby, ceny a předpisy</b>"), this);
    layout->addWidget(caption);
    auto* form = new QFormLayout;
    form->setRowWrapPolicy(QFormLayout::DontWrapRows);
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (const about::Source& s : about::dataSources(settings)) {
        auto* text = new QLabel(s.text, this);
        text->setWordWrap(true);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        form->addRow(s.caption + QLatin1Char(':'), text);
    }
    layout->addLayout(form);

    auto* buttons = new QDialogButtonBox(this);
    m_sources = buttons->addButton(QStringLiteral("&Zdroje sazeb a cen"), QDialogButtonBox::HelpRole);
    m_legalState = buttons->addButton(QStringLiteral("&Právní stav"), QDialogButtonBox::ActionRole);
    QPushButton* close = buttons->addButton(QStringLiteral("Zavřít"), QDialogButtonBox::RejectRole);
    close->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_sources, &QPushButton::clicked, this, [this] {
        emit sourcesHelpRequested();
        accept();
    });
    connect(m_legalState, &QPushButton::clicked, this, [this] {
        emit legalStateRequested();
        accept();
    });
    layout->addStretch(1);
    layout->addWidget(buttons);
    close->setFocus();
    // Wide enough for an address in one line, never wider than the screen;
    // as tall as the wrapped texts are at that width.
    setMinimumWidth(std::min(620, screen() ? screen()->availableGeometry().width() - 40 : 620));
    adjustSize();
}
