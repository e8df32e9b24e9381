/*
 * Keeps an ageing curve in memory and works out expected event counts from it. The list owns the
 * points and frees them only with the whole curve, while the links between points give the order
 * in which they are shown. Editing therefore changes links and a set of removed points, not the
 * list itself. Rates are looked up by age in the list, multiplied by a quantity and rounded.
 */
#include "asset/calterungsmodell.h"

#include "foundation/core/zahlformat.h"

#include <algorithm>

namespace {

// Ageing models: the operator number and the construction year are not
// asked, the model type is.
void setze_pflichten(CBasisMengeKey& key)
{
    key.fpflicht_evunr = false;
    key.fpflicht_sternpunkt = true;
    key.fpflicht_bjahr = false;
}

} // namespace

CAlterungsModell::CAlterungsModell()
{
    setze_pflichten(fschluessel);
    fschluessel.fpflicht_netznr = true;
}

CAlterungsModell::CAlterungsModell(const CBasisMengeKey& key)
{
    // The assignment brings the flags of the given key along, so the model's own flags have to be
    // set after it.
    fschluessel = key;
    setze_pflichten(fschluessel);
}

// The name is emptied on purpose, as the member would otherwise start as "default". The curve
// stays out because both destructors would free the same points.
CAlterungsModell::CAlterungsModell(const CAlterungsModell& other)
    : CBasisMengeObject(other), ferstelldatum(other.ferstelldatum), fersteller(other.fersteller),
      fname()
{
}

// The pointer is dereferenced at once and must not be null.
CAlterungsModell::CAlterungsModell(const CAlterungsModell* other) : CAlterungsModell(*other) {}

CAlterungsModell::~CAlterungsModell()
{
    qDeleteAll(fkurve);
}

CKurvenPunkt* CAlterungsModell::finde_punkt(int alter, const bool& ersatz) const
{
    uint32_t hoechstes = 0;
    for (CKurvenPunkt* p : fkurve) {
        hoechstes = std::max(hoechstes, p->alter);
        if (alter >= 0 && p->alter == static_cast<uint32_t>(alter)) return p;
    }
    if (!ersatz || fkurve.isEmpty()) return nullptr;
    // The highest age was just seen in the list, so this second search finds it and goes no
    // deeper. With points at 0, 10 and 20, the ages 12, 35 and -1 all lead to the point at 20.
    return finde_punkt(static_cast<int>(hoechstes), false);
}

double CAlterungsModell::wert_von(const CKurvenPunkt& punkt, const int& auswahl) const
{
    const double wert = auswahl == 1 ? punkt.lim_unten : auswahl == 2 ? punkt.lim_oben : punkt.rate;
    return wert < 0.0 ? 0.0 : wert;
}

double CAlterungsModell::gib_rate(int alter, const int& auswahl) const
{
    const CKurvenPunkt* p = finde_punkt(alter, true);
    return p ? wert_von(*p, auswahl) : 0.0;
}

int CAlterungsModell::berechne_ereignisse(int alter, double menge, const int& auswahl) const
{
    return runde_int(gib_rate(alter, auswahl) * menge);
}

int CAlterungsModell::berechne_ereignisse_summe(int jahr, const CBaujahrMengen& mengen,
                                                const int& auswahl) const
{
    int summe = 0;
    double gesamt = 0.0;
    for (const auto& [bjahr, menge] : mengen) {
        summe += berechne_ereignisse(jahr - bjahr, menge, auswahl);
        gesamt += menge;
    }
    // With a constant rate of 0.01 and ten years of 20 units, each year gives 0.2 and rounds to 0,
    // but the total of 200 gives 2. The point of age 0, or else the one of the highest age, stands
    // for the whole curve.
    if (summe < 1 && gesamt > 0.0 && fkonstant) {
        if (const CKurvenPunkt* p = finde_punkt(0, true))
            return runde_int(wert_von(*p, auswahl) * gesamt);
    }
    return summe;
}

