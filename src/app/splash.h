#pragma once
// The splash window shown while the main window is built: borderless,
// centred, a picture and the version label at its bottom right.

#include <QWidget>

class QLabel;
class QPainter;

// The program's face, shared by the splash and the home page: the blue
// gradient over `area`, and the name "Tolarius" over the line "Výpočty pro
// advokátní kancelář", each in the rectangle and colour given.
void paintProgramBackground(QPainter& painter, const QRect& area);
struct ProgramTitle {
    int pointSize = 30;
    QColor colour;
    QRect area;
    QColor subtitleColour;
    QRect subtitleArea;
    Qt::Alignment alignment = Qt::AlignCenter;
};
void paintProgramTitle(QPainter& painter, const QFont& base, const ProgramTitle& title);

class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(const QString& versionText, QWidget* parent = nullptr);
    QString versionLabelText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_version = nullptr; // lblVersion
};
