#pragma once
// The reading of a command's arguments, apart from the commands themselves so
// that it can be tested (and fuzzed) on its own.

#include <QMap>
#include <QString>
#include <QStringList>

namespace cli {

// Splits "--name value" options from positional arguments. Known options are
// listed without dashes; an unknown option or one without a value returns
// false. A lone "--" is positional.
bool parseOptions(const QStringList& args, const QStringList& known, QStringList& positional,
                  QMap<QString, QString>& options);

} // namespace cli
