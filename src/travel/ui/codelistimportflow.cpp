#include "travel/ui/codelistimportflow.h"

#include "shell/appsettings.h"
#include "shell/messages.h"
#include "travel/codelistimport.h"
#include "widgets/calculatorpage.h"
#include "widgets/changesdialog.h"

#include <QFileDialog>

bool importCodeList(PageContext& context, QWidget* parent, std::function<QString()> chooseFile,
                    std::function<bool(const QStringList&)> confirm)
{
    const QString caption = QString::fromUtf8("Číselníky");
    const QString path = chooseFile ? chooseFile()
                                    : QFileDialog::getOpenFileName(
                                        parent, QString::fromUtf8("Číselník amortizace nebo ceník PHM"), QString(),
                                        QString::fromUtf8("Číselníky (*.csv);;Všechny soubory (*)"));
    if (path.isEmpty())
        return false;
    const travel::CodeListPlan plan = travel::planCodeListImport(path, context.programFolder,
                                                                 context.settings.userFolder());
    if (plan.refused()) {
        context.messages.warning(plan.refusal);
        return false;
    }
    if (!plan.differs()) {
        context.messages.show(travel::codeListCurrentMessage(), caption, msg::code(msg::Kind::InformationIcon));
        return false;
    }
    const bool take = confirm ? confirm(plan.preview)
                              : askToTakeChanges(parent, QString::fromUtf8("Číselníky – změny"), plan.preview);
    if (!take)
        return false;
    const travel::CodeListWrite written = travel::takeCodeListImport(plan);
    if (!written.ok) {
        context.messages.warning(written.error);
        return false;
    }
    context.messages.show(travel::codeListTakenMessage(plan, written), caption, msg::code(msg::Kind::InformationIcon));
    return true;
}
