#pragma once
// The help viewer: a window of its own beside the main window (not modal),
// with the contents tree and a search over every help page on the left, the
// page on the right, back and forward. F1 opens a topic; "?" the contents.

#include <QWidget>

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QToolButton;
class QTreeWidget;
class QUrl;

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    // `helpFolder`: the folder of the help pages, ending in a separator.
    explicit HelpViewer(const QString& helpFolder, QWidget* parent = nullptr);

    // Shows the page of `topic` (the home page's where there is none) and
    // brings the viewer to the front.
    void showTopic(int topic);
    // Shows the home page with the contents tree in front.
    void showContents();
    // The topic of the page shown; 0 when another page is shown.
    int currentTopic() const;

    // The topics whose page holds every word of `words`, ignoring case and
    // diacritics, in the contents' order.
    QList<int> search(const QString& words) const;
    void runSearch();

    QTextBrowser* browser() const { return m_browser; }
    QTreeWidget* contents() const { return m_contents; }

private:
    void openTopic(int topic);
    void syncContents(const QUrl& source);
    static int topicOf(const QUrl& source);
    QString pageText(int topic) const;

    QString m_folder;
    QTabWidget* m_side = nullptr;
    QTreeWidget* m_contents = nullptr;
    QLineEdit* m_searchEdit = nullptr;
    QListWidget* m_results = nullptr;
    QTextBrowser* m_browser = nullptr;
    QToolButton* m_back = nullptr;
    QToolButton* m_forward = nullptr;
};
