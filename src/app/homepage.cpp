#include "app/homepage.h"

#include "app/splash.h"
#include "shell/versioninfo.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QVBoxLayout>

HomePage::HomePage(QWidget* parent)
    : QWidget(parent)
    , m_client(new QLineEdit(this))
    , m_subject(new QPlainTextEdit(this))
{
    m_client->setObjectName(QStringLiteral("edKlient"));
    m_subject->setObjectName(QStringLiteral("edPopis"));
    m_subject->setTabChangesFocus(true);
    m_client->setFixedWidth(360);
    m_subject->setFixedSize(360, 90);

    auto* box = new QWidget(this);
    box->setObjectName(QStringLiteral("homeInputs"));
    box->setStyleSheet(QStringLiteral("#homeInputs { background: rgba(255,255,255,215); border-radius: 6px; }"));
    auto* form = new QVBoxLayout(box);
    form->setContentsMargins(12, 10, 12, 12);
    auto* clientLabel = new QLabel(QStringLiteral("Klient: "), box);
    clientLabel->setBuddy(m_client);
    auto* subjectLabel = new QLabel(QStringLiteral("Věc: "), box);
    subjectLabel->setBuddy(m_subject);
    form->addWidget(clientLabel);
    form->addWidget(m_client);
    form->addWidget(subjectLabel);
    form->addWidget(m_subject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addStretch(1);
    layout->addWidget(box, 0, Qt::AlignLeft | Qt::AlignBottom);
}

void HomePage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    paintProgramBackground(p, rect());

    // A few faint columns, the image of a court building, drawn rather than
    // shipped as a picture.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 28));
    const int w = width();
    const int base = height() / 2 + 40;
    const int left = w / 2 - 30;
    for (int i = 0; i < 5; ++i)
        p.drawRect(left + i * 56, base - 170, 26, 170);
    QPolygon roof;
    roof << QPoint(left - 30, base - 180) << QPoint(left + 127, base - 250) << QPoint(left + 284, base - 180);
    p.drawPolygon(roof);
    p.drawRect(left - 40, base, 334, 14);

    paintProgramTitle(p, font(),
                      {30, QColor(255, 255, 255, 235), QRect(32, 28, w - 64, 60), QColor(255, 255, 255, 190),
                       QRect(34, 84, w - 64, 30), Qt::AlignLeft | Qt::AlignVCenter});
}

HomePages::HomePages(QWidget* parent)
    : QTabWidget(parent)
    , m_welcome(new HomePage(this))
{
    setObjectName(QStringLiteral("pagerHome"));
    addTab(m_welcome, QStringLiteral("Úvodní stránka"));
}
