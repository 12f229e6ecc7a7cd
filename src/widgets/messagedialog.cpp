#include "widgets/messagedialog.h"

#include "shell/messagetexts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// The dialog's geometry at 96 pixels per inch.
constexpr int kIconLeft = 8;
constexpr int kIconTop = 8;
constexpr int kIconSize = 38;
constexpr int kLabelLeft = 64;
constexpr int kLabelLeftWithoutIcon = 16;
constexpr int kLabelTop = 16;
constexpr int kRightRoom = 32;    // beside the text
constexpr int kHeightExtra = 105; // the text's height plus this
constexpr int kButtonRowFromBottom = 40;
constexpr int kNarrowerWithoutIcon = 40;
constexpr int kButtonWidth = 81;
constexpr int kButtonHeight = 25;
constexpr int kButtonGap = 7;
constexpr int kRowRoom = 16;      // beside the button row
constexpr int kLongestLine = 600; // the widest the text goes before it wraps
constexpr int kScreenRoom = 48;   // left of the screen's free area for the window's frame

struct ButtonSpec {
    const char* key;
    const char* fallback; // shown when the language file has no caption
    int code;
};

constexpr ButtonSpec kYes{"STR_ANO", "Ano", msg::IdYes};
constexpr ButtonSpec kNo{"STR_NE", "Ne", msg::IdNo};
constexpr ButtonSpec kCancel{"STR_CANCEL", "Storno", msg::IdCancel};
constexpr ButtonSpec kAbort{"STR_ABORT", "Přerušit", msg::IdAbort};
constexpr ButtonSpec kRetry{"STR_OPAKOVAT", "Opakovat", msg::IdRetry};
constexpr ButtonSpec kIgnore{"STR_IGNORE", "Ignorovat", msg::IdIgnore};
constexpr ButtonSpec kOk{"STR_OK", "OK", msg::IdOk};

// The buttons of the kind's button group, left to right; the first is the
// default one. The groups are tested in this order, so 5 gives OK/Cancel.
QList<ButtonSpec> buttonsOfKind(int kind)
{
    if (msg::has(kind, msg::Kind::YesNoCancelButtons))
        return {kYes, kNo, kCancel};
    if (msg::has(kind, msg::Kind::AbortRetryIgnoreButtons))
        return {kAbort, kRetry, kIgnore};
    if (msg::has(kind, msg::Kind::OkCancelButtons))
        return {kOk, kCancel};
    if (msg::has(kind, msg::Kind::YesNoButtons))
        return {kYes, kNo};
    return {kOk};
}

QString iconOfKind(int kind)
{
    if (msg::has(kind, msg::Kind::WarningIcon))
        return QStringLiteral("warning");
    if (msg::has(kind, msg::Kind::ErrorIcon))
        return QStringLiteral("error");
    if (msg::has(kind, msg::Kind::QuestionIcon))
        return QStringLiteral("question");
    if (msg::has(kind, msg::Kind::InformationIcon))
        return QStringLiteral("information");
    return QString();
}

QStyle::StandardPixmap pixmapOfIcon(const QString& name)
{
    if (name == QLatin1String("warning"))
        return QStyle::SP_MessageBoxWarning;
    if (name == QLatin1String("error"))
        return QStyle::SP_MessageBoxCritical;
    if (name == QLatin1String("question"))
        return QStyle::SP_MessageBoxQuestion;
    return QStyle::SP_MessageBoxInformation;
}

// The dialog is laid out in 96-dpi pixels; a screen of another logical
// resolution scales the layout by its ratio.
double screenScale(const QWidget* parent)
{
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return 1.0;
    const double dpi = screen->logicalDotsPerInch();
    return dpi > 0 && std::abs(dpi - 96.0) > 0.5 ? dpi / 96.0 : 1.0;
}

// The free area of the screen the dialog opens on.
QRect screenArea(const QWidget* parent)
{
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

} // namespace

