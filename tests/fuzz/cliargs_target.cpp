// Any arguments (the input split at its NUL bytes) through the command-line
// option reader: what it accepts accounts for every argument exactly once.
#include "fuzztargets.h"

#include "cli/cliargs.h"

#include <QByteArray>
#include <QMap>
#include <QStringList>
#include <cstdlib>

int fuzzCliArgs(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QStringList args;
    for (const QByteArray& part : bytes.split('\0'))
        args << QString::fromUtf8(part);
    const QStringList known = {QStringLiteral("ics"), QStringLiteral("suspension"), QStringLiteral("pdf")};
    QStringList positional;
    QMap<QString, QString> options;
    if (!cli::parseOptions(args, known, positional, options))
        return 0;
    // Each option took its name and its value; the rest is positional, in
    // order, and no positional argument is a named option.
    qsizetype optionArgs = 0;
    qsizetype next = 0;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if (a.startsWith(QLatin1String("--")) && a.size() > 2) {
            if (!known.contains(a.mid(2)) || i + 1 >= args.size() || !options.contains(a.mid(2)))
                std::abort();
            optionArgs += 2;
            ++i;
        } else if (next >= positional.size() || positional.at(next++) != a) {
            std::abort();
        }
    }
    if (optionArgs + positional.size() != args.size() || next != positional.size())
        std::abort();
    for (auto it = options.cbegin(); it != options.cend(); ++it)
        if (!known.contains(it.key()))
            std::abort();
    return 0;
}

TOLARIUS_FUZZ_ENTRY(fuzzCliArgs)
