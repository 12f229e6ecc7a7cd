#pragma once
// The page "Právní stav" under "Nastavení": every dated table the calculators
// follow, each row with its first day, value, law and mark. Read-only.

#include <QWidget>

class QTreeWidget;

class LegalStatePage : public QWidget {
    Q_OBJECT
public:
    explicit LegalStatePage(QWidget* parent = nullptr);

    QTreeWidget* tree() const { return m_tree; }

private:
    QTreeWidget* m_tree = nullptr;
};
