#include "app/desktopidentity.h"

#include "version.h"

#include <QApplication>

// Outside any namespace, as the resource's initialiser is: the program links
// the window's library statically, and without a call the linker would leave
// the icons out.
static void initProgramIconResource()
{
    Q_INIT_RESOURCE(programicon);
}

namespace desktopidentity {

QString desktopFileName()
{
    return QStringLiteral(TOLARIUS_APP_ID);
}

QIcon programIcon()
{
    initProgramIconResource();
    QIcon icon;
    // The files are read when a size is first asked for, not here.
    for (int size : {16, 24, 32, 48, 64, 128})
        icon.addFile(QStringLiteral(":/icons/tolarius-%1.png").arg(size), QSize(size, size));
    return icon;
}

void install()
{
    QGuiApplication::setDesktopFileName(desktopFileName());
    QApplication::setWindowIcon(programIcon());
}

} // namespace desktopidentity
