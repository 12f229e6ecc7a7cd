#include "widgets/calcgridview.h"
#include "widgets/treecombobox.h"

#include "shell/calcgrid.h"

#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QAbstractTextDocumentLayout>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <cmath>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Cell text keeps this much room on the left and right.
constexpr int kTextMargin = 3;
// A fitted row is its text plus this much.
constexpr int kFitExtra = 2;
// Width of a column that is shown again without a width of its own.
constexpr int kFallbackWidth = 80;

QColor fixedCellColour(const QPalette& palette)
{
    return palette.color(QPalette::Button);
}

QColor gridLineColour(const QPalette& palette)
{
    return palette.color(QPalette::Mid);
}

// The grid decides where a column's text sits; without a grid, to the left.
Qt::Alignment cellAlignment(const CalcGrid* grid, int column)
{
    return grid ? grid->alignment(column) : Qt::AlignLeft | Qt::AlignVCenter;
}

// Descriptions taken from the choice trees carry their bold markup into the
// cells (the report reads it too); such a cell is drawn as rich text.
bool hasMarkup(const QString& text)
{
    static const QRegularExpression tag(QStringLiteral("<\\s*/?\\s*(b|i|u|br)\\s*/?>"),
                                        QRegularExpression::CaseInsensitiveOption);
    return text.contains(QLatin1Char('<')) && tag.match(text).hasMatch();
}

void prepareRichText(QTextDocument& doc, const QString& text, const QFont& font, int width)
{
    doc.setDocumentMargin(0);
    doc.setDefaultFont(font);
    doc.setHtml(TreeComboBox::markupToHtml(text));
    doc.setTextWidth(width);
}

// Paints the cells itself, so that the text rectangle it wraps in is the one
// fitRowHeights() measures.
class CellDelegate : public QStyledItemDelegate {
public:
    CellDelegate(CalcGridView* view)
        : QStyledItemDelegate(view)
        , m_view(view)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->save();
        const QPalette& pal = option.palette;
        const bool selected = option.state & QStyle::State_Selected;
        QColor textColour = pal.color(QPalette::Text);
        if (index.column() == 0) {
            painter->fillRect(option.rect, fixedCellColour(pal));
            textColour = pal.color(QPalette::ButtonText);
        } else if (selected) {
            const bool active = option.state & QStyle::State_Active;
            painter->fillRect(option.rect,
                              pal.color(active ? QPalette::Active : QPalette::Inactive, QPalette::Highlight));
            textColour = pal.color(active ? QPalette::Active : QPalette::Inactive, QPalette::HighlightedText);
        }
        painter->setPen(textColour);
        painter->setFont(option.font);
        const QString text = index.data(Qt::DisplayRole).toString();
        if (hasMarkup(text)) {
            const QRect r = textRect(option.rect);
            QTextDocument doc;
            prepareRichText(doc, text, option.font, r.width());
            const int top = r.top() + std::max(0, (r.height() - int(doc.size().height())) / 2);
            painter->translate(r.left(), top);
            QAbstractTextDocumentLayout::PaintContext context;
            context.palette.setColor(QPalette::Text, textColour);
            context.clip = QRectF(0, 0, r.width(), r.height());
            doc.documentLayout()->draw(painter, context);
        } else {
            painter->drawText(textRect(option.rect),
                              int(cellAlignment(m_view->grid(), index.column())) | Qt::TextWordWrap, text);
        }
        painter->restore();
    }

    static QRect textRect(const QRect& cell) { return cell.adjusted(kTextMargin, 1, -kTextMargin, 0); }

private:
    CalcGridView* m_view;
};

} // namespace

