#pragma once
// The page "Právní stav" under "Nastavení": every dated table the calculators
// follow, each row with its first day, value, law and mark. Read-only.
// Given the folders, it lists also the rate table's marked rows, read anew
// each time the page shows (the table may have been taken from the bank).

#include <QWidget>

class QTreeWidget;

class LegalStatePage : public QWidget {
    Q_OBJECT
public:
    explicit LegalStatePage(QWidget* parent = nullptr, const QString& programFolder = QString(),
                            const QString& userFolder = QString());

    // Lists (again) the rate table's marked rows as the last rule.
    void showRateMarks();

    QTreeWidget* tree() const { return m_tree; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QTreeWidget* m_tree = nullptr;
    class QTreeWidgetItem* m_rateRule = nullptr;
    QString m_programFolder;
    QString m_userFolder;
};
