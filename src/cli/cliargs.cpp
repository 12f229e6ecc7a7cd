#include "cli/cliargs.h"

namespace cli {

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
