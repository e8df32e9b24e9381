// The shipped water table description (support/wasser_data.inf, copied into
// the working folder) behind a water database access without database.
// Registered while it lives; the access registered before comes back after.
#pragma once

#include "wasser/model/cwasserdatenbankzugriff.h"
#include "wasser/model/wasser_bezeichner.h"

#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/steuer/cqfehler.h"

#include <QDir>
#include <QFile>

#include <memory>
#include <string>

namespace orvesta::test::wamodell {

// Lets the table description turn the enumerator names it contains into numbers, using the same
// text lookup as the rest of the water model.
class CWaTestEnums : public CEnumInterface {
public:
    unsigned int gib_enumerator(const CQString& name) override { return gib_enum_zu_text(name); }
    void ausgabe(std::ostream&) const override {}
};

class CWaTestMisc : public CDBMiscDaten {
public:
    bool ist_oesterreich_variante() override { return false; }
};

class CWaTestBeschreibung : public CWasserDatenbankZugriff {
public:
    // Both previous registrations are read in the initialiser list, before the body replaces them;
    // read later, they would point to this object.
    CWaTestBeschreibung() : fvorher(gib_wasser_datenbank_zugriff()), fmisc_vorher(gib_db_misc_daten())
    {
        setze_db_misc_daten(&fmisc);
        const QString ziel = QDir::current().absoluteFilePath(QStringLiteral("wasser_data.inf"));
        // QFile::copy() refuses to overwrite, so a copy left in the working folder has to go
        // first.
        QFile::remove(ziel);
        QFile::copy(QStringLiteral(ORVESTA_SUPPORT_QUELLE "/wasser_data.inf"), ziel);
        try {
            fstruktur = std::make_unique<CDBDatenstruktur>(CQString("wasser_data.inf"), CQString("003"), &fenums);
        } catch (const CQFehler& fehler) {
            // The error is kept as text instead of leaving the constructor; gib_datenstruktur()
            // then returns null, so a test should check gib_fehler() first.
            ffehler = fehler.gib_text().toStdString();
        }
        setze_wasser_datenbank_zugriff(this);
    }
    ~CWaTestBeschreibung() override
    {
        // If another access has been registered since, it stays in place.
        if (gib_wasser_datenbank_zugriff() == this) setze_wasser_datenbank_zugriff(fvorher);
        // The structure was built with the address of fenums and while fmisc was registered, so it
        // goes before either of them does.
        fstruktur.reset();
        setze_db_misc_daten(fmisc_vorher);
    }
    CWaTestBeschreibung(const CWaTestBeschreibung&) = delete;
    CWaTestBeschreibung& operator=(const CWaTestBeschreibung&) = delete;

    CDBDatenstruktur* gib_datenstruktur() const override { return fstruktur.get(); }
    bool ist_verbunden(bool) override { return false; }
    const std::string& gib_fehler() const { return ffehler; }

private:
    CWasserDatenbankZugriff* fvorher;
    CDBMiscDaten* fmisc_vorher;
    CWaTestEnums fenums;
    CWaTestMisc fmisc;
    std::unique_ptr<CDBDatenstruktur> fstruktur;
    std::string ffehler;
};

}  // namespace orvesta::test::wamodell
