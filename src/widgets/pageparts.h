#pragma once
// Small builders that every calculator page uses for its controls, so the
// pages look alike: named controls (object names are the program's control
// names), bold captions, labels above their inputs, grid views of the
// calculation's grids.

#include "shell/calculation.h"
#include "shell/lawlink.h"

#include <QList>
#include <QSize>
#include <QString>

class CalculatorPage;
class ChoiceTree;
class CalcGridView;
class DatePicker;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QWidget;
class TreeComboBox;

namespace pageparts {

inline QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

QLabel* boldLabel(const QString& text, QWidget* parent);
// A line edit named `name`; width 0 leaves it free.
QLineEdit* lineEdit(const char* name, int width, QWidget* parent);
// Makes `edit` an amount input: letters are refused as they are typed (see
// AmountValidator). Only for inputs that take nothing but a number.
void takesAmount(QLineEdit* edit);
DatePicker* datePicker(const char* name, QWidget* parent);
TreeComboBox* treeCombo(const char* name, const ChoiceTree& tree, const QSize& dropDown, QWidget* parent);
// A text of several lines on one: the lines joined by " · ", blank lines
// left out.
QString oneLineText(const QString& text);
// Shows `text` in a one-line panel as oneLineText() gives it, as plain text,
// with the whole text, line breaks and all, as the tooltip.
void showOnOneLine(QLabel* label, const QString& text);
// A "Přidat" button.
QPushButton* addButton(const char* name, QWidget* parent);
// A label above its control, in one column of an input row.
void addLabelled(QGridLayout* grid, int column, QLabel* label, QWidget* control);
void addLabelled(QGridLayout* grid, int column, const QString& label, QWidget* control);
// The sub-page "Související předpisy": one link label a row, named and
// captioned as `links` says (repealed laws marked); a click hands the link's
// reference and public address on through the page's infoSystemRequested().
QWidget* regulationsPage(CalculatorPage* page, const QList<LawLink>& links);
CalcGridView* gridView(Calculation& calc, Calculation::GridId id, const char* name, const QList<int>& widths,
                       QWidget* parent);
// The page's free note below its grids: "Poznámka: " over a text box named
// `name`, added as the last part of `splitter`; what is typed goes into
// `note` at once. The parts above take three shares of the height each, the
// note one.
QPlainTextEdit* addNotePane(QSplitter* splitter, const char* name, QString& note);

} // namespace pageparts
