#include "document/documentwords.h"

#include "document/documentnames.h"

namespace document {

using names::u8;

QString rowKindCaption(int kind)
{
    // In the order of names::kRowKinds.
    static const char* const captions[] = {
        "Prodlení – pohledávky", "Prodlení – úhrady",        "Odměna – tarifní",
        "Odměna – paušální",     "Soudní poplatky – řízení", "Soudní poplatky – úkony",
        "Cestovní náhrady",      "Prokázané jízdné",         "Náhrada za promeškaný čas",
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

} // namespace document
