// A district-heating database access without database: the shipped table
// description (support/fernwaerme_data.inf, copied into the working folder)
// for the records' value stores, and records handed out as if read, for the
// collections' loading. Registered while it lives; the access registered
// before is registered again afterwards.
#pragma once

#include "fernwaerme/model/cfwdatenbankzugriff.h"
#include "fernwaerme/model/cfwnetz.h"
#include "fernwaerme/model/cfwnetze.h"
#include "fernwaerme/model/cfwstoerung.h"
#include "fernwaerme/model/fw_bezeichner.h"

#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/steuer/cqfehler.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <memory>
#include <vector>

namespace orvesta::test::fwmodell {

class CFWTestEnums : public CEnumInterface {
public:
    unsigned int gib_enumerator(const CQString& name) override { return gib_fw_bezeichner_nummer(name); }
    void ausgabe(std::ostream&) const override {}
};

class CFWTestMisc : public CDBMiscDaten {
public:
    bool ist_oesterreich_variante() override { return false; }
};

class CFWTestZugriff : public CFWDatenbankZugriff {
public:
    CFWTestZugriff() : fvorher(gib_fw_datenbank_zugriff()), fmisc_vorher(gib_db_misc_daten())
    {
        setze_db_misc_daten(&fmisc);
        const QString ziel = QDir::current().absoluteFilePath(QStringLiteral("fernwaerme_data.inf"));
        QFile::remove(ziel);
        QFile::copy(QStringLiteral(ORVESTA_SUPPORT_QUELLE "/fernwaerme_data.inf"), ziel);
        try {
            fstruktur = std::make_unique<CDBDatenstruktur>(CQString("fernwaerme_data.inf"), CQString("001"), &fenums);
        } catch (const CQFehler& fehler) {
            ffehler = fehler.gib_text();
        }
        setze_fw_datenbank_zugriff(this);
    }
    ~CFWTestZugriff() override
    {
        for (CFWNetz* netz : fnetze) delete netz;
        for (CFWStoerung* stoerung : fstoerungen) delete stoerung;
        if (gib_fw_datenbank_zugriff() == this) setze_fw_datenbank_zugriff(fvorher);
        fstruktur.reset();
        setze_db_misc_daten(fmisc_vorher);
    }
    CFWTestZugriff(const CFWTestZugriff&) = delete;
    CFWTestZugriff& operator=(const CFWTestZugriff&) = delete;

    CDBDatenstruktur* gib_datenstruktur() const override { return fstruktur.get(); }
    bool fw_datenbank_verfuegbar(bool) override { return fverbunden; }

    // Hands out the prepared records (the caller owns them then).
    std::vector<CFWNetz*> gib_dbnetze(const CFWSchluessel*) override
    {
        std::vector<CFWNetz*> netze;
        netze.swap(fnetze);
        return netze;
    }
    std::vector<CFWStoerung*> gib_dbstoerungen(const CFWSchluessel*, const CQString&) override
    {
        std::vector<CFWStoerung*> stoerungen;
        stoerungen.swap(fstoerungen);
        return stoerungen;
    }
    CQString read_from_db(CFWNetz& netz) override
    {
        fgelesene_netze << netz.gib_nummer();
        if (netz.gib_nummer() == flesefehler_bei) return CQString("Fehler beim Lesen der Netzdaten aus der Datenbank");
        netz.setze_aus_db_gelesen(true);
        return CQString();
    }
    CQString lese_stoerung(CFWStoerung& stoerung) override
    {
        fgelesene_stoerungen << stoerung.gib_nummer();
        if (stoerung.gib_nummer() == flesefehler_bei) return CQString("Fehler " + stoerung.gib_nummer() + ";");
        stoerung.setze_aus_db_gelesen(true);
        return CQString();
    }
    CQString save_documents_db(CFWStoerung&, bool zuerst_loeschen) override
    {
        ++fdokumente_gespeichert;
        fzuletzt_zuerst_loeschen = zuerst_loeschen;
        return fdokumentfehler;
    }
    CQString delete_table_db(CFWStoerung&, unsigned int tabelle) override
    {
        ++fgeloescht;
        fzuletzt_tabelle = tabelle;
        return fdokumentfehler;
    }

    // Records as the database would hand them out.
    CFWNetz* netz(const char* evunr, const char* netz_nr, unsigned int jahr)
    {
        auto* n = new CFWNetz(CFWSchluessel(CQString(evunr), CQString(netz_nr), jahr));
        fnetze.push_back(n);
        return n;
    }
    CFWStoerung* stoerung(const char* evunr, const char* netz_nr, unsigned int jahr, const char* nummer)
    {
        auto* s = new CFWStoerung(CFWSchluessel(CQString(evunr), CQString(netz_nr), jahr));
        s->setze_nummer(CQString(nummer));
        fstoerungen.push_back(s);
        return s;
    }

    CQString ffehler;
    bool fverbunden = true;
    QString flesefehler_bei;
    CQString fdokumentfehler;
    QStringList fgelesene_netze;
    QStringList fgelesene_stoerungen;
    int fdokumente_gespeichert = 0;
    bool fzuletzt_zuerst_loeschen = false;
    int fgeloescht = 0;
    unsigned int fzuletzt_tabelle = FW_NICHT_GESETZT;

private:
    CFWDatenbankZugriff* fvorher;
    CDBMiscDaten* fmisc_vorher;
    CFWTestMisc fmisc;
    CFWTestEnums fenums;
    std::unique_ptr<CDBDatenstruktur> fstruktur;
    std::vector<CFWNetz*> fnetze;
    std::vector<CFWStoerung*> fstoerungen;
};

// Empties the collections and the fault list when it goes.
struct SFWSammlungenLeeren {
    ~SFWSammlungenLeeren()
    {
        CFWStoerung::loesche_alle();
        CFWNetze::loesche_alle();
        CFWNetze::loesche_netzbetreiber();
    }
};

}  // namespace orvesta::test::fwmodell
