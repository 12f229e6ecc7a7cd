#include "document/documentdeadlines.h"

#include "document/documentnames.h"
#include "shell/calculation.h"

#include <QXmlStreamWriter>

namespace document {

using namespace names;

namespace {

constexpr const char* kDeadlines = "Lhutnik";
constexpr const char* kDeadline = "Lhuta";
constexpr const char* kNumber = "cislo";
constexpr const char* kPeriodStart = "delkaOd";
constexpr const char* kPeriodEnd = "delkaDo";

// The attributes of "Lhuta" and the texts they hold.
struct DeadlineAttribute {
    const char* name;
    QString Calculation::DeadlineTexts::*text;
};
constexpr DeadlineAttribute kDeadlineAttributes[] = {
    {"typ", &Calculation::DeadlineTexts::kind},
    {"pocet", &Calculation::DeadlineTexts::count},
    {"udalost", &Calculation::DeadlineTexts::event},
    {"nazev", &Calculation::DeadlineTexts::name},
    {"staveniOd", &Calculation::DeadlineTexts::suspensionFrom},
    {"staveniDo", &Calculation::DeadlineTexts::suspensionTo},
    {"staveniNazev", &Calculation::DeadlineTexts::suspensionName},
};

QString valueOf(const StoredAttributes& attributes, const char* name)
{
    for (const auto& [key, value] : attributes)
        if (key == latin(name))
            return value;
    return {};
}

} // namespace

QSet<QString> deadlineElements()
{
    return {latin(kDeadlines), latin(kDeadline)};
}

void writeDeadlineInputs(QXmlStreamWriter& w, const Calculation& calc, QStringList* replaced)
{
    const Calculation::DeadlineTexts none;
    const bool anyDeadline = calc.deadlines[0] != none || calc.deadlines[1] != none;
    if (!anyDeadline && calc.periodStart.isEmpty() && calc.periodEnd.isEmpty())
        return;
    const auto attribute = [&](const char* name, const QString& text, const QString& place) {
        bool changed = false;
        const QString stored = storableText(text, &changed);
        if (changed && replaced && (replaced->isEmpty() || replaced->last() != place))
            replaced->append(place);
        w.writeAttribute(latin(name), stored);
    };
    w.writeCharacters(QStringLiteral("\r\n\t"));
    w.writeStartElement(latin(kDeadlines));
    attribute(kPeriodStart, calc.periodStart, u8("Délka lhůty"));
    attribute(kPeriodEnd, calc.periodEnd, u8("Délka lhůty"));
    for (int i = 0; i < 2; ++i) {
        const Calculation::DeadlineTexts& d = calc.deadlines[i];
        if (d == none)
            continue;
        const QString place = u8("Lhůtník – lhůta %1").arg(i + 1);
        w.writeCharacters(QStringLiteral("\r\n\t\t"));
        w.writeEmptyElement(latin(kDeadline));
        w.writeAttribute(latin(kNumber), QString::number(i + 1));
        for (const DeadlineAttribute& a : kDeadlineAttributes)
            attribute(a.name, d.*a.text, place);
    }
    w.writeCharacters(QStringLiteral("\r\n\t"));
    w.writeEndElement();
}

void restoreDeadlineInputs(const ParsedDocument& parsed, Calculation& calc)
{
    calc.deadlines = {};
    calc.periodStart.clear();
    calc.periodEnd.clear();
    // The last of each counts: the program writes its own after anything a
    // template may hold.
    const QList<StoredAttributes> periods = parsed.elements.value(latin(kDeadlines));
    if (!periods.isEmpty()) {
        calc.periodStart = valueOf(periods.last(), kPeriodStart);
        calc.periodEnd = valueOf(periods.last(), kPeriodEnd);
    }
    for (const StoredAttributes& stored : parsed.elements.value(latin(kDeadline))) {
        const QString number = valueOf(stored, kNumber);
        if (number != QLatin1String("1") && number != QLatin1String("2"))
            continue;
        Calculation::DeadlineTexts& d = calc.deadlines[number.toInt() - 1];
        for (const DeadlineAttribute& a : kDeadlineAttributes)
            d.*a.text = valueOf(stored, a.name);
    }
}

} // namespace document
