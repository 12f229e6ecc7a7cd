#include "document/documentwords.h"

#include "document/documentnames.h"

#include <QStorageInfo>

namespace document {

using names::u8;

QString rowKindCaption(int kind)
{
    // In the order of names::kRowKinds.
    static const char* const captions[] = {
        "Prodlení – pohledávky",   "Prodlení – úhrady",       "Odměna – tarifní",
        "Odměna – paušální",       "Soudní poplatky – řízení", "Soudní poplatky – úkony",
        "Cestovní náhrady",        "Prokázané jízdné",        "Náhrada za promeškaný čas",
    };
    static_assert(std::size(captions) == names::kRowKinds.size());
    return kind >= 0 && kind < int(std::size(captions)) ? u8(captions[kind]) : QString();
}

QString rowPlace(int kind, int row)
{
    return u8("%1, řádek %2").arg(rowKindCaption(kind)).arg(row);
}

namespace {

bool storable(char32_t c)
{
    if (c < 0x20)
        return c == u'\t' || c == u'\n' || c == u'\r';
    if (c >= 0xD800 && c <= 0xDFFF)
        return false;
    return c != 0xFFFE && c != 0xFFFF;
}

} // namespace

QString storableText(const QString& text, bool* changed)
{
    if (changed)
        *changed = false;
    // Most texts hold nothing to replace: they are returned shared.
    qsizetype first = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        if (!storable(c.unicode())) {
            first = i;
            break;
        }
    }
    if (first < 0)
        return text;
    if (changed)
        *changed = true;
    QString out = text.left(first);
    out.reserve(text.size());
    for (qsizetype i = first; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
        } else if (c == u'\v' || c == u'\f') {
            out += u'\n';
        } else if (storable(c.unicode())) {
            out += c;
        } else {
            out += QChar(kReplacement);
        }
    }
    return out;
}

QString czechWriteReason(const QString& systemReason, const QString& folder, qint64 bytes)
{
    const QStorageInfo storage(folder);
    if (storage.isValid() && storage.isReady() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < bytes)
        return u8("Disk je plný");
    static const struct {
        const char* system;
        const char* czech;
    } reasons[] = {
        {"No space left on device", "Disk je plný"},
        {"Disk quota exceeded", "Je vyčerpána kvóta místa na disku"},
        {"File too large", "Soubor by byl větší, než systém dovoluje"},
        {"Permission denied", "Chybí oprávnění k zápisu do složky nebo souboru"},
        {"Operation not permitted", "Chybí oprávnění k zápisu do složky nebo souboru"},
        {"Read-only file system", "Disk je jen pro čtení"},
        {"No such file or directory", "Složka neexistuje"},
        {"Not a directory", "Cesta nevede do složky"},
        {"Is a directory", "Na místě souboru je složka"},
        {"Input/output error", "Chyba čtení nebo zápisu disku"},
    };
    for (const auto& r : reasons)
        if (systemReason.contains(QLatin1String(r.system), Qt::CaseInsensitive))
            return u8(r.czech);
    if (systemReason.isEmpty() || systemReason.contains(QLatin1String("Unknown error"), Qt::CaseInsensitive))
        return u8("Zápis se nezdařil z neznámého důvodu");
    return u8("Zápis se nezdařil (systém hlásí: %1)").arg(systemReason);
}

} // namespace document
