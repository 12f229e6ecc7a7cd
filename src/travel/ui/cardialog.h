#pragma once
// `TfrmCar`: the vehicle dialog of the register. Modal, centred on its
// parent, titled by the caller ("Přidat automobil", "Editovat automobil").
// "OK" closes it only when the consumption reads as a number; otherwise the
// warning is shown and the dialog stays open with what was typed.

#include "travel/vehicles.h"

#include <QDialog>

class Messages;
class QComboBox;
class QLineEdit;

class CarDialog : public QDialog {
    Q_OBJECT
public:
    CarDialog(const QString& title, const travel::Vehicle& vehicle, Messages& messages, QWidget* parent = nullptr);

    // The four fields as they stand; the fuel empty when none is chosen.
    travel::Vehicle vehicle() const;

    // The button "OK": a vehicle with a consumption that reads closes the dialog.
    void acceptVehicle();

private:
    Messages& m_messages;
    QLineEdit* m_edName = nullptr;
    QLineEdit* m_edSPZ = nullptr;
    QLineEdit* m_consumption = nullptr;
    QComboBox* m_cbPalivo = nullptr;
};
