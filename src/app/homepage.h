#pragma once
// "Úvodní stránka": a quiet background with the client's name and the subject
// of the matter at the bottom left.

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
