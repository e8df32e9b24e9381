/*
 * Ties each evaluation instance to the run's registry and supplies what the classes share: the row
 * header, defaults for virtual methods and the sum over accumulated networks. Construction enters
 * the instance and destruction takes it out, so the registry holds no pointer to a destroyed
 * object.
 */
#include "zevav/model/auswertungbasis.h"

#include "zevav/model/statistiklauf.h"
#include "zevav/model/vdncodes.h"

#include "foundation/core/cfehler.h"

#include <QCoreApplication>

#include <algorithm>

ORV_KLASSE_DEF(CAuswertungBasis, CObjekt)

namespace {

CQString tr(const char* text) { return CQString(QCoreApplication::translate("QObject", text)); }

}  // namespace

CQString gib_name_freileitung_cm() { return tr("Freileitung CM"); }

CAuswertungBasis::CAuswertungBasis(const CSchluessel& schluessel) : fschluessel(schluessel)
{
    // Runs before the derived constructor has finished, so the pure virtual gib_name and
    // gib_kennung must not be called through the registry at this moment.
    gib_auswertungsklassen().emplace_back(this);
}

CAuswertungBasis::CAuswertungBasis(const CAuswertungBasis& other) : CObjekt(other)
{
    throw CFehler(E_PROGRAMMIERFEHLER, other.gib_klassen_id(), "Copy-Konstruktor",
                  tr("Copy-Konstruktor ist noch nicht implementiert!").toStdString());
}

CAuswertungBasis::~CAuswertungBasis()
{
    // An instance deleted outside loesche_auswertungsklassen leaves the registry.
    auto& liste = gib_auswertungsklassen();
    auto it = std::find_if(liste.begin(), liste.end(), [this](const auto& p) { return p.get() == this; });
    if (it != liste.end()) {
        // The entry must give up its ownership first: erasing it while it still held the pointer
        // would delete this object a second time, in the middle of its destructor.
        it->release();
        liste.erase(it);
    }
}

void CAuswertungBasis::ausgabe(std::ostream&) const {}

bool CAuswertungBasis::ist_fehlerort(const CVDNFehlerort&) const
{
    throw CFehler(E_FATALER_FEHLER, klassen_id(), "ist_fehlerort", tr("Methode ist nicht ueberladen").toStdString());
}

KlassenId CAuswertungBasis::gib_basistyp() const { return CBasis::klassen_id(); }

std::string CAuswertungBasis::gib_zeilenkopf() const
{
    const CQString spannung = gib_spannung_text(fschluessel.spgruppe);
    const CQString sternpunkt = gib_sternpunkt_bezeichnung(fschluessel.sternpunkt);
    return spannung.toStdString() + ";" + sternpunkt.toStdString() + ";" + gib_name().toStdString();
}

double CAuswertungBasis::summiere_netzwert(const CSchluessel& schluessel, int eintrag) const
{
    double summe = 0.0;
    for (const auto& [netzschluessel, netz] : gib_kumulierte_netze()) {
        if (!netz || !netzschluessel.passt_zu(schluessel)) continue;
        // Unset values are skipped so that their marker does not enter the sum: two matching
        // networks with 3 and an unset value give 3.
        for (const auto& [k, wert] : netz->fschutz.eintraege())
            if (k == eintrag && ist_wert_gesetzt(wert)) summe += wert;
    }
    return summe;
}
