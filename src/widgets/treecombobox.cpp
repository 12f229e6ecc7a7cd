#include "widgets/treecombobox.h"

#include "shell/choicetree.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kPositionRole = Qt::UserRole + 1;
constexpr int kLevelRole = Qt::UserRole + 2;
constexpr int kItemMargin = 2;

// Lays out one node's text as rich text, wrapped at `width`.
void prepare(QTextDocument& doc, const QString& html, const QFont& font, int width)
{
    doc.setDefaultFont(font);
    doc.setDocumentMargin(0);
    doc.setHtml(html);
    doc.setTextWidth(width);
}

// Draws the tree's texts with their bold markup and wraps long ones at the
// drop-down's width.
class RichTextDelegate : public QStyledItemDelegate {
public:
    RichTextDelegate(QTreeView* view)
        : QStyledItemDelegate(view)
        , m_view(view)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString html = TreeComboBox::markupToHtml(index.data(Qt::DisplayRole).toString());
        opt.text.clear();
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

        const QRect textRect = option.rect.adjusted(kItemMargin, kItemMargin, -kItemMargin, -kItemMargin);
        QTextDocument doc;
        prepare(doc, html, opt.font, textRect.width());
        QAbstractTextDocumentLayout::PaintContext ctx;
        const bool selected = opt.state & QStyle::State_Selected;
        ctx.palette = opt.palette;
        ctx.palette.setColor(QPalette::Text, opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->save();
        painter->translate(textRect.topLeft());
        painter->setClipRect(QRect(QPoint(0, 0), textRect.size()));
        doc.documentLayout()->draw(painter, ctx);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int width = textWidth(index);
        QTextDocument doc;
        prepare(doc, TreeComboBox::markupToHtml(index.data(Qt::DisplayRole).toString()), option.font, width);
        return {width + 2 * kItemMargin, int(std::ceil(doc.size().height())) + 2 * kItemMargin};
    }

private:
    // Room for the text of an item at its depth: the viewport less the
    // indentation of its level.
    int textWidth(const QModelIndex& index) const
    {
        const int level = index.data(kLevelRole).toInt();
        const int indent = m_view->indentation() * (level + (m_view->rootIsDecorated() ? 1 : 0));
        return std::max(80, m_view->viewport()->width() - indent - 2 * kItemMargin);
    }

    QTreeView* m_view;
};

} // namespace

QString TreeComboBox::markupToHtml(const QString& text)
{
    QString html;
    int i = 0;
    while (i < text.size()) {
        const int open = text.indexOf(QLatin1Char('<'), i);
        if (open < 0) {
            html += text.mid(i).toHtmlEscaped();
            break;
        }
        html += text.mid(i, open - i).toHtmlEscaped();
        const int close = text.indexOf(QLatin1Char('>'), open + 1);
        if (close < 0) {
            // A tag cut off by the length limit: what is left shows as it is.
            html += text.mid(open).toHtmlEscaped();
            break;
        }
        const QString tag = text.mid(open + 1, close - open - 1).trimmed().toLower();
        static const QStringList kept = {"b", "/b", "i", "/i", "u", "/u"};
        if (kept.contains(tag))
            html += QLatin1Char('<') + tag + QLatin1Char('>');
        // other tags are dropped, as the box's plain text drops them
        i = close + 1;
    }
    return html;
}

