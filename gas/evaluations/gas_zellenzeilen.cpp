#include "gas/evaluations/gas_zellenzeilen.h"

#include "gas/evaluations/cgasauswertlistenaktionen.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/cgasstoerung.h"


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

CGasStoerung* finde_stoerung(CGasAuswertungen& a, Zeiger& zeiger, int zeile, const CQString& betreiber)
{
    const SGasZeilenidentitaet z = CGasAuswertListenaktionen::lies_zeile(
        CGasAuswertListenaktionen::gib_schluesselspalten(a),
        [&](int spalte) { return CGasAuswertListenaktionen::gib_zellentext(a, zeiger, zeile, spalte); }, betreiber,
        a.gib_jahr());
    return CGasStoerung::gib_stoerung(z.netznr, z.evu, z.jahr, z.nummer);
}

}  // namespace gas_zellenzeilen
