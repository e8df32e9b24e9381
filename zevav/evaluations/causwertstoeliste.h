// The fault list (evaluation number 1): one row per fault that passes the
// filters, the columns picked from a catalogue of fault, fault-location and
// stage attributes; modes for the evaluation window, the menu, the station
// list and the fault search; actions on marked rows.
//
// Files: causwertstoeliste.cpp (construction, headings, formats,
// configuration, row iteration), causwertstoeliste_spalten.cpp (offered
// columns, filter and variation settings), causwertstoeliste_zellen.cpp
// (cell values and the customer-class totals), causwertstoeliste_liste.cpp
// (building the list), causwertstoeliste_aktionen.cpp (actions),
// causwertstoeliste_einstieg.cpp (presets, title, row, conversion, lookups).
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/evaluations/caschluessel.h"
#include "zevav/evaluations/causwertungen.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <vector>

class CDBTabelle;
class CGGDatensatzBasis;
class CStoerung;
class CVDNFehlerort;
class CVersorgungsstufen;

// Texts of the cells, translated once per run.
struct SStoelisteTexte {
    QString ok, formal_ok, fehler, ungeprueft;
    // Monday to Sunday.
    QString tage[7];
};

// Per-run state of one list build, read by the cell rules.
struct SStoelisteLauf {
    // Interruption-duration class passed to every interruption quantity.
    int dauerklasse = 4;
    // Duration class of the filter on the total interruption duration.
    int vu_dauerfilter = 99999999;
    // 0 without force majeure, 1 all, 2 storm, 3 authority order, 4 flood,
    // 5 other, 9 only force majeure.
    int hg_modus = 1;
    // Planned/stochastic filter 54, 55, 61, 67, 68, 69, 72; unset 99999999.
    int gvu_filter = 99999999;
    // Standard of the Qu/Hu quantities: 0 FNN, 7 paragraph 52, 8 Q-Element.
    int kennzahl_norm = 0;
    bool nur_zuvkenn = false;
    bool mit_evu = false;
    bool mit_region = false;
    bool mit_standort = false;
    // The feedback faults of the list, gathered once per run; unset: the
    // cells look through the whole list.
    bool mit_rueckwirkungen = false;
    std::vector<CStoerung*> rueckwirkungen;
    // Record ids of the faults owning documents, read once per run; unset:
    // each cell asks the database.
    bool mit_dokumenten = false;
    QSet<qint64> dokumente;
    // 1 when dates are shown as millisecond text (Oracle, time format 2),
    // 0 when not, read once per run; -1: each cell reads the settings.
    int zeit_als_text = -1;
    // The run's translated texts; unset: each cell translates.
    const SStoelisteTexte* texte = nullptr;
    // Date-times made in the run, by their clock fields (a local date-time
    // costs a time-zone look-up); unset: each cell makes its own.
    QHash<qint64, QDateTime>* zeiten = nullptr;
};