TreeComboBox::TreeComboBox(QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_box = new QLineEdit(this);
    m_box->setReadOnly(true);
    m_box->setCursor(Qt::ArrowCursor);
    m_button = new QToolButton(this);
    m_button->setArrowType(Qt::DownArrow);
    m_button->setFocusPolicy(Qt::NoFocus);
    row->addWidget(m_box, 1);
    row->addWidget(m_button);
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_box);
    m_box->installEventFilter(this);
    connect(m_button, &QToolButton::clicked, this, [this] {
        if (m_popup && m_popup->isVisible())
            hideDropDown();
        else
            showDropDown();
    });

    m_popup = new QFrame(this, Qt::Popup);
    m_popup->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_popup->setLineWidth(1);
    // A click on the box or its button while the list is open only closes it.
    m_popup->setAttribute(Qt::WA_NoMouseReplay);
    auto* popupLayout = new QVBoxLayout(m_popup);
    popupLayout->setContentsMargins(1, 1, 1, 1);
    m_search = new QLineEdit(m_popup);
    m_search->setObjectName(QStringLiteral("edHledat"));
    m_search->setPlaceholderText(QString::fromUtf8("Hledat: pište část textu (diakritika není nutná)"));
    m_search->setClearButtonEnabled(true);
    m_search->installEventFilter(this);
    popupLayout->addWidget(m_search);
    connect(m_search, &QLineEdit::textChanged, this, &TreeComboBox::applySearch);
    m_nothingFound = new QLabel(m_popup);
    m_nothingFound->setObjectName(QStringLiteral("lbNicNenalezeno"));
    m_nothingFound->setTextFormat(Qt::PlainText);
    m_nothingFound->setWordWrap(true);
    m_nothingFound->hide();
    popupLayout->addWidget(m_nothingFound);
    m_view = new QTreeView(m_popup);
    m_model = new QStandardItemModel(m_view);
    m_view->setModel(m_model);
    m_view->setHeaderHidden(true);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setItemsExpandable(false); // the whole tree stays open
    m_view->setUniformRowHeights(false);
    m_view->setWordWrap(true);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_view->setItemDelegate(new RichTextDelegate(m_view));
    m_view->header()->setStretchLastSection(true);
    m_view->installEventFilter(this);
    m_view->viewport()->installEventFilter(this);
    // The node under the mouse is the one Enter would choose, as in a list.
    m_view->setMouseTracking(true);
    connect(m_view, &QTreeView::entered, m_view, [this](const QModelIndex& index) {
        if (index.isValid())
            m_view->setCurrentIndex(index);
    });
    popupLayout->addWidget(m_view);
    connect(m_view, &QTreeView::clicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            choose(index.data(kPositionRole).toInt());
    });
}

void TreeComboBox::setTree(const ChoiceTree* tree)
{
    hideDropDown();
    m_tree = tree;
    m_position = -1;
    m_model->clear();
    m_items.clear();
    m_filled = false;
    updateBox();
}

// The list is filled when it is first wanted: laying out every node's rich
// text costs more than building the rest of a page, and most drop-downs of a
// session are never opened.
void TreeComboBox::fillDropDown() const
{
    if (m_filled)
        return;
    m_filled = true;
    if (m_tree) {
        for (int pos = 0; pos < m_tree->size(); ++pos) {
            const ChoiceNode& node = m_tree->node(pos);
            auto* item = new QStandardItem(node.text);
            item->setData(pos, kPositionRole);
            item->setData(node.level, kLevelRole);
            item->setToolTip(m_tree->plainText(pos));
            item->setEditable(false);
            QStandardItem* parentItem = node.parent >= 0 && node.parent < m_items.size() ? m_items.at(node.parent)
                                                                                         : m_model->invisibleRootItem();
            parentItem->appendRow(item);
            m_items.append(item);
        }
    }
    m_view->expandAll();
}

void TreeComboBox::choose(int position)
{
    hideDropDown();
    if (!m_tree || !m_tree->isValidPosition(position)) {
        clear();
        return;
    }
    m_position = position;
    updateBox();
    emit positionChosen(position);
}

void TreeComboBox::setCurrentPosition(int position)
{
    m_position = m_tree && m_tree->isValidPosition(position) ? position : -1;
    updateBox();
}

void TreeComboBox::clear()
{
    m_position = -1;
    updateBox();
}

QString TreeComboBox::text() const
{
    return m_box->text();
}

void TreeComboBox::setDropDownSize(const QSize& size)
{
    m_dropDownSize = size;
}

bool TreeComboBox::isDropDownVisible() const
{
    return m_popup->isVisible();
}

QTreeView* TreeComboBox::dropDownView() const
{
    fillDropDown();
    return m_view;
}

QWidget* TreeComboBox::dropDown() const
{
    return m_popup;
}

void TreeComboBox::updateBox()
{
    m_box->setText(m_tree && m_tree->isValidPosition(m_position) ? m_tree->plainText(m_position) : QString());
    m_box->setCursorPosition(0);
    m_box->setToolTip(m_box->text());
}

void TreeComboBox::showDropDown()
{
    showDropDown(QString());
}

