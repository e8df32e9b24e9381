// A water database access without database for the fault records: the
// shipped table description (support/wasser_data.inf, copied into the
// working folder) lays out the value stores, and faults are handed out as if
// read. Registered while it lives; the access registered before comes back
// afterwards.
#pragma once

#include "wasser/model/cwasserdatenbankzugriff.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/cwasserstoerungen.h"
#include "wasser/model/wasser_bezeichner.h"

#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/steuer/cqfehler.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <memory>
#include <vector>

namespace orvesta::test::wasserstoerung {

class CWasserTestEnums : public CEnumInterface {
public:
    unsigned int gib_enumerator(const CQString& name) override { return gib_enum_zu_text(name); }
    void ausgabe(std::ostream&) const override {}
};

class CWasserTestMisc : public CDBMiscDaten {
public:
    bool ist_oesterreich_variante() override { return false; }
};

class CWasserStoerungTestZugriff : public CWasserDatenbankZugriff {
public:
    CWasserStoerungTestZugriff() : fvorher(gib_wasser_datenbank_zugriff()), fmisc_vorher(gib_db_misc_daten())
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
    ~CWasserStoerungTestZugriff() override
    {
        for (CWasserStoerung* stoerung : fstoerungen)
            delete stoerung;
        CWasserStoerungen::loesche_alle_stoerungen();
        if (gib_wasser_datenbank_zugriff() == this)
            setze_wasser_datenbank_zugriff(fvorher);
        fstruktur.reset();
        setze_db_misc_daten(fmisc_vorher);
    }
    CWasserStoerungTestZugriff(const CWasserStoerungTestZugriff&) = delete;
    CWasserStoerungTestZugriff& operator=(const CWasserStoerungTestZugriff&) = delete;

    CDBDatenstruktur* gib_datenstruktur() const override { return fstruktur.get(); }
    bool ist_verbunden(bool) override { return fverbunden; }

    // Hands out the prepared faults (the caller owns them then).
    std::vector<CWasserStoerung*> gib_dbstoerungen(const CWasserSchluessel*, const CQString& auswahl) override
    {
        fauswahlen << auswahl;
        std::vector<CWasserStoerung*> stoerungen;
        stoerungen.swap(fstoerungen);
        return stoerungen;
    }
    CQString lese_stoerung(CWasserStoerung& stoerung) override
    {
        fgelesen << stoerung.gib_nummer();
        if (stoerung.gib_nummer() == flesefehler_bei)
            return CQString("Fehler " + stoerung.gib_nummer() + ";");
        stoerung.setze_geladen(true);
        return CQString();
    }
    CQString save_documents_db(CWasserStoerung&, bool zuerst_loeschen) override
    {
        ++fdokumente_gespeichert;
        fzuletzt_zuerst_loeschen = zuerst_loeschen;
        return fdokumentfehler;
    }
    CQString delete_table_db(CWasserStoerung&, unsigned int tabelle) override
    {
        ++fgeloescht;
        fzuletzt_tabelle = tabelle;
        return fdokumentfehler;
    }

    // A fault as the database would hand it out.
    CWasserStoerung* stoerung(const char* evunr, const char* netz_nr, int jahr, const char* nummer)
    {
        auto* s = new CWasserStoerung(CWasserSchluessel(99, CQString(evunr), CQString(netz_nr), jahr));
        s->setze_nummer(CQString(nummer));
        fstoerungen.push_back(s);
        return s;
    }

    CQString ffehler;
    bool fverbunden = true;
    QString flesefehler_bei;
    CQString fdokumentfehler;
    QStringList fauswahlen;
    QStringList fgelesen;
    int fdokumente_gespeichert = 0;
    bool fzuletzt_zuerst_loeschen = false;
    int fgeloescht = 0;
    unsigned int fzuletzt_tabelle = WASSER_NICHT_GESETZT;

private:
    CWasserDatenbankZugriff* fvorher;
    CDBMiscDaten* fmisc_vorher;
    CWasserTestMisc fmisc;
    CWasserTestEnums fenums;
    std::unique_ptr<CDBDatenstruktur> fstruktur;
    std::vector<CWasserStoerung*> fstoerungen;
};

}  // namespace orvesta::test::wasserstoerung
