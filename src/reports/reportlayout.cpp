#include "reports/reportlayout.h"

#include "shell/czech.h"

#include <QFontMetricsF>
#include <QHash>
#include <QTextStream>
#include <functional>

namespace report {

namespace {

// Text is measured at this resolution, whatever the screen.
constexpr double kMeasureDpi = 720;
constexpr double kMmPerInch = 25.4;
constexpr double kHPad = 0.8; // inside a cell, left and right
constexpr double kVPad = 0.5; // inside a row, above and below
constexpr double kEpsilon = 0.001;
constexpr qsizetype kLongWord = 4096;

// The measuring font of a style, with the widths of the words it has
// measured: a report repeats its labels, dates and amounts on every record.
struct Measure {
    explicit Measure(const QFont& font)
        : fm(font)
    {
    }
    QFontMetricsF fm;
    QHash<QString, double> widths;

    QHash<QChar, double> charWidths;

    double charWidth(QChar c)
    {
        auto it = charWidths.constFind(c);
        if (it != charWidths.constEnd())
            return *it;
        const double w = fm.horizontalAdvance(c);
        charWidths.insert(c, w);
        return w;
    }

    double width(const QString& word)
    {
        auto it = widths.constFind(word);
        if (it != widths.constEnd())
            return *it;
        if (widths.size() > 100000)
            widths.clear();
        // The font system counts a text's width in a fixed-point number that
        // runs over at some tens of millions of pixels (half a million
        // letters at the measuring resolution): a word that long is summed
        // letter by letter, as the report font has no kerning to lose.
        double w = 0;
        if (word.size() > kLongWord) {
            for (QChar c : word)
                w += charWidth(c);
        } else {
            w = fm.horizontalAdvance(word);
        }
        widths.insert(word, w);
        return w;
    }
};

Measure& measure(const TextStyle& style)
{
    // Kept for the life of the process and never destroyed: a font must not
    // outlive the application's font database, which goes first at exit.
    static auto* const cache = new QHash<int, Measure*>;
    const int key = int(style.points * 10) * 2 + (style.bold ? 1 : 0);
    auto it = cache->find(key);
    if (it == cache->end())
        it = cache->insert(key, new Measure(reportFont(style, kMeasureDpi / 72)));
    return **it;
}

const QFontMetricsF& metrics(const TextStyle& style)
{
    return measure(style).fm;
}

double toMm(double measurePixels)
{
    return measurePixels / kMeasureDpi * kMmPerInch;
}

// One band laid out on its own: boxes relative to the band's top.
struct Laid {
    double height = 0;
    QList<Box> boxes;
};

QString cellText(const Cell& cell, const ValueSource& source, const QString& dataSet, int record)
{
    QString text = cell.text;
    if (!cell.field.isEmpty() && record >= 0)
        text += source.fieldValue(dataSet, cell.field, record);
    if (!cell.variable.isEmpty())
        text += source.variable(cell.variable);
    return text;
}

bool shown(const Cell& cell, const ValueSource& source)
{
    return cell.showIf.isEmpty() || source.flag(cell.showIf);
}

Laid layBand(const Band& band, const ValueSource& source, const QString& dataSet = {}, int record = -1)
{
    Laid laid;
    for (const Row& row : band.rows) {
        double rowHeight = 0;
        QList<Box> rowBoxes;
        for (const Cell& cell : row.cells) {
            if (!shown(cell, source))
                continue;
            const double lh = lineHeight(cell.style);
            const QStringList lines = wrapText(cellText(cell, source, dataSet, record), cell.width - 2 * kHPad,
                                               cell.style);
            for (int i = 0; i < lines.size(); ++i) {
                Box b;
                b.kind = Box::Text;
                b.rect = QRectF(kMargin + cell.x + kHPad, laid.height + kVPad + i * lh, cell.width - 2 * kHPad, lh);
                b.text = lines.at(i);
                b.style = cell.style;
                rowBoxes << b;
            }
            rowHeight = std::max(rowHeight, std::max<qsizetype>(1, lines.size()) * lh + 2 * kVPad);
        }
        laid.boxes << rowBoxes;
        laid.height += rowHeight;
    }
    return laid;
}

// Places bands one below the other, sheet after sheet.
class Paginator {
public:
    Paginator(bool pageFrame, double bottom)
        : m_pageFrame(pageFrame)
        , m_bottom(bottom)
    {
    }

    QList<Page> pages;
    // Called on every sheet that a list's records go on to.
    std::function<void()> onContinuation;

