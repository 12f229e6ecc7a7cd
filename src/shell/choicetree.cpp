#include "shell/choicetree.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

ChoiceTree::ChoiceTree(std::initializer_list<Entry> entries)
{
    build(QList<Entry>(entries));
}

ChoiceTree::ChoiceTree(const QList<Entry>& entries)
{
    build(entries);
}

void ChoiceTree::build(const QList<Entry>& entries)
{
    m_nodes.clear();
    m_nodes.reserve(entries.size());
    m_searchTexts.clear();
    for (const Entry& e : entries) {
        ChoiceNode n;
        n.outline = QString::fromUtf8(e.outline);
        n.text = QString::fromUtf8(e.text).left(kMaxTextLength);
        n.value = e.value;
        const QStringList parts = n.outline.split(QLatin1Char('.'));
        n.level = int(parts.size()) - 1;
        if (n.level > 0) {
            const QString parentOutline = parts.mid(0, parts.size() - 1).join(QLatin1Char('.'));
            for (int i = int(m_nodes.size()) - 1; i >= 0; --i) {
                if (m_nodes.at(i).outline == parentOutline) {
                    n.parent = i;
                    break;
                }
            }
            Q_ASSERT_X(n.parent >= 0, "ChoiceTree", "outline without a parent before it");
        }
        m_nodes.append(n);
        m_searchTexts.append(searchForm(stripMarkup(n.text)));
    }
}

const ChoiceNode& ChoiceTree::node(int pos) const
{
    static const ChoiceNode outside{QString(), QString(), -1, -1, 0};
    return isValidPosition(pos) ? m_nodes[pos] : outside;
}

QList<int> ChoiceTree::children(int pos) const
{
    QList<int> out;
    for (int i = 0; i < m_nodes.size(); ++i)
        if (m_nodes.at(i).parent == pos)
            out << i;
    return out;
}

QString ChoiceTree::description(int pos) const
{
    if (!isValidPosition(pos))
        return QString();
    QStringList parts;
    parts.prepend(m_nodes.at(pos).text);
    for (int p = m_nodes.at(pos).parent; p >= 0; p = m_nodes.at(p).parent)
        parts.prepend(m_nodes.at(p).text.trimmed());
    return parts.join(QStringLiteral(" - "));
}

QString ChoiceTree::stripMarkup(const QString& text)
{
    QString out;
    out.reserve(text.size());
    int i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('<')) {
            const int close = text.indexOf(QLatin1Char('>'), i + 1);
            if (close < 0)
                break; // a tag cut off by the length limit
            i = close + 1;
            continue;
        }
        out.append(c);
        ++i;
    }
    return out.trimmed();
}

QString ChoiceTree::searchForm(const QString& text)
{
    // Decomposed, a letter with a diacritic is the letter and a combining
    // mark: dropping the marks leaves the bare letters.
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            out.append(c);
    return out.toCaseFolded();
}

QList<int> ChoiceTree::search(const QString& typed) const
{
    const QStringList words = searchForm(typed).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    QList<int> found;
    for (int pos = 0; pos < m_nodes.size(); ++pos) {
        const QString& text = m_searchTexts.at(pos);
        if (std::all_of(words.cbegin(), words.cend(), [&text](const QString& w) { return text.contains(w); }))
            found.append(pos);
    }
    return found;
}
