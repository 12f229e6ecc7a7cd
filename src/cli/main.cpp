#include "cli/cli.h"
#include "shell/datafolder.h"
#include "shell/versioninfo.h"

#include <QGuiApplication>
#include <algorithm>
#include <cstring>
#include <memory>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace {

QString withSeparator(QString folder)
{
    folder = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

bool isHelp(const QString& arg)
{
    return arg == QLatin1String("--help") || arg == QLatin1String("-h");
}

} // namespace

int main(int argc, char** argv)
{
    // The reports measure and paint text, which needs the font system of a
    // GUI application (the offscreen platform, no display); every other
    // command stays a plain core application.
    const int command = argc > 1 && std::strcmp(argv[1], "--program-folder") == 0 ? 3 : 1;
    // Its help alone needs none (and a GUI application would warn about the
    // missing session of a headless machine).
    const bool needsFonts = command < argc && std::strcmp(argv[command], "report") == 0
                            && std::none_of(argv + command, argv + argc,
                                            [](const char* arg) { return std::strcmp(arg, "--help") == 0; });
    if (needsFonts && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QCoreApplication> app = needsFonts ? std::make_unique<QGuiApplication>(argc, argv)
                                                             : std::make_unique<QCoreApplication>(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);

    QStringList args = app->arguments().mid(1);
    // beside the program as built, in share/tolarius as installed
    QString programFolder = shippedDataFolder(QCoreApplication::applicationDirPath());
    if (!args.isEmpty() && args.first() == QLatin1String("--program-folder")) {
        if (args.size() < 2) {
            err << cli::programUsage();
            return cli::Usage;
        }
        programFolder = withSeparator(args.at(1));
        args = args.mid(2);
    }
    if (args.isEmpty()) {
        err << cli::programUsage();
        return cli::Usage;
    }
    const QString name = args.takeFirst();
    if (name == QLatin1String("--version")) {
        out << programVersionText() << Qt::endl;
        return cli::Ok;
    }
    // Asked for, the help is the answer: on stdout, and no error.
    if (isHelp(name)) {
        out << cli::programUsage();
        return cli::Ok;
    }
    for (const CliCommand& c : CliRegistrar::all()) {
        if (c.name == name) {
            // Only the long form here: "-h" may be a command's own text.
            if (args.contains(QStringLiteral("--help"))) {
                out << cli::commandHelp(c);
                return cli::Ok;
            }
            CliContext ctx{programFolder, args, out, err};
            const int status = c.run(ctx);
            out.flush();
            err.flush();
            return status;
        }
    }
    err << QStringLiteral("Neznámý příkaz „%1“.").arg(name) << Qt::endl << Qt::endl << cli::programUsage();
    return cli::Usage;
}