class CAuswertStoeliste : public CAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int32_t IOFF_MELD = 600;
    static constexpr int32_t U_PLAUSI_START = 5001;

    // Offered column of the catalogue: id, shown by default.
    struct SAngebot {
        int32_t id;
        bool gezeigt;
    };

    explicit CAuswertStoeliste(QObject* parent = nullptr, const CQString& name = CQString());
    ~CAuswertStoeliste() override;

    // ---- columns, configuration, row iteration (causwertstoeliste.cpp) ----
    // Heading / key of the offered column at position i of ergall; "???"
    // outside. The key is empty for fault-table and own columns.
    CQString gib_ergall_name(int i);
    CQString gib_ergall_schluessel(int i);
    // Heading / format code of the shown column at position i of erg_typ;
    // "???" / 0 outside. Format codes: -2 date and time, -1 text, 0 whole
    // number, n > 0 decimals. The column bookkeeping (baue_spalten) turns
    // them into the table's headings and cell kinds, which the table reads
    // through gib_spaltenname / gib_spaltentyp over all its columns.
    CQString gib_aktive_ueberschrift(int i) override;
    int gib_aktives_format(int i) override;
    // Every shown column takes part in sums.
    bool ist_summierbar(int i) override;
    // Heading and format code of a column id.
    CQString gib_spaltenueberschrift_id(int32_t id);
    int gib_spaltenformat_id(int32_t id);
    // Check-kind name of (id - u_plausi_start), "-" and "Status".
    CQString gib_plausi_status_ueberschrift(int32_t id);
    // The value of the mode-0 key, whatever the mode.
    CQString gib_konfiguration();
    // Stores under the key of the current mode.
    void setze_konfiguration(const CQString& text);
    // Configuration key of a mode (any other than 1, 2, 3 gives mode 0's).
    static CQString gib_konfigurationsschluessel(int modus);
    bool erste_zeile() override;
    bool naechste_zeile() override;

    CQString gib_ergebnisueberschrift(int i) override { return gib_ergall_name(i); }
    CQString gib_ergebnisvariable(int i) override { return gib_ergall_schluessel(i); }
    CQString lese_konfiguration() override { return gib_konfiguration(); }
    void schreibe_konfiguration(CQString text) override { setze_konfiguration(text); }

    // ---- catalogue (causwertstoeliste_spalten.cpp) ----
    // The offered columns for a customer version, in offer order, without
    // the status columns.
    static std::vector<SAngebot> gib_angebotene_spalten(int kundenversion);
    // Status columns 5001 + kind for the enabled check kinds 0, 1, 2.
    static std::vector<int32_t> gib_statusspalten();
    // Filter and variation settings of the construction.
    void baue_filtereinstellungen();
    void baue_variationseinstellungen();

    // ---- cells (causwertstoeliste_zellen.cpp) ----
    // Cell of column id for a fault: by range and record level. zeile is
    // the completed row key. A null QVariant is an empty cell.
    QVariant gib_zelle(int32_t id, CStoerung* stoerung, const CASchluessel& zeile, const SStoelisteLauf& lauf);
    // The translated cell texts.
    SStoelisteTexte gib_texte() const;
    // Record level 0: the fault, its network record and key.
    QVariant gib_zelle_stoerung(int32_t id, CStoerung* stoerung, const CASchluessel& zeile,
                                const SStoelisteLauf& lauf);
    // Record level 1: the first fault location.
    QVariant gib_zelle_fehlerort(int32_t id, CStoerung* stoerung, const SStoelisteLauf& lauf);
    // Record level 2: customer classes and the first stage.
    QVariant gib_zelle_stufe(int32_t id, CStoerung* stoerung, const SStoelisteLauf& lauf);
    // Own columns (5001 and above).
    QVariant gib_zelle_status(int32_t id, CStoerung* stoerung, const SStoelisteLauf& lauf);
    // Fault-table columns (600 to 5000).
    QVariant gib_zelle_zusatz(int32_t id, CStoerung* stoerung);
    // A cell as HTML text: free text escaped, dates as shown.
    static QString gib_zelle_html(const QVariant& zelle);

    // ---- building the list (causwertstoeliste_liste.cpp) ----
    bool auswerten();
    bool werte_aus(bool) override { return auswerten(); }

    // ---- actions on marked rows (causwertstoeliste_aktionen.cpp) ----
    void setze_hoehere_gewalt_zeile(int a);
    CQString gib_text_hoehere_gewalt() override;
    CQString gib_tipp_hoehere_gewalt() override;
    bool bietet_hoehere_gewalt();
    void zeige_maske_zeile(int a);
    CQString gib_text_maske() override;
    CQString gib_tipp_maske() override;
    bool bietet_maske();
    void loesche_zeile(int a) override;
    CQString gib_text_loeschen() override;
    CQString gib_tipp_loeschen() override;
    bool bietet_loeschen();
    void verschiebe_zeile(int a) override;
    CQString gib_text_verschieben() override;
    CQString gib_tipp_verschieben() override;
    bool bietet_verschieben();
    void setze_abgeschlossen_zeile(int a);
    CQString gib_text_abgeschlossen();
    CQString gib_tipp_abgeschlossen();
    bool bietet_abgeschlossen();

    // The framework's names of the actions.
    void setze_hoehere_gewalt(int zeile) override { setze_hoehere_gewalt_zeile(zeile); }
    bool mit_hoeherer_gewalt() override { return bietet_hoehere_gewalt(); }
    void zeige_maske(int zeile) override { zeige_maske_zeile(zeile); }
    bool mit_maske() override { return bietet_maske(); }
    bool mit_loeschen() override { return bietet_loeschen(); }
    bool mit_verschieben() override { return bietet_verschieben(); }
    void setze_bearbeitung_abgeschlossen(int zeile) override { setze_abgeschlossen_zeile(zeile); }
    CQString gib_text_bearbeitung_abgeschlossen() override { return gib_text_abgeschlossen(); }
    CQString gib_tipp_bearbeitung_abgeschlossen() override { return gib_tipp_abgeschlossen(); }
    bool mit_bearbeitung_abgeschlossen() override { return bietet_abgeschlossen(); }

    // ---- presets, title, row, conversion, lookups (causwertstoeliste_einstieg.cpp) ----
    static CQString gib_konf_stoerungsliste();
    static CQString gib_konf_stoerungsliste_station();
    static CQString gib_konf_stoerung_suchen();
    CQString gib_titel() override;
    // Builds value_vector from the current entry of ergv; true.
    bool baue_zeile();
    void fuelle_zeile() override { baue_zeile(); }
    void rpcSerialize(o2_zevav::MAuswertungAnfrage* anfrage) override;
    void rpcDeserialize(const o2_zevav::MAuswertungAntwort& antwort) override;
    // The loaded fault shown in a row of the result table, or null.
    CStoerung* suche_stoerung_zeile(int zeile);
    // 0 low, 1 medium, 2 other voltage; -1 when the row's fault is not found.
    int gib_spgklasse_zeile(int zeile);
    // Operator number for the network dialog.
    CQString gib_netzbetreiber_zeile(int zeile);

    // ---- members ----
    int32_t loesch_status = 0;
    int32_t error_count = 0;
    int32_t ok_count = 0;
    CQString textHG;
    CQString kennzifferHG;
    int32_t u_plausi_start = U_PLAUSI_START;
    int32_t ioff_meld = IOFF_MELD;
    // Description of e_t_stoerungen, customer version 27 only; not owned.
    const CDBTabelle* fstoer_tabelle = nullptr;
    std::shared_ptr<CGGDatensatzBasis> fzielnetz;
    int32_t fspgklasse = 0;
    // Customer version read at construction.
    int fkundenversion = 0;
};

