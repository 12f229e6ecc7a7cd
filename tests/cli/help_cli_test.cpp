// tolarius-cli speaks Czech like the window: its usage and every command's
// help, asked for with --help, come on stdout with status 0; wrong usage and
// an unknown command stay errors on stderr with status 1.
#include "clirun.h"
#include "testsupport.h"

#include <QRegularExpression>

using testsupport::u;

namespace {

const QString kLead = u("Použití: tolarius-cli ");

// The commands the program's usage lists, each once.
QStringList listedCommands(const QString& usage)
{
    QStringList names;
    const QString list = usage.section(u("Příkazy:\n"), 1).section(QStringLiteral("\n\n"), 0, 0);
    for (const QString& line : list.split('\n', Qt::SkipEmptyParts)) {
        const QString name = line.trimmed().section(' ', 0, 0);
        if (!names.contains(name))
            names << name;
    }
    return names;
}

TEST(HelpCli, UsageIsCzechAndOnStdoutWhenAskedFor)
{
    for (const char* option : {"--help", "-h"}) {
        const CliRun asked = runCli({QString::fromLatin1(option)});
        EXPECT_EQ(asked.status, 0) << option;
        EXPECT_TRUE(asked.err.isEmpty()) << asked.err.toStdString();
        EXPECT_TRUE(asked.out.startsWith(kLead + u("[--program-folder SLOŽKA] PŘÍKAZ …\n"))) << asked.out.toStdString();
    }
    const CliRun asked = runCli({"--help"});
    // Without a command the same text is an error.
    const CliRun bare = runCli({});
    EXPECT_EQ(bare.status, 1);
    EXPECT_TRUE(bare.out.isEmpty());
    EXPECT_EQ(bare.err, asked.out);

    const CliRun unknown = runCli({"nic"});
    EXPECT_EQ(unknown.status, 1);
    EXPECT_TRUE(unknown.out.isEmpty());
    EXPECT_TRUE(unknown.err.startsWith(u("Neznámý příkaz „nic“.\n"))) << unknown.err.toStdString();
}

// Every command the usage lists explains itself in Czech: its usage, then
// what it does; its placeholders are Czech words, not English ones.
TEST(HelpCli, EveryCommandHasItsCzechHelp)
{
    const QStringList commands = listedCommands(runCli({"--help"}).out);
    ASSERT_GE(commands.size(), 20) << commands.join(' ').toStdString();
    static const QRegularExpression english(QStringLiteral("\\b(FILE|DATE|OUT|DIR|YEAR|AMOUNT|usage)\\b"));
    for (const QString& name : commands) {
        SCOPED_TRACE(name.toStdString());
        const CliRun r = runCli({name, "--help"});
        EXPECT_EQ(r.status, 0);
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
        EXPECT_TRUE(r.out.startsWith(kLead + u("[--program-folder SLOŽKA] ") + name)) << r.out.toStdString();
        const QString help = r.out.section(QStringLiteral("\n\n"), 1);
        EXPECT_GE(help.size(), 40) << r.out.toStdString();
        EXPECT_FALSE(english.match(r.out).hasMatch()) << r.out.toStdString();
    }
}

TEST(HelpCli, WrongUsageNamesTheCommandsFormsOnStderr)
{
    const CliRun rate = runCli({"rate"});
    EXPECT_EQ(rate.status, 1);
    EXPECT_TRUE(rate.out.isEmpty());
    EXPECT_EQ(rate.err, kLead + u("[--program-folder SLOŽKA] rate DATUM\n"));

    // A command of two forms shows both, one under the other.
    const CliRun fee = runCli({"court-fee", "x"});
    EXPECT_EQ(fee.status, 1);
    const QStringList lines = fee.err.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << fee.err.toStdString();
    EXPECT_TRUE(lines[0].startsWith(kLead + u("[--program-folder SLOŽKA] court-fee proceedings ")));
    EXPECT_TRUE(lines[1].startsWith(QString(u("Použití: ").size(), ' ')
                                    + u("tolarius-cli [--program-folder SLOŽKA] court-fee acts ")));

    // A category of a tree cannot be added, and it is said in Czech.
    const CliRun category = runCli({"tariff", "0", "1.1.2010", "--matter", "0"});
    EXPECT_EQ(category.status, 2);
    EXPECT_TRUE(category.err.contains(u("je kategorie"))) << category.err.toStdString();
}

} // namespace
