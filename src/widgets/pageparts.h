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
class QPushButton;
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
DatePicker* datePicker(const char* name, QWidget* parent);
TreeComboBox* treeCombo(const char* name, const ChoiceTree& tree, const QSize& dropDown, QWidget* parent);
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

} // namespace pageparts
