// Column headings, formats and sums shared by the method classes.
#include "zevav/evaluations/causwertungen.h"
#include "evaluations/spaltenbeschreibung.h"
#include "zevav/evaluations/katalog_spalteneigenschaften.h"
#include "zevav/evaluations/ergv_zellentext.h"
#include "zevav/evaluations/katalog_wertspalten.h"

namespace {

constexpr int kSparteStrom = 0;

}  // namespace

CQString CAuswertungen::gib_katalogueberschrift(int methode, int32_t id)
{
    const QString gespeichert = gib_spaltenueberschrift(kSparteStrom, methode, id);
    if (!gespeichert.isEmpty()) return CQString(gespeichert);
    return gib_spalten_ueberschrift(id);
}

CQString CAuswertungen::gib_spaltenueberschrift_id(int32_t id) { return gib_katalogueberschrift(aktuelle_auswertung, id); }

bool CAuswertungen::ist_aktive_spalte(int i) const { return i >= 0 && i < erg_col && i < erg_typ.size(); }

bool CAuswertungen::ist_ergebnisspalte(int i) const { return i >= 0 && i < erg_all && i < ergall.size(); }

CQString CAuswertungen::gib_aktive_spaltenueberschrift(int i)
{
    if (!ist_aktive_spalte(i)) return CQString(QStringLiteral("???"));
    return gib_spaltenueberschrift_id(erg_typ[i]);
}

CQString CAuswertungen::gib_ergebnisspaltenueberschrift(int i)
{
    if (!ist_ergebnisspalte(i)) return CQString(QStringLiteral("???"));
    return gib_spaltenueberschrift_id(ergall[i].first);
}

int CAuswertungen::gib_katalogformat(int i) const
{
    if (!ist_aktive_spalte(i)) return 0;
    return gib_wert_nachkommastellen(erg_typ[i]);
}

bool CAuswertungen::ist_katalog_summierbar(int i) const
{
    return ist_aktive_spalte(i) && b_summiere && ist_summenspalte_wert(erg_typ[i]);
}

CAuswertungen::SZeilenbezug CAuswertungen::lies_zeilenbezug(int zeile, bool mit_netz, int nummernart)
{
    SZeilenbezug bezug;
    bezug.evu = auswerteevu;
    bezug.jahr = static_cast<uint32_t>(auswertejahr);
    for (int i = 0; i < var_col && i < var_typ.size(); ++i) {
        const int art = var_typ[i];
        if (art != 1 && art != 2 && !(mit_netz && art == 5) && art != nummernart) continue;
        const CQString text = gib_ergv_zellentext(*this, zeile, i);
        if (art == 1) bezug.evu = text;
        if (art == 2) {
            bool ok = false;
            const uint32_t j = text.trimmed().toUInt(&ok, 10);
            bezug.jahr = ok ? j : 0;
        }
        if (mit_netz && art == 5) bezug.netz_nr = text;
        if (art == nummernart) bezug.nummer = text;
    }
    return bezug;
}