// Customer-class totals of a fault over its stages (empty list: all of
// them) that pass the duration class, for the selection code. The integer
// ones give the stage-quantity total plus 0.1, truncated (99999999 stays);
// the _min ones the customer-minutes total.
using StoerungsStufen = std::vector<CVersorgungsstufen*>;
unsigned int gib_stoerung_rt_r_s(CStoerung* stoerung, int dauerklasse, int auswahl, StoerungsStufen stufen = {});
unsigned int gib_stoerung_rt_r_i(CStoerung* stoerung, int dauerklasse, int auswahl, StoerungsStufen stufen = {});
unsigned int gib_stoerung_rt_r_l(CStoerung* stoerung, int dauerklasse, int auswahl, StoerungsStufen stufen = {});
unsigned int gib_stoerung_rt_k_e(CStoerung* stoerung, int dauerklasse, int auswahl, StoerungsStufen stufen = {});
unsigned int gib_stoerung_rt_k_h(CStoerung* stoerung, int dauerklasse, int auswahl, StoerungsStufen stufen = {});
unsigned int gib_stoerung_rt_k_g(CStoerung* stoerung, int dauerklasse, int auswahl, StoerungsStufen stufen = {});
unsigned int gib_stoerung_rt_k_l(CStoerung* stoerung, int dauerklasse, int auswahl, StoerungsStufen stufen = {});
unsigned int gib_stoerung_rt_k_s(CStoerung* stoerung, int dauerklasse, int auswahl, StoerungsStufen stufen = {});
double gib_stoerung_rt_r_s_min(CStoerung* stoerung, int dauerklasse, int auswahl, StoerungsStufen stufen = {});
double gib_stoerung_rt_r_i_min(CStoerung* stoerung, int dauerklasse, int auswahl, StoerungsStufen stufen = {});
double gib_stoerung_rt_r_l_min(CStoerung* stoerung, int dauerklasse, int auswahl, StoerungsStufen stufen = {});
double gib_stoerung_rt_k_e_min(CStoerung* stoerung, int dauerklasse, int auswahl, StoerungsStufen stufen = {});
double gib_stoerung_rt_k_h_min(CStoerung* stoerung, int dauerklasse, int auswahl, StoerungsStufen stufen = {});
double gib_stoerung_rt_k_g_min(CStoerung* stoerung, int dauerklasse, int auswahl, StoerungsStufen stufen = {});
double gib_stoerung_rt_k_l_min(CStoerung* stoerung, int dauerklasse, int auswahl, StoerungsStufen stufen = {});
double gib_stoerung_rt_k_s_min(CStoerung* stoerung, int dauerklasse, int auswahl, StoerungsStufen stufen = {});
