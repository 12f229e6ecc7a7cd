#pragma once
// A window under test gets a program folder of its own with the files that
// ship beside the program, so that settings written by a test stay in it.
#include <QDir>
#include <QFile>
#include <QString>

inline void copyShippedFiles(const QString& folder)
{
    const QDir bin(QStringLiteral(TOLARIUS_BIN_DIR));
    for (const char* name : {"2t.csv", "czech.ini", "Product.ini", "cars.csv", "amortizace.csv", "phm.csv"})
        QFile::copy(bin.filePath(QString::fromUtf8(name)), QDir(folder).filePath(QString::fromUtf8(name)));
}
