#pragma once
// The program's own message dialog and the Messages implementation that shows
// it. The dialog sizes itself to its text (a long line wraps; a text taller
// than the screen scrolls in a box, so the dialog always fits on the
// screen), shows the icon and the buttons of
// the kind, marks the default button, lets the right-most button answer Esc,
// beeps, and returns the code of the button pressed (2 when closed by its
// frame). Button captions come from MessageText().

#include "shell/messages.h"

#include <QDialog>
#include <QList>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class MessageDialog : public QDialog {
    Q_OBJECT
public:
    MessageDialog(const QString& text, const QString& caption, int kind, QWidget* parent = nullptr);

    // The buttons shown, left to right, with their result codes.
    QList<QPushButton*> buttons() const { return m_buttons; }
    QList<int> buttonCodes() const { return m_codes; }
    QPushButton* defaultButton() const;
    QPushButton* escapeButton() const;
    QLabel* textLabel() const { return m_label; }
    // The scrolling box that shows a text too large for the label; nullptr
    // while the label shows it.
    QPlainTextEdit* textView() const { return m_textView; }
    QLabel* iconLabel() const { return m_icon; }
    QString iconName() const { return m_iconName; } // "warning", "error", "question", "information" or ""

    // Shows modally and returns the result code.
    int run();
    // The code of the button pressed so far (2 before any, or after the
    // frame closed the dialog).
    int resultCode() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void finish(int code);
    void centreOnParent();
    void beep();

    QLabel* m_icon = nullptr;
    QLabel* m_label = nullptr;
    QPlainTextEdit* m_textView = nullptr;
    QList<QPushButton*> m_buttons;
    QList<int> m_codes;
    int m_defaultIndex = 0;
    QString m_iconName;
    int m_result = 2;
    bool m_finished = false;
};

// `ShowMessageDialog` for the window: centred on `parent`.
class DialogMessages : public Messages {
public:
    explicit DialogMessages(QWidget* parent = nullptr)
        : m_parent(parent)
    {
    }
    void setParent(QWidget* parent) { m_parent = parent; }
    int show(const QString& text, const QString& caption, int kind) override;

private:
    QWidget* m_parent;
};
