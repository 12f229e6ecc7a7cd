#pragma once
// What the controls of the sub-page "Cestovní náhrady" do, on plain forms:
// choosing a vehicle and changing a date fill the fields from the code
// lists; the two "Přidat" buttons check their inputs in a fixed order and
// append a row to the trip grid or the fare grid; the Delete key removes one.
// The window reads a form from its controls, calls a handler and shows the
// form again; the command-line companion and the tests drive the same code.

#include "shell/addchecks.h"

#include <QDate>
#include <QString>

class AppSettings;
class Calculation;
class Messages;

namespace travel {

class CodeTable;
class VehicleRegister;

// What the code lists last put into the trip's fields, and the note a row
// must carry when it uses such a value from a period that is not verified.
// A value the user typed over is his own and carries no note.
struct TripLookups {
    QString amortisation;     // the basic rate as looked up
    QString amortisationNote; // lawmarks::unverifiedNote(…) or empty
    QString fuelPrice;        // the fuel price as looked up
    QString fuelPriceNote;
};

// The trip inputs as typed.
struct TripForm {
    QString date;         // `dtDatumJizdy`
    QString vehicle;      // the chosen item of `cbAuto`; empty when none is chosen
    QString km;           // `edKm`
    QString amortisation; // `edAmortizace` (filled by lookup)
    QString fuelPrice;    // `edPalivo`
    QString consumption;  // `edSpotreba`
    QString note;         // `edPopisNahrada`
    TripLookups lookups;  // kept by the page between the handlers
};

// The fare inputs ("Prokázané výdaje").
struct FareForm {
    QString date;             // `dtDatumJizdne`
    QString amountWithoutVat; // `edCastkaBezJizdne`
    QString vat;              // `edDPHJizdne`, a whole percentage
    QString amountWithVat;    // `edCastkaSJizdne`
    QString note;             // `edPopisJizdne`
};

// The columns of the trip grid (`grdCestovniNahrady`) as its layout heads
// them; column 0 holds the row numbers.
namespace tripcolumn {
enum : int { Date = 1, Vehicle, Km, FuelCost, Amortisation, NetAmount, Vat, Total, Note };
} // namespace tripcolumn

// The settings that act on a trip.
struct TripSettings {
    bool useAmortisation = true; // "Amortizace"
    bool reducedRate = true;     // "Snížená sazba u cestovních náhrad"
};

// The input that the screen empties and focuses after a refusal.
enum class Field {
    None,
    TripDate,
    Km,
    Amortisation,
    FuelPrice,
    Consumption,
    FareDate,
    AmountWithoutVat,
    Vat,
    AmountWithVat
};

struct AddOutcome : pageadd::Outcome {
    Field focus = Field::None; // emptied in the form already; the screen focuses it
};

// The vehicle `form.vehicle` was chosen (`cbAuto`). Without a trip date
// the choice is cleared; a date that does not read is emptied (and to be
// focused). Otherwise the basic rate, the fuel price and the consumption of
// the vehicle (the last one with that item) are filled in; a lookup that
// finds nothing leaves its field as it was.
Field chooseVehicle(TripForm& form, const VehicleRegister& vehicles, const CodeTable& basicRates,
                    const CodeTable& fuelPrices, Messages& messages);

// The trip date (`dtDatumJizdy`) changed: a date that reads refreshes the
// basic rate and, while a vehicle is chosen, its fuel price (unless the user
// typed a price of his own over the one looked up).
void applyTripDate(TripForm& form, const VehicleRegister& vehicles, const CodeTable& basicRates,
                   const CodeTable& fuelPrices);

// The fare date (`dtDatumJizdne`) changed: a date that reads sets the VAT percentage.
void applyFareDate(FareForm& form, bool reducedRate);

// The VAT percentage a fare starts with at the reset: the rate of `today`.
QString defaultFareVat(bool reducedRate, const QDate& today);

// The reset of the page's inputs.
void resetTripForm(TripForm& form);
void resetFareForm(FareForm& form, bool reducedRate, const QDate& today);

// "Přidat" of a trip (`btnCestovniNahrady`): marks the calculation as changed, checks the
// trip ("Zadejte datum.", "Vyberte vozidlo.", "Zadejte počet kilometrů.",
// "Chybně zadané datum.", "Chybně zadaný počet kilometrů.", "Chybně zadaná
// amortizace." while the basic rate is used, "Chybně zadaná cena paliva.",
// "Chybně zadaná spotřeba."; a number beyond its range, travelnumbers.h, is
// refused with the same message and the range), computes the row and appends
// it to the grid Travel. A row that used a looked-up value of an unverified
// period carries that note (CalcGrid::setRowSourceNote). The fields keep
// their texts after adding.
AddOutcome addTrip(TripForm& form, const TripSettings& settings, Calculation& calc, Messages& messages);

// "Přidat" of a fare (`btnJizdne`): marks the calculation as changed, checks the fare
// ("Zadejte datum.", "Zadejte částku.", "Zadejte DPH.", "Chybně zadané
// datum.", "Chybně zadané jízdné.", "Chybně zadané DPH.", "Chybně zadaná
// částka s DPH."), writes the amount with VAT back into the form and appends
// the row to the grid ProvenFares.
AddOutcome addFare(FareForm& form, Calculation& calc, Messages& messages);

// `grdCestovniNahradyAutoDeleteRow`: the Delete key on data row `row` of the
// grid Travel or ProvenFares. False (nothing changed) without such a row.
bool deleteTripRow(Calculation& calc, int row);
bool deleteFareRow(Calculation& calc, int row);

// The amounts of a trip, in crowns; `net` and `vat` held to four decimals.
// Inputs beyond the ranges of travelnumbers.h give amounts that are not to be
// relied on (but every conversion stays defined).
struct TripAmounts {
    double fuelCost = 0;
    double basic = 0;
    double net = 0;
    double vat = 0;
    double total = 0;
};
TripAmounts tripAmounts(double km, double consumption, double fuelPrice, double basicRate, bool useAmortisation,
                        int vatPercent);

// The setting "SnizenaSazba" puts the reduced VAT rate on every trip and
// fare. Travel compensation an attorney bills is part of the legal service
// and bears the standard rate; the reduced rate is that of the fares of
// public passenger transport. The program ships the setting off; a user
// whose settings still have it on is told so once, when the page is first
// shown, and the settings remember it ("SnizenaSazbaOznameno"). True when
// the notice was shown now.
QString reducedRateNotice();
bool tellReducedRateOnce(AppSettings& settings, Messages& messages);

} // namespace travel
