#include "gas/evaluations/gas_zellenzeilen.h"

#include "gas/model/cgasmisc.h"
#include "gas/model/cgasstoerung.h"

#include "evaluations/cbasisauswertungcontrol.h"
#include "evaluations/cbasisauswertungpresentation.h"
#include "foundation/widgets/ctable.h"

#include <iterator>

namespace gas_zellenzeilen {

bool erste_zeile(CGasAuswertungen& a, Zeiger& zeiger)
{
    if (a.num_of_rows < 0 || a.fzellen.empty()) return false;
    a.act_row = 1;
    zeiger = a.fzellen.begin();
    return a.fuelle_zeile();
}

bool naechste_zeile(CGasAuswertungen& a, Zeiger& zeiger)
{
    if (a.fzellen.empty() || zeiger == a.fzellen.end()) return false;
    ++a.act_row;
    if (a.act_row > a.num_of_rows) return false;
    ++zeiger;
    if (zeiger == a.fzellen.end()) return false;
    return a.fuelle_zeile();
}

bool fuelle_zeile(CGasAuswertungen& a, Zeiger zeiger, const FWeitereZelle& weitere)
{
    a.value_vector.clear();
    if (zeiger == a.fzellen.end()) return false;
    const CGasAuswertSchluessel& k = zeiger->first;
    const int n = a.gib_anzahl_gruppierungen();
    for (int i = 0; i < n; ++i) {
        const int art = static_cast<int>(a.gib_gruppierung(i));
        switch (art) {
        case 1: a.value_vector.append(QString(k.fbetreiber)); break;
        case 2: a.value_vector.append(k.fjahr); break;
        case 4: a.value_vector.append(QString(CGasmisc::gib_druckstufe_text(k.fdruckstufe, true, false))); break;
        case 5: a.value_vector.append(QString(k.fnetznr)); break;
        case 6: a.value_vector.append(QString(k.ftext)); break;
        default: a.value_vector.append(weitere ? weitere(art, k) : QVariant()); break;
        }
    }
    for (const QVariant& v : zeiger->second) a.value_vector.append(v);
    return true;
}

CQString zellentext(CGasAuswertungen& a, Zeiger& zeiger, int zeile, int spalte)
{
    auto* control = qobject_cast<CBasisAuswertungControl*>(a.fsteuerung);
    CBasisAuswertungPresentation* fenster = control ? control->fpresentation.data() : nullptr;
    if (CTable* tabelle = fenster ? fenster->gib_tabelle() : nullptr) return tabelle->gib_zellen_text(zeile, spalte);
    if (zeile < 0 || zeile >= static_cast<int>(a.fzellen.size())) return CQString();
    const Zeiger vorher = zeiger;
    const QVector<QVariant> werte_vorher = a.value_vector;
    zeiger = std::next(a.fzellen.begin(), zeile);
    a.fuelle_zeile();
    const QVector<QVariant> werte = a.value_vector;
    zeiger = vorher;
    a.value_vector = werte_vorher;
    if (spalte < 0 || spalte >= werte.size()) return CQString();
    return CQString(werte[spalte].toString());
}

CGasStoerung* finde_stoerung(CGasAuswertungen& a, Zeiger& zeiger, int zeile, const CQString& betreiber_vorgabe)
{
    CQString betreiber = betreiber_vorgabe;
    CQString netz, nummer;
    int jahr = a.gib_jahr();
    const int n = a.gib_anzahl_gruppierungen();
    for (int i = 0; i < n; ++i) {
        switch (a.gib_gruppierung(i)) {
        case 1: betreiber = zellentext(a, zeiger, zeile, i); break;
        case 2: jahr = QString(zellentext(a, zeiger, zeile, i)).toInt(nullptr, 10); break;
        case 5: netz = zellentext(a, zeiger, zeile, i); break;
        case 6: nummer = zellentext(a, zeiger, zeile, i); break;
        default: break;
        }
    }
    return CGasStoerung::gib_stoerung(netz, betreiber, jahr, nummer);
}

}  // namespace gas_zellenzeilen
