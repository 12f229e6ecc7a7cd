#include "app/desktopidentity.h"
#include "app/keychainpasswordstore.h"
#include "app/mainwindow.h"
#include "app/splash.h"
#include "app/startoptions.h"
#include "shell/datafolder.h"
#include "shell/versioninfo.h"
#include "widgets/programname.h"

#include <QApplication>
#include <QFileInfo>
#include <QTextStream>
#include <QTimer>


int main(int argc, char** argv)
{
    // The help and the version are printed before any application exists:
    // they need no display.
    const StartOptions::Action early = helpOrVersionAsked(argc, argv);
    if (early != StartOptions::Action::Run) {
        QTextStream out(stdout);
        out.setEncoding(QStringConverter::Utf8);
        if (early == StartOptions::Action::PrintHelp)
            out << startHelpText();
        else
            out << "Tolarius " << programVersionText() << Qt::endl;
        return 0;
    }

    QApplication app(argc, argv);
    setProgramName();
    desktopidentity::install();
    installCzechQtTexts();
    // Qt's own options (-platform, -style …) are gone from the arguments now.
    const StartOptions options = readStartOptions(QCoreApplication::arguments().mid(1));
    if (options.action == StartOptions::Action::Refuse) {
        QTextStream err(stderr);
        err.setEncoding(QStringConverter::Utf8);
        err << options.refusal << Qt::endl;
        return 1;
    }

    auto* splash = new SplashWindow(programVersionText());
    splash->show();
    QApplication::processEvents();

    MainWindow window(shippedDataFolder(QCoreApplication::applicationDirPath()), nullptr,
                      std::make_unique<KeychainPasswordStore>());
    QApplication::processEvents();
    delete splash;
    window.show();
    if (!options.file.isEmpty()) {
        // Opened once the window is on the screen, so that a message about
        // the file (a name that does not exist, a colleague's lock) has the
        // window behind it.
        const QString file = QFileInfo(options.file).absoluteFilePath();
        QTimer::singleShot(0, &window, [&window, file] { window.openDocumentFile(file); });
    }
    return app.exec();
}
