#include "app/lockkeys.h"

#include <QDir>
#include <QFile>

namespace {

// 1 on, 0 off, -1 no such LED.
int ledState(const QString& suffix)
{
    const QDir leds(QStringLiteral("/sys/class/leds"));
    if (!leds.exists())
        return -1;
    const QStringList names = leds.entryList({QStringLiteral("*::") + suffix}, QDir::Dirs | QDir::NoDotAndDotDot);
    if (names.isEmpty())
        return -1;
    QFile f(leds.filePath(names.first()) + QStringLiteral("/brightness"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return f.readAll().trimmed().toInt() > 0 ? 1 : 0;
}

} // namespace

LockKeyState readLockKeys()
{
    LockKeyState s;
    const int num = ledState(QStringLiteral("numlock"));
    const int caps = ledState(QStringLiteral("capslock"));
    s.known = num >= 0 || caps >= 0;
    s.numLock = num > 0;
    s.capsLock = caps > 0;
    return s;
}
