#include "travel/vehicles.h"

#include "shell/codelist.h"
#include "shell/messages.h"
#include "shell/replacefile.h"
#include "travel/codetables.h"
#include "travel/travelnumbers.h"

#include <QDir>
#include <QFileInfo>

namespace travel {

const QStringList& fuelNames()
{
    static const QStringList names{QString::fromUtf8("91 Speciál"),
                                   QStringLiteral("96 Super"),
                                   QStringLiteral("91 Normal"),
                                   QStringLiteral("95 Super"),
                                   QStringLiteral("98 Super plus"),
                                   QStringLiteral("Nafta"),
                                   electricityFuel()};
    return names;
}

const QStringList& vehicleHeaders()
{
    static const QStringList headers{QString::fromUtf8("označení"), QStringLiteral("RZ (SPZ)"),
                                     QString::fromUtf8("průměrná spotřeba"), QStringLiteral("palivo")};
    return headers;
}

QString vehicleItem(const Vehicle& vehicle)
{
    return vehicle.name + QStringLiteral(" - ") + vehicle.plate;
}

bool consumptionValid(const QString& text)
{
    const std::optional<double> value = readTravelNumber(text);
    return value && travelNumberInRange(*value, TravelQuantity::Consumption);
}

bool acceptVehicle(const Vehicle& vehicle, Messages& messages)
{
    if (consumptionValid(vehicle.consumption))
        return true;
    messages.warning(QString::fromUtf8("Špatně zadaná spotřeba."));
    return false;
}

QStringList VehicleRegister::items() const
{
    QStringList out;
    out.reserve(m_vehicles.size());
    for (const Vehicle& v : m_vehicles)
        out << vehicleItem(v);
    return out;
}

QList<QStringList> VehicleRegister::toRows(const QList<Vehicle>& vehicles)
{
    QList<QStringList> rows;
    rows.reserve(vehicles.size());
    for (const Vehicle& v : vehicles)
        rows.append({v.name, v.plate, v.consumption, v.fuel});
    return rows;
}

QList<Vehicle> VehicleRegister::fromRows(const QList<QStringList>& rows)
{
    QList<Vehicle> out;
    out.reserve(rows.size());
    for (const QStringList& r : rows)
        out.append({r.value(0), r.value(1), r.value(2), r.value(3)});
    return out;
}

void VehicleRegister::load(const QString& path)
{
    m_vehicles.clear();
    m_readError.clear();
    if (!QFileInfo::exists(path)) {
        try {
            codelist::save(path, {});
        } catch (const codelist::Error&) {
            // a folder that cannot be written: the register stays empty, and
            // the first change says why it cannot be saved
        }
        if (!QFileInfo::exists(path))
            return;
    }
    try {
        m_vehicles = fromRows(codelist::loadOwn(path));
    } catch (const codelist::Error& e) {
        // An empty file is an empty register; anything else is a file whose
        // vehicles we do not know.
        if (e.message() != codelist::emptyFileMessage())
            m_readError = e.message();
    }
}

QString vehicleFileNotRead(const QString& path, const QString& reason)
{
    return QString::fromUtf8("Seznam vozidel nelze načíst ze souboru \"%1\": %2\nSeznam se nezmění, dokud soubor "
                             "nepůjde načíst, aby se vozidla v něm uložená nepřepsala.")
        .arg(QDir::toNativeSeparators(path), reason);
}

bool VehicleRegister::readBeforeChange(const QString& path, Messages& messages)
{
    if (isRead())
        return true;
    load(path);
    if (isRead())
        return true;
    messages.warning(vehicleFileNotRead(path, m_readError));
    return false;
}

QString vehicleFileNotWritten(const QString& path, const QString& reason)
{
    return QString::fromUtf8("Seznam vozidel nelze uložit do souboru \"%1\", změna nebyla provedena.\n%2")
        .arg(QDir::toNativeSeparators(path), reason);
}

bool VehicleRegister::commit(const QList<Vehicle>& changed, const QString& path, Messages& messages)
{
    // One earlier version is kept, as for documents, so that a wrong change
    // can be undone by hand.
    if (QFileInfo(path).isFile())
        ReplaceWithCopy(path, path + QStringLiteral(".bak"));
    try {
        codelist::save(path, toRows(changed));
    } catch (const codelist::Error& e) {
        messages.warning(vehicleFileNotWritten(path, e.message()));
        return false;
    }
    m_vehicles = changed;
    return true;
}

bool VehicleRegister::add(const Vehicle& vehicle, const QString& path, Messages& messages)
{
    if (!readBeforeChange(path, messages))
        return false;
    QList<Vehicle> changed = m_vehicles;
    changed.append(vehicle);
    return commit(changed, path, messages);
}

bool VehicleRegister::canChange(int index, const QString& path, Messages& messages) const
{
    if (!isRead()) {
        // Nothing of an unread register is on the screen to change.
        messages.warning(vehicleFileNotRead(path, m_readError));
        return false;
    }
    return index >= 0 && index < m_vehicles.size();
}

bool VehicleRegister::replace(int index, const Vehicle& vehicle, const QString& path, Messages& messages)
{
    if (!canChange(index, path, messages))
        return false;
    QList<Vehicle> changed = m_vehicles;
    changed[index] = vehicle;
    return commit(changed, path, messages);
}

bool VehicleRegister::remove(int index, const QString& path, Messages& messages)
{
    if (!canChange(index, path, messages))
        return false;
    QList<Vehicle> changed = m_vehicles;
    changed.removeAt(index);
    return commit(changed, path, messages);
}

} // namespace travel
