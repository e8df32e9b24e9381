/*
 * Keeps the number of decimals for BNetzA figures in one atomic shared by all threads, and
 * collects report years and network identifiers. The decimals are read from the settings on demand
 * and held once a configuration exists; a later store or reload replaces the held value. The lists
 * are built anew on each call, from status file names or the loaded network records, so they
 * follow changes in the folder or the records without a reload.
 */
#include "zevav/bna/bna_dienste.h"

#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "zevav/model/ca_stanlass.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/registrierung_strom.h"

#include <QDir>

#include <atomic>

namespace {

// Doubles as a reset: storing -1 makes the next request read the setting again.
constexpr int NICHT_GELADEN = -1;
std::atomic<int> bna_kommastellen{NICHT_GELADEN};

int lies_kommastellen()
{
    const QVariant wert = gib_settings_wert(CQString("BNetzA/Zevav/BNetzA_Kommastellen"));
    // A setting that does not exist counts as 0 decimals.
    return wert.isValid() ? wert.toInt() : 0;
}

// Names of the status files in the report folder matching muster.
QStringList statusdateien(const QString& muster)
{
    const CQString ordner = gib_bna_ausgabeordner();
    // QDir takes an empty path as the current directory, so without this check foreign files there
    // could be listed.
    if (ordner.isEmpty()) return {};
    return QDir(ordner).entryList({muster}, QDir::Files, QDir::Name);
}

}  // namespace

int gib_bna_kommastellen()
{
    int wert = bna_kommastellen.load();
    if (wert == NICHT_GELADEN) {
        wert = lies_kommastellen();
        // Before the configuration is read nothing is kept.
        if (gib_konfiguration() == nullptr) return wert;
        int erwartet = NICHT_GELADEN;
        // If another thread stored a value since the load, the exchange fails and puts that value
        // into erwartet. It is returned, so a value set meanwhile is not overwritten by the one
        // read here.
        if (!bna_kommastellen.compare_exchange_strong(erwartet, wert)) wert = erwartet;
    }
    return wert;
}

void setze_bna_kommastellen(int kommastellen) { bna_kommastellen.store(kommastellen); }

void lade_bna_kommastellen() { bna_kommastellen.store(lies_kommastellen()); }

CQString gib_bna_ausgabeordner() { return gib_sv_privat_bna_ausgabeordner().gib_qwert(); }

CQString gib_bna_pfad(const CQString& ordner, const CQString& name)
{
    // Checks name alone; an empty ordner would yield "/name", a path at the root.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return CQString();
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char(':')) ||
        name.contains(QChar(0)))
        return CQString();
    return CQString(ordner + QLatin1Char('/') + name);
}

std::set<int> gib_bna_jahre()
{
    std::set<int> jahre;
    for (const QString& name : statusdateien(QStringLiteral("*_*_*_status.conf"))) {
        bool ok = false;
        const int jahr = name.section(QLatin1Char('_'), 0, 0).toInt(&ok, 10);
        if (ok) jahre.insert(jahr);
    }
    return jahre;
}

std::set<CQString> gib_bna_netzkennungen(int jahr, int modus)
{
    std::set<CQString> kennungen;
    if (modus == 5) {
        for (const QString& name : statusdateien(QString::number(jahr) + QStringLiteral("_*_*_status.conf"))) {
            // "2023_100_7_status.conf" splits into 2023, 100, 7 and status.conf and gives "100-7".
            const QStringList teile = name.split(QLatin1Char('_'));
            if (teile.size() < 4 || teile[0].isEmpty() || teile[1].isEmpty() || teile[2].isEmpty()) continue;
            kennungen.insert(CQString(teile[1] + QLatin1Char('-') + teile[2]));
        }
    } else if (modus == 4) {
        for (const CNetzZeiger& netz : gib_netzliste()) {
            // Full network records, as the network data take them.
            if (!netz || netz->ist_virtuell() || netz->gib_schluessel_wert().jahr != static_cast<uint32_t>(jahr))
                continue;
            if (netz->gib_BNA_EVUNr().isEmpty()) continue;
            kennungen.insert(CQString(netz->gib_BNA_EVUNr() + QLatin1Char('-') + netz->gib_BNA_NetzNr()));
        }
    }
    return kennungen;
}
