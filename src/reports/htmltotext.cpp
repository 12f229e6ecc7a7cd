#include "reports/htmltotext.h"

#include <QRegularExpression>

namespace report {

namespace {

// Moves the text before each `open` to the output and drops everything up to
// the next `close`. Without a `close` the rest stays in the working text, so
// that the later steps see it exactly once.
void dropSpans(QString& work, QString& out, const QString& open, const QString& close)
{
    for (;;) {
        const int start = work.indexOf(open, 0, Qt::CaseSensitive);
        if (start < 0)
            return;
        const int end = work.indexOf(close, start + open.size(), Qt::CaseSensitive);
        if (end < 0) {
            out += work.left(start);
            work.remove(0, start);
            return;
        }
        out += work.left(start);
        work.remove(0, end + close.size());
    }
}

} // namespace

QString HtmlToText(const QString& text)
{
    static const QRegularExpression breaks(QStringLiteral("<(br|hr)>"), QRegularExpression::CaseInsensitiveOption);
    QString work = text;
    work.replace(breaks, QStringLiteral("\r\n"));

    QString out;
    // What stands before a hidden part goes to the output as it is, tags
    // included: the tag step below sees only the text after the last one.
    dropSpans(work, out, QStringLiteral("<z>"), QStringLiteral("</z>"));
    dropSpans(work, out, QStringLiteral("<Z>"), QStringLiteral("</Z>"));

    for (;;) {
        const int open = work.indexOf(QLatin1Char('<'));
        if (open < 0)
            break;
        const int close = work.indexOf(QLatin1Char('>'), open + 1);
        out += work.left(open);
        if (close < 0) {
            work.remove(0, open);
            out += work;
            return out;
        }
        work.remove(0, close + 1);
    }
    return out + work;
}

} // namespace report
