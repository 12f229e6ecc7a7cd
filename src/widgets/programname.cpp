#include "widgets/programname.h"

#include <QCoreApplication>

void setProgramName()
{
    QCoreApplication::setApplicationName(QStringLiteral("Tolarius"));
}
