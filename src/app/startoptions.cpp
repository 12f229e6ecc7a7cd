#include "app/startoptions.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstring>

namespace {

bool isHelp(const QString& a)
{
    return a == QLatin1String("--help") || a == QLatin1String("-h") || a == QLatin1String("-?");
}

bool isVersion(const QString& a)
{
    return a == QLatin1String("--version") || a == QLatin1String("-v");
}

QString usageLine()
{
    return QString::fromUtf8("Použití: tolarius [SOUBOR]  (tolarius --help vypíše nápovědu)");
}

} // namespace

StartOptions readStartOptions(const QStringList& arguments)
{
    StartOptions options;
    bool optionsEnded = false;
    for (const QString& a : arguments) {
        if (!optionsEnded && a == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        if (!optionsEnded && isHelp(a))
            return StartOptions{StartOptions::Action::PrintHelp, {}, {}};
        if (!optionsEnded && isVersion(a))
            return StartOptions{StartOptions::Action::PrintVersion, {}, {}};
        if (!optionsEnded && a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            options.action = StartOptions::Action::Refuse;
            options.refusal = QString::fromUtf8("Neznámá volba „%1“.\n").arg(a) + usageLine();
            return options;
        }
        if (!options.file.isEmpty()) {
            options.file.clear();
            options.action = StartOptions::Action::Refuse;
            options.refusal = QString::fromUtf8("Otevřít lze jen jeden dokument („%1“ je navíc).\n").arg(a)
                              + usageLine();
            return options;
        }
        options.file = a;
    }
    return options;
}

QString startHelpText()
{
    return QString::fromUtf8("Použití: tolarius [SOUBOR]\n"
                             "Kalkulačka advokátní kanceláře: úroky z prodlení, odměna advokáta, soudní poplatky,\n"
                             "cestovní náhrady a lhůty.\n"
                             "\n"
                             "  SOUBOR          otevře uložený výpočet (dokument XML)\n"
                             "  -h, --help      vypíše tuto nápovědu a skončí\n"
                             "  -v, --version   vypíše verzi programu a skončí\n"
                             "  --              další argument je soubor, i když začíná pomlčkou\n"
                             "\n"
                             "Výpočty bez okna: tolarius-cli (bez argumentů vypíše své příkazy).\n");
}

StartOptions::Action helpOrVersionAsked(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            break;
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (isHelp(a))
            return StartOptions::Action::PrintHelp;
        if (isVersion(a))
            return StartOptions::Action::PrintVersion;
    }
    return StartOptions::Action::Run;
}

bool installCzechQtTexts()
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QLocale(QLocale::Czech, QLocale::CzechRepublic), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
