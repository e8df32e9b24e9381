// The scheme shared by the gas fault lists by fault location (customer
// installations, pipelines and house connections, gas-technical
// installations): selectable columns, status columns, the location test,
// the catalogues of the code columns, the cells of a fault, the period
// cells and the delete checks. Free of the evaluation window, so the lists
// and their tests use the same rules.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QVariant>

#include <functional>
#include <utility>
#include <vector>

class CGasStoerung;

enum class EGasOrtsliste { kunde, leitung_hausanschluss, anlage };

// The program state the column choice depends on.
struct SGasOrtslisteUmgebung {
    unsigned kundenversion = 0;
    bool oesterreich = false;
    bool meldungen = true;          // messages in use
    bool versorgungsgebiet = true;  // supply areas in use (only counts with messages)
    std::vector<int> plausi_klassen{0};
    std::function<bool(int)> ist_plausi_klasse;  // empty: every listed class is active
};

namespace gas_ortsliste {

inline constexpr int statusspalten_start = 5001;
inline constexpr int nicht_gesetzt = 99999999;

// Evaluation kind: 23, 25 or 24.
int gib_art(EGasOrtsliste liste);
// The settings key of the stored configuration string.
CQString gib_konfigurationsschluessel(EGasOrtsliste liste);

// Selectable columns (id, chosen by default) in registration order, the
// status columns last.
std::vector<std::pair<int, bool>> gib_auswahlspalten(EGasOrtsliste liste, const SGasOrtslisteUmgebung& umgebung);
// Check kinds whose status column is offered. Only the kinds 0 to 4 have a
// check; others never get a column that could show nothing but a failure.
std::vector<int> gib_statuspruefungen(const SGasOrtslisteUmgebung& umgebung);

// The fault's location belongs to the list.
bool liegt_am_ort(EGasOrtsliste liste, const CGasStoerung& stoerung);

// Catalogue that turns code column m into text; empty when the list turns
// no text for m.
CQString gib_codekatalog(EGasOrtsliste liste, int m, const CGasStoerung& stoerung, const SGasOrtslisteUmgebung& umgebung);

// Grouping cell of a period: 12 "MM_Monthname", 11, 13, 14 the number. A
// fault without valid begin time (period -1) gets an empty cell.
QVariant gib_periodenzelle(int differenzierung, int periode);

// Cell of chosen output column spalte for the fault (computed columns,
// database columns by their type, code texts, status columns).
QVariant gib_zelle(EGasOrtsliste liste, int spalte, CGasStoerung& stoerung, const SGasOrtslisteUmgebung& umgebung);

// The choices of the list's own filter entries.
struct SGasOrtslisteFilter {
    enum EUnterbrechung { keine, stochastisch_mit_vu, geplant, stochastisch, mit_meldungen };
    enum EMeldung { alle, kritisch, unkritisch, kritisch_ueber_30 };
    enum ERelevanz { egal, ja, nein };
    EUnterbrechung unterbrechung = keine;
    EMeldung meldung = alle;
    ERelevanz bna = egal;
    ERelevanz dvgw = egal;
    bool ohne_hoehere_gewalt = false;
};
// Takes over one filter entry (id 20, 51, 83, 89 or 91; others are not the
// list's); wert is the entry's value text, compared with the option texts.
void lies_filtereintrag(SGasOrtslisteFilter& filter, int id, bool gewaehlt, int art, const CQString& wert,
                        bool hat_wert);
// The cheap tests before the key: a network (or messages wanted), the DVGW
// G 410 years, the fault location.
bool pruefe_vorab(EGasOrtsliste liste, const CGasStoerung& stoerung, const SGasOrtslisteFilter& filter);
// The tests of the list's own filters on a fault whose key passed.
bool pruefe_filter(const CGasStoerung& stoerung, const SGasOrtslisteFilter& filter);

// One listed fault with its cells in the order of the chosen columns.
struct SGasOrtslisteZeile {
    CGasStoerung* stoerung = nullptr;
    std::vector<QVariant> zellen;
};
// The faults of the list in the order given: the cheap tests, then
// schluessel (the evaluation's key selection and the loading of the full
// record), then the list's filters, then basisfilter (time range, area,
// contents, search); either may be empty (passes).
std::vector<SGasOrtslisteZeile> waehle_aus(EGasOrtsliste liste, const std::vector<CGasStoerung*>& stoerungen,
                                           const SGasOrtslisteFilter& filter, const SGasOrtslisteUmgebung& umgebung,
                                           const std::vector<int>& spalten,
                                           const std::function<bool(CGasStoerung&)>& schluessel,
                                           const std::function<bool(CGasStoerung&)>& basisfilter);

}  // namespace gas_ortsliste
