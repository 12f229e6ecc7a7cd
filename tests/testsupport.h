#pragma once
// Small helpers shared by the tests.
#include <QChar>
#include <QString>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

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

// A case of a table as a test name, from the words that say what it is:
// "an HTML page after a BOM" -> "AnHTMLPageAfterABOM", "999 999,99" ->
// "999_999_99". Test names take only ASCII letters, digits and "_": the
// Czech letters lose their marks, everything else parts the words.
inline std::string caseName(const QString& words)
{
    std::string name;
    bool wordStart = true;
    for (const QChar c : words.normalized(QString::NormalizationForm_KD)) {
        const char16_t u = c.unicode();
        const bool digit = u >= '0' && u <= '9';
        const bool letter = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
        if (!digit && !letter) {
            // the combining marks of a decomposed letter belong to its word
            if (!c.isMark())
                wordStart = true;
            continue;
        }
        if (wordStart && digit && !name.empty() && name.back() >= '0' && name.back() <= '9')
            name += '_'; // "1 000" is not "1000"
        name += wordStart && letter ? char(QChar(u).toUpper().unicode()) : char(u);
        wordStart = false;
    }
    return name.empty() ? std::string("Empty") : name;
}

inline std::string caseName(const char* utf8)
{
    return caseName(QString::fromUtf8(utf8));
}

// The name generator of a table whose cases say what they are in one field:
//   INSTANTIATE_TEST_SUITE_P(Bad, Refusal, Values(...), testsupport::NamedBy<&BadCase::why>());
template <auto Field>
struct NamedBy {
    template <typename Info>
    std::string operator()(const Info& info) const
    {
        return caseName(info.param.*Field);
    }
};

} // namespace testsupport
