#pragma once
// Small helpers shared by the tests.
#include <QChar>
#include <QString>
#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

// The texts of the tests are UTF-8 literals; a file takes the helpers it uses
// with `using testsupport::u;`.
namespace testsupport {

// A UTF-8 literal as a QString.
inline QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// An amount as the program shows it, written with plain spaces: the program
// groups thousands with a no-break space.
inline QString amt(const char* shown)
{
    return QString::fromUtf8(shown).replace(QLatin1Char(' '), QChar(0x00A0));
}

} // namespace testsupport
