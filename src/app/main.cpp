#include "app/keychainpasswordstore.h"
#include "app/mainwindow.h"
#include "app/splash.h"
#include "shell/versioninfo.h"
#include "widgets/programname.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    setProgramName();

    auto* splash = new SplashWindow(programVersionText());
    splash->show();
    QApplication::processEvents();

    QString programFolder = QDir::cleanPath(QCoreApplication::applicationDirPath());
    if (!programFolder.endsWith(QLatin1Char('/')))
        programFolder += QLatin1Char('/');
    MainWindow window(programFolder, nullptr, std::make_unique<KeychainPasswordStore>());
    QApplication::processEvents();
    delete splash;
    window.show();
    return app.exec();
}
