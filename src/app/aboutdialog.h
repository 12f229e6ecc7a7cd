#pragma once
// "O programu": the program's name, version and pages, and where the figures
// it computes with come from - each source as the program itself reads it now
// (the rate table and the travel code lists it would use today, the update's
// addresses, the dated tables of the law), with the way to the help page
// "Zdroje sazeb a cen" and to "Právní stav", which say the rest.

#include <QDialog>
#include <QList>
#include <QString>

class AppSettings;
class QPushButton;

namespace about {

struct Source {
    QString caption; // "Sazby ČNB"
    QString text;    // where the figures come from and how current they are
};

// The sources, in the order the dialog lists them.
QList<Source> dataSources(const AppSettings& settings);

} // namespace about

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(const AppSettings& settings, QWidget* parent = nullptr);

    QPushButton* sourcesButton() const { return m_sources; }
    QPushButton* legalStateButton() const { return m_legalState; }

signals:
    // The help page "Zdroje sazeb a cen", and the page "Právní stav", were asked for.
    void sourcesHelpRequested();
    void legalStateRequested();

private:
    QPushButton* m_sources = nullptr;
    QPushButton* m_legalState = nullptr;
};
