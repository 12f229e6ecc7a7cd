#include "travel/ui/travelpage.h"
#include "travel/travelpagedescriptor.h"
#include "travel/ui/codelistimportflow.h"

#include "shell/appsettings.h"
#include "shell/calculation.h"
#include "shell/lawmarks.h"
#include "shell/messages.h"
#include "travel/lawlinks.h"
#include "travel/ui/cardialog.h"
#include "travel/ui/codelistmodel.h"
#include "widgets/calcgridview.h"
#include "widgets/datepicker.h"
#include "widgets/pageparts.h"
#include "widgets/vatcolumnviews.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

using namespace pageparts;

namespace {

// The width of the column "amortizace" while the basic rate is used.
constexpr int kAmortisationWidth = 74;

QTableView* codeListView(const char* name, CodeListModel* model, QWidget* parent)
{
    auto* view = new QTableView(parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setModel(model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    return view;
}

// An input with its unit to the right of it, in one cell of the form.
QWidget* withUnit(QLineEdit* edit, QLabel* unit, QWidget* page)
{
    auto* box = new QWidget(page);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    edit->setParent(box);
    unit->setParent(box);
    layout->addWidget(edit);
    layout->addWidget(unit);
    return box;
}

// Every column as wide as its contents plus 8 pixels.
void fitColumns(QTableView* view)
{
    view->resizeColumnsToContents();
    for (int c = 0; c < view->model()->columnCount(); ++c)
        view->setColumnWidth(c, view->columnWidth(c) + 8);
}

} // namespace

TravelPage::TravelPage(PageContext& context, QWidget* parent)
    : CalculatorPage(context, parent)
    , m_pager(new QTabWidget(this))
{
    m_pager->setObjectName(QStringLiteral("pagerCestovniNahrady"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pager);
    m_pager->addTab(buildTravelPage(), u("Cestovní náhrady"));
    m_pager->addTab(buildCodeListsPage(), u("Číselníky"));
    m_pager->addTab(pageparts::regulationsPage(this, travel::lawLinks()), u("Související předpisy"));
    connect(m_pager, &QTabWidget::currentChanged, this, &TravelPage::focusSubPage);

    m_vehicleDialog = [this](const QString& title, const travel::Vehicle& vehicle) {
        std::optional<travel::Vehicle> result;
        CarDialog dialog(title, vehicle, m_context.messages, window());
        if (dialog.exec() == QDialog::Accepted)
            result = dialog.vehicle();
        return result;
    };

    connect(&m_context.settings, &AppSettings::useAmortisationChanged, this, &TravelPage::updateAmortisationColumn);
    updateAmortisationColumn();
}

QWidget* TravelPage::buildTravelPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);

    auto* trip = new QGridLayout;
    m_tripDate = datePicker("dtDatumJizdy", page);
    addLabelled(trip, 0, u("Datum jízdy: "), m_tripDate);
    m_vehicleChoice = new QComboBox(page);
    m_vehicleChoice->setObjectName(QStringLiteral("cbAuto"));
    m_vehicleChoice->setMinimumWidth(200);
    addLabelled(trip, 1, u("Vozidlo:"), m_vehicleChoice);
    m_km = lineEdit("edKm", 70, page);
    addLabelled(trip, 2, u("Počet km:"), m_km);
    m_amortisation = lineEdit("edAmortizace", 80, page);
    m_amortisation->setReadOnly(true);
    addLabelled(trip, 3, u("Amortizace:"), m_amortisation);
    m_fuelPrice = lineEdit("edPalivo", 80, page);
    takesAmount(m_fuelPrice);
    m_fuelPriceUnit = new QLabel(page);
    addLabelled(trip, 4, u("Cena paliva za litr:"), withUnit(m_fuelPrice, m_fuelPriceUnit, page));
    m_consumption = lineEdit("edSpotreba", 70, page);
    m_consumptionUnit = new QLabel(page);
    addLabelled(trip, 5, u("Průměrná spotřeba:"), withUnit(m_consumption, m_consumptionUnit, page));
    showFuelUnits();
    m_tripNote = lineEdit("edPopisNahrada", 0, page);
    addLabelled(trip, 6, u("Popis: "), m_tripNote);
    m_addTrip = addButton("btnCestovniNahrady", page);
    trip->addWidget(m_addTrip, 1, 7);
    trip->setColumnStretch(6, 1);
    layout->addLayout(trip);

    m_trips = gridView(m_context.calc, Calculation::Travel, "grdCestovniNahrady",
                       {24, 75, 210, 50, 95, kAmortisationWidth, 130, 63, 81, 180}, page);
    m_context.vatViews.add(Calculation::Travel, m_trips);
    layout->addWidget(m_trips, 1);

    auto* fares = new QGroupBox(page);
    fares->setObjectName(QStringLiteral("gbProkazaneVydaje"));
    auto* faresLayout = new QVBoxLayout(fares);
    faresLayout->addWidget(boldLabel(u("Prokázané výdaje"), fares));
    auto* fare = new QGridLayout;
    m_fareDate = datePicker("dtDatumJizdne", fares);
    addLabelled(fare, 0, u("Datum: "), m_fareDate);
    m_fareWithoutVat = lineEdit("edCastkaBezJizdne", 110, fares);
    takesAmount(m_fareWithoutVat);
    addLabelled(fare, 1, u("Částka bez DPH: "), m_fareWithoutVat);
    m_fareVat = lineEdit("edDPHJizdne", 60, fares);
    addLabelled(fare, 2, u("DPH(%): "), m_fareVat);
    m_fareWithVat = lineEdit("edCastkaSJizdne", 110, fares);
    takesAmount(m_fareWithVat);
    addLabelled(fare, 3, u("Částka s DPH: "), m_fareWithVat);
    m_fareNote = lineEdit("edPopisJizdne", 0, fares);
    addLabelled(fare, 4, u("Popis: "), m_fareNote);
    m_addFare = addButton("btnJizdne", fares);
    fare->addWidget(m_addFare, 1, 5);
    fare->setColumnStretch(4, 1);
    faresLayout->addLayout(fare);
    m_fares = gridView(m_context.calc, Calculation::ProvenFares, "grdProkazaneJizdne", {24, 75, 100, 80, 100, 260},
                       fares);
    m_context.vatViews.add(Calculation::ProvenFares, m_fares);
    // Room for a few fares and the sum row in the window's default size.
    m_fares->setMinimumHeight(5 * (fontMetrics().height() + 10));
    faresLayout->addWidget(m_fares, 1);
    layout->addWidget(fares, 1);

    layout->addWidget(new QLabel(u("Poznámka: "), page));
    m_note = new QPlainTextEdit(page);
    m_note->setObjectName(QStringLiteral("mCestovniNahrady"));
    m_note->setTabChangesFocus(true);
    m_note->setMaximumHeight(64);
    layout->addWidget(m_note);

    connect(m_vehicleChoice, &QComboBox::activated, this, &TravelPage::chooseVehicle);
    connect(m_tripDate, &DatePicker::textChanged, this, [this] {
        travel::TripForm form = tripForm();
        travel::applyTripDate(form, m_vehicles, m_tables.basicRates, m_tables.fuelPrices);
        m_amortisation->setText(form.amortisation);
        m_fuelPrice->setText(form.fuelPrice);
        m_tripLookups = form.lookups;
    });
    connect(m_fareDate, &DatePicker::textChanged, this, [this] {
        travel::FareForm form = fareForm();
        travel::applyFareDate(form, m_context.settings.reducedTravelRate());
        m_fareVat->setText(form.vat);
    });
    connect(m_addTrip, &QPushButton::clicked, this, &TravelPage::addTrip);
    connect(m_addFare, &QPushButton::clicked, this, &TravelPage::addFare);
    connect(m_trips, &CalcGridView::deleteRequested, this,
            [this](int row) { travel::deleteTripRow(m_context.calc, row); });
    connect(m_fares, &CalcGridView::deleteRequested, this,
            [this](int row) { travel::deleteFareRow(m_context.calc, row); });
    connect(m_note, &QPlainTextEdit::textChanged, this, [this] { m_context.calc.noteTravel = m_note->toPlainText(); });
    return page;
}

QWidget* TravelPage::buildCodeListsPage()
{
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);