void TreeComboBox::showDropDown(const QString& typed)
{
    if (!m_tree || m_tree->size() == 0)
        return;
    QSize size = m_dropDownSize;
    QPoint at = mapToGlobal(QPoint(0, height()));
    if (const QScreen* screen = this->screen()) {
        const QRect room = screen->availableGeometry();
        size = size.boundedTo(room.size());
        const int above = mapToGlobal(QPoint(0, 0)).y() - size.height();
        if (at.y() + size.height() > room.bottom() + 1 && above >= room.top())
            at.setY(above);
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - size.width())));
    }
    fillDropDown();
    m_popup->resize(size);
    m_popup->move(at);
    m_popup->show();
    m_view->doItemsLayout(); // the wrapped heights depend on the width just set

    {
        const QSignalBlocker quiet(m_search);
        m_search->setText(typed);
    }
    applySearch();
    if (typed.isEmpty()) {
        const QModelIndex current = m_tree->isValidPosition(m_position) ? m_items.at(m_position)->index()
                                                                        : m_model->index(0, 0);
        m_view->setCurrentIndex(current);
        m_view->scrollTo(current, QAbstractItemView::PositionAtCenter);
    }
    m_search->setFocus(Qt::PopupFocusReason);
}

void TreeComboBox::applySearch()
{
    if (!m_tree)
        return;
    fillDropDown();
    const QList<int> found = m_tree->search(m_search->text());
    QList<bool> shown(m_tree->size(), false);
    for (int pos : found)
        for (int p = pos; p >= 0 && !shown.at(p); p = m_tree->node(p).parent)
            shown[p] = true;
    for (int pos = 0; pos < m_items.size(); ++pos) {
        const QModelIndex index = m_items.at(pos)->index();
        m_view->setRowHidden(index.row(), index.parent(), !shown.at(pos));
    }
    m_nothingFound->setText(found.isEmpty()
                                ? QString::fromUtf8("Žádná položka neobsahuje „%1“.").arg(m_search->text().trimmed())
                                : QString());
    m_nothingFound->setVisible(found.isEmpty());
    if (!found.isEmpty()) {
        const QModelIndex first = m_items.at(found.first())->index();
        m_view->setCurrentIndex(first);
        m_view->scrollTo(first, QAbstractItemView::PositionAtTop);
    } else {
        m_view->setCurrentIndex(QModelIndex());
    }
}

bool TreeComboBox::typesText(const QKeyEvent* key)
{
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = key->text();
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isPrint(); });
}

void TreeComboBox::hideDropDown()
{
    if (m_popup && m_popup->isVisible()) {
        m_popup->hide();
        m_box->setFocus(Qt::PopupFocusReason);
    }
}

bool TreeComboBox::opensDropDown(const QKeyEvent* key)
{
    if (key->key() == Qt::Key_Down && (key->modifiers() & Qt::AltModifier))
        return true;
    return key->key() == Qt::Key_F4 || key->key() == Qt::Key_Space;
}

bool TreeComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_box) {
        if (event->type() == QEvent::KeyPress && opensDropDown(static_cast<QKeyEvent*>(event))) {
            showDropDown();
            return true;
        }
        if (event->type() == QEvent::KeyPress && typesText(static_cast<QKeyEvent*>(event)) && isEnabled()) {
            showDropDown(static_cast<QKeyEvent*>(event)->text());
            return true;
        }
        if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton
            && isEnabled()) {
            showDropDown();
            return true;
        }
    } else if (watched == m_search && event->type() == QEvent::KeyPress) {
        // The search line keeps the typing; the keys that move and choose
        // act on the list below it.
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_F4:
            QApplication::sendEvent(m_view, key);
            return true;
        default:
            break;
        }
    } else if (watched == m_view && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (m_view->currentIndex().isValid())
                choose(m_view->currentIndex().data(kPositionRole).toInt());
            return true;
        case Qt::Key_Escape:
        case Qt::Key_F4:
            hideDropDown();
            return true;
        case Qt::Key_Up:
            if (key->modifiers() & Qt::AltModifier) {
                hideDropDown();
                return true;
            }
            break;
        default:
            // Typing in the list goes on in the search line.
            if (typesText(key)) {
                m_search->setFocus(Qt::OtherFocusReason);
                m_search->insert(key->text());
                return true;
            }
            break;
        }
    } else if (watched == m_view->viewport() && event->type() == QEvent::Resize) {
        m_view->doItemsLayout();
    }
    return QWidget::eventFilter(watched, event);
}

void TreeComboBox::keyPressEvent(QKeyEvent* event)
{
    if (opensDropDown(event)) {
        showDropDown();
        return;
    }
    QWidget::keyPressEvent(event);
}
