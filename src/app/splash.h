#pragma once
// The splash window shown while the main window is built: borderless,
// centred, a picture and the version label at its bottom right.

#include <QWidget>

class QLabel;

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
