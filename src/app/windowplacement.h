#pragma once
// Where the main window opens: where the user left it, or at the first start
// a size that fits the screen's free area (the screen without its panels),
// never larger. Sizes here are the window's inside; `frame` is what the
// window system adds around it (title bar and borders).

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

namespace placement {

// The inside size the window would like on a large screen.
inline constexpr QSize kPreferredSize{1180, 760};
// What a title bar and borders usually take, until the window is shown and
// its real frame is known.
inline constexpr QSize kFrameAllowance{16, 40};

// The first start: the preferred size, made smaller to fit `available` with
// its frame, centred in it.
QRect firstStart(const QRect& available, QSize frame = kFrameAllowance, QSize preferred = kPreferredSize);

// A remembered place, kept on the screen it was on: none when it is on no
// screen now (a monitor unplugged), else shrunk to fit that screen's free
// area with its frame and moved into it.
std::optional<QRect> restored(const QRect& saved, const QList<QRect>& availableScreens, QSize frame = kFrameAllowance);

// The remembered place as the settings keep it: "x,y,width,height".
QString toText(const QRect& rect);
std::optional<QRect> fromText(const QString& text);

} // namespace placement