    m_vehiclesModel = new CodeListModel(travel::vehicleHeaders(), true, this);
    m_basicRatesModel = new CodeListModel(travel::basicRateHeaders(), false, this);
    m_fuelPricesModel = new CodeListModel(travel::fuelPriceHeaders(), false, this);

    // The register and the basic rates side by side, the wide fuel price
    // table below them over the whole width; the register's column is as
    // wide as its columns (showVehicles), so that none of them is cut.
    layout->addWidget(boldLabel(u("Vozidla: "), page), 0, 0);
    m_vehicleList = codeListView("grdCars", m_vehiclesModel, page);
    m_vehicleList->installEventFilter(this);
    m_carsNotRead = new QLabel(page);
    m_carsNotRead->setObjectName(QStringLiteral("lbVozidlaNenactena"));
    m_carsNotRead->setWordWrap(true);
    m_carsNotRead->setStyleSheet(QStringLiteral("color: #b00000;"));
    m_carsNotRead->hide();
    auto* cars = new QVBoxLayout;
    cars->addWidget(m_carsNotRead);
    cars->addWidget(m_vehicleList, 1);
    layout->addLayout(cars, 1, 0);
    auto* buttons = new QHBoxLayout;
    auto* add = new QPushButton(u("Přidat"), page);
    add->setObjectName(QStringLiteral("btnAddCar"));
    auto* edit = new QPushButton(u("Editovat"), page);
    edit->setObjectName(QStringLiteral("btnEditCar"));
    auto* del = new QPushButton(u("Smazat"), page);
    del->setObjectName(QStringLiteral("btnDelCar"));
    buttons->addWidget(add);
    buttons->addWidget(edit);
    buttons->addWidget(del);
    buttons->addStretch(1);
    layout->addLayout(buttons, 2, 0);
    connect(add, &QPushButton::clicked, this, &TravelPage::addVehicle);
    connect(edit, &QPushButton::clicked, this, &TravelPage::editVehicle);
    connect(del, &QPushButton::clicked, this, &TravelPage::deleteSelectedVehicle);
    connect(m_vehicleList, &QTableView::doubleClicked, this, &TravelPage::editVehicle);

