#include "shell/savequestion.h"

#include "shell/calculation.h"
#include "shell/messages.h"

bool askToSaveChanges(Calculation& calc, Messages& messages, const std::function<void()>& save)
{
    if (!calc.isModified())
        return true;
    const int answer = messages.show(QStringLiteral("Chcete uložit data?"), QString::fromUtf8(msg::kQuestionCaption),
                                     msg::code(msg::Kind::SaveQuestion));
    switch (answer) {
    case msg::IdYes:
        if (save)
            save();
        return !calc.isModified();
    case msg::IdNo:
        calc.setModified(false);
        return true;
    default:
        return false;
    }
}