    bool fresh() const { return m_fresh; }
    double room() const { return m_bottom - m_y; }

    void newPage()
    {
        pages.append(Page{});
        m_y = kMargin;
        m_fresh = true;
        if (m_pageFrame) {
            Box frame;
            frame.kind = Box::Frame;
            frame.rect = QRectF(kMargin, kMargin, kPrintableWidth, kPageHeight - 2 * kMargin);
            pages.last().boxes << frame;
        }
        if (onContinuation) {
            const auto again = std::move(onContinuation);
            again();
            onContinuation = again;
            m_fresh = true; // the repeated headers alone do not fill a sheet
        }
    }

    void place(Laid laid, const Band& band, bool shaded)
    {
        if (pages.isEmpty())
            newPage();
        while (laid.height > room() + kEpsilon) {
            if (!m_fresh && !band.flows) {
                newPage();
                continue;
            }
            // A band taller than a sheet, or one that flows, is split
            // between its lines.
            QList<Box> now;
            QList<Box> later;
            for (const Box& b : laid.boxes)
                (b.rect.bottom() <= room() + kEpsilon ? now : later) << b;
            if (now.isEmpty() && !m_fresh) {
                newPage();
                continue;
            }
            if (now.isEmpty() || later.isEmpty())
                break; // a single line taller than the sheet: it cannot be helped
            double cut = laid.height;
            for (const Box& b : later)
                cut = std::min(cut, b.rect.top() - kVPad);
            put(now, cut, band, shaded);
            for (Box& b : later)
                b.rect.translate(0, -cut);
            laid.boxes = later;
            laid.height -= cut;
            newPage();
        }
        put(laid.boxes, laid.height, band, shaded);
        m_y += band.gapAfter;
    }

private:
    void put(const QList<Box>& boxes, double height, const Band& band, bool shaded)
    {
        QList<Box>& out = pages.last().boxes;
        const QRectF area(kMargin, m_y, kPrintableWidth, height);
        const QRgb fill = shaded ? kOddRecord : band.fill;
        if (fill) {
            Box b;
            b.kind = Box::Fill;
            b.rect = area;
            b.color = fill;
            out << b;
        }
        if (band.frame) {
            Box b;
            b.kind = Box::Frame;
            b.rect = area;
            out << b;
        }
        for (Box b : boxes) {
            b.rect.translate(0, m_y);
            out << b;
        }
        m_y += height;
        m_fresh = false;
    }

