#pragma once
// Runs the real tolarius-cli built beside the tests and collects what it says.
#include <QProcess>
#include <QString>
#include <QStringList>

struct CliRun {
    int status = -1; // -1: did not finish
    QString out;
    QString err;
};

inline CliRun runCli(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(TOLARIUS_BIN_DIR "tolarius-cli"), args);
    CliRun r;
    if (!p.waitForFinished(30000))
        return r;
    r.status = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}