MessageDialog::MessageDialog(const QString& text, const QString& caption, int kind, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
{
    const double scale = screenScale(parent);
    auto px = [scale](int v) { return int(std::lround(v * scale)); };

    setWindowTitle(caption);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(236, 233, 216));
    setPalette(pal);

    m_iconName = iconOfKind(kind);
    m_icon = new QLabel(this);
    m_icon->setGeometry(px(kIconLeft), px(kIconTop), px(kIconSize), px(kIconSize));
    m_icon->setAlignment(Qt::AlignCenter);
    if (!m_iconName.isEmpty()) {
        const int side = px(32);
        m_icon->setPixmap(style()->standardIcon(pixmapOfIcon(m_iconName), nullptr, this).pixmap(side, side));
    } else {
        m_icon->hide();
    }

    m_label = new QLabel(this);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setWordWrap(false);
    m_label->setTextInteractionFlags(Qt::NoTextInteraction);
    const int labelLeft = px(m_iconName.isEmpty() ? kLabelLeftWithoutIcon : kLabelLeft);
    // How much wider the dialog is than its text: the room left and right of it.
    const int besideText = px(kLabelLeft) + px(kRightRoom) - (m_iconName.isEmpty() ? px(kNarrowerWithoutIcon) : 0);
    // The text takes its own width up to a line that still reads as one, and
    // never more than the screen leaves; a longer line wraps. A text taller
    // than the screen goes into a box that scrolls.
    const QRect area = screenArea(parent);
    const int widest = std::max(px(kButtonWidth),
                                std::min(px(kLongestLine), area.width() - px(kScreenRoom) - besideText));
    const int tallest = std::max(px(kButtonHeight), area.height() - px(kScreenRoom) - px(kHeightExtra));
    // Thousands of lines are known to scroll without measuring them: the
    // label would lay out every one of them first.
    const QFontMetrics metrics(m_label->font());
    bool scrolls = (qint64(text.count(QLatin1Char('\n'))) + 1) * metrics.lineSpacing() > tallest;
    QSize textSize(widest, tallest);
    if (!scrolls) {
        m_label->setText(text);
        textSize = m_label->sizeHint();
        if (textSize.width() > widest) {
            const QRect wrapped = metrics.boundingRect(QRect(0, 0, widest, INT_MAX / 2), Qt::TextWordWrap, text);
            // A word wider than the line (a long address) would be cut off:
            // the box breaks it anywhere.
            scrolls = wrapped.width() > widest;
            m_label->setWordWrap(true);
            textSize = QSize(widest, m_label->heightForWidth(widest));
        }
        scrolls = scrolls || textSize.height() > tallest;
    }
    if (scrolls) {
        m_label->clear();
        m_label->hide();
        m_textView = new QPlainTextEdit(this);
        m_textView->setObjectName(QStringLiteral("messageText"));
        m_textView->setReadOnly(true);
        m_textView->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        m_textView->setPlainText(text);
        // Tab goes on to the buttons; the text can still be selected and copied.
        m_textView->setTabChangesFocus(true);
        const int chrome = 2 * m_textView->frameWidth() + 2 * int(std::ceil(m_textView->document()->documentMargin()))
                           + m_textView->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_textView);
        textSize = QSize(std::min(widest, std::max(textSize.width(), px(kLongestLine) / 2) + chrome),
                         std::min(textSize.height() + chrome, tallest));
        m_textView->setGeometry(labelLeft, px(kLabelTop), textSize.width(), textSize.height());
    }
    m_label->setGeometry(labelLeft, px(kLabelTop), textSize.width(), textSize.height());

    int width = textSize.width() + besideText;
    const int height = textSize.height() + px(kHeightExtra);

    const QList<ButtonSpec> specs = buttonsOfKind(kind);
    const int count = int(specs.size());
    const int rowWidth = count * px(kButtonWidth) + (count - 1) * px(kButtonGap);
    width = std::max(width, rowWidth + px(kRowRoom));
    const int rowLeft = width / 2 - rowWidth / 2;
    const int rowTop = height - px(kButtonRowFromBottom);
    for (int i = 0; i < count; ++i) {
        const ButtonSpec& def = specs.at(i);
        QString captionText = MessageText(QString::fromLatin1(def.key));
        if (captionText.isEmpty())
            captionText = QString::fromUtf8(def.fallback);
        auto* button = new QPushButton(captionText, this);
        button->setGeometry(rowLeft + i * (px(kButtonWidth) + px(kButtonGap)), rowTop, px(kButtonWidth),
                            px(kButtonHeight));
        button->setAutoDefault(true);
        const int code = def.code;
        connect(button, &QPushButton::clicked, this, [this, code] { finish(code); });
        m_buttons.append(button);
        m_codes.append(code);
    }
    m_defaultIndex = 0;
    m_buttons.at(m_defaultIndex)->setDefault(true);
    m_buttons.at(m_defaultIndex)->setFocus(Qt::OtherFocusReason);

    setFixedSize(width, height);
}

QPushButton* MessageDialog::defaultButton() const
{
    return m_buttons.value(m_defaultIndex);
}

QPushButton* MessageDialog::escapeButton() const
{
    return m_buttons.isEmpty() ? nullptr : m_buttons.last();
}

int MessageDialog::resultCode() const
{
    return m_result;
}

void MessageDialog::finish(int code)
{
    m_result = code;
    m_finished = true;
    done(code);
}

void MessageDialog::centreOnParent()
{
    QRect area;
    // A window not shown yet has no place on the screen (a start-up message).
    if (QWidget* p = parentWidget(); p && p->window()->isVisible())
        area = p->window()->frameGeometry();
    else if (const QScreen* s = screen())
        area = s->availableGeometry();
    if (!area.isValid())
        return;
    // The frame counts: its size is known once the window exists.
    create();
    const QSize outer = frameGeometry().size().expandedTo(size());
    QPoint place = area.center() - QPoint(outer.width() / 2, outer.height() / 2);
    // Whole on the screen, also beside a window that stands at its edge.
    const QRect free = screenArea(parentWidget());
    place.setX(std::clamp(place.x(), free.left(), std::max(free.left(), free.right() + 1 - outer.width())));
    place.setY(std::clamp(place.y(), free.top(), std::max(free.top(), free.bottom() + 1 - outer.height())));
    move(place);
}

void MessageDialog::beep()
{
    // One system sound serves every icon; a kind without an icon is silent.
    if (!m_iconName.isEmpty())
        QApplication::beep();
}

int MessageDialog::run()
{
    m_result = msg::IdCancel;
    m_finished = false;
    centreOnParent();
    beep();
    exec();
    return m_result;
}

void MessageDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) {
        QDialog::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // Enter presses the button that has the focus, else the default one.
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        const int index = focused ? int(m_buttons.indexOf(focused)) : -1;
        finish(m_codes.at(index >= 0 ? index : m_defaultIndex));
        event->accept();
        return;
    }
    case Qt::Key_Escape:
        finish(m_codes.last());
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void MessageDialog::closeEvent(QCloseEvent* event)
{
    // Closed by the frame's close box (or Alt+F4): the cancel code.
    if (!m_finished)
        m_result = msg::IdCancel;
    m_finished = true;
    QDialog::closeEvent(event);
}

int DialogMessages::show(const QString& text, const QString& caption, int kind)
{
    MessageDialog dialog(text, caption, kind, m_parent);
    return dialog.run();
}
