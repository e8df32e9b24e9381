// The fault list: construction, headings, format codes, configuration and
// the row iteration.
#include "zevav/evaluations/causwertstoeliste.h"

#include "evaluations/spaltenbeschreibung.h"
#include "foundation/core/cfehler.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/meldung.h"
#include "zevav/db/cidatabase.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/katalog_spalteneigenschaften.h"
#include "zevav/evaluations/katalog_wertspalten.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/strom_datenstruktur.h"

#include <iterator>

ORV_KLASSE_DEF(CAuswertStoeliste, CAuswertungen)

ORV_AUSWERTUNG_REGISTRIEREN(1, CAuswertStoeliste)

namespace {

constexpr int kSparteStrom = 0;
// Same number as in the registration above; saved headings are looked up under it.
constexpr int kMethodeStoeliste = 1;
constexpr unsigned int kTabelleStoerungen = 19;  // e_t_stoerungen

// Checks the separate count as well as the list's real size, since erg_all and erg_col are plain
// members that could differ from the lists.
bool in_liste(int i, int anzahl, int groesse) { return i >= 0 && i < anzahl && i < groesse; }

}  // namespace

// Fixes the column lists in order: offered columns, status columns, then the shown ones derived
// from both. The customer version has to be read before that, because it selects the offered
// columns and the table description.
CAuswertStoeliste::CAuswertStoeliste(QObject* parent, const CQString& name) : CAuswertungen(parent, name)
{
    setze_aktuelle_auswertung(kMethodeStoeliste);
    fawmode = 0;
    loesch_status = 0;
    textHG = CQString();
    kennzifferHG = CQString();
    ioff_meld = IOFF_MELD;
    u_plausi_start = U_PLAUSI_START;

    fkundenversion = static_cast<int>(gib_ovmisc_kundenversion());

    // The open database's description, else the one registered for a
    // process without database.
    fstoer_tabelle = nullptr;
    // Other versions keep a null description; headings of fault-table columns then read ?DB? and
    // their format is text.
    if (fkundenversion == 27) {
        if (CIDataBase::ist_tabelle_beschrieben(kTabelleStoerungen)) {
            CIDataBase* db = gib_zevav_datenbank();
            CDBDatenstruktur* struktur = db ? db->gib_datenstruktur() : nullptr;
            if (struktur) fstoer_tabelle = struktur->gib_tabelle(kTabelleStoerungen);
        }
        // Also reached when the table is described but no database or structure is available.
        if (!fstoer_tabelle) fstoer_tabelle = gib_db_tabelle(kTabelleStoerungen);
    }

    ergall.clear();
    erg_all = 0;
    // ergall and erg_all must grow together, as in_liste tests both.
    for (const SAngebot& angebot : gib_angebotene_spalten(fkundenversion)) {
        ergall.append(Ergebnis(angebot.id, angebot.gezeigt));
        ++erg_all;
    }
    for (int32_t id : gib_statusspalten()) {
        // Status columns are offered but switched off, so they never enter erg_typ here.
        ergall.append(Ergebnis(id, false));
        ++erg_all;
    }

    erg_typ.clear();
    ergall_base.clear();
    // erg_typ takes only the shown ids in offer order, while ergall_base keeps all ids with the
    // flag off. Offers (101, shown) and (102, hidden) give erg_typ 101 and a base with both
    // hidden.
    for (const Ergebnis& e : ergall) {
        if (e.second) erg_typ.append(e.first);
        ergall_base.append(Ergebnis(e.first, false));
    }
    erg_col = erg_typ.size();

    baue_filtereinstellungen();
    baue_variationseinstellungen();

    var_col = 0;
    var_typ.clear();
    num_of_colums = 0;
    num_of_rows = 0;
    start_summe_col = var_col;
}

CAuswertStoeliste::~CAuswertStoeliste()
{
    fzielnetz.reset();
}

// ---- headings and formats ----

CQString CAuswertStoeliste::gib_plausi_status_ueberschrift(int32_t id)
{
    QString name;
    // The kind counts from u_plausi_start: id 5001 is kind 0 and gives FNN-Status. The energy
    // columns return at once, so they get no status suffix.
    switch (id - u_plausi_start) {
    case 0: name = QStringLiteral("FNN"); break;
    case 1: name = QStringLiteral("EVU"); break;
    case 2: name = QStringLiteral("Statistik"); break;
    case 3: name = QStringLiteral("ZUVKENN"); break;
    case 4: name = QStringLiteral("Schaden Warnungen"); break;
    // The three energy columns of the Austrian variants, one per stage
    // selection: all stages, type 0, type 1.
    case 469: return tr("Nicht gel.\nEnergie");
    case 470: return tr("Nicht gel.\nEnergie Typ 0");
    case 471: return tr("Nicht gel.\nEnergie Typ 1");
    // An unknown kind still gets the suffix and stays visible as a placeholder instead of an empty
    // heading.
    default: name = QStringLiteral("?pn?"); break;
    }
    return name + QStringLiteral("-") + tr("Status");
}

