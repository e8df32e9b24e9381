// The water test access without database, with faults handed out as if read
// and the fault calls it received counted. The registry of loaded faults is
// emptied when it goes.
#pragma once

#include "tests/wasser/model/wasser_testzugriff.h"

#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/cwasserstoerungen.h"

namespace orvesta::test::wasserstoerung {

class CWasserStoerungTestZugriff : public orvesta::test::wassermodell::CWasserTestZugriff {
public:
    CWasserStoerungTestZugriff() = default;
    ~CWasserStoerungTestZugriff() override
    {
        for (CWasserStoerung* stoerung : fstoerungen)
            delete stoerung;
        CWasserStoerungen::loesche_alle_stoerungen();
    }

    // Hands out the prepared faults (the caller owns them then).
    std::vector<CWasserStoerung*> gib_dbstoerungen(const CWasserSchluessel*, const CQString& auswahl,
                                                   bool mit_zeitfenster) override
    {
        fauswahlen << auswahl;
        fzeitfenster.push_back(mit_zeitfenster);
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

    CQString fdokumentfehler;
    QStringList fauswahlen;
    std::vector<bool> fzeitfenster;
    QStringList fgelesen;
    int fdokumente_gespeichert = 0;
    bool fzuletzt_zuerst_loeschen = false;
    int fgeloescht = 0;
    unsigned int fzuletzt_tabelle = WASSER_NICHT_GESETZT;

private:
    std::vector<CWasserStoerung*> fstoerungen;
};

}  // namespace orvesta::test::wasserstoerung
