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
    paintProgramBackground(p, rect());
    paintProgramTitle(p, font(),
                      {34, Qt::white, rect().adjusted(0, -30, 0, -30), QColor(255, 255, 255, 200),
                       rect().adjusted(0, 50, 0, 50), Qt::AlignCenter});
}

void paintProgramBackground(QPainter& painter, const QRect& area)
{
    QLinearGradient g(area.topLeft(), area.bottomRight());
    g.setColorAt(0, QColor(0x1f, 0x3a, 0x5c));
    g.setColorAt(1, QColor(0x5b, 0x7f, 0xa6));
    painter.fillRect(area, g);
}

void paintProgramTitle(QPainter& painter, const QFont& base, const ProgramTitle& title)
{
    QFont big = base;
    big.setPointSize(title.pointSize);
    big.setBold(true);
    painter.setFont(big);
    painter.setPen(title.colour);
    painter.drawText(title.area, title.alignment, QStringLiteral("Tolarius"));
    QFont sub = base;
    sub.setPointSize(12);
    painter.setFont(sub);
    painter.setPen(title.subtitleColour);
    painter.drawText(title.subtitleArea, title.alignment, QStringLiteral("Výpočty pro advokátní kancelář"));
}
