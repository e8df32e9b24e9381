// A water database access without database: the shipped table description
// (support/wasser_data.inf, copied into the working folder) for the records'
// value stores, and networks handed out as if read, for the collection's
// loading. Registered while it lives; the access registered before is
// registered again afterwards.
#pragma once

#include "wasser/model/cwasserdatenbankzugriff.h"
#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwassernetze.h"
#include "wasser/model/wasser_bezeichner.h"
#include "tests/sektor/sektor_testzugriff.h"

#include <QStringList>

#include <vector>

namespace orvesta::test::wassermodell {

using CWasserTestMisc = CSektorTestMisc;

class CWasserTestZugriff : public CWasserDatenbankZugriff {
public:
    CWasserTestZugriff() : ffehler(fbeschreibung.gib_fehler()) { setze_wasser_datenbank_zugriff(this); }
    ~CWasserTestZugriff() override
    {
        fnetze.leere();
        if (gib_wasser_datenbank_zugriff() == this) setze_wasser_datenbank_zugriff(fvorher);
    }
    CWasserTestZugriff(const CWasserTestZugriff&) = delete;
    CWasserTestZugriff& operator=(const CWasserTestZugriff&) = delete;

    CDBDatenstruktur* gib_datenstruktur() const override { return fbeschreibung.gib(); }
    bool ist_verbunden(bool) override { return fverbunden; }

    // Hands out the prepared networks (the caller owns them then).
    std::vector<CWasserNetz*> gib_dbnetze(const CWasserSchluessel*) override { return fnetze.gib_alle(); }
    CQString read_from_db(CWasserNetz& netz) override
    {
        fgelesene_netze << netz.gib_nummer();
        if (!flesefehler_bei.isEmpty() && netz.gib_nummer() == flesefehler_bei) return CQString("Fehler beim Lesen der Netzdaten aus der Datenbank");
        netz.setze_daten_gelesen(true);
        return CQString();
    }

    // A network as the database would hand it out.
    CWasserNetz* netz(const char* evunr, const char* netz_nr, int jahr, int druckstufe = 99)
    {
        return fnetze.lege_an(new CWasserNetz(CWasserSchluessel(druckstufe, CQString(evunr), CQString(netz_nr), jahr)));
    }

private:
    CWasserDatenbankZugriff* fvorher = gib_wasser_datenbank_zugriff();
    CSektorTestbeschreibung fbeschreibung{QStringLiteral("wasser_data.inf"), "003", gib_enum_zu_text};
    CSektorVorrat<CWasserNetz> fnetze;

public:
    CQString ffehler;
    bool fverbunden = true;
    QString flesefehler_bei;
    QStringList fgelesene_netze;
};

// Empties the network collection and its operator names when it goes.
struct SWasserNetzeLeeren {
    ~SWasserNetzeLeeren()
    {
        CWasserNetze::loesche_alle();
        CWasserNetze::loesche_netzbetreibernamen();
    }
};

}  // namespace orvesta::test::wassermodell
