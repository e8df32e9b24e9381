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

#include "tests/sektor/sektor_testzugriff.h"

#include <QStringList>

#include <vector>

namespace orvesta::test::fwmodell {

using CFWTestMisc = CSektorTestMisc;

class CFWTestZugriff : public CFWDatenbankZugriff {
public:
    CFWTestZugriff() : ffehler(fbeschreibung.gib_fehler()) { setze_fw_datenbank_zugriff(this); }
    ~CFWTestZugriff() override
    {
        fnetze.leere();
        fstoerungen.leere();
        if (gib_fw_datenbank_zugriff() == this) setze_fw_datenbank_zugriff(fvorher);
    }
    CFWTestZugriff(const CFWTestZugriff&) = delete;
    CFWTestZugriff& operator=(const CFWTestZugriff&) = delete;

    CDBDatenstruktur* gib_datenstruktur() const override { return fbeschreibung.gib(); }
    bool fw_datenbank_verfuegbar(bool) override { return fverbunden; }

    // Hands out the prepared records (the caller owns them then).
    std::vector<CFWNetz*> gib_dbnetze(const CFWSchluessel*) override
    {
        return fnetze.gib_alle();
    }
    std::vector<CFWStoerung*> gib_dbstoerungen(const CFWSchluessel*, const CQString&) override
    {
        return fstoerungen.gib_alle();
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
        return fnetze.lege_an(n);
    }
    CFWStoerung* stoerung(const char* evunr, const char* netz_nr, unsigned int jahr, const char* nummer)
    {
        auto* s = new CFWStoerung(CFWSchluessel(CQString(evunr), CQString(netz_nr), jahr));
        s->setze_nummer(CQString(nummer));
        return fstoerungen.lege_an(s);
    }

private:
    CFWDatenbankZugriff* fvorher = gib_fw_datenbank_zugriff();
    CSektorTestbeschreibung fbeschreibung{QStringLiteral("fernwaerme_data.inf"), "001", gib_fw_bezeichner_nummer};
    CSektorVorrat<CFWNetz> fnetze;
    CSektorVorrat<CFWStoerung> fstoerungen;

public:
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
