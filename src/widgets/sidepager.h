#pragma once
// The main pager: its tabs stand on the left, one under another, with
// horizontal captions wrapped to the strip's width (Qt's west tabs would turn
// the text on its side). Below the tabs the strip can hold other widgets (the
// main window puts its buttons there).

#include <QWidget>

class QListWidget;
class QStackedWidget;
class QVBoxLayout;

class SidePager : public QWidget {
    Q_OBJECT
public:
    explicit SidePager(QWidget* parent = nullptr);

    int addPage(QWidget* page, const QString& caption);
    int count() const;
    int currentIndex() const;
    void setCurrentIndex(int index);
    QWidget* currentWidget() const;
    QWidget* widget(int index) const;
    int indexOf(const QWidget* page) const;
    QString caption(int index) const;
    QListWidget* tabs() const { return m_tabs; }

    // Widgets placed in the strip below the tabs, anchored to its bottom.
    QVBoxLayout* stripBottom() const { return m_stripBottom; }

    static constexpr int kStripWidth = 150;
    static constexpr int kTabHeight = 40;

signals:
    void currentChanged(int index);

private:
    QListWidget* m_tabs = nullptr;
    QStackedWidget* m_stack = nullptr;
    QVBoxLayout* m_stripBottom = nullptr;
};
