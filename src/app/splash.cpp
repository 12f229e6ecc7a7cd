#include "app/splash.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

SplashWindow::SplashWindow(const QString& versionText, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
    , m_version(new QLabel(this))
{
    setFixedSize(480, 280);
    m_version->setObjectName(QStringLiteral("lblVersion"));
    m_version->setStyleSheet(QStringLiteral("color: white;"));
    m_version->clear();
    if (!versionText.isEmpty())
        m_version->setText(QStringLiteral("Verze: ") + versionText);
    m_version->adjustSize();
    m_version->move(width() - m_version->width() - 14, height() - m_version->height() - 10);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

QString SplashWindow::versionLabelText() const
{
    return m_version->text();
}

void SplashWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(rect().topLeft(), rect().bottomRight());
    g.setColorAt(0, QColor(0x1f, 0x3a, 0x5c));
    g.setColorAt(1, QColor(0x5b, 0x7f, 0xa6));
    p.fillRect(rect(), g);
    QFont title = font();
    title.setPointSize(34);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(rect().adjusted(0, -30, 0, -30), Qt::AlignCenter, QStringLiteral("Tolarius"));
    QFont sub = font();
    sub.setPointSize(12);
    p.setFont(sub);
    p.setPen(QColor(255, 255, 255, 200));
    p.drawText(rect().adjusted(0, 50, 0, 50), Qt::AlignCenter, QStringLiteral("Výpočty pro advokátní kancelář"));
}
