#include "cli/cli.h"

#include <QMap>

namespace {
QList<CliCommand>& registry()
{
    static QList<CliCommand> commands;
    return commands;
}
} // namespace

CliRegistrar::CliRegistrar(CliCommand command)
{
    registry().append(std::move(command));
}

const QList<CliCommand>& CliRegistrar::all()
{
    return registry();
}

namespace cli {

int usageError(CliContext& ctx, const QString& usage)
{
    ctx.err << "usage: tolarius-cli [--program-folder DIR] " << usage << Qt::endl;
    return Usage;
}

PrintingMessages::PrintingMessages(QTextStream& err)
{
    setEcho([&err](const Entry& e) { err << e.text << Qt::endl; });
}

bool parseOptions(const QStringList& args, const QStringList& known, QStringList& positional,
                  QMap<QString, QString>& options)
{
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if (a.startsWith(QLatin1String("--")) && a.size() > 2) {
            const QString name = a.mid(2);
            if (!known.contains(name) || i + 1 >= args.size())
                return false;
            options.insert(name, args.at(++i));
        } else {
            positional << a;
        }
    }
    return true;
}

} // namespace cli