CQString CAlterungsModell::gib_bezeichnung() const
{
    const CQString& nummer = fschluessel.fnetzschluessel.netz_nr;
    // Number 12 and name Kabel give "12" Kabel, with the quotes.
    if (nummer.isEmpty()) return fname;
    return CQString(QStringLiteral("\"%1\" %2").arg(nummer, fname));
}

void CAlterungsModell::fuege_punkt_ein(CKurvenPunkt* neu, CKurvenPunkt* vorgaenger,
                                       CKurvenPunkt* nachfolger)
{
    if (!neu) return;
    if (vorgaenger) {
        neu->vorgaenger = vorgaenger;
        // A neighbour that is not in this model's list is left unchanged, though the new point
        // still refers to it.
        if (fkurve.contains(vorgaenger)) vorgaenger->nachfolger = neu;
    }
    if (nachfolger) {
        neu->nachfolger = nachfolger;
        if (fkurve.contains(nachfolger)) nachfolger->vorgaenger = neu;
    }
    haenge_punkt_an(neu);
}

bool CAlterungsModell::entferne_punkt(CKurvenPunkt* punkt)
{
    if (!punkt) return true;
    // Closes the gap: removing B from A, B, C links A and C directly.
    if (punkt->vorgaenger) punkt->vorgaenger->nachfolger = punkt->nachfolger;
    if (punkt->nachfolger) punkt->nachfolger->vorgaenger = punkt->vorgaenger;
    punkt->vorgaenger = nullptr;
    punkt->nachfolger = nullptr;
    // When one of two points is removed, neither has a link any more. Only this set tells the
    // removed point from the one that remains.
    if (fkurve.contains(punkt)) fentfernt.insert(punkt);
    return true;
}

void CAlterungsModell::haenge_punkt_an(CKurvenPunkt* punkt)
{
    // A point twice in the list would be freed twice.
    if (!punkt || fkurve.contains(punkt)) return;
    fkurve.append(punkt);
    fentfernt.erase(punkt);
}

void CAlterungsModell::verkette_punkte()
{
    for (int i = 0; i < fkurve.size(); ++i) {
        // Links follow the list order, so the points must have been added by ascending age, as
        // kurve_lesen does.
        fkurve[i]->vorgaenger = i > 0 ? fkurve[i - 1] : nullptr;
        fkurve[i]->nachfolger = i + 1 < fkurve.size() ? fkurve[i + 1] : nullptr;
    }
    fentfernt.clear();
}

void CAlterungsModell::setze_kurve_zurueck()
{
    fkonstant = false;
    fbestes_alter = 0;
    qDeleteAll(fkurve);
    fkurve.clear();
    fentfernt.clear();
}

void CAlterungsModell::fuelle_tabellenzeilen(
    const std::function<void(CKurvenPunkt*)>& zeile_an_tabelle)
{
    CKurvenPunkt* kopf = nullptr;
    for (CKurvenPunkt* p : fkurve) {
        // The head has a successor but no predecessor; a lone point or a closed ring has no head.
        if (!p->vorgaenger && p->nachfolger) {
            kopf = p;
            break;
        }
    }
    if (kopf) {
        int zeile = 0;
        // A chain that runs into itself ends at the first repeat.
        std::set<const CKurvenPunkt*> gesehen;
        for (CKurvenPunkt* p = kopf; p && gesehen.insert(p).second; p = p->nachfolger) {
            p->zeile = zeile++;
            zeile_an_tabelle(p);
        }
        return;
    }
    // Without a chain: a single point left in the curve, unlinked ones not
    // counted.
    CKurvenPunkt* einzeln = nullptr;
    int anzahl = 0;
    for (CKurvenPunkt* p : fkurve) {
        if (fentfernt.count(p)) continue;
        einzeln = p;
        ++anzahl;
    }
    // Several unlinked points have no order to show, so none of them gets a row.
    if (anzahl == 1) zeile_an_tabelle(einzeln);
}
