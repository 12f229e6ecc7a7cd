#pragma once
// "Úvodní stránka": a quiet background with the client's name and the subject
// of the matter at the bottom left.

#include <QTabWidget>
#include <QWidget>

class QLineEdit;
class QPlainTextEdit;

class HomePage : public QWidget {
    Q_OBJECT
public:
    explicit HomePage(QWidget* parent = nullptr);
    QLineEdit* clientEdit() const { return m_client; }
    QPlainTextEdit* subjectEdit() const { return m_subject; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLineEdit* m_client = nullptr;
    QPlainTextEdit* m_subject = nullptr;
};

// "Úvodní stránka" with its sub-pages: the welcome above (client and subject)
// first, then those the window adds ("Souhrn").
class HomePages : public QTabWidget {
    Q_OBJECT
public:
    explicit HomePages(QWidget* parent = nullptr);
    HomePage* welcome() const { return m_welcome; }

private:
    HomePage* m_welcome = nullptr;
};
