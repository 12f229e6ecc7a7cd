#include "widgets/pageparts.h"

#include "shell/helptopics.h"
#include "widgets/amountvalidator.h"
#include "widgets/calcgridview.h"
#include "widgets/calculatorpage.h"
#include "widgets/linklabel.h"
#include "widgets/datepicker.h"
#include "widgets/treecombobox.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QTextDocument>
#include <QVBoxLayout>

namespace pageparts {

QWidget* regulationsPage(CalculatorPage* page, const QList<LawLink>& links)
{
    auto* sub = new QWidget;
    sub->setProperty(help::kTopicProperty, help::kRegulationsTopic);
    auto* layout = new QVBoxLayout(sub);
    layout->setSpacing(8);
    for (const LawLink& link : links) {
        auto* label = new LinkLabel(lawLinkCaption(link), sub);
        label->setObjectName(QString::fromLatin1(link.name));
        label->setToolTip(QString::fromUtf8(link.address));
        layout->addWidget(label, 0, Qt::AlignLeft);
        QObject::connect(label, &LinkLabel::clicked, page, [page, link] {
            emit page->infoSystemRequested(link.document, link.part, QString::fromUtf8(link.address));
        });
    }
    layout->addStretch(1);
    return sub;
}

QLabel* boldLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

QLineEdit* lineEdit(const char* name, int width, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    if (width > 0)
        edit->setFixedWidth(width);
    return edit;
}

void takesAmount(QLineEdit* edit)
{
    edit->setValidator(new AmountValidator(edit));
}

QString oneLineText(const QString& text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\\r\\n|[\\r\\n\\x{2028}\\x{2029}]"));
    QStringList lines;
    for (const QString& line : text.split(lineBreak)) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            lines << trimmed;
    }
    return lines.join(u(" · "));
}

void showOnOneLine(QLabel* label, const QString& text)
{
    label->setTextFormat(Qt::PlainText);
    label->setText(oneLineText(text));
    // A tooltip that looks like markup would be drawn as markup.
    label->setToolTip(Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text) : text);
}

DatePicker* datePicker(const char* name, QWidget* parent)
{
    auto* picker = new DatePicker(parent);
    picker->setObjectName(QString::fromLatin1(name));
    picker->setFixedWidth(110);
    return picker;
}

TreeComboBox* treeCombo(const char* name, const ChoiceTree& tree, const QSize& dropDown, QWidget* parent)
{
    auto* combo = new TreeComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setTree(&tree);
    combo->setDropDownSize(dropDown);
    return combo;
}

QPushButton* addButton(const char* name, QWidget* parent)
{
    auto* button = new QPushButton(u("Přidat"), parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

void addLabelled(QGridLayout* grid, int column, QLabel* label, QWidget* control)
{
    grid->addWidget(label, 0, column);
    grid->addWidget(control, 1, column);
}

void addLabelled(QGridLayout* grid, int column, const QString& label, QWidget* control)
{
    addLabelled(grid, column, new QLabel(label, control->parentWidget()), control);
}

CalcGridView* gridView(Calculation& calc, Calculation::GridId id, const char* name, const QList<int>& widths,
                       QWidget* parent)
{
    auto* view = new CalcGridView(parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setGrid(&calc.grid(id));
    view->setColumnWidths(widths);
    return view;
}

QPlainTextEdit* addNotePane(QSplitter* splitter, const char* name, QString& note)
{
    auto* pane = new QWidget(splitter);
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(u("Poznámka: "), pane));
    auto* edit = new QPlainTextEdit(pane);
    edit->setObjectName(QString::fromLatin1(name));
    layout->addWidget(edit);
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit, &note] { note = edit->toPlainText(); });
    splitter->addWidget(pane);
    for (int i = 0; i + 1 < splitter->count(); ++i)
        splitter->setStretchFactor(i, 3);
    splitter->setStretchFactor(splitter->count() - 1, 1);
    return edit;
}

} // namespace pageparts
