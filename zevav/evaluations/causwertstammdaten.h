// The shared part of the region and site record lists: one row per loaded
// record of the evaluation's operator selection, key columns sequence,
// operator, region key (and site key), then the operator's name and the
// record's own columns.
#pragma once

#include "zevav/evaluations/causwertungen.h"

#include <functional>

class CDBDaten;
class CDBTabelle;

class CAuswertStammdaten : public CAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    // Value ids above it are columns of the record's table (id - 500).
    static constexpr int DB_ERSTE_ID = 500;

    ~CAuswertStammdaten() override;

    bool werte_aus(bool) override;
    CQString gib_spaltenueberschrift_id(int32_t id) override;
    CQString gib_aktive_ueberschrift(int i) override { return gib_aktive_spaltenueberschrift(i); }
    int gib_aktives_format(int i) override;
    CQString gib_ergebnisueberschrift(int i) override { return gib_ergebnisspaltenueberschrift(i); }
    CQString gib_ergebnisvariable(int i) override;
    bool ist_summierbar(int) override { return false; }
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;
    bool erste_zeile() override;
    bool naechste_zeile() override;
    void fuelle_zeile() override;
    // Row action: the row's record in a new entry window; a beep when no
    // loaded record matches its key cells.
    void zeige_maske(int zeile) override;
    bool mit_maske() override { return true; }

    // Delete action on the marked rows: -n asks, then each row, then -1
    // ends and reports the refused and failed records.
    void loesche_zeile(int zeile) override;
    CQString gib_text_loeschen() override;
    CQString gib_tipp_loeschen() override { return gib_text_loeschen(); }
    bool mit_loeschen() override { return true; }

    int faktionsstatus = 0;
    int ffehleranzahl = 0;
    int fdb_erste_id = DB_ERSTE_ID;

protected:
    // One loaded record as the run sees it.
    struct SDatensatz {
        CQString evunummer;
        CQString regionskennung;
        CQString standortkennung;
        const CDBDaten* daten = nullptr;
        CQString kommentar;
    };

    CAuswertStammdaten(QObject* parent, const CQString& name, int typ, unsigned tabelle, const char* konfiguration,
                       const std::vector<std::pair<int, bool>>& werte, bool mit_region, bool mit_standort);
    // The loaded records, in list order.
    virtual std::vector<SDatensatz> gib_datensaetze() const = 0;
    // The key cells of result row zeile: operator (the evaluation's text
    // unless shown), region key, site key.
    struct SZeilenschluessel {
        CQString evunummer;
        CQString regionskennung;
        CQString standortkennung;
    };
    SZeilenschluessel lies_zeilenschluessel(int zeile);
    // Opens the record of the key; false when there is none.
    virtual bool oeffne_datensatz(const SZeilenschluessel& k) = 0;
    // What the delete action needs of one record.
    struct SLoeschsatz {
        CQString name;
        bool in_bearbeitung = false;
        // Closes the entry window showing the record (it may save first).
        std::function<void()> schliesse_fenster;
        // Deletes the record; empty on success, else the message.
        std::function<CQString()> loesche;
    };
    // False when no loaded record matches the key.
    virtual bool finde_loeschsatz(const SZeilenschluessel& k, SLoeschsatz& satz) = 0;
    // The column type of the record's table; 99999999 without one.
    unsigned gib_spaltentyp(int id) const;

    int ftyp;
    bool fstandorte;
    unsigned ftabelle;
    const char* fkonfiguration;
};
