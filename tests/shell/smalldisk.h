#pragma once
// A real full disk: a small tmpfs mounted on a temporary folder for the
// lifetime of the object. Mounting needs root (or the right capability);
// where it is refused, mounted() is false and the test says why it skips.
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <sys/mount.h>

class SmallDisk {
public:
    explicit SmallDisk(int kilobytes)
    {
        if (!m_dir.isValid()) {
            m_why = QStringLiteral("no temporary folder");
            return;
        }
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
        if (::mount("tmpfs", m_dir.path().toLocal8Bit().constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData())
            == 0) {
            m_mounted = true;
        } else {
            m_why = QStringLiteral("cannot mount a small tmpfs here (%1): run as root to test a full disk")
                        .arg(QString::fromLocal8Bit(std::strerror(errno)));
        }
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(m_dir.path().toLocal8Bit().constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_mounted; }
    QString whyNot() const { return m_why; }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_why;
};
