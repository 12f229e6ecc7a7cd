#pragma once
// A drop-down tree for the choice trees: the list shows the whole tree with
// the bold markup of the texts rendered; the box shows the chosen node's text
// without markup. A single click on a node chooses it (categories too: the
// page decides what a category means). Not editable.
//
// The tree can be searched by typing: a letter typed on the box opens the
// drop-down with the letter in its search line, and the list keeps only the
// nodes whose text holds every typed word (ChoiceTree::search), each with its
// ancestors for context; the arrows move in what is left, Enter chooses,
// Escape closes.

#include <QList>
#include <QWidget>

class ChoiceTree;
class QKeyEvent;
class QLineEdit;
class QStandardItem;
class QToolButton;

class TreeComboBox : public QWidget {
    Q_OBJECT
public:
    explicit TreeComboBox(QWidget* parent = nullptr);

    void setTree(const ChoiceTree* tree);
    const ChoiceTree* tree() const { return m_tree; }

    int currentPosition() const { return m_position; } // -1: nothing chosen
    // Chooses a node as the user would (emits positionChosen); -1 clears
    // without a signal.
    void choose(int position);
    void setCurrentPosition(int position); // without a signal
    void clear();
    QString text() const; // plain text of the chosen node

    void setDropDownSize(const QSize& size); // default 700 × 300
    void showDropDown();
    // Opens the drop-down with `typed` in its search line.
    void showDropDown(const QString& typed);
    QLineEdit* searchEdit() const { return m_search; }
    void hideDropDown();
    bool isDropDownVisible() const;
    class QTreeView* dropDownView() const;
    QWidget* dropDown() const;

    // A node's text as the drop-down renders it: the bold (and italic,
    // underline) tags kept, other tags dropped, everything else escaped; a
    // tag cut off at the end shows as plain text.
    static QString markupToHtml(const QString& text);

signals:
    void positionChosen(int position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void updateBox();
    void fillDropDown() const;
    // Shows the nodes the search line finds, with their ancestors, and makes
    // the first one found current.
    void applySearch();
    static bool typesText(const QKeyEvent* key);
    static bool opensDropDown(const QKeyEvent* key);

    const ChoiceTree* m_tree = nullptr;
    int m_position = -1;
    QLineEdit* m_box = nullptr;
    QToolButton* m_button = nullptr;
    class QFrame* m_popup = nullptr;
    class QTreeView* m_view = nullptr;
    QLineEdit* m_search = nullptr;
    class QLabel* m_nothingFound = nullptr;
    class QStandardItemModel* m_model = nullptr;
    mutable QList<QStandardItem*> m_items; // by position, once the list is filled
    mutable bool m_filled = false;
    QSize m_dropDownSize{700, 300};
};
