// The job-order list (evaluation number 34): one row per job order of every
// loaded fault with a network record that passes the selection and the
// filters, with fault, network and job-order columns; the status filter
// "nur Status"; the row action opens the row's fault.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/evaluations/causwertungen.h"

#include <QVariant>

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

class CAuftrag;
class CDBTabelle;
class CStoerung;

class CAuswertAuftragliste : public CAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int METHODE = 34;
    static constexpr int FFELD_OFFSET = 500;

    explicit CAuswertAuftragliste(QObject* parent = nullptr, const CQString& name = CQString());
    ~CAuswertAuftragliste() override;

    // The run; false when cancelled (the rows made so far stay).
    bool berechne();
    bool werte_aus(bool) override { return berechne(); }

    CQString gib_aktive_ueberschrift(int i) override { return gib_aktive_spaltenueberschrift(i); }
    CQString gib_ergebnisueberschrift(int i) override { return gib_ergebnisspaltenueberschrift(i); }
    int gib_aktives_format(int i) override;
    bool ist_summierbar(int) override { return false; }
    bool mit_maske() override { return true; }
    void zeige_maske(int zeile) override;
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;
    bool erste_zeile() override { return erste_ergv_zeile(); }
    bool naechste_zeile() override { return naechste_ergv_zeile(); }
    void fuelle_zeile() override;

    // Heading of a column id: the stored one, the catalogue's below 500,
    // else the job-order table's screen text.
    CQString gib_spaltenueberschrift_id(int32_t id) override;
    // The status a choice of the status filter selects (131 to 137: 1, 2,
    // 3, 4, 6, 7, 8); 99999999 for any other id.
    static int32_t gib_status_der_wahl(unsigned einstellung);
    // Label of a choice: the "Auftragsstatus" text of the status it
    // selects (the own label 130: code 0); the number when the catalogue
    // has no text.
    static CQString gib_statuslabel(unsigned einstellung);
    // The loaded fault of a result row, or null.
    CStoerung* suche_stoerung_zeile(int zeile);

    int ffeld_offset = FFELD_OFFSET;

private:
    QVariant gib_auftragszelle(const CAuftrag& auftrag, unsigned spalte, const CDBTabelle* tabelle) const;
    QVariant gib_zelle(int32_t id, CStoerung& stoerung, const CAuftrag& auftrag, const CASchluessel& zeile,
                       const CDBTabelle* tabelle);
    // Designations of the run, asked once per (area, kind, text).
    std::map<std::tuple<QString, QString, QString>, CQString> fbeschreibungen;
};