    bool m_pageFrame;
    double m_bottom;
    double m_y = kMargin;
    bool m_fresh = true;
};

bool listPrints(const ListDef& list, const ValueSource& source)
{
    return list.flag.isEmpty() || source.flag(list.flag);
}

QString trimLabel(QString text)
{
    text = text.trimmed();
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.trimmed();
}

// The columns of a list's export: every field the record band prints, headed
// by its own label, the label cell before it, or the column header above it.
RecordTable recordTable(const ListDef& list, const ValueSource& source)
{
    RecordTable table;
    for (const Row& row : list.caption.rows)
        for (const Cell& cell : row.cells)
            table.caption += cellText(cell, source, {}, -1);
    QStringList fields;
    for (const Row& row : list.record.rows) {
        QString label;
        for (const Cell& cell : row.cells) {
            if (!shown(cell, source))
                continue;
            if (cell.field.isEmpty()) {
                label = trimLabel(cellText(cell, source, {}, -1));
                continue;
            }
            QString header = trimLabel(cell.text);
            if (header.isEmpty())
                header = label;
            if (header.isEmpty()) {
                for (const Row& h : list.header.rows)
                    for (const Cell& c : h.cells)
                        if (std::abs(c.x - cell.x) < 0.5)
                            header = trimLabel(c.text);
            }
            table.headers << header;
            table.fields << cell.field;
            table.widths << cell.width;
            label.clear();
        }
    }
    const int count = source.recordCount(list.dataSet);
    for (int r = 0; r < count; ++r) {
        QStringList values;
        for (const QString& f : table.fields)
            values << source.fieldValue(list.dataSet, f, r);
        table.rows << values;
    }
    // A label cell ("Suma:") goes with the value after it.
    for (const Row& row : list.footer.rows) {
        QString label;
        for (const Cell& cell : row.cells) {
            if (!shown(cell, source))
                continue;
            const QString text = cellText(cell, source, {}, -1).trimmed();
            if (text.endsWith(QLatin1Char(':')) && cell.variable.isEmpty()) {
                label = text + QLatin1Char(' ');
            } else if (!text.isEmpty()) {
                table.sums << label + text;
                label.clear();
            }
        }
    }
    table.notes = source.notes(list.dataSet);
    return table;
}

// A list without a data set: the caption over the footer's text.
TextBlock textBlock(const ListDef& list, const ValueSource& source)
{
    TextBlock block;
    for (const Row& row : list.caption.rows)
        for (const Cell& cell : row.cells)
            block.caption += cellText(cell, source, {}, -1);
    QStringList lines;
    for (const Row& row : list.footer.rows)
        for (const Cell& cell : row.cells)
            if (shown(cell, source))
                lines << cellText(cell, source, {}, -1);
    block.text = lines.join(QLatin1Char('\n'));
    return block;
}

// The notes under a list: one wrapping line each across the full width.
Band notesBand(const QStringList& notes, double gapAfter)
{
    Band band;
    for (const QString& note : notes) {
        Cell cell;
        cell.x = 0;
        cell.width = kPrintableWidth;
        cell.text = note;
        band.rows << Row{{cell}};
    }
    band.gapAfter = gapAfter;
    band.flows = true;
    return band;
}

void addPageFooters(QList<Page>& pages, const QDate& printDate, double top)
{
    TextStyle plain;
    TextStyle centred;
    centred.centred = true;
    TextStyle right;
    right.alignRight = true;
    const double lh = lineHeight(plain);
    const double third = kPrintableWidth / 3;
    for (int p = 0; p < pages.size(); ++p) {
        const auto text = [&](double x, const QString& s, const TextStyle& style) {
            Box b;
            b.kind = Box::Text;
            b.rect = QRectF(kMargin + x + kHPad, top + kVPad, third - 2 * kHPad, lh);
            b.text = s;
            b.style = style;
            pages[p].boxes << b;
        };
        text(0, cz::formatPrintDate(printDate), plain);
        text(third, QStringLiteral("JURAVIX - tolarius"), centred);
        text(2 * third, QString::number(p + 1), right);
    }
}

} // namespace

QFont reportFont(const TextStyle& style, double pixelsPerPoint)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, qRound(style.points * pixelsPerPoint)));
    font.setBold(style.bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

double lineHeight(const TextStyle& style)
{
    return toMm(metrics(style).height());
}

double textWidth(const QString& text, const TextStyle& style)
{
    return toMm(metrics(style).horizontalAdvance(text));
}

namespace {

// A word wider than the cell is broken where the cell ends, each piece as
// wide as fits and never empty; the last piece stays in `word` (with its
// width in `wordWidth`) for the words that follow on its line. One pass over
// the word: a client's name of a megabyte without a blank in it is broken as
// fast as a short one, piece by piece.
void breakLongWord(Measure& m, double limit, QString& word, double& wordWidth, QStringList& lines)
{
    const qsizetype n = word.size();
    QList<double> advances(n);
    double rest = 0;
    for (qsizetype i = 0; i < n; ++i) {
        advances[i] = m.charWidth(word.at(i));
        rest += advances.at(i);
    }
    qsizetype start = 0;
    double restWidth = wordWidth; // the whole word, measured at once
    while (restWidth > limit && n - start > 1) {
        qsizetype take = 0;
        double taken = 0;
        while (start + take < n - 1) {
            const double c = advances.at(start + take);
            if (take > 0 && taken + c > limit)
                break;
            taken += c;
            ++take;
        }
        lines << word.mid(start, take);
        start += take;
        rest -= taken;
        // The rest is measured whole once it is about a line long, so that a
        // short last piece has the width a short word of the same letters has.
        restWidth = rest > 2 * limit ? rest : m.fm.horizontalAdvance(word.mid(start));
    }
    word = word.mid(start);
    wordWidth = restWidth;
}

} // namespace

QStringList wrapText(const QString& text, double width, const TextStyle& style)
{
    QStringList lines;
    QString normalised = text;
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (normalised.isEmpty())
        return lines;
    // Widths add up word by word (the report font is set without kerning),
    // so each word is measured once.
    Measure& m = measure(style);
    const QFontMetricsF& fm = m.fm;
    const double limit = width / kMmPerInch * kMeasureDpi + kEpsilon;
    const double space = fm.horizontalAdvance(QLatin1Char(' '));
    const QStringList paragraphs = normalised.split(QLatin1Char('\n'));
    for (const QString& paragraph : paragraphs) {
        QString line;
        double lineWidth = 0;
        bool started = false;
        for (const QString& word : paragraph.split(QLatin1Char(' '))) {
            const double w = m.width(word);
            if (started && lineWidth + space + w <= limit) {
                line += QLatin1Char(' ') + word;
                lineWidth += space + w;
                continue;
            }
            if (started)
                lines << line;
            line = word;
            lineWidth = w;
            started = true;
            if (lineWidth > limit && line.size() > 1)
                breakLongWord(m, limit, line, lineWidth, lines);
        }
        lines << line;
    }
    // A text ending in a line break leaves no empty line behind.
    while (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

LaidOutReport layOut(const ReportDef& def, const ValueSource& source, const QDate& printDate)
{
    LaidOutReport report;
    report.title = def.name;
    const TextStyle plain;
    const double footerTop = kPageHeight - kMargin - lineHeight(plain) - 2 * kVPad;
    Paginator pager(def.pageFrame, footerTop - 1);

    bool titled = false;
    for (const GroupDef& group : def.groups) {
        QList<const ListDef*> lists;
        for (const ListDef& list : group.lists)
            if (listPrints(list, source))
                lists << &list;
        if (lists.isEmpty())
            continue;
        if (!group.followsOn || !titled)
            pager.newPage();
        if (!titled) {
            for (const Band& band : def.title)
                pager.place(layBand(band, source), band, false);
            titled = true;
        }
        for (const ListDef* list : lists) {
            if (!list->dataSet.isEmpty())
                report.tables << recordTable(*list, source);
            else
                report.texts << textBlock(*list, source);
            const Laid caption = layBand(list->caption, source);
            const Laid header = layBand(list->header, source);
            const int count = source.recordCount(list->dataSet);
            const Laid first = count > 0 ? layBand(list->record, source, list->dataSet, 0)
                                         : layBand(list->footer, source);
            // The caption does not stay alone at the foot of a sheet: it keeps
            // its first record, or the first lines of its block of text (a
            // block may go on over the page break).
            const double kept = count > 0 ? first.height : std::min(first.height, 3 * lineHeight(plain) + 2 * kVPad);
            if (!pager.fresh() && caption.height + header.height + kept > pager.room() + kEpsilon)
                pager.newPage();
            pager.place(caption, list->caption, false);
            pager.place(header, list->header, false);
            pager.onContinuation = [&] {
                pager.place(caption, list->caption, false);
                pager.place(header, list->header, false);
            };
            for (int r = 0; r < count; ++r) {
                const bool shaded = list->record.shadeOdd && r % 2 == 0;
                pager.place(r == 0 ? first : layBand(list->record, source, list->dataSet, r), list->record, shaded);
            }
            const QStringList notes = list->dataSet.isEmpty() ? QStringList() : source.notes(list->dataSet);
            if (notes.isEmpty()) {
                pager.place(layBand(list->footer, source), list->footer, false);
            } else {
                // The notes follow the sum at once; the room after the list
                // comes after them.
                Band footer = list->footer;
                footer.gapAfter = 0.5;
                pager.place(layBand(footer, source), footer, false);
                const Band band = notesBand(notes, list->footer.gapAfter);
                pager.place(layBand(band, source), band, false);
            }
            pager.onContinuation = nullptr;
        }
    }
    report.pages = pager.pages;
    addPageFooters(report.pages, printDate, footerTop);
    return report;
}

QString describe(const LaidOutReport& report)
{
    QString out;
    QTextStream s(&out);
    const auto mm = [](double v) { return QString::number(v, 'f', 1); };
    for (int p = 0; p < report.pages.size(); ++p) {
        for (const Box& b : report.pages.at(p).boxes) {
            s << (p + 1) << ' ';
            switch (b.kind) {
            case Box::Text:
                s << "text";
                break;
            case Box::Fill:
                s << "fill";
                break;
            case Box::Frame:
                s << "frame";
                break;
            }
            s << ' ' << mm(b.rect.x()) << ' ' << mm(b.rect.y()) << ' ' << mm(b.rect.width()) << ' '
              << mm(b.rect.height());
            if (b.kind == Box::Fill)
                s << " #" << QString::number(b.color & 0xffffff, 16).rightJustified(6, QLatin1Char('0'));
            if (b.kind == Box::Text) {
                s << (b.style.bold ? " b" : " -") << b.style.points << ' '
                  << (b.style.alignRight ? 'R'
                      : b.style.centred  ? 'C'
                                         : 'L')
                  << " |" << b.text;
            }
            s << '\n';
        }
    }
    return out;
}

} // namespace report
