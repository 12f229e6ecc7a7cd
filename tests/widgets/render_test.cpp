// Pictures of the controls for a look by eye:
//   test_widgets --gtest_also_run_disabled_tests --gtest_filter='*Render*'
// writes /tmp/tolarius-*.png.
#include "shell/calcgrid.h"
#include "shell/choicetree.h"
#include "testsupport.h"
#include "widgets/calcgridview.h"
#include "widgets/datepicker.h"
#include "widgets/linklabel.h"
#include "widgets/messagedialog.h"
#include "widgets/treecombobox.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Lets pending events run so layout and painting settle, then grabs the widget into /tmp under the
// given name. A failed save fails the test and reports that name.
void save(QWidget& w, const char* name)
{
    QApplication::processEvents();
    EXPECT_TRUE(w.grab().save(QString("/tmp/tolarius-%1.png").arg(name))) << name;
}

// Disabled, so it runs only when asked for; it asserts nothing beyond each picture being saved.
TEST(Controls, DISABLED_RenderToTmp)
{
    CalcGrid grid({"grdTest", {"Datum splatnosti", "Popis úkonu", "Počet", "Částka", "DPH"}, {4, 5}, 1,
                   CalcGrid::RowHeights::FitAlways, {4, 5}});
    grid.addRow({"01.02.2010", "převzetí a příprava zastoupení včetně první porady s klientem (§11/1a)", "1",
                 "2\u00a0100,00", "420,00"});
    grid.addRow({"15.03.2010", "písemné podání ve věci samé", "1", "2\u00a0100,00", "420,00"});
    grid.addRow({"20.04.2010", "účast na jednání před soudem za každé započaté 2 hodiny", "2", "4\u00a0200,00", ""});
    CalcGridView view;
    view.setGrid(&grid);
    view.setColumnWidths({24, 80, 220, 50, 90, 80});
    view.resize(600, 220);
    view.show();
    view.setCurrentRow(2);
    save(view, "grid");
    view.setColumnWidth(2, 500); // scrolled sideways: the sums follow
    // Lets the widened column take effect before the scroll bar is moved, so the value 200 lies
    // within its range.
    QApplication::processEvents();
    view.table()->horizontalScrollBar()->setValue(200);
    save(view, "grid-scrolled");

    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* picker = new DatePicker(&form);
    picker->setText("1.2.2010");
    // Static, because the combo box is given the address of this tree and is still used after the
    // statement ends. The last entry leaves its <B> tag unclosed, as in the combo box tests.
    static const ChoiceTree tree{
        {"1", "Úkony právní služby <B>(§11)</B>", -1},
        {"1.1", "převzetí a příprava zastoupení včetně první porady s klientem <B>(§11/1a)</B>", 0},
        {"1.2", "písemné podání nebo návrh ve věci samé, včetně opravných prostředků, vyjádření k nim a "
                "jiných podání, jimiž se účastník vyjadřuje k věci samé, pokud nejde o podání "
                "podle odstavce 2 <B>(§11/1d)</B>", 0},
        {"2", "Paušální náhrady <B>(§13)</B>", -1},
        {"2.1", "jedna cesta <B>(§13/3)", 300},
    };
    auto* combo = new TreeComboBox(&form);
    combo->setTree(&tree);
    combo->setCurrentPosition(1);
    auto* link = new LinkLabel("§ 11 advokátního tarifu", &form);
    layout->addWidget(picker);
    layout->addWidget(combo);
    layout->addWidget(link);
    form.resize(360, 120);
    form.show();
    save(form, "form");

    // The drop-down and the calendar are popups, so each is grabbed on its own rather than as part
    // of the form.
    combo->setDropDownSize(QSize(500, 220));
    combo->showDropDown();
    save(*combo->dropDown(), "treepopup");
    combo->hideDropDown();
    picker->showCalendar();
    save(*picker->calendar(), "calendar");

    // Each kind number is passed unchanged to MessageDialog, and name becomes the file name of its
    // picture.
    const struct {
        const char* text;
        int kind;
        const char* name;
    } dialogs[] = {
        {"Chcete uložit data?", 35, "dialog-question"},
        {"Zadejte částku.", 48, "dialog-warning"},
        {"'abc' is not a valid floating point value", 16, "dialog-error"},
        {"první řádek\ndruhý řádek, delší než ten první\ntřetí", 64, "dialog-info"},
        {"Bez ikony, tři tlačítka", 2, "dialog-plain"},
    };
    for (const auto& d : dialogs) {
        // Built inside the loop, so each dialog is destroyed once its picture is saved.
        MessageDialog dialog(QString::fromUtf8(d.text), "Upozornění", d.kind);
        dialog.show();
        save(dialog, d.name);
    }
}

} // namespace