    layout->addWidget(boldLabel(u("Amortizace: "), page), 0, 1);
    m_basicRateList = codeListView("grdAmortizace", m_basicRatesModel, page);
    layout->addWidget(m_basicRateList, 1, 1, 2, 1);
    layout->addWidget(boldLabel(u("Ceník PHM: "), page), 3, 0, 1, 2);
    m_fuelPriceList = codeListView("grdPHM", m_fuelPricesModel, page);
    layout->addWidget(m_fuelPriceList, 4, 0, 1, 2);
    // A table in the program's own form (an office may share one): checked,
    // shown, then taken.
    auto* import = new QPushButton(u("Načíst ze souboru…"), page);
    import->setObjectName(QStringLiteral("btnNacistCiselnik"));
    layout->addWidget(import, 5, 0, 1, 2, Qt::AlignLeft);
    connect(import, &QPushButton::clicked, this, [this] {
        if (importCodeList(m_context, this))
            reloadCodeTables();
    });
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(1, 2);
    layout->setRowStretch(4, 3);
    return page;
}

bool TravelPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_vehicleList && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Delete && !(key->modifiers() & Qt::AltModifier)) {
            removeVehicle(selectedVehicle());
            return true;
        }
    }
    return CalculatorPage::eventFilter(watched, event);
}

QWidget* TravelPage::focusTarget(int index, bool) const
{
    switch (index) {
    case 0:
        return m_tripDate->lineEdit();
    case 1:
        return m_vehicleList;
    default:
        return nullptr;
    }
}

void TravelPage::focusSubPage(int index)
{
    if (!isActiveInMainPager())
        return;
    if (QWidget* target = focusTarget(index, true))
        target->setFocus();
}

int TravelPage::helpTopic(int index) const
{
    return subPageTopic(travel::pageDescriptor(), index);
}

void TravelPage::refreshFromCalculation()
{
    if (m_note->toPlainText() != m_context.calc.noteTravel)
        m_note->setPlainText(m_context.calc.noteTravel);
}

QString TravelPage::vehicleFile() const
{
    return m_context.settings.vehicleFile();
}

void TravelPage::resetInputs()
{
    travel::TripForm trip;
    travel::resetTripForm(trip);
    applyTripForm(trip);
    travel::FareForm fare;
    travel::resetFareForm(fare, m_context.settings.reducedTravelRate(), QDate::currentDate());
    applyFareForm(fare);
    m_note->clear();
    m_context.calc.noteTravel.clear();

    // The code lists: the register from the vehicle file, the two tables
    // from the program folder.
    m_vehicles = travel::VehicleRegister();
    if (!vehicleFile().isEmpty())
        m_vehicles.load(vehicleFile());
    showVehicles();
    if (m_vehicles.count() > 0)
        m_vehicleList->setCurrentIndex(m_vehiclesModel->index(0, 1));
    reloadCodeTables();
    m_trips->fitRowHeights();
    m_fares->fitRowHeights();
}

