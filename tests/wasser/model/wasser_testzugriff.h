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

#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/steuer/cqfehler.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <memory>
#include <vector>

namespace orvesta::test::wassermodell {

class CWasserTestEnums : public CEnumInterface {
public:
    unsigned int gib_enumerator(const CQString& name) override { return gib_enum_zu_text(name); }
    void ausgabe(std::ostream&) const override {}
};

class CWasserTestMisc : public CDBMiscDaten {
public:
    bool ist_oesterreich_variante() override { return false; }
};

class CWasserTestZugriff : public CWasserDatenbankZugriff {
public:
    CWasserTestZugriff() : fvorher(gib_wasser_datenbank_zugriff()), fmisc_vorher(gib_db_misc_daten())
    {
        setze_db_misc_daten(&fmisc);
        const QString ziel = QDir::current().absoluteFilePath(QStringLiteral("wasser_data.inf"));
        QFile::remove(ziel);
        QFile::copy(QStringLiteral(ORVESTA_SUPPORT_QUELLE "/wasser_data.inf"), ziel);
        try {
            fstruktur = std::make_unique<CDBDatenstruktur>(CQString("wasser_data.inf"), CQString("003"), &fenums);
        } catch (const CQFehler& fehler) {
            ffehler = fehler.gib_text();
        }
        setze_wasser_datenbank_zugriff(this);
    }
    ~CWasserTestZugriff() override
    {
        for (CWasserNetz* netz : fnetze) delete netz;
        if (gib_wasser_datenbank_zugriff() == this) setze_wasser_datenbank_zugriff(fvorher);
        fstruktur.reset();
        setze_db_misc_daten(fmisc_vorher);
    }
    CWasserTestZugriff(const CWasserTestZugriff&) = delete;
    CWasserTestZugriff& operator=(const CWasserTestZugriff&) = delete;

    CDBDatenstruktur* gib_datenstruktur() const override { return fstruktur.get(); }
    bool ist_verbunden(bool) override { return fverbunden; }

    // Hands out the prepared networks (the caller owns them then).
    std::vector<CWasserNetz*> gib_dbnetze(const CWasserSchluessel*) override
    {
        std::vector<CWasserNetz*> netze;
        netze.swap(fnetze);
        return netze;
    }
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
        auto* n = new CWasserNetz(CWasserSchluessel(druckstufe, CQString(evunr), CQString(netz_nr), jahr));
        fnetze.push_back(n);
        return n;
    }

    CQString ffehler;
    bool fverbunden = true;
    QString flesefehler_bei;
    QStringList fgelesene_netze;

private:
    CWasserDatenbankZugriff* fvorher;
    CDBMiscDaten* fmisc_vorher;
    CWasserTestMisc fmisc;
    CWasserTestEnums fenums;
    std::unique_ptr<CDBDatenstruktur> fstruktur;
    std::vector<CWasserNetz*> fnetze;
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
