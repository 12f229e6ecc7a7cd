// Any bytes as a settings file: the reader keeps every byte of the lines it
// does not change, and a value written reads back as written.
#include "fuzztargets.h"

#include "shell/inifile.h"

#include <QByteArray>
#include <QString>
#include <cstdlib>

int fuzzSettings(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    IniDocument doc = IniDocument::fromBytes(bytes);
    // Read untouched, written back: the very same bytes.
    if (doc.toBytes() != bytes)
        std::abort();
    (void)doc.readBool(QStringLiteral("SetUp"), QStringLiteral("DPH"), true);
    (void)doc.sectionLines(QStringLiteral("Messages"));

    // A value made of the input's own text, with its line breaks (a value is
    // one line: they become blanks) and its blanks and quotes at the ends.
    const QString value = QString::fromUtf8(bytes.left(64));
    QString expected = value;
    expected.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    expected.replace(QLatin1Char('\r'), QLatin1Char(' '));
    expected.replace(QLatin1Char('\n'), QLatin1Char(' '));
    doc.setString(QStringLiteral("SetUp"), QStringLiteral("User"), value);
    const QByteArray written = doc.toBytes();
    const IniDocument again = IniDocument::fromBytes(written);
    if (again.readString(QStringLiteral("SetUp"), QStringLiteral("User")) != expected)
        std::abort();
    // Every line of the input is still there, byte for byte, but the one
    // that held the key.
    if (again.toBytes() != written)
        std::abort();
    qsizetype kept = 0;
    for (const QByteArray& line : bytes.split('\n'))
        if (written.contains(line))
            ++kept;
    if (kept + 1 < bytes.count('\n') + 1)
        std::abort();
    return 0;
}

TOLARIUS_FUZZ_ENTRY(fuzzSettings)
