#include "testsupport.h"
#include "widgets/linklabel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

TEST(LinkLabel, ClicksOnTheLeftButtonAndOnEnterOrSpace)
{
    LinkLabel label("§ 11");
    label.resize(80, 20);
    label.show();
    int clicks = 0;
    QObject::connect(&label, &LinkLabel::clicked, [&clicks] { ++clicks; });
    EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(label.focusPolicy(), Qt::StrongFocus);

    auto release = [&label](Qt::MouseButton button, QPoint at) {
        QMouseEvent e(QEvent::MouseButtonRelease, at, label.mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&label, &e);
    };
    release(Qt::LeftButton, {5, 5});
    release(Qt::RightButton, {5, 5});
    release(Qt::LeftButton, {500, 5}); // released outside: no click
    EXPECT_EQ(clicks, 1);
    for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_A}) {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(&label, &e);
    }
    EXPECT_EQ(clicks, 4);
}

TEST(LinkLabel, UnderlinedWhileTheMouseIsOver)
{
    LinkLabel label("§ 11");
    EXPECT_FALSE(label.font().underline());
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(&label, &enter);
    EXPECT_TRUE(label.font().underline());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&label, &leave);
    EXPECT_FALSE(label.font().underline());
}

} // namespace
