// Actions and column texts shared by the gas record lists (fault list,
// message list): deleting the marked rows' records, opening a row's record,
// headings and formats of the catalogue columns, the row identity.
#pragma once

#include "evaluations/cbasisauswertungen.h"
#include "gas/evaluations/cgasauswertungen.h"
#include "foundation/steuer/cqstring.h"
#include "gas/evaluations/cgasauswertloeschlauf.h"

#include <functional>
#include <utility>
#include <vector>


class CGasStoerung;

// Key values of one result row: the defaults are the evaluation's operator
// and year, an empty net number and fault number.
struct SGasZeilenidentitaet {
    CQString evu;
    int jahr = 0;
    CQString netznr;
    CQString nummer;
};

// Question and summary boxes; tests replace them.
struct SGasListenaktionenAnbindung {
    // Title, text; true for "Ja".
    std::function<bool(const CQString&, const CQString&)> frage;
    // Title, text of the critical box.
    std::function<void(const CQString&, const CQString&)> melde_fehler;
};
void setze_gas_listenaktionen_anbindung(const SGasListenaktionenAnbindung& anbindung);
const SGasListenaktionenAnbindung& gib_gas_listenaktionen_anbindung();

class CGasAuswertListenaktionen {
public:
    using FindeStoerung = std::function<CGasStoerung*(int zeile)>;
    // Deletes the record (database and memory); false when it failed.
    using LoescheStoerung = std::function<bool(CGasStoerung*)>;

    virtual ~CGasAuswertListenaktionen() = default;

    // The presentation calls with -n (n rows marked), then once per marked
    // row, then with -1. A refused row (rights, lock) is logged and counted.
    // loesche, when given, replaces the program's delete (not that of
    // services handed in).
    void loesche_markierte(int wert, const FindeStoerung& finde, const LoescheStoerung& loesche);
    // Opens the row's record in the fault entry form; beep when none.
    static void oeffne(CGasStoerung* stoerung);
    // Through the gas module; false without one.
    static bool loesche_ueber_modul(CGasStoerung* stoerung);
    // Closes the first open entry form of the record and destroys it.
    static void schliesse_formular(CGasStoerung* stoerung);

    // The catalogue's columns (number, shown) become the evaluation's
    // columns; the shown ones in catalogue order.
    template <class Katalog>
    static void uebernimm_katalog(CBasisAuswertungen& auswertung, const Katalog& katalog);
    // Key columns: year, period (week, month, quarter, half-year), operator,
    // then weitere in order (number, marked as chosen).
    static void registriere_gruppierungen(CBasisAuswertungen& auswertung,
                                          const std::vector<std::pair<int, bool>>& weitere);

    // The row template of a record list: net and fault texts "?", the four
    // numbers 0; the operator becomes a key column when "Netzbetreiber" is
    // off and the selection is "Alle". Gives the active key columns.
    static std::vector<int> bereite_zeilenvorlage(CGasAuswertungen& liste);
    // Loads the fault's details when they are not loaded; false (the text
    // logged, the log window shown) when that fails.
    static bool lade_details(CGasStoerung& stoerung);
    // The fault filters of the record lists: BNA and DVGW relevance (1 only
    // yes, 2 only no, 0 any), the restriction ('G' planned, 'N' not planned,
    // 'S' not planned with an interruption, 0 any) and force majeure.
    static bool passt_zu_stoerungsfiltern(const CGasStoerung& stoerung, int bna, int dvgw, char beschraenkung,
                                         bool ohne_hoehere_gewalt);
    // The active key columns in order.
    static std::vector<int> gib_schluesselspalten(const CBasisAuswertungen& auswertung);
    // The key cells of a row (key columns in order) appended to werte.
    static void fuege_schluesselwerte_an(QVector<QVariant>& werte, const CGasAuswertSchluessel& schluessel,
                                         const std::vector<int>& kennungen);
    // A shown cell's text: from the result window's table, else from the
    // row's exported values (zeiger, the list's row cursor, is restored).
    static CQString gib_zellentext(CGasAuswertungen& liste, CGasAuswertungen::ZellenMap::iterator& zeiger, int zeile,
                                   int spalte);

    static CQString gib_text_loeschen();
    // Heading of a column id for an evaluation number: the heading file
    // first, else the catalogue rules.
    static CQString gib_ueberschrift(int methode, int spalte);
    // Export identifier: empty for a status column.
    static CQString gib_exportkennung(int spalte);

    // Key values of a row from its key cells: kennungen are the active key
    // columns in order, text(i) the row's i-th cell text.
    static SGasZeilenidentitaet lies_zeile(const std::vector<int>& kennungen,
                                           const std::function<CQString(int)>& text, const CQString& evu, int jahr);

    int floeschstatus = 0;  // 0 idle, 1 deleting, 2 declined
    int ffehleranzahl = 0;
    SGasLoeschlaufDienste* floeschdienste = nullptr;  // null: the program's (tests hand in theirs)
};

template <class Katalog>
void CGasAuswertListenaktionen::uebernimm_katalog(CBasisAuswertungen& auswertung, const Katalog& katalog)
{
    auswertung.ergall.clear();
    for (const auto& eintrag : katalog) auswertung.ergall.append(CBasisAuswertungen::Ergebnis(eintrag.first, eintrag.second));
    auswertung.erg_all = auswertung.ergall.size();
    auswertung.ergall_base.clear();
    auswertung.baue_aktive_varianten();
}