// The sum row: one strip under the table that paints grid->sumDisplayText(col) under
// every summed column, at the columns' current positions.
class SumRow : public QWidget {
public:
    SumRow(CalcGridView* view, QTableView* table)
        : QWidget(view)
        , m_view(view)
        , m_table(table)
    {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override { return {100, m_table->verticalHeader()->defaultSectionSize()}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

    // The text shown under a column (for the tests and for anyone who reads
    // the view rather than the grid).
    QString textAt(int column) const
    {
        const CalcGrid* grid = m_view->grid();
        return grid ? grid->sumDisplayText(column) : QString();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QPalette& pal = palette();
        p.fillRect(rect(), fixedCellColour(pal));
        p.setPen(gridLineColour(pal));
        p.drawLine(0, 0, width() - 1, 0);
        const CalcGrid* grid = m_view->grid();
        if (!grid)
            return;
        const QHeaderView* header = m_table->horizontalHeader();
        const QPoint offset = mapTo(m_view, QPoint(0, 0));
        p.setFont(font());
        for (int visual = 0; visual < header->count(); ++visual) {
            const int col = header->logicalIndex(visual);
            const QRect inView = m_view->sumCellRect(col);
            if (inView.isNull())
                continue;
            const QRect cell(inView.left() - offset.x(), 1, inView.width(), height() - 1);
            p.setPen(gridLineColour(pal));
            p.drawLine(cell.right(), 0, cell.right(), height());
            const QString text = grid->sumDisplayText(col);
            if (text.isEmpty())
                continue;
            p.setPen(pal.color(QPalette::ButtonText));
            p.drawText(CellDelegate::textRect(cell), Qt::AlignRight | Qt::AlignVCenter, text);
        }
    }

private:
    CalcGridView* m_view;
    QTableView* m_table;
};

CalcGridView::CalcGridView(QWidget* parent)
    : QWidget(parent)
{
    // One frame around the rows, the sum row and the scroll bar, so that
    // they look like one grid.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* box = new QFrame(this);
    box->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    outer->addWidget(box);
    auto* frame = new QVBoxLayout(box);
    frame->setContentsMargins(box->frameWidth(), box->frameWidth(), box->frameWidth(), box->frameWidth());
    frame->setSpacing(0);

    m_table = new QTableView(box);
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setWordWrap(true);
    m_table->setShowGrid(true);
    m_table->setCornerButtonEnabled(false);
    m_table->setTabKeyNavigation(false);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_table->verticalHeader()->setMinimumSectionSize(8);
    m_table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    m_table->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    m_table->horizontalHeader()->setHighlightSections(false);
    m_table->horizontalHeader()->setMinimumSectionSize(8);
    // The table's own scroll bar would sit between the rows and the sum row;
    // a scroll bar below the sum row mirrors it instead.
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setItemDelegate(new CellDelegate(this));
    m_table->installEventFilter(this);
    setFocusProxy(m_table);

    m_sumRow = new SumRow(this, m_table);
    m_sumRow->setParent(box);

    auto* hbar = new QScrollBar(Qt::Horizontal, box);
    hbar->hide();
    QScrollBar* inner = m_table->horizontalScrollBar();
    auto syncBar = [hbar, inner] {
        hbar->setRange(inner->minimum(), inner->maximum());
        hbar->setPageStep(inner->pageStep());
        hbar->setSingleStep(inner->singleStep());
        hbar->setValue(inner->value());
        hbar->setVisible(inner->maximum() > inner->minimum());
    };
    connect(inner, &QScrollBar::rangeChanged, hbar, syncBar);
    connect(inner, &QScrollBar::valueChanged, hbar, &QScrollBar::setValue);
    connect(hbar, &QScrollBar::valueChanged, inner, &QScrollBar::setValue);
    connect(inner, &QScrollBar::valueChanged, m_sumRow, qOverload<>(&QWidget::update));

    QHeaderView* header = m_table->horizontalHeader();
    connect(header, &QHeaderView::sectionResized, this, [this](int, int, int) {
        m_sumRow->update();
        fitHeaderHeight();
        if (m_grid && m_grid->rowHeights() == CalcGrid::RowHeights::FitAlways)
            fitRowHeights();
    });
    connect(header, &QHeaderView::sectionMoved, m_sumRow, qOverload<>(&QWidget::update));
    connect(header, &QHeaderView::geometriesChanged, m_sumRow, qOverload<>(&QWidget::update));
    connect(header, &QHeaderView::sectionCountChanged, m_sumRow, qOverload<>(&QWidget::update));

    frame->addWidget(m_table, 1);
    frame->addWidget(m_sumRow);
    frame->addWidget(hbar);
}

void CalcGridView::setGrid(CalcGrid* grid)
{
    if (m_grid)
        disconnect(m_grid, nullptr, this, nullptr);
    m_grid = grid;
    QItemSelectionModel* oldSelection = m_table->selectionModel();
    m_table->setModel(grid);
    // setModel() leaves the old selection model to its creator: us.
    if (oldSelection && oldSelection != m_table->selectionModel())
        oldSelection->deleteLater();
    if (!grid) {
        m_sumRow->update();
        return;
    }
    connect(grid, &CalcGrid::sumsChanged, m_sumRow, qOverload<>(&QWidget::update));
    connect(grid, &QAbstractItemModel::modelReset, this, [this] {
        applyHiddenColumns();
        if (m_grid->rowHeights() != CalcGrid::RowHeights::Fixed)
            fitRowHeights();
        m_sumRow->update();
    });
    connect(grid, &QAbstractItemModel::columnsInserted, this, [this] { applyHiddenColumns(); });
    connect(grid, &QAbstractItemModel::headerDataChanged, this, [this] { fitHeaderHeight(); });
    connect(grid, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        if (m_grid->rowHeights() == CalcGrid::RowHeights::FitAlways)
            fitRows(first, last);
    });
    // Removing a row leaves the others' texts, and so their heights, alone.
    connect(grid, &QAbstractItemModel::rowsRemoved, m_sumRow, qOverload<>(&QWidget::update));
    connect(grid, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& from, const QModelIndex& to) {
        // Renumbering touches column 0 of every row on each added
        // row; a row number never wraps, so only other cells refit.
        const bool numbersOnly = to.column() == 0;
        if (m_grid->rowHeights() == CalcGrid::RowHeights::FitAlways && !numbersOnly)
            fitRows(from.row(), to.row());
        m_sumRow->update();
    });
    connect(grid, &QAbstractItemModel::layoutChanged, this, [this] {
        if (m_grid->rowHeights() == CalcGrid::RowHeights::FitAlways)
            fitRowHeights();
    });
    applyHiddenColumns();
    for (auto it = m_widths.cbegin(); it != m_widths.cend(); ++it)
        if (it.value() > 0)
            m_table->setColumnWidth(it.key(), it.value());
    if (grid->rowHeights() != CalcGrid::RowHeights::Fixed)
        fitRowHeights();
    m_sumRow->update();
}

