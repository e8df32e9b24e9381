#include "evaluations/cbasisauswertungen.h"

namespace {

template <typename T>
bool im_bereich(const QVector<T>& v, int i)
{
    return i >= 0 && i < v.size();
}

}  // namespace

bool CBasisAuswertungen::ist_ergebnis_aktiv(int i) const
{
    return i < erg_all && im_bereich(ergall, i) && ergall[i].second;
}

unsigned int CBasisAuswertungen::gib_ergebnisnummer(int i) const
{
    return i < erg_all && im_bereich(ergall, i) ? ergall[i].first : kUngueltig;
}

void CBasisAuswertungen::setze_ergebnis_aktiv(int i, bool b)
{
    if (i < erg_all && im_bereich(ergall, i)) ergall[i].second = b;
}

unsigned int CBasisAuswertungen::gib_hoechste_ergebnisnummer() const
{
    unsigned int hoechste = 0;
    for (int i = 0; i < erg_all && i < ergall.size(); ++i)
        if (ergall[i].first > hoechste) hoechste = ergall[i].first;
    return hoechste;
}

void CBasisAuswertungen::baue_aktive_varianten()
{
    erg_col = 0;
    erg_typ.clear();
    // The initial order is kept once; later calls only add kinds not yet in it.
    for (int i = 0; i < erg_all && i < ergall.size(); ++i) {
        if (i >= ergall_base.size()) ergall_base.append(Ergebnis(ergall[i].first, false));
        if (ergall[i].second) {
            erg_typ.append(ergall[i].first);
            ++erg_col;
        }
    }
}

int CBasisAuswertungen::gib_ergebnisindex(int a) const
{
    if (a < 0 || a >= erg_col || a >= erg_typ.size()) return 0;
    for (int i = 0; i < erg_all && i < ergall.size(); ++i)
        if (ergall[i].first == erg_typ[a]) return i;
    return 0;
}

QString CBasisAuswertungen::gib_ergebnisueberschrift(int) { return QStringLiteral("?c?"); }
QString CBasisAuswertungen::gib_ergebnisbedeutung(int) { return QStringLiteral("?info?"); }
QString CBasisAuswertungen::gib_ergebnisvariable(int) { return QString(); }
QString CBasisAuswertungen::gib_aktive_ueberschrift(int) { return QStringLiteral("???"); }
int CBasisAuswertungen::gib_aktives_format(int) { return 0; }
bool CBasisAuswertungen::ist_summierbar(int) { return true; }

void CBasisAuswertungen::loesche_zaehler()
{
    var_col = 0;
    var_typ.clear();
}

void CBasisAuswertungen::fuege_gruppierung_ein(int art, const int& position)
{
    var_typ.resize(qMin(var_col, var_typ.size()));
    const int alt = var_typ.indexOf(art);
    const bool neu = alt < 0;
    if (position < 0) {
        if (neu) var_typ.append(art);
    } else {
        // Place 0 counts as place 1; a place beyond the list appends.
        if (!neu) var_typ.remove(alt);
        const int ziel = qBound(0, qMax(position, 1) - 1, var_typ.size());
        var_typ.insert(ziel, art);
    }
    var_col = var_typ.size();
}

int CBasisAuswertungen::gib_gruppierung(int i) const
{
    return i < var_col && im_bereich(var_typ, i) ? var_typ[i] : static_cast<int>(kUngueltig);
}

QString CBasisAuswertungen::gib_gruppierungsueberschrift(int) { return QStringLiteral("?col?"); }
int CBasisAuswertungen::gib_gruppierungsformat(int) { return 0; }

QString CBasisAuswertungen::gib_spaltenname(int j) const
{
    return j < num_of_colums && im_bereich(name_vector, j) ? name_vector[j] : QStringLiteral("?aw");
}

QString CBasisAuswertungen::gib_spalteninfo(int j) const
{
    return j < num_of_colums && im_bereich(info_vector, j) ? info_vector[j] : QStringLiteral("?ai");
}

int CBasisAuswertungen::gib_spaltentyp(int j) const
{
    return j < num_of_colums && im_bereich(type_vector, j) ? type_vector[j] : 0;
}

int CBasisAuswertungen::gib_genauigkeit(int j) const
{
    return j < num_of_colums && im_bereich(precision_vector, j) ? precision_vector[j] : 0;
}

QVariant CBasisAuswertungen::gib_wert(int j) const
{
    return j < num_of_colums && im_bereich(value_vector, j) ? value_vector[j] : QVariant();
}

int CBasisAuswertungen::gib_farbe(int) { return -1; }

bool CBasisAuswertungen::ist_summenspalte(int j) const
{
    return j < num_of_colums && im_bereich(bsumme_vector, j) && bsumme_vector[j];
}

void CBasisAuswertungen::setze_summiere(bool b)
{
    b_summiere = b;
    summiere_geaendert(b);
}
