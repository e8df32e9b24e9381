// What the Austrian regulator exports (network data, interruption list,
// DISQUAL) share: the operator lists of the networks captured under the
// Austrian scheme, the heading scheme, the stored configuration, the row walk
// over ergv and the logging of the export's report text.
//
// Framework names: operator list gib_evu_menge, operator names
// gib_evu_liste, shown-column heading gib_aktive_ueberschrift, offered-column
// heading gib_ergebnisueberschrift.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/evaluations/causwertungen.h"

#include <QMap>

#include <cstdint>
#include <initializer_list>
#include <set>
#include <utility>
#include <vector>

class CGGDatensatzBasis;

class CAuswertECG : public CAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    // First own column type; lower types are catalogue columns.
    static constexpr int32_t ERSTER_EIGENER_TYP = 5001;

    // konfigurationsschluessel: the per-user setting of the configuration.
    CAuswertECG(QObject* parent, const CQString& name, const CQString& konfigurationsschluessel);
    ~CAuswertECG() override;

    // ---- operators ----
    // The network is captured under the Austrian scheme (capture mode 2, 3).
    static bool ist_oe_netz(const CGGDatensatzBasis& netz);
    // Operator numbers of the Austrian networks, of auswertejahr when set.
    std::set<CQString> gib_evu_menge() override;
    // Operator number -> catalogue name over the same networks.
    QMap<CQString, CQString> gib_evu_liste() override;
    int gib_anzahl_sondereintraege() override { return 0; }
    // Operator numbers of the year's Austrian networks, each once, ascending
    // text order. In a server run an operator with an Austrian network of
    // the year that the session may not read is left out.
    static std::vector<CQString> gib_netzbetreiber_des_jahres(unsigned jahr);
    // The operator choice is "Alle" (or empty).
    bool alle_betreiber() const;

    // ---- headings ----
    // The stored heading of (method, type) when set; the catalogue heading
    // for a type below ERSTER_EIGENER_TYP; else gib_eigener_titel.
    CQString gib_spaltentitel(int32_t typ);
    // Heading of an own type; empty for an unknown one.
    virtual CQString gib_eigener_titel(int32_t typ);
    // Offered column i / active column i; "???" outside.
    CQString gib_ergebnisueberschrift(int i) override;
    CQString gib_aktive_ueberschrift(int i) override;
    // The type of active column i; false outside.
    bool gib_aktiver_typ(int i, int32_t& typ) const;
    // Position of the type among the active columns; -1 when not active.
    int gib_aktive_position(int32_t typ) const;

    // ---- configuration ----
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;

    // ---- rows ----
    // Appends the cell of variable column type 0 (seq), 1 (operator), 2
    // (year), 3/4 (voltage text), 5 (network number) or 9 (fault number)
    // from the row key; false (nothing appended) for another type.
    bool haenge_schluesselwert_an(const CASchluessel& k, int typ);
    bool erste_zeile() override { return erste_ergv_zeile(); }
    bool naechste_zeile() override { return naechste_ergv_zeile(); }

    // ---- export report ----
    // Removes "<p>" and "Fehler : ", splits at "</p>" and logs each
    // non-empty piece as an error entry (no class prefix) named klasse.
    static void melde_exportbericht(const CQString& bericht, const char* klasse);
    // Logs that the export of the operator's year failed; the run goes on.
    static void melde_exportfehler(const char* klasse, const CQString& evu, unsigned jahr, const QString& grund);
    // The pieces melde_exportbericht logs.
    static std::vector<CQString> zerlege_exportbericht(const CQString& bericht);

protected:
    // Replaces the offered columns (type, active at start) and builds the
    // active list.
    void registriere_spalten(std::initializer_list<std::pair<int32_t, bool>> spalten);
    // No variable columns, no rows; first sum column after the variables.
    void leere_zaehler_und_zeilen();

    CQString fkonfigurationsschluessel;
    int32_t ferster_eigener_typ = ERSTER_EIGENER_TYP;
};