CQString CAuswertStoeliste::gib_spaltenueberschrift_id(int32_t id)
{
    // A saved heading wins over all built-in ones. After that the ranges are tested upwards: below
    // 600 the catalogue, 600 to 5000 the fault table, from 5001 the own columns.
    const QString gespeichert = gib_spaltenueberschrift(kSparteStrom, aktuelle_auswertung, id);
    if (!gespeichert.isEmpty()) return gespeichert;
    if (id < ioff_meld) return gib_spalten_ueberschrift(id);
    if (id < u_plausi_start) {
        if (!fstoer_tabelle) return QStringLiteral("?DB?");
        // The table column is the id minus 600, so id 612 asks for column 12.
        return fstoer_tabelle->gib_gui_name(static_cast<unsigned int>(id - ioff_meld));
    }
    return gib_plausi_status_ueberschrift(id);
}

int CAuswertStoeliste::gib_spaltenformat_id(int32_t id)
{
    if (id < ioff_meld) return gib_wert_nachkommastellen(id);
    if (id < u_plausi_start) {
        if (!fstoer_tabelle) return -1;
        // Type 4 gets one decimal, types 19 to 21 are shown as date and time, all others as text.
        switch (fstoer_tabelle->gib_datentyp(static_cast<unsigned int>(id - ioff_meld))) {
        case 4: return 1;
        case 19:
        case 20:
        case 21: return -2;
        default: return -1;
        }
    }
    const int n = id - u_plausi_start;
    // All three energy columns share the decimals of catalogue column 469, so they line up; the
    // remaining status columns are text.
    if (n >= 469 && n <= 471) return gib_wert_nachkommastellen(469);
    return -1;
}

CQString CAuswertStoeliste::gib_ergall_name(int i)
{
    if (!in_liste(i, erg_all, ergall.size())) return QStringLiteral("???");
    return gib_spaltenueberschrift_id(ergall[i].first);
}

CQString CAuswertStoeliste::gib_ergall_schluessel(int i)
{
    if (!in_liste(i, erg_all, ergall.size())) return QStringLiteral("???");
    const int32_t id = ergall[i].first;
    // Only catalogue columns have a key. Negative ids are kept away from the catalogue as well.
    if (id >= 0 && id < ioff_meld) return gib_spalten_schluessel(id);
    return CQString();
}

CQString CAuswertStoeliste::gib_aktive_ueberschrift(int i)
{
    if (!in_liste(i, erg_col, erg_typ.size())) return QStringLiteral("???");
    return gib_spaltenueberschrift_id(erg_typ[i]);
}

int CAuswertStoeliste::gib_aktives_format(int i)
{
    // The 0 returned outside is also the code for whole numbers, so it does not tell a caller that
    // the position was wrong.
    if (!in_liste(i, erg_col, erg_typ.size())) return 0;
    return gib_spaltenformat_id(erg_typ[i]);
}

bool CAuswertStoeliste::ist_summierbar(int) { return true; }

// ---- configuration ----

CQString CAuswertStoeliste::gib_konfigurationsschluessel(int modus)
{
    switch (modus) {
    case 1: return QStringLiteral("/Privat/Auswertung/Konfiguration/Stoeliste_HM");
    case 2: return QStringLiteral("/Privat/Auswertung/Konfiguration/Stoeliste_Filter");
    case 3: return QStringLiteral("/Privat/Auswertung/Konfiguration/Stoeliste_SU");
    default: return QStringLiteral("/Privat/Auswertung/Konfiguration/Stoeliste");
    }
}

CQString CAuswertStoeliste::gib_konfiguration()
{
    return gib_text_einstellung(gib_konfigurationsschluessel(0).toStdString());
}

void CAuswertStoeliste::setze_konfiguration(const CQString& text)
{
    protokolliere_meldung(E_DEBUG, klassen_id(), CQString("setze_konfiguration"),
                          CQString(QStringLiteral("Stoerungsliste Mode =%1").arg(fawmode)));
    // fawmode picks the key, so it must be set before this call. The constructor sets mode 0,
    // whose key is the one gib_konfiguration reads.
    setze_einstellung_wert(gib_konfigurationsschluessel(fawmode).toStdString(), text);
}

// ---- row iteration ----

bool CAuswertStoeliste::erste_zeile() { return erste_ergv_zeile(); }

bool CAuswertStoeliste::naechste_zeile() { return naechste_ergv_zeile(); }