bool TravelPage::finishFirstActivation()
{
    travel::tellReducedRateOnce(m_context.settings, m_context.messages);
    return true;
}

void TravelPage::reloadCodeTables()
{
    m_tables = travel::loadTravelTables(m_context.programFolder, m_context.settings.userFolder(), m_context.messages);
    showCodeTables();
}

void TravelPage::showCodeTables()
{
    // The mark column shows the mark in words.
    const auto rowsOf = [](const travel::CodeTable& table) {
        QList<QStringList> rows;
        for (int r = 0; r < table.rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < table.columnCount(); ++c)
                row << table.cell(r, c);
            row.last() = lawmarks::markText(row.last());
            rows.append(row);
        }
        return rows;
    };
    m_basicRatesModel->setRows(rowsOf(m_tables.basicRates));
    m_fuelPricesModel->setRows(rowsOf(m_tables.fuelPrices));
    for (QTableView* view : {m_basicRateList, m_fuelPriceList}) {
        fitColumns(view);
        if (view->model()->rowCount() > 0)
            view->setCurrentIndex(view->model()->index(0, 0));
    }
}

void TravelPage::showFuelUnits()
{
    QString fuel;
    const QString item = m_vehicleChoice->currentIndex() >= 0 ? m_vehicleChoice->currentText() : QString();
    for (const travel::Vehicle& v : m_vehicles.vehicles())
        if (travel::vehicleItem(v) == item)
            fuel = v.fuel;
    const bool electric = travel::isElectric(fuel);
    m_fuelPriceUnit->setText(electric ? u("Kč/kWh") : u("Kč/l"));
    m_consumptionUnit->setText(electric ? u("kWh/100 km") : u("l/100 km"));
}

travel::TripForm TravelPage::tripForm() const
{
    travel::TripForm f;
    f.date = m_tripDate->text();
    f.vehicle = m_vehicleChoice->currentIndex() >= 0 ? m_vehicleChoice->currentText() : QString();
    f.km = m_km->text();
    f.amortisation = m_amortisation->text();
    f.fuelPrice = m_fuelPrice->text();
    f.consumption = m_consumption->text();
    f.note = m_tripNote->text();
    f.lookups = m_tripLookups;
    return f;
}

travel::FareForm TravelPage::fareForm() const
{
    travel::FareForm f;
    f.date = m_fareDate->text();
    f.amountWithoutVat = m_fareWithoutVat->text();
    f.vat = m_fareVat->text();
    f.amountWithVat = m_fareWithVat->text();
    f.note = m_fareNote->text();
    return f;
}

void TravelPage::applyTripForm(const travel::TripForm& f)
{
    {
        // The form is shown as it is; its date was already looked up.
        const QSignalBlocker block(m_tripDate);
        m_tripDate->setText(f.date);
    }
    if (f.vehicle.isEmpty())
        m_vehicleChoice->setCurrentIndex(-1);
    m_km->setText(f.km);
    m_amortisation->setText(f.amortisation);
    m_fuelPrice->setText(f.fuelPrice);
    m_consumption->setText(f.consumption);
    m_tripNote->setText(f.note);
    m_tripLookups = f.lookups;
    showFuelUnits();
}

void TravelPage::applyFareForm(const travel::FareForm& f)
{
    {
        const QSignalBlocker block(m_fareDate);
        m_fareDate->setText(f.date);
    }
    m_fareWithoutVat->setText(f.amountWithoutVat);
    m_fareVat->setText(f.vat);
    m_fareWithVat->setText(f.amountWithVat);
    m_fareNote->setText(f.note);
}

void TravelPage::focusField(travel::Field field)
{
    using travel::Field;
    QWidget* target = nullptr;
    switch (field) {
    case Field::None:
        return;
    case Field::TripDate:
        target = m_tripDate->lineEdit();
        break;
    case Field::Km:
        target = m_km;
        break;
    case Field::Amortisation:
        target = m_amortisation;
        break;
    case Field::FuelPrice:
        target = m_fuelPrice;
        break;
    case Field::Consumption:
        target = m_consumption;
        break;
    case Field::FareDate:
        target = m_fareDate->lineEdit();
        break;
    case Field::AmountWithoutVat:
        target = m_fareWithoutVat;
        break;
    case Field::Vat:
        target = m_fareVat;
        break;
    case Field::AmountWithVat:
        target = m_fareWithVat;
        break;
    }
    target->setFocus();
}

