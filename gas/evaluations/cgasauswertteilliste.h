// Base of the gas lists with one row per part record of a fault (supply
// interruption, damage): the shared run over the loaded faults (selection,
// loading, the fault filters), the cells of net and fault columns, headings,
// configuration, row iteration and opening a row's fault.
#pragma once

#include "gas/evaluations/cgasauswertlistenaktionen.h"
#include "gas/evaluations/cgasauswertungen.h"

#include <QVariant>

#include <utility>
#include <vector>

class CGasStoerung;
class CSektorDatensatz;

class CGasAuswertTeilliste : public CGasAuswertungen, public CGasAuswertListenaktionen {
    Q_OBJECT
public:
    ORV_KLASSE

    // konfiguration: the settings variable of the stored configuration.
    CGasAuswertTeilliste(QObject* parent, const CQString& name, int nummer, const char* konfiguration);
    ~CGasAuswertTeilliste() override;

    // Computes the result table on the worker thread.
    bool auswerten(int* modus) override;

    CQString gib_aktive_ueberschrift(int i) override;
    int gib_aktives_format(int i) override;
    CQString gib_ergebnisueberschrift(int i) override;
    CQString gib_ergebnisvariable(int i) override;
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;
    void zeige_maske(int zeile) override;
    bool mit_maske() override { return true; }
    // No column is summed.
    bool ist_summierbar(int) override { return false; }
    bool erste_zeile() override;
    bool naechste_zeile() override;
    bool fuelle_zeile() override;

    // The fault of a result row, from its key cells.
    CGasStoerung* suche_stoerung_zeile(int zeile);
    // The active key columns in order.
    std::vector<int> gib_aktive_gruppierungen() { return gib_schluesselspalten(*this); }
    // Key cells of a row: " bar" after the pressure stage except ND, MD and
    // HD; periods -1 and 0 as 99999999; the month as "07_Juli".
    static void fuege_schluesselzellen_an(QVector<QVariant>& werte, const CGasAuswertSchluessel& k,
                                          const std::vector<int>& kennungen);

    // The cell of a net or fault column; an invalid value for any other.
    QVariant bilde_stoerungszelle(int spalte, CGasStoerung& stoerung);
    // A record field by its data type ("ja"/"nein", double, unsigned, text,
    // date-time); an invalid value for another type.
    static QVariant feldwert(const CSektorDatensatz& satz, int spalte);
    // The text of code in the named code catalogue (empty without it).
    static QVariant katalogtext(const char* katalog, const CQString& code);
    // German weekday name of a weekday 1 (Monday) .. 7.
    static QString gib_wochentag(int tag);

    const char* fkonfiguration;

protected:
    // The catalogue (id, chosen) becomes the columns; no key columns yet.
    void uebernimm_spalten(const std::vector<std::pair<int, bool>>& katalog);
    // The rows "Suchen in:" (search fields of the part table of the column
    // class klasse) and "Störungsbeginn" "von" "bis".
    void registriere_suche(int klasse);
    // Heading of a column id.
    virtual CQString gib_spaltenueberschrift(int spalte);
    // Reads a filter row of the list's own (called for every row).
    virtual void lies_filter(int, int) {}
    // After the filters are read, before the faults.
    virtual void bereite_lauf_vor() {}
    // The rows of one fault that passed the fault filters.
    virtual void fuege_zeilen_an(CGasStoerung& stoerung, const CGasAuswertSchluessel& zeile, bool filter) = 0;
    // Empty text for a column of negative kind, else invalid.
    QVariant leere_zelle(int spalte) const;

    // The gas fault filters 89, 91, 20 and 51.
    int fbna = 0;
    int fdvgw = 0;
    char fbeschraenkung = 0;  // 0 none, 'G' planned, 'N' not planned, 'S' stochastic with interruption
    bool fohne_hg = false;

private:
    CGasAuswertungen::ZellenMap::iterator fzellenzeiger = fzellen.end();
};
