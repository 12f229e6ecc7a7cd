#include "travel/ui/cardialog.h"

#include "widgets/pageparts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using pageparts::u;

CarDialog::CarDialog(const QString& title, const travel::Vehicle& vehicle, Messages& messages, QWidget* parent)
    : QDialog(parent)
    , m_messages(messages)
{
    setObjectName(QStringLiteral("frmCar"));
    setWindowTitle(title);
    setModal(true);

    auto* form = new QFormLayout;
    m_edName = pageparts::lineEdit("edName", 220, this);
    m_edSPZ = pageparts::lineEdit("edSPZ", 120, this);
    m_consumption = pageparts::lineEdit("edSpotreba", 80, this);
    m_cbPalivo = new QComboBox(this);
    m_cbPalivo->setObjectName(QStringLiteral("cbPalivo"));
    m_cbPalivo->addItems(travel::fuelNames());
    form->addRow(u("Typ vozidla: "), m_edName);
    form->addRow(u("RZ (SPZ): "), m_edSPZ);
    form->addRow(u("Průměrná spotřeba: "), m_consumption);
    form->addRow(u("Název PHM:"), m_cbPalivo);

    m_edName->setText(vehicle.name);
    m_edSPZ->setText(vehicle.plate);
    m_consumption->setText(vehicle.consumption);
    int fuel = -1;
    for (int i = 0; i < m_cbPalivo->count(); ++i)
        if (m_cbPalivo->itemText(i).compare(vehicle.fuel, Qt::CaseInsensitive) == 0) {
            fuel = i;
            break;
        }
    m_cbPalivo->setCurrentIndex(fuel);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("HTMLButton1"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Storno"), this);
    cancel->setObjectName(QStringLiteral("HTMLButton2"));
    connect(ok, &QPushButton::clicked, this, &CarDialog::acceptVehicle);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
}

travel::Vehicle CarDialog::vehicle() const
{
    return {m_edName->text(), m_edSPZ->text(), m_consumption->text(),
            m_cbPalivo->currentIndex() >= 0 ? m_cbPalivo->currentText() : QString()};
}

void CarDialog::acceptVehicle()
{
    if (travel::acceptVehicle(vehicle(), m_messages))
        accept();
}