void CalcGridView::setColumnWidths(const QList<int>& widths)
{
    for (int c = 0; c < widths.size(); ++c)
        setColumnWidth(c, widths.at(c));
}

void CalcGridView::setColumnWidth(int column, int width)
{
    if (column < 0)
        return;
    m_widths[column] = width;
    if (width <= 0) {
        m_zeroWidth.insert(column);
    } else {
        m_zeroWidth.remove(column);
        m_table->setColumnWidth(column, width);
    }
    applyHiddenColumns();
}

void CalcGridView::setColumnHidden(int column, bool hidden)
{
    if (column < 0)
        return;
    if (hidden) {
        m_userHidden.insert(column);
    } else {
        m_userHidden.remove(column);
        m_zeroWidth.remove(column);
        const int width = m_widths.value(column, 0);
        if (m_table->model() && column < m_table->model()->columnCount())
            m_table->setColumnWidth(column, width > 0 ? width : kFallbackWidth);
        if (width <= 0)
            m_widths[column] = kFallbackWidth;
    }
    applyHiddenColumns();
}

bool CalcGridView::isColumnHidden(int column) const
{
    return m_table->isColumnHidden(column);
}

void CalcGridView::applyHiddenColumns()
{
    if (!m_grid)
        return;
    for (int c = 0; c < m_grid->columnCount(); ++c) {
        const bool hide = !m_grid->isShown(c) || m_userHidden.contains(c) || m_zeroWidth.contains(c);
        if (m_table->isColumnHidden(c) != hide) {
            m_table->setColumnHidden(c, hide);
            if (!hide) {
                const int width = m_widths.value(c, 0);
                m_table->setColumnWidth(c, width > 0 ? width : kFallbackWidth);
            }
        }
    }
    fitHeaderHeight();
    m_sumRow->update();
}

