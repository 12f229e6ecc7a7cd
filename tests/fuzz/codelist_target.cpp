// Any bytes as a code-list file: read and written again. (A written file need
// not read back alike: the delimiter is detected anew on every read.)
#include "fuzztargets.h"

#include "shell/codelist.h"

#include <QByteArray>
#include <cstdlib>

int fuzzCodeList(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    codelist::Rows rows;
    try {
        rows = codelist::parse(codelist::decode1250(bytes));
    } catch (const codelist::Error&) {
        return 0; // "File is empty"
    }
    if (rows.isEmpty())
        std::abort(); // a text with lines gives rows
    for (const QStringList& row : rows)
        if (row.isEmpty())
            std::abort(); // every line is at least one field
    const QByteArray written = codelist::encode1250(codelist::format(rows));
    if (written.isEmpty() || !written.endsWith("\r\n"))
        std::abort();
    return 0;
}

TOLARIUS_FUZZ_ENTRY(fuzzCodeList)
