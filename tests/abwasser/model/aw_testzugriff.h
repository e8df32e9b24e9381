// A sewage database access without database: the shipped table description
// (support/abwasser_data.inf, copied into the working folder) for the
// records' value stores, and records handed out as if read, for the
// collections' loading. Registered while it lives; the access registered
// before is registered again afterwards.
#pragma once

#include "abwasser/model/aw_bezeichner.h"
#include "abwasser/model/cawdatenbankzugriff.h"
#include "abwasser/model/cawnetz.h"
#include "abwasser/model/cawnetze.h"
#include "abwasser/model/cawstoerung.h"

#include "tests/sektor/sektor_testzugriff.h"


#include <vector>

namespace orvesta::test::awmodell {

using CAWTestMisc = CSektorTestMisc;

class CAWTestZugriff : public CAWDatenbankZugriff {
public:
    CAWTestZugriff() : ffehler(fbeschreibung.gib_fehler()) { setze_aw_datenbank_zugriff(this); }
    ~CAWTestZugriff() override
    {
        fnetze.leere();
        fstoerungen.leere();
        if (gib_aw_datenbank_zugriff() == this) setze_aw_datenbank_zugriff(fvorher);
    }
    CAWTestZugriff(const CAWTestZugriff&) = delete;
    CAWTestZugriff& operator=(const CAWTestZugriff&) = delete;

    CDBDatenstruktur* gib_datenstruktur() const override { return fbeschreibung.gib(); }
    bool ist_bereit_fuer_aktion(bool) override { return fverbunden; }

    // Hands out the prepared networks (the caller owns them then).
    std::vector<CAWNetz*> gib_dbnetze(const CAWSchluessel*) override
    {
        ++fnetzabfragen;
        return fnetze.gib_alle();
    }
    std::vector<CAWStoerung*> gib_dbstoerungen(const CAWSchluessel*, const CQString&) override
    {
        return fstoerungen.gib_alle();
    }
    CQString read_from_db(CAWNetz& netz) override
    {
        fgelesene_netze.push_back(netz.gib_nummer());
        if (netz.gib_nummer() == flesefehler_bei) return CQString("Fehler beim Lesen der Netzdaten aus der Datenbank");
        netz.setze_daten_gelesen(true);
        return CQString();
    }
    CQString lies_stoerungsdaten(CAWStoerung& stoerung) override
    {
        ++fgelesene_stoerungen;
        if (stoerung.gib_nummer() == flesefehler_bei) return CQString("Fehler " + stoerung.gib_nummer() + ";");
        stoerung.setze_daten_gelesen(true);
        return CQString();
    }
    CQString save_documents_db(CAWStoerung&, bool loeschen_zuerst) override
    {
        ++fdokumente_gespeichert;
        fzuletzt_loeschen_zuerst = loeschen_zuerst;
        return fdokumentfehler;
    }
    CQString delete_table_db(CAWStoerung&, unsigned int tabelle) override
    {
        ++fgeloescht;
        fzuletzt_tabelle = tabelle;
        return fdokumentfehler;
    }

    // A network as the database would hand it out.
    CAWNetz* netz(const char* evunr, const char* netz_nr, unsigned int jahr)
    {
        auto* n = new CAWNetz(CAWSchluessel(CQString(evunr), CQString(netz_nr), jahr));
        return fnetze.lege_an(n);
    }
    CAWStoerung* stoerung(const char* evunr, const char* netz_nr, unsigned int jahr, const char* nummer)
    {
        auto* s = new CAWStoerung(CAWSchluessel(CQString(evunr), CQString(netz_nr), jahr));
        s->setze_nummer(CQString(nummer));
        return fstoerungen.lege_an(s);
    }

private:
    CAWDatenbankZugriff* fvorher = gib_aw_datenbank_zugriff();
    CSektorTestbeschreibung fbeschreibung{QStringLiteral("abwasser_data.inf"), "001", gib_aw_bezeichner_nummer};
    CSektorVorrat<CAWNetz> fnetze;
    CSektorVorrat<CAWStoerung> fstoerungen;

public:
    CQString ffehler;
    bool fverbunden = true;
    QString flesefehler_bei;
    CQString fdokumentfehler;
    int fnetzabfragen = 0;
    QStringList fgelesene_netze;
    int fgelesene_stoerungen = 0;
    int fdokumente_gespeichert = 0;
    bool fzuletzt_loeschen_zuerst = false;
    int fgeloescht = 0;
    unsigned int fzuletzt_tabelle = AW_NICHT_GESETZT;
};

// Empties the collections and the fault list when it goes.
struct SAWSammlungenLeeren {
    ~SAWSammlungenLeeren()
    {
        CAWStoerung::loesche_alle_stoerungen();
        CAWNetze::loesche_alle_netze();
        CAWNetze::loesche_netzbetreiber();
    }
};

}  // namespace orvesta::test::awmodell
