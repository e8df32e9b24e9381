/*
 * Reads the operator list row by row into a process-wide map and hands this map to the network
 * collection. The look-ups here use the map directly, so lies_fw_netzbetreiberdatei alone changes
 * their answers, while the collection learns of new names only through
 * importiere_fw_netzbetreiber.
 */
#include "fernwaerme/model/fw_netzbetreiber.h"

#include "fernwaerme/model/cfwnetze.h"

#include "sektor/sektor_betreibernummer.h"
#include "zevav/model/netzbetreiber.h"

#include "foundation/core/io/cqiozeileexcel.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QCoreApplication>

namespace {

const char* const DATEINAME = "fernwaermenetzbetreiber.inf";

FWNetzbetreiberTabelle& tabelle()
{
    static FWNetzbetreiberTabelle t;
    return t;
}

// A cell beyond the end of a short row counts as empty text.
CQString feld(const CQIOZeileExcel& felder, int index)
{
    return index < felder.gib_anzahl() ? felder.gib_element(static_cast<unsigned>(index)) : CQString("");
}

// Region and state rows name no operator; every other row is number, text,
// name, ... or the short forms number;name and number.
void lies_zeile(const CQIOZeileExcel& felder)
{
    const int n = felder.gib_anzahl();
    if (n <= 0) return;
    const CQString erstes = feld(felder, 0);
    if (erstes == QLatin1String("#reg#") || erstes == QLatin1String("#bl#")) return;
    // "12;x;Werk" gives "Werk", "12;Werk" gives "Werk" too, and "12" alone is entered with an
    // empty name.
    const CQString name = n >= 3 ? feld(felder, 2) : n == 2 ? feld(felder, 1) : CQString("");
    // Numbers that normalise to the same key share one entry, so the last row read wins.
    tabelle()[normiere_sektor_betreibernummer(erstes)] = name;
}

}  // namespace

void lies_fw_netzbetreiberdatei(const CQString& pfad)
{
    CQIODatei datei(pfad);
    if (pfad.isEmpty() || !datei.oeffne(true, false, true, false, false))
        throw CQFehler(E_FATALER_FEHLER, KlassenId(), CQString("importiere_netzbetreiber"),
                       CQString(QCoreApplication::translate("QObject", "Kann Datei %1 nicht zum Lesen oeffnen")
                                    .arg(pfad)));
    lies_betreiberliste_zeilen(datei, "importiere_netzbetreiber", lies_zeile);
}

void importiere_fw_netzbetreiber()
{
    QString pfad = suche_installationsdatei(QString::fromLatin1(DATEINAME), true, false);
    // Comes before the directory is emptied: if the file cannot be opened, the exception leaves
    // the collection's names in place.
    lies_fw_netzbetreiberdatei(CQString(pfad));
    // The collection's directory is rebuilt from the whole table.
    CFWNetze::loesche_netzbetreiber();
    for (const auto& eintrag : tabelle()) CFWNetze::setze_netzbetreiber(CQString(eintrag.first), CQString(eintrag.second));
}

CQString gib_fw_netzbetreibername(const CQString& nummer)
{
    // Uses find because operator[] would add an empty entry for each unknown number.
    const auto it = tabelle().find(nummer);
    return it == tabelle().end() ? CQString("") : CQString(it->second);
}

const FWNetzbetreiberTabelle& gib_fw_netzbetreiberliste() { return tabelle(); }

void leere_fw_netzbetreiberliste() { tabelle().clear(); }
