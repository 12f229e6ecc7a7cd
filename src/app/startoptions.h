#pragma once
// What the program was asked at start: `tolarius [FILE]`, `--help`,
// `--version`. The texts are Czech; the help and the version are printed
// before any window (and without a display).

#include <QString>
#include <QStringList>

struct StartOptions {
    enum class Action { Run, PrintHelp, PrintVersion, Refuse };
    Action action = Action::Run;
    QString file;    // the document to open at start; empty: none
    QString refusal; // for Refuse: what was wrong, followed by the usage line
};

// Reads the arguments after the program's name. Qt's own options (such as
// "-platform") are taken out by the application before; here an unknown
// option is refused. "--" ends the options, so that a document whose name
// starts with "-" can be opened.
StartOptions readStartOptions(const QStringList& arguments);

// "Použití: tolarius [SOUBOR]" and the options, for --help.
QString startHelpText();

// PrintHelp or PrintVersion when the raw arguments ask for either (the first
// asked wins), else Run: the help and the version need no application, so
// no display.
StartOptions::Action helpOrVersionAsked(int argc, char** argv);

// Loads Qt's own Czech texts (file dialogs, message box buttons, the print
// dialog) from Qt's translations folder. The program is Czech only, so they
// are Czech whatever the system's language. False when they are not
// installed (Debian: qt6-translations-l10n); the dialogs then stay English.
bool installCzechQtTexts();
