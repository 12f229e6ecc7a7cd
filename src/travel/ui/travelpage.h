#pragma once
// The page "Cestovní náhrady": the sub-pager `pagerCestovniNahrady` with
// "Cestovní náhrady" (trips by the user's own vehicle and proven fares),
// "Číselníky" (the vehicle register, the basic rates and the fuel prices)
// and "Související předpisy". The controls carry their program names as
// object names (`dtDatumJizdy`, `cbAuto`, `edKm`, `btnCestovniNahrady`,
// `grdCars`, …). What the buttons do lives in travel/travellogic.h and
// travel/vehicles.h; this class reads the forms from the controls and shows
// what the handlers return.

#include "travel/codetables.h"
#include "travel/travellogic.h"
#include "travel/vehicles.h"
#include "widgets/calculatorpage.h"

#include <functional>
#include <optional>

class CalcGridView;
class CodeListModel;
class DatePicker;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;

class TravelPage : public CalculatorPage {
    Q_OBJECT
public:
    explicit TravelPage(PageContext& context, QWidget* parent = nullptr);

    QTabWidget* subPager() const override { return m_pager; }
    // 0: `dtDatumJizdy`; 1: `grdCars`; 2: none.
    QWidget* focusTarget(int index, bool withinOwnPager) const override;
    // The inputs emptied, the default VAT of fares for today, the note
    // emptied, and the vehicle register and both code lists read again.
    void resetInputs() override;
    // Tells a user whose settings still have the reduced VAT rate on what
    // it does, once (travel::tellReducedRateOnce).
    bool finishFirstActivation() override;
    int helpTopic(int index) const override;
    void refreshFromCalculation() override;

    travel::TripForm tripForm() const;
    travel::FareForm fareForm() const;

    // The buttons, as a click runs them.
    void addTrip();
    void addFare();
    void addVehicle();
    void editVehicle();
    void deleteSelectedVehicle();
    // The user chose item `index` of `cbAuto`.
    void chooseVehicle(int index);

    // Asks for a vehicle: the dialog `TfrmCar` titled `title`, filled with
    // `vehicle`; nothing when it was cancelled. Tests put an answer in place
    // of the modal dialog.
    using VehicleDialog =
        std::function<std::optional<travel::Vehicle>(const QString& title, const travel::Vehicle& vehicle)>;
    void setVehicleDialog(VehicleDialog dialog) { m_vehicleDialog = std::move(dialog); }

    const travel::VehicleRegister& vehicles() const { return m_vehicles; }
    const travel::TravelTables& tables() const { return m_tables; }

protected:
    // The Delete key in `grdCars` removes the selected vehicle.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildTravelPage();
    QWidget* buildCodeListsPage();
    void focusSubPage(int index);
    void applyTripForm(const travel::TripForm& form);
    void applyFareForm(const travel::FareForm& form);
    void focusField(travel::Field field);
    void updateAmortisationColumn();
    // The basic rates and fuel prices read again from their files and shown.
    void reloadCodeTables();
    // The units beside the fuel price and the consumption follow the chosen
    // vehicle's fuel (litres or kWh).
    void showFuelUnits();
    // The code lists as the sub-page "Číselníky" shows them.
    void showCodeTables();
    // The register changed: grid, fitted columns and `fillVehicleChoice`.
    void showVehicles();
    void fillVehicleChoice();
    int selectedVehicle() const; // -1 when no vehicle row is selected
    void removeVehicle(int index);
    QString vehicleFile() const;

    QTabWidget* m_pager = nullptr;

    DatePicker* m_tripDate = nullptr;
    QComboBox* m_vehicleChoice = nullptr;
    QLineEdit* m_km = nullptr;
    QLineEdit* m_amortisation = nullptr;
    QLineEdit* m_fuelPrice = nullptr;
    QLineEdit* m_consumption = nullptr;
    QLineEdit* m_tripNote = nullptr;
    QLabel* m_fuelPriceUnit = nullptr;
    QLabel* m_consumptionUnit = nullptr;
    QPushButton* m_addTrip = nullptr;
    CalcGridView* m_trips = nullptr;

    DatePicker* m_fareDate = nullptr;
    QLineEdit* m_fareWithoutVat = nullptr;
    QLineEdit* m_fareVat = nullptr;
    QLineEdit* m_fareWithVat = nullptr;
    QLineEdit* m_fareNote = nullptr;
    QPushButton* m_addFare = nullptr;
    CalcGridView* m_fares = nullptr;
    QPlainTextEdit* m_note = nullptr;

    QTableView* m_vehicleList = nullptr;
    QLabel* m_carsNotRead = nullptr; // why the register could not be read
    QTableView* m_basicRateList = nullptr;
    QTableView* m_fuelPriceList = nullptr;
    CodeListModel* m_vehiclesModel = nullptr;
    CodeListModel* m_basicRatesModel = nullptr;
    CodeListModel* m_fuelPricesModel = nullptr;

    travel::VehicleRegister m_vehicles;
    travel::TripLookups m_tripLookups;
    travel::TravelTables m_tables;
    VehicleDialog m_vehicleDialog;
};

namespace travel {
// The page as the window builds it (see src/pages/pagelist.h).
PageWidgets pageWidgets();
} // namespace travel
