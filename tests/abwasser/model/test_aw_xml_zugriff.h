// A sewage database access without database: the shipped table description
// (support/abwasser_data.inf, copied into the working folder) for the
// records' value stores; every operation answers as without database.
// Registered while it lives; the access registered before is registered
// again afterwards. Records of the collections are removed at both ends.
#pragma once

#include "abwasser/model/aw_bezeichner.h"
#include "abwasser/model/cawdatenbankzugriff.h"
#include "abwasser/model/cawnetze.h"
#include "abwasser/model/cawstoerung.h"

#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/steuer/cqfehler.h"

#include <QDir>
#include <QFile>

#include <memory>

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
            ffehler = fehler.gib_text().toStdString();
        }
        setze_aw_datenbank_zugriff(this);
        leere();
    }
    ~CAWTestZugriff() override
    {
        leere();
        if (gib_aw_datenbank_zugriff() == this) setze_aw_datenbank_zugriff(fvorher);
        fstruktur.reset();
        setze_db_misc_daten(nullptr);
    }
    CAWTestZugriff(const CAWTestZugriff&) = delete;
    CAWTestZugriff& operator=(const CAWTestZugriff&) = delete;

    static void leere()
    {
        CAWStoerung::loesche_alle_stoerungen();
        CAWNetze::loesche_alle_netze();
    }

    CDBDatenstruktur* gib_datenstruktur() const override { return fstruktur.get(); }
    bool ist_bereit_fuer_aktion(bool) override { return false; }
    const std::string& gib_fehler() const { return ffehler; }

private:
    CAWDatenbankZugriff* fvorher;
    CAWTestEnums fenums;
    CAWTestMisc fmisc;
    std::unique_ptr<CDBDatenstruktur> fstruktur;
    std::string ffehler;
};

}  // namespace orvesta::test