void TravelPage::chooseVehicle(int index)
{
    if (index < 0)
        return;
    travel::TripForm f = tripForm();
    const travel::Field focus = travel::chooseVehicle(f, m_vehicles, m_tables.basicRates, m_tables.fuelPrices,
                                                      m_context.messages);
    applyTripForm(f);
    focusField(focus);
}

void TravelPage::addTrip()
{
    travel::TripForm f = tripForm();
    const travel::TripSettings settings{m_context.settings.useAmortisation(), m_context.settings.reducedTravelRate()};
    const travel::AddOutcome out = travel::addTrip(f, settings, m_context.calc, m_context.messages);
    applyTripForm(f);
    focusField(out.focus);
}

void TravelPage::addFare()
{
    travel::FareForm f = fareForm();
    const travel::AddOutcome out = travel::addFare(f, m_context.calc, m_context.messages);
    applyFareForm(f);
    focusField(out.focus);
}

void TravelPage::updateAmortisationColumn()
{
    // Width 0 hides the column; its cells keep the amounts.
    m_trips->setColumnWidth(travel::tripcolumn::Amortisation,
                            m_context.settings.useAmortisation() ? kAmortisationWidth : 0);
}

void TravelPage::showVehicles()
{
    m_vehiclesModel->setRows(travel::VehicleRegister::toRows(m_vehicles.vehicles()));
    fitColumns(m_vehicleList);
    // Wide enough for every column, the vertical scroll bar included.
    int width = 2 * m_vehicleList->frameWidth() + m_vehicleList->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < m_vehiclesModel->columnCount(); ++c)
        width += m_vehicleList->columnWidth(c);
    m_vehicleList->setFixedWidth(width);
    m_carsNotRead->setText(m_vehicles.isRead() ? QString()
                                               : travel::vehicleFileNotRead(vehicleFile(), m_vehicles.readError()));
    m_carsNotRead->setVisible(!m_vehicles.isRead());
    fillVehicleChoice();
}

void TravelPage::fillVehicleChoice()
{
    m_vehicleChoice->clear();
    m_vehicleChoice->addItems(m_vehicles.items());
    m_vehicleChoice->setCurrentIndex(-1);
}

int TravelPage::selectedVehicle() const
{
    const QModelIndex current = m_vehicleList->currentIndex();
    return current.isValid() && current.row() < m_vehicles.count() ? current.row() : -1;
}

void TravelPage::addVehicle()
{
    // An unread register is read again first, and stays unchanged (no dialog
    // asked in vain) while it still does not read.
    if (!m_vehicles.isRead()) {
        m_vehicles.load(vehicleFile());
        showVehicles();
        if (!m_vehicles.isRead()) {
            m_context.messages.warning(travel::vehicleFileNotRead(vehicleFile(), m_vehicles.readError()));
            return;
        }
    }
    const std::optional<travel::Vehicle> v = m_vehicleDialog(u("Přidat automobil"), travel::Vehicle());
    if (!v || !m_vehicles.add(*v, vehicleFile(), m_context.messages))
        return;
    showVehicles();
    m_vehicleList->setCurrentIndex(m_vehiclesModel->index(m_vehicles.count() - 1, 1));
}

void TravelPage::editVehicle()
{
    const int index = selectedVehicle();
    if (index < 0)
        return;
    const std::optional<travel::Vehicle> v = m_vehicleDialog(u("Editovat automobil"), m_vehicles.vehicles()[index]);
    if (!v || !m_vehicles.replace(index, *v, vehicleFile(), m_context.messages))
        return;
    showVehicles();
    m_vehicleList->setCurrentIndex(m_vehiclesModel->index(index, 1));
}

void TravelPage::deleteSelectedVehicle()
{
    removeVehicle(selectedVehicle());
}

void TravelPage::removeVehicle(int index)
{
    if (index < 0 || !m_vehicles.remove(index, vehicleFile(), m_context.messages))
        return;
    showVehicles();
    if (m_vehicles.count() > 0)
        m_vehicleList->setCurrentIndex(m_vehiclesModel->index(std::min(index, m_vehicles.count() - 1), 1));
}

PageWidgets travel::pageWidgets()
{
    return pageWidgetsOf<TravelPage>();
}
