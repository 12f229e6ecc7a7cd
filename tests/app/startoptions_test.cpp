// `tolarius [FILE]`, `--help`, `--version`: what the program does at start.
#include "app/startoptions.h"
#include "testsupport.h"

#include <QProcess>
#include <gtest/gtest.h>

#include <vector>

using testsupport::u;

TEST(StartOptions, TheArgumentsChooseWhatTheProgramDoes)
{
    using Action = StartOptions::Action;
    struct Case {
        QStringList arguments;
        Action action;
        QString file;
        QString refusalStart;
    };
    const std::vector<Case> cases = {
        {{}, Action::Run, "", ""},
        {{"novak.xml"}, Action::Run, "novak.xml", ""},
        {{u("/data/Nováková s.r.o.xml")}, Action::Run, u("/data/Nováková s.r.o.xml"), ""},
        {{"--help"}, Action::PrintHelp, "", ""},
        {{"-h"}, Action::PrintHelp, "", ""},
        {{"novak.xml", "--version"}, Action::PrintVersion, "", ""},
        {{"-v"}, Action::PrintVersion, "", ""},
        {{"--", "-divny.xml"}, Action::Run, "-divny.xml", ""},
        {{"--", "--help"}, Action::Run, "--help", ""},
        {{"-"}, Action::Run, "-", ""},
        {{"--tisk"}, Action::Refuse, "", u("Neznámá volba „--tisk“.\nPoužití: tolarius [SOUBOR]")},
        {{"a.xml", "b.xml"}, Action::Refuse, "", u("Otevřít lze jen jeden dokument („b.xml“ je navíc).\nPoužití:")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const StartOptions options = readStartOptions(c.arguments);
        EXPECT_EQ(options.action, c.action);
        EXPECT_EQ(options.file, c.file);
        if (c.refusalStart.isEmpty())
            EXPECT_TRUE(options.refusal.isEmpty()) << options.refusal.toStdString();
        else
            EXPECT_TRUE(options.refusal.startsWith(c.refusalStart)) << options.refusal.toStdString();
    }
}

TEST(StartOptions, HelpAndVersionAreAskedBeforeAnyApplication)
{
    using Action = StartOptions::Action;
    struct Case {
        std::vector<const char*> argv;
        Action action;
    };
    const std::vector<Case> cases = {
        {{"tolarius"}, Action::Run},
        {{"tolarius", "novak.xml"}, Action::Run},
        {{"tolarius", "-platform", "xcb", "--help"}, Action::PrintHelp},
        {{"tolarius", "--version", "--help"}, Action::PrintVersion},
        {{"tolarius", "--", "--help"}, Action::Run},
    };
    for (const Case& c : cases) {
        std::vector<char*> argv;
        for (const char* a : c.argv)
            argv.push_back(const_cast<char*>(a));
        EXPECT_EQ(helpOrVersionAsked(int(argv.size()), argv.data()), c.action) << c.argv.back();
    }
}

// The real program, without a display: --help and --version print Czech
// text and end at once.
TEST(StartOptions, TheProgramPrintsHelpAndVersionWithoutADisplay)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    struct Case {
        const char* option;
        QString start;
    };
    for (const Case& c : {Case{"--help", u("Použití: tolarius [SOUBOR]\nKalkulačka advokátní kanceláře")},
                          Case{"--version", "Tolarius "}}) {
        SCOPED_TRACE(c.option);
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(TOLARIUS_BIN_DIR "tolarius"), {QString::fromLatin1(c.option)});
        ASSERT_TRUE(p.waitForFinished(20000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_TRUE(out.startsWith(c.start)) << out.toStdString();
    }
}
