#include "app/windowplacement.h"

#include <QStringList>
#include <algorithm>

namespace {

// `inside` shrunk to fit `area` with its frame, and moved into it.
QRect fitted(QRect inside, const QRect& area, QSize frame)
{
    const QSize room(std::max(1, area.width() - frame.width()), std::max(1, area.height() - frame.height()));
    inside.setSize(inside.size().boundedTo(room));
    const int left = area.left() + frame.width() / 2;
    const int top = area.top() + frame.height() - frame.width() / 2;
    const int right = area.left() + area.width() - (frame.width() - frame.width() / 2) - inside.width();
    const int bottom = area.top() + area.height() - frame.width() / 2 - inside.height();
    inside.moveTo(std::clamp(inside.x(), left, std::max(left, right)),
                  std::clamp(inside.y(), top, std::max(top, bottom)));
    return inside;
}

} // namespace

namespace placement {

QRect firstStart(const QRect& available, QSize frame, QSize preferred)
{
    QRect inside(QPoint(0, 0), preferred);
    inside.moveCenter(available.center());
    return fitted(inside, available, frame);
}

std::optional<QRect> restored(const QRect& saved, const QList<QRect>& availableScreens, QSize frame)
{
    if (!saved.isValid())
        return std::nullopt;
    // The screen holding most of the window.
    const QRect* best = nullptr;
    qint64 bestArea = 0;
    for (const QRect& screen : availableScreens) {
        const QRect common = screen.intersected(saved);
        const qint64 area = qint64(common.width()) * common.height();
        if (!common.isEmpty() && area > bestArea) {
            best = &screen;
            bestArea = area;
        }
    }
    if (!best)
        return std::nullopt;
    return fitted(saved, *best, frame);
}

QString toText(const QRect& rect)
{
    return QStringLiteral("%1,%2,%3,%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

std::optional<QRect> fromText(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4)
        return std::nullopt;
    int values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = parts[i].trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    const QRect rect(values[0], values[1], values[2], values[3]);
    if (!rect.isValid())
        return std::nullopt;
    return rect;
}

} // namespace placement
