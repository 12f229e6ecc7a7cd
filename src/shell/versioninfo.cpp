/*
 * Turns the product version into the shown text by cutting two characters.
 */
#include "shell/versioninfo.h"

#include "version.h"

QString versionText(const QString& productVersion)
{
    QString s = productVersion;
    if (s.size() >= 6)
        s.remove(5, 2);
    return s;
}

QString programVersionText()
{
    return versionText(QStringLiteral(TOLARIUS_PRODUCT_VERSION));
}
