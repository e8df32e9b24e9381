#include "O2_server_Zevav/auswertungen_fabrik.h"

#include <QDate>
#include <QDateTime>
#include <QDebug>
#include <QTime>

#include <array>
#include <map>
#include <mutex>

CServerRechnung::~CServerRechnung() = default;

namespace CAuswertungenFabrik {

namespace {

using Feld = o2_zevav::MAuswertungAnfrage;

// The kinds in the order in which a request is matched.
struct SArt {
    uint32_t id;
    Feld::SpeziellCase feld;
};
constexpr std::array<SArt, 10> kArten{{
    {0, Feld::kNetz},
    {1, Feld::kStoeListe},
    {7, Feld::kDisqual},
    {2, Feld::kStoerungen},
    {21, Feld::kNerrlist},
    {10, Feld::kErrlist},
    {28, Feld::kVu1},
    {18, Feld::kVuliste},
    {5, Feld::kFeort},
    {17, Feld::kFortliste},
}};

struct SRegister {
    std::mutex sperre;
    std::map<uint32_t, FAuswertungErzeuger> erzeuger;
};
SRegister& reg()
{
    static SRegister r;
    return r;
}

}  // namespace

Feld::SpeziellCase gib_artfeld(uint32_t class_id)
{
    for (const SArt& art : kArten)
        if (art.id == class_id) return art.feld;
    return Feld::SPEZIELL_NOT_SET;
}

bool registriere(uint32_t class_id, FAuswertungErzeuger erzeuger)
{
    if (gib_artfeld(class_id) == Feld::SPEZIELL_NOT_SET) return false;
    std::lock_guard<std::mutex> l(reg().sperre);
    if (erzeuger)
        reg().erzeuger[class_id] = std::move(erzeuger);
    else
        reg().erzeuger.erase(class_id);
    return true;
}

std::unique_ptr<CServerRechnung> erzeuge_auswertung(const Feld& anfrage)
{
    const Feld::SpeziellCase feld = gib_artfeld(anfrage.class_id());
    if (feld == Feld::SPEZIELL_NOT_SET || anfrage.speziell_case() != feld) return nullptr;
    FAuswertungErzeuger erzeuger;
    {
        std::lock_guard<std::mutex> l(reg().sperre);
        const auto it = reg().erzeuger.find(anfrage.class_id());
        if (it != reg().erzeuger.end()) erzeuger = it->second;
    }
    if (!erzeuger) {
        qDebug().noquote() << QStringLiteral("CAuswertungenFabrik::erzeuge_auswertung(): Auswertung %1 nicht verfügbar")
                                  .arg(anfrage.class_id());
        return nullptr;
    }
    return erzeuger(anfrage);
}

bool mvariant_nach_variant(const o2_zevav::MVariant& n, QVariant& wert)
{
    wert = QVariant();
    switch (n.value_case()) {
    case o2_zevav::MVariant::kStrval:
        wert = QString::fromStdString(n.strval());
        return true;
    case o2_zevav::MVariant::kDateval:
        wert = QDate(static_cast<int>(n.dateval().year()), static_cast<int>(n.dateval().month()),
                     static_cast<int>(n.dateval().day()));
        return true;
    case o2_zevav::MVariant::kTimeofdayval:
        wert = QTime(static_cast<int>(n.timeofdayval().hour()), static_cast<int>(n.timeofdayval().min()),
                     static_cast<int>(n.timeofdayval().sec()), 0);
        return true;
    case o2_zevav::MVariant::kDatetimeval: {
        const auto& d = n.datetimeval().dateval();
        const auto& t = n.datetimeval().time();
        wert = QDateTime(QDate(static_cast<int>(d.year()), static_cast<int>(d.month()), static_cast<int>(d.day())),
                         QTime(static_cast<int>(t.hour()), static_cast<int>(t.min()), static_cast<int>(t.sec()), 0));
        return true;
    }
    case o2_zevav::MVariant::kUintval:
        wert = static_cast<uint>(n.uintval());
        return true;
    case o2_zevav::MVariant::kIntval:
        wert = static_cast<int>(n.intval());
        return true;
    case o2_zevav::MVariant::kDoubleval:
        wert = n.doubleval();
        return true;
    case o2_zevav::MVariant::kBoolval:
        wert = n.boolval();
        return true;
    default:
        return false;
    }
}

}  // namespace CAuswertungenFabrik
