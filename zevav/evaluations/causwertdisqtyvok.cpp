// Reliability indices of customer version 23: construction, column
// operations and row output; the run is in causwertdisqtyvok_berechnung.cpp.
#include "zevav/evaluations/causwertdisqtyvok.h"

#include "evaluations/spaltenbeschreibung.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_spalteneigenschaften.h"
#include "zevav/evaluations/katalog_variablen.h"
#include "zevav/evaluations/katalog_wertspalten.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "zevav/model/registrierung_strom.h"

// Sets up the columns, settings and variation choices of the evaluation and turns the rows of a
// finished run into cells. Column questions go from a position to a value id, through erg_typ for
// the active columns and ergall for the whole catalogue, and the id decides heading, format and
// summing. Rows come from ergv, which auswerten fills; fuelle_zeile reads the one ergv_it points
// at, so the run has to come first.
ORV_KLASSE_DEF(CAuswertDisqTYVOK, CAuswertungen)

ORV_AUSWERTUNG_REGISTRIEREN(19, CAuswertDisqTYVOK)

namespace {
constexpr int kSparteStrom = 0;
}  // namespace

CAuswertDisqTYVOK::CAuswertDisqTYVOK(QObject* parent, const CQString& name) : CAuswertungen(parent, name)
{
    setze_aktuelle_auswertung(METHODE);
    ergall.clear();
    ergall_base.clear();
    // These ids must match the cases of wert_der_spalte, which gives any other id no value. The
    // two power-related ones, 370 and 371, start inactive.
    for (const auto& [id, aktiv] :
         std::initializer_list<std::pair<int, bool>>{{366, true}, {367, true}, {368, true}, {369, true},
                                                     {370, false}, {371, false}})
        ergall.append(Ergebnis(id, aktiv));
    erg_all = ergall.size();
    baue_aktive_varianten();

    loesche_auswahl_zwei();
    setze_auswahl_zwei(gib_einstellungs_text(44), false, 44, 7, CQString(), CQString());
    setze_auswahl_zwei(gib_einstellungs_text(45), false, 45, 9, CQString(), CQString());
    setze_auswahl_zwei(gib_einstellungs_text(46), false, 46, 9, CQString(), CQString());
    setze_auswahl_zwei(gib_einstellungs_text(69), false, 69, 11, CQString(), CQString());
    // The selection given here is only a start value: auswerten sets the entry with id 0 according
    // to whether variation 1 or 23 is chosen.
    setze_auswahl_zwei(gib_einstellungs_text(0), false, 0, 1, CQString(), CQString());

    loesche_auswahl();
    // Choosing 1 or 23 makes the run group its key; 23 also splits each threshold by area, giving
    // 9 rows per group instead of 3.
    setze_auswahl(gib_variablen_text(1), false, 1, 0, CQString(), CQString());
    setze_auswahl(gib_variablen_text(21), true, 21, 1, CQString(), CQString());
    setze_auswahl(gib_variablen_text(23), false, 23, 0, CQString(), CQString());

    loesche_zaehler();
    num_of_colums = 0;
    num_of_rows = 0;
    start_summe_col = var_col;
}

CAuswertDisqTYVOK::~CAuswertDisqTYVOK() = default;

namespace {
// A stored heading for this evaluation and id wins over the general one.
CQString titel(int methode, int id)
{
    const QString gespeichert = gib_spaltenueberschrift(kSparteStrom, methode, id);
    if (!gespeichert.isEmpty()) return CQString(gespeichert);
    return gib_spalten_ueberschrift(id);
}
}  // namespace

CQString CAuswertDisqTYVOK::gib_aktive_ueberschrift(int i)
{
    if (i < 0 || i >= erg_col || i >= erg_typ.size()) return QStringLiteral("???");
    return titel(aktuelle_auswertung, erg_typ[i]);
}

CQString CAuswertDisqTYVOK::gib_ergebnisueberschrift(int i)
{
    if (i < 0 || i >= erg_all || i >= ergall.size()) return QStringLiteral("???");
    return titel(aktuelle_auswertung, ergall[i].first);
}

int CAuswertDisqTYVOK::gib_aktives_format(int i)
{
    if (i < 0 || i >= erg_col || i >= erg_typ.size()) return 0;
    return gib_wert_nachkommastellen(erg_typ[i]);
}

bool CAuswertDisqTYVOK::ist_summierbar(int i)
{
    // auswerten switches summing off at its start, and without b_summiere no column counts as
    // summable.
    if (i < 0 || i >= erg_col || i >= erg_typ.size() || !b_summiere) return false;
    return ist_summenspalte_wert(erg_typ[i]);
}

CQString CAuswertDisqTYVOK::lese_konfiguration()
{
    return gib_sv_privat_auswertung_konfiguration_disqtyvok().gib_qwert();
}

void CAuswertDisqTYVOK::schreibe_konfiguration(CQString text)
{
    gib_sv_privat_auswertung_konfiguration_disqtyvok().setze_qwert(text);
}

CQString CAuswertDisqTYVOK::gib_gebietstext(int32_t gebiet)
{
    switch (gebiet) {
    case 0: return QStringLiteral("I");
    case 1: return QStringLiteral("S");
    case 2: return QStringLiteral("C");
    default: return CQString();
    }
}

void CAuswertDisqTYVOK::fuelle_zeile()
{
    // Cleared before the end check, so that a finished walk leaves no cells of the previous row.
    value_vector.clear();
    if (ergv_it == ergv.end()) return;
    const CASchluessel& k = ergv_it->first;
    for (int i = 0; i < var_col && i < var_typ.size(); ++i) {
        switch (var_typ[i]) {
        // The run numbers its rows here from 0, replacing the basis it grouped by.
        case 0: value_vector.append(QString::number(static_cast<qlonglong>(k.seq))); break;
        case 1: value_vector.append(QString(k.evunummer)); break;
        case 21: value_vector.append(QString(gib_einstellungs_text(static_cast<unsigned>(k.upar1)))); break;
        // With areas, row 4 of a group has threshold 4 / 3 = 1 and area 4 % 3 = 1, shown as "S".
        case 23: value_vector.append(QString(gib_gebietstext(k.upar))); break;
        // An unknown id still takes a cell, otherwise the following values would slip one column
        // left.
        default: value_vector.append(QVariant()); break;
        }
    }
    // A cell without value keeps 99999999, which the result table shows empty.
    for (const QVariant& w : ergv_it->second) value_vector.append(w);
}
