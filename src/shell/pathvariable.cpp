#include "shell/pathvariable.h"

#include <QtGlobal>

QString ExpandPathVariable(const QString& path)
{
    const QString r = path.trimmed();
    const qsizetype p = r.indexOf(u'%');
    if (p < 0)
        return r;
    const QString prefix = r.left(p);
    const QString rest = r.mid(p + 1);
    const qsizetype q = rest.indexOf(u'%');
    if (q < 0)
        return path;
    const QString name = rest.left(q).trimmed();
    return prefix + (name.isEmpty() ? QString() : qEnvironmentVariable(name.toLocal8Bit().constData()))
           + rest.mid(q + 1);
}
