#pragma once
// "Načíst ze souboru…" on "Číselníky": the file chosen, the check and the
// differences (travel/codelistimport.h), "Převzít" or "Zrušit".
#include <QString>
#include <functional>

class QWidget;
struct PageContext;

// Returns true when a table was written (the page then reads it again).
// `chooseFile` and `confirm` stand in for the dialogs in tests.
bool importCodeList(PageContext& context, QWidget* parent, std::function<QString()> chooseFile = {},
                    std::function<bool(const QStringList&)> confirm = {});
