// A sewage database access without database for tests and benchmarks: the
// shipped table description (support/abwasser_data.inf, copied into the
// working folder) for the records' value stores; a record whose id is in
// fnicht_lesbar cannot be read, every other read succeeds. Registered while
// it lives; the access registered before it is registered again afterwards.
#pragma once

#include "abwasser/model/aw_bezeichner.h"
#include "abwasser/model/cawdatenbankzugriff.h"
#include "abwasser/model/cawnetz.h"
#include "abwasser/model/cawstoerung.h"

#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/steuer/cqfehler.h"

#include <QDir>
#include <QFile>

#include <memory>
#include <set>

namespace orvesta::test {

class CAWTestEnums : public CEnumInterface {
public:
    unsigned int gib_enumerator(const CQString& name) override { return gib_aw_bezeichner_nummer(name); }
    void ausgabe(std::ostream&) const override {}
};

class CAWTestMisc : public CDBMiscDaten {
public:
    bool ist_oesterreich_variante() override { return false; }
};

// Reads nothing; a record whose id is in fnicht_lesbar cannot be read.
class CAWTestZugriff : public CAWDatenbankZugriff {
public:
    CAWTestZugriff() : fvorher(gib_aw_datenbank_zugriff())
    {
        setze_db_misc_daten(&fmisc);
        const QString ziel = QDir::current().absoluteFilePath(QStringLiteral("abwasser_data.inf"));
        QFile::remove(ziel);
        QFile::copy(QStringLiteral(ORVESTA_SUPPORT_QUELLE "/abwasser_data.inf"), ziel);
        try {
            fstruktur = std::make_unique<CDBDatenstruktur>(CQString("abwasser_data.inf"), CQString("001"), &fenums);
        } catch (const CQFehler& fehler) {
            ffehler = fehler.gib_text();
        }
        setze_aw_datenbank_zugriff(this);
    }
    ~CAWTestZugriff() override
    {
        if (gib_aw_datenbank_zugriff() == this) setze_aw_datenbank_zugriff(fvorher);
        fstruktur.reset();
        setze_db_misc_daten(nullptr);
    }
    CAWTestZugriff(const CAWTestZugriff&) = delete;
    CAWTestZugriff& operator=(const CAWTestZugriff&) = delete;

    CDBDatenstruktur* gib_datenstruktur() const override { return fstruktur.get(); }
    bool ist_bereit_fuer_aktion(bool) override { return false; }
    CQString read_from_db(CAWNetz& netz) override
    {
        ++fgelesen;
        if (fnicht_lesbar.count(netz.gib_id())) return CQString("Fehler beim Lesen der Netzdaten aus der Datenbank");
        netz.setze_gelesen(true);
        return CQString();
    }
    CQString lies_stoerungsdaten(CAWStoerung& stoerung) override
    {
        ++fgelesen;
        if (fnicht_lesbar.count(stoerung.gib_id()))
            return CQString("Fehler beim Lesen der Abwasserdaten aus der Datenbank");
        stoerung.setze_gelesen(true);
        return CQString();
    }

    std::set<int> fnicht_lesbar;
    int fgelesen = 0;
    QString ffehler;

private:
    CAWDatenbankZugriff* fvorher = nullptr;
    CAWTestEnums fenums;
    CAWTestMisc fmisc;
    std::unique_ptr<CDBDatenstruktur> fstruktur;
};

}  // namespace orvesta::test
