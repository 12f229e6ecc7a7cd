#pragma once
// Every message the program shows goes through one Messages interface. The
// window implements it with the program's own dialog; the tests and the
// command-line companion use RecordingMessages, which answers as told, so no
// page logic and no test ever blocks on a modal dialog.
//
// A message's kind is the message-box flags, an icon group or'ed with a button
// group (msg::Kind names the groups and the kinds the program shows). It
// travels as a plain int, since any combination of the groups is a kind the
// dialog can show. Results are the message-box button codes.

#include <QList>
#include <QString>
#include <functional>

namespace msg {

enum class Kind : int {
    // Button groups.
    OkButton = 0x0,
    OkCancelButtons = 0x1,
    AbortRetryIgnoreButtons = 0x2,
    YesNoCancelButtons = 0x3,
    YesNoButtons = 0x4,
    // Icon groups.
    ErrorIcon = 0x10,
    QuestionIcon = 0x20,
    WarningIcon = 0x30,
    InformationIcon = 0x40,
    // The kinds the program shows.
    Warning = 48,      // WarningIcon | OkButton
    SaveQuestion = 35, // QuestionIcon | YesNoCancelButtons
    Error = 0x10,      // ErrorIcon | OkButton: the conversion errors
};

// The flags of a kind, as Messages::show takes them.
constexpr int code(Kind kind)
{
    return static_cast<int>(kind);
}

// Whether the flags `kind` hold every bit of the group `part`.
constexpr bool has(int kind, Kind part)
{
    return (kind & code(part)) == code(part);
}

enum Result : int {
    IdOk = 1,
    IdCancel = 2,
    IdAbort = 3,
    IdRetry = 4,
    IdIgnore = 5,
    IdYes = 6,
    IdNo = 7,
};

inline const char* const kWarningCaption = "Upozornění";
inline const char* const kQuestionCaption = "Dotaz";
inline const char* const kErrorCaption = "Tolarius";

} // namespace msg

class Messages {
public:
    virtual ~Messages() = default;

    // Shows a text with a caption and a kind; returns the code of the button
    // pressed (2 when the dialog is closed by its frame).
    virtual int show(const QString& text, const QString& caption, int kind) = 0;

    // A warning of the pages: caption "Upozornění", warning icon, OK.
    int warning(const QString& text);

    // A text that did not convert to a number or a date: the error box with
    // the conversion's Czech message, shown through the same dialog.
    void conversionError(const QString& message);
};

// Records every message; answers with the queued answers in turn, then with the
// default answer of the kind (OK for one-button kinds, Cancel otherwise).
class RecordingMessages : public Messages {
public:
    struct Entry {
        QString text;
        QString caption;
        int kind = 0;
    };

    int show(const QString& text, const QString& caption, int kind) override;

    void queueAnswer(int result) { m_answers.append(result); }
    // Called for every message as it is shown (the command-line companion
    // prints them).
    void setEcho(std::function<void(const Entry&)> echo) { m_echo = std::move(echo); }

    const QList<Entry>& entries() const { return m_entries; }
    QStringList texts() const;
    QString lastText() const { return m_entries.isEmpty() ? QString() : m_entries.last().text; }
    bool isEmpty() const { return m_entries.isEmpty(); }
    void clear() { m_entries.clear(); }

private:
    QList<Entry> m_entries;
    QList<int> m_answers;
    std::function<void(const Entry&)> m_echo;
};

// Answer of a kind when nobody answers (the right-most button, as Esc would).
int defaultAnswerForKind(int kind);
