#pragma once
// The vehicle register: the user's vehicles (name, plate, average
// consumption, fuel), kept in "cars.csv" as a code-list file, one vehicle a
// line, in the program's own form (UTF-8, commas). The register is rewritten
// whole after every change, the replaced file kept as "cars.csv.bak"; a
// change that cannot be written is not made, on screen or on disk. A
// register that could not be read is never written: its vehicles would be
// lost with the first change.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class Messages;

namespace travel {

struct Vehicle {
    QString name;        // "Typ vozidla: "
    QString plate;       // "RZ (SPZ): "
    QString consumption; // litres per 100 km, as typed ("6,5")
    QString fuel;        // one of fuelNames(), or empty
};

// The fuels the vehicle dialog offers, in its order.
const QStringList& fuelNames();

// The headers of the vehicle grid, columns 1 to 4.
const QStringList& vehicleHeaders();

// The item of a vehicle in the trip's vehicle list: name, " - ", plate.
QString vehicleItem(const Vehicle& vehicle);

// The dialog's check of the consumption: it reads as a number other than -1,
// within the range a trip accepts (travel/travelnumbers.h).
bool consumptionValid(const QString& text);

// The dialog's OK: false (and the warning "Špatně zadaná spotřeba.") when the
// consumption is refused; the dialog then stays open.
bool acceptVehicle(const Vehicle& vehicle, Messages& messages);

class VehicleRegister {
public:
    const QList<Vehicle>& vehicles() const { return m_vehicles; }
    int count() const { return int(m_vehicles.size()); }

    // The vehicle items, in register order (`fillVehicleChoice`).
    QStringList items() const;

    // Loading at the reset: a missing file is created empty first; an empty
    // file is an empty register. A file that exists but cannot be read (its
    // rights, a lock, an I/O error, over 16 MB) leaves the register empty
    // and unread: readError() says why, and the page shows it.
    void load(const QString& path);
    bool isRead() const { return m_readError.isEmpty(); }
    QString readError() const { return m_readError; }

    // The changes. Each writes the whole register to `path`; when that fails
    // the register stays as it was, the file too, and `messages` shows a
    // warning naming the file. False then. While the register is unread, a
    // change first reads the file again; when it still does not read, the
    // change is refused with a warning that says why, and nothing is written.
    bool add(const Vehicle& vehicle, const QString& path, Messages& messages);
    bool replace(int index, const Vehicle& vehicle, const QString& path, Messages& messages);
    bool remove(int index, const QString& path, Messages& messages);

    // The register as the file's rows, and back.
    static QList<QStringList> toRows(const QList<Vehicle>& vehicles);
    static QList<Vehicle> fromRows(const QList<QStringList>& rows);

private:
    bool commit(const QList<Vehicle>& changed, const QString& path, Messages& messages);
    bool readBeforeChange(const QString& path, Messages& messages);
    // A row of a register that was read: else the user is told why not.
    bool canChange(int index, const QString& path, Messages& messages) const;

    QList<Vehicle> m_vehicles;
    QString m_readError;
};

// The message shown when the register cannot be written to `path`.
QString vehicleFileNotWritten(const QString& path, const QString& reason);

// The message of a register that could not be read from `path`, shown on the
// page and when a change is refused.
QString vehicleFileNotRead(const QString& path, const QString& reason);

} // namespace travel
