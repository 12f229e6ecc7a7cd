#pragma once
// The built-in choice trees of the attorney-fee and court-fee pages.
//
// A tree is held as its nodes in pre-order (parents before children, siblings
// in order), so a node's position is its index. Each node has a text with a
// little bold markup ("… <B>(§7)</B>"), held at most 255 characters long (a
// longer text is cut wherever the limit falls, markup included), and a value:
// -1 a category, 0 an item computed or without a fee, > 0 a fixed value.

#include <QList>
#include <QString>
#include <QStringList>

struct ChoiceNode {
    QString outline; // "1.2.7.1"
    QString text;    // as held: cut at 255 characters, markup kept
    int value = 0;   // -1 category, 0 computed, > 0 fixed
    int parent = -1; // position of the parent, -1 for a root
    int level = 0;   // 0 for a root
};

class ChoiceTree {
public:
    static constexpr int kMaxTextLength = 255;

    struct Entry {
        const char* outline; // "1", "1.1", "1.1.1" …, in pre-order
        const char* text;    // UTF-8; cut to 255 characters on building
        int value;
    };

    ChoiceTree() = default;
    // Builds the tree from its entries in pre-order; the outline numbers give
    // the parents.
    explicit ChoiceTree(std::initializer_list<Entry> entries);
    explicit ChoiceTree(const QList<Entry>& entries);

    int size() const { return int(m_nodes.size()); }
    bool isValidPosition(int pos) const { return pos >= 0 && pos < m_nodes.size(); }
    // A position outside the tree (either side) gives an empty category node,
    // in release builds too: nothing can be added from it.
    const ChoiceNode& node(int pos) const;
    const QList<ChoiceNode>& nodes() const { return m_nodes; }
    bool isCategory(int pos) const { return node(pos).value == -1; }
    QList<int> children(int pos) const; // pos -1: the roots

    // `ChoiceDescription`: the ancestors' texts, root first, each trimmed,
    // then the node's own text, joined by " - ". Markup stays.
    QString description(int pos) const;

    // The text shown in a combo box: the node's text without markup.
    QString plainText(int pos) const { return stripMarkup(node(pos).text); }

    // Removes every markup tag "<…>"; a "<" that a cut left without its ">"
    // at the end of the text is dropped with what follows it.
    static QString stripMarkup(const QString& text);

    // Searching by typing: the positions, in order, of the nodes whose text
    // (without markup) holds every word of `typed`, in any letter case and
    // with or without diacritics ("zaloba" finds "žaloba"); every position
    // for a text without words.
    QList<int> search(const QString& typed) const;
    // A text as searching compares it: without diacritics, case folded.
    static QString searchForm(const QString& text);

private:
    void build(const QList<Entry>& entries);
    QList<ChoiceNode> m_nodes;
    QStringList m_searchTexts; // searchForm of each node's plain text
};