void CalcGridView::fitHeaderHeight()
{
    // Long headers wrap in narrow columns; the header grows to show them.
    QHeaderView* header = m_table->horizontalHeader();
    if (!m_grid)
        return;
    const QFontMetrics fm(header->font());
    int height = fm.height();
    for (int c = 0; c < header->count(); ++c) {
        if (header->isSectionHidden(c))
            continue;
        const QString text = m_grid->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        if (text.isEmpty())
            continue;
        const QRect room(0, 0, std::max(1, header->sectionSize(c) - 2 * kTextMargin - 2), 100000);
        height = std::max(height, fm.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, text).height());
    }
    header->setFixedHeight(height + 8);
}

int CalcGridView::currentRow() const
{
    const QModelIndex current = m_table->currentIndex();
    return current.isValid() ? current.row() + 1 : 0;
}

void CalcGridView::setCurrentRow(int row)
{
    if (!m_grid || row < 1 || row > m_grid->dataRowCount())
        return;
    int column = m_table->currentIndex().isValid() ? m_table->currentIndex().column() : 1;
    if (column >= m_grid->columnCount())
        column = 0;
    const QModelIndex index = m_grid->index(row - 1, column);
    m_table->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_table->scrollTo(index);
}

QString CalcGridView::sumRowText(int column) const
{
    return m_sumRow->textAt(column);
}

QRect CalcGridView::sumCellRect(int column) const
{
    const QHeaderView* header = m_table->horizontalHeader();
    if (!m_grid || column < 0 || column >= header->count() || header->isSectionHidden(column))
        return {};
    // The columns' viewport positions follow scrolling and moved sections;
    // the viewport itself starts right of the table's frame.
    const int left = m_table->viewport()->mapTo(this, QPoint(header->sectionViewportPosition(column), 0)).x();
    const QRect row = m_sumRow->geometry();
    return {left, row.top(), header->sectionSize(column), row.height()};
}

QWidget* CalcGridView::sumRowWidget() const
{
    return m_sumRow;
}

int CalcGridView::fittedRowHeight(int row) const
{
    if (!m_grid)
        return 0;
    const QFontMetrics fm(m_table->font());
    int height = fm.height();
    for (int c = 0; c < m_grid->columnCount(); ++c) {
        if (m_table->isColumnHidden(c))
            continue;
        const QString text = m_grid->displayText(row, c); // as the delegate paints it
        if (text.isEmpty())
            continue;
        const QRect cell(0, 0, m_table->columnWidth(c), 100000);
        if (hasMarkup(text)) {
            QTextDocument doc;
            prepareRichText(doc, text, m_table->font(), CellDelegate::textRect(cell).width());
            height = std::max(height, int(std::ceil(doc.size().height())));
            continue;
        }
        const QRect bounds = fm.boundingRect(CellDelegate::textRect(cell),
                                             int(cellAlignment(m_grid, c)) | Qt::TextWordWrap, text);
        height = std::max(height, bounds.height());
    }
    // One pixel above the text, one for the grid line below.
    return height + kFitExtra;
}

void CalcGridView::fitRows(int first, int last)
{
    if (!m_grid)
        return;
    last = std::min(last, m_grid->dataRowCount() - 1);
    for (int r = std::max(first, 0); r <= last; ++r)
        m_table->setRowHeight(r, fittedRowHeight(r + 1));
}

void CalcGridView::fitRowHeights()
{
    if (m_grid)
        fitRows(0, m_grid->dataRowCount() - 1);
}

void CalcGridView::requestDeleteCurrentRow()
{
    const int row = currentRow();
    if (m_grid && row >= 1 && row <= m_grid->dataRowCount())
        emit deleteRequested(row);
}

bool CalcGridView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_table && event->type() == QEvent::ShortcutOverride) {
        // The Delete key belongs to the grid even where a menu has it as a
        // shortcut.
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Delete && !(key->modifiers() & Qt::AltModifier)) {
            event->accept();
            return true;
        }
    }
    if (watched == m_table && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Delete && !(key->modifiers() & Qt::AltModifier)) {
            requestDeleteCurrentRow();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
