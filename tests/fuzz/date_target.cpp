// Any text as a typed date: what converts lies within 1900-2099 and reads
// back from its own "dd.MM.yyyy" form.
#include "fuzztargets.h"

#include "shell/czech.h"

#include <QString>
#include <cstdlib>

int fuzzDate(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto d = cz::tryParseDate(text);
    if (!d)
        return 0;
    if (!d->isValid() || d->year() < cz::kFirstTypedYear || d->year() > cz::kLastTypedYear)
        std::abort();
    if (cz::tryParseDate(cz::formatDate(*d)) != d)
        std::abort();
    return 0;
}

TOLARIUS_FUZZ_ENTRY(fuzzDate)
