// The damages and supply stages of a gas fault: growing, shrinking and
// emptying the lists, and the queries over the stages.
#include "gas/model/cgasstoerung.h"

#include "gas/model/cgasschaden.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "gas/model/gas_bezeichner.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Keeps the two lists of a fault, its damages and its supply stages, and answers questions over
// the stages. The lists hold raw pointers that the fault owns: new elements are created and
// appended here, and removal deletes them, after which a pointer a caller kept is dead. Adding or
// removing one element ends with plausibilisiere_nach_aenderung unless the caller declines it;
// emptying and copying do not run it. The queries leave the stored order alone and work on sorted
// or filtered copies. Positions handed in from outside count from 1.
QString tr(const char* text) { return QCoreApplication::translate("CGasStoerung", text); }

// Deletes every element in order; an error of the program's family is
// reported, any other swallowed, the list is emptied in any case.
template <class T>
void loesche_alle(std::vector<T*>& liste)
{
    for (T* element : liste) {
        try {
            delete element;
        } catch (CFehlerBasis& fehler) {
            fehler.melde(true);
        } catch (...) {
        }
    }
    // Clearing frees nothing by itself, since the vector holds plain pointers; it drops the ones
    // deleted above.
    liste.clear();
}

// Takes the element (by identity) out of the list and deletes it. One that
// is not in the list (removed before) is left alone: logged, false.
template <class T>
bool entferne_aus(std::vector<T*>& liste, T* element, KlassenId klasse, const char* funktion, const char* meldung)
{
    // Compares addresses and does not touch the element, so a pointer that was removed and deleted
    // earlier is merely not found.
    const auto it = std::find(liste.begin(), liste.end(), element);
    if (it == liste.end()) {
        protokolliere_meldung(E_PROGRAMMIERFEHLER, klasse, CQString(funktion), CQString(tr(meldung)));
        return false;
    }
    // Out of the list before the delete, so that the list holds no dead pointer while the
    // destructor runs.
    liste.erase(it);
    delete element;
    return true;
}

template <class T>
T* an_position(const std::vector<T*>& liste, int n)
{
    // Position 1 is the first element; 0, negative and too large values give nullptr.
    if (n < 1 || n > static_cast<int>(liste.size())) return nullptr;
    return liste[static_cast<size_t>(n - 1)];
}

bool gueltig(const CGasVersorgungsstufen& s)
{
    return !s.gib_vu_beginn().ist_ungueltig() && !s.gib_vu_ende().ist_ungueltig();
}

bool passt_gruppe(const CGasVersorgungsstufen& s, int auswahl)
{
    switch (auswahl) {
    case 0: return true;
    case 1: return s.ist_kundengruppe_1();
    case 2: return !s.ist_kundengruppe_1();
    // An unknown selection lets no stage pass, unlike 0, which lets all pass.
    default: return false;
    }
}

}  // namespace

// ---- damages ----

CGasSchaden* CGasStoerung::neuer_schaden(bool ohne_pruefung)
{
    auto* schaden = new CGasSchaden(this);
    fschaeden.push_back(schaden);
    // Runs after the append, so the check already sees the new damage. A caller that passes
    // ohne_pruefung has to start the check itself when it wants one.
    if (!ohne_pruefung) plausibilisiere_nach_aenderung();
    return schaden;
}

bool CGasStoerung::entferne_schaden(CGasSchaden* schaden, bool ohne_pruefung)
{
    // A damage that was not in the list changes nothing, so the check is skipped as well.
    if (!entferne_aus(fschaeden, schaden, klassen_id(), "entferne_schaden", "Schaden ist nicht in Liste enthalten"))
        return false;
    if (!ohne_pruefung) plausibilisiere_nach_aenderung();
    return true;
}

CGasSchaden* CGasStoerung::gib_schaden(int n) const { return an_position(fschaeden, n); }

CGasSchaden* CGasStoerung::gib_ersten_schaden() const { return fschaeden.empty() ? nullptr : fschaeden.front(); }

bool CGasStoerung::ist_erster_schaden(const CGasSchaden* schaden) const
{
    // Compares addresses; the test for empty comes first because front() on an empty vector is
    // undefined.
    return !fschaeden.empty() && fschaeden.front() == schaden;
}

void CGasStoerung::loesche_alle_schaeden() { loesche_alle(fschaeden); }

void CGasStoerung::loesche_schadenstexte()
{
    // The damages themselves stay in the list; just these two texts are emptied. They are the ones
    // hat_dvgw_schadensangaben looks for.
    for (CGasSchaden* schaden : fschaeden) {
        schaden->setze_string(e_go_s_so, CQString());
        schaden->setze_string(e_go_s_su, CQString());
    }
}

// ---- supply stages ----

CGasVersorgungsstufen* CGasStoerung::neue_versorgungsstufe(bool ohne_pruefung)
{
    auto* stufe = new CGasVersorgungsstufen(this);
    fversorgungsstufen.push_back(stufe);
    if (!ohne_pruefung) plausibilisiere_nach_aenderung();
    return stufe;
}

bool CGasStoerung::entferne_versorgungsstufe(CGasVersorgungsstufen* stufe, bool ohne_pruefung)
{
    if (!entferne_aus(fversorgungsstufen, stufe, klassen_id(), "entferne_versorgungsstufe",
                      "Versorgungsstufe ist nicht in Liste enthalten"))
        return false;
    if (!ohne_pruefung) plausibilisiere_nach_aenderung();
    // A fault without stages carries "0" here, the same value loesche_alle_versorgungsstufen
    // writes.
    if (fversorgungsstufen.empty()) setze_string(e_gs_s_re, CQString("0"));
    return true;
}

void CGasStoerung::loesche_alle_versorgungsstufen()
{
    loesche_alle(fversorgungsstufen);
    // Written even if the list was empty before.
    setze_string(e_gs_s_re, CQString("0"));
}

void CGasStoerung::kopiere_versorgungsstufen(const CGasStoerung& quelle)
{
    // Copying from itself needs a snapshot: push_back may move the vector's storage and would
    // invalidate the running loop. Two stages become four.
    if (&quelle == this) {
        const std::vector<CGasVersorgungsstufen*> eigene = fversorgungsstufen;
        for (const CGasVersorgungsstufen* stufe : eigene)
            fversorgungsstufen.push_back(new CGasVersorgungsstufen(this, *stufe));
        return;
    }
    // Appends to the stages already there; a caller that wants to replace them empties the list
    // first. Each copy gets this fault as its owner.
    for (const CGasVersorgungsstufen* stufe : quelle.fversorgungsstufen)
        fversorgungsstufen.push_back(new CGasVersorgungsstufen(this, *stufe));
}

CGasVersorgungsstufen* CGasStoerung::gib_versorgungsstufe(int n) const { return an_position(fversorgungsstufen, n); }

std::vector<CGasVersorgungsstufen*> CGasStoerung::gib_versorgungsstufen_sortiert() const
{
    std::vector<CGasVersorgungsstufen*> sortiert = fversorgungsstufen;
    // Orders by begin, then by end. Stages with equal times keep the order of entry and lie next
    // to each other, which gib_unterbrechung relies on.
    std::stable_sort(sortiert.begin(), sortiert.end(), [](const CGasVersorgungsstufen* a, const CGasVersorgungsstufen* b) {
        const CZeitVDN ba = a->gib_vu_beginn();
        const CZeitVDN bb = b->gib_vu_beginn();
        if (ba != bb) return ba < bb;
        return a->gib_vu_ende() < b->gib_vu_ende();
    });
    return sortiert;
}

CGasVersorgungsstufen* CGasStoerung::gib_sortierte_versorgungsstufe(int n) const
{
    // The sorted vector is temporary, but the result is a pointer to a stage the fault owns, so it
    // outlives the vector.
    return an_position(gib_versorgungsstufen_sortiert(), n);
}

std::vector<CGasVersorgungsstufen*> CGasStoerung::gib_unterbrechung(unsigned n) const
{
    std::vector<CGasVersorgungsstufen*> ergebnis;
    const std::vector<CGasVersorgungsstufen*> sortiert = gib_versorgungsstufen_sortiert();
    // Interruptions count from 1, so 0 gives an empty result.
    if (sortiert.empty() || n == 0) return ergebnis;
    // Starting with the times of the first stage keeps the loop from counting it as a change.
    CZeitVDN beginn = sortiert.front()->gib_vu_beginn();
    CZeitVDN ende = sortiert.front()->gib_vu_ende();
    unsigned zaehler = 1;
    for (CGasVersorgungsstufen* stufe : sortiert) {
        const CZeitVDN b = stufe->gib_vu_beginn();
        const CZeitVDN e = stufe->gib_vu_ende();
        // An interruption is a run of stages with the same begin and end. Sorted times 8-9, 8-9,
        // 8-10 make two: n = 1 returns the first two stages, n = 2 the third.
        if (!(b == beginn && e == ende)) ++zaehler;
        beginn = b;
        ende = e;
        if (zaehler > n) break;
        if (zaehler == n) ergebnis.push_back(stufe);
    }
    return ergebnis;
}

bool CGasStoerung::hat_stufe_mit_kg_1() const
{
    return std::any_of(fversorgungsstufen.begin(), fversorgungsstufen.end(),
                       [](const CGasVersorgungsstufen* s) { return s->ist_kundengruppe_1(); });
}

bool CGasStoerung::hat_stufe_ohne_kg_1() const
{
    return std::any_of(fversorgungsstufen.begin(), fversorgungsstufen.end(),
                       [](const CGasVersorgungsstufen* s) { return !s->ist_kundengruppe_1(); });
}

std::pair<unsigned, unsigned> CGasStoerung::zaehle_versorgungsstufen(unsigned dauerklasse) const
{
    std::pair<unsigned, unsigned> anzahl{0, 0};
    for (const CGasVersorgungsstufen* s : fversorgungsstufen) {
        // Class 0 counts each stage. first holds customer group 1, second the others; relevance
        // and valid times are not asked.
        if (dauerklasse != 0 && !s->ist_in_dauerklasse(static_cast<int>(dauerklasse))) continue;
        if (s->ist_kundengruppe_1())
            ++anzahl.first;
        else
            ++anzahl.second;
    }
    return anzahl;
}

unsigned CGasStoerung::gib_kleinste_dauer() const
{
    // 0 stands for "no stages"; the test also guards the front() below.
    if (fversorgungsstufen.empty()) return 0;
    int kleinste = fversorgungsstufen.front()->gib_dauer_sekunden();
    for (const CGasVersorgungsstufen* s : fversorgungsstufen) kleinste = std::min(kleinste, s->gib_dauer_sekunden());
    return static_cast<unsigned>(kleinste);
}

unsigned CGasStoerung::gib_groesste_dauer() const
{
    int groesste = 0;
    for (const CGasVersorgungsstufen* s : fversorgungsstufen) groesste = std::max(groesste, s->gib_dauer_sekunden());
    return static_cast<unsigned>(groesste);
}

std::map<CZeitVDN, CZeitVDN> CGasStoerung::gib_versorgungsluecken(unsigned dauerklasse, int auswahl) const
{
    // Begin and end of the chosen stages, each read once.
    std::vector<std::pair<CZeitVDN, CZeitVDN>> auswahl_stufen;
    auswahl_stufen.reserve(fversorgungsstufen.size());
    for (const CGasVersorgungsstufen* s : fversorgungsstufen) {
        // Stages without both times must stay out, as the comparisons below need a real begin and
        // end.
        if (!s->ist_relevant() || !gueltig(*s) || !passt_gruppe(*s, auswahl)) continue;
        if (dauerklasse != 0 && !s->ist_in_dauerklasse(static_cast<int>(dauerklasse))) continue;
        auswahl_stufen.emplace_back(s->gib_vu_beginn(), s->gib_vu_ende());
    }
    std::map<CZeitVDN, CZeitVDN> luecken;
    // A single stage leaves no gap.
    if (auswahl_stufen.size() < 2) return luecken;
    for (size_t j = 0; j < auswahl_stufen.size(); ++j) {
        const CZeitVDN& e = auswahl_stufen[j].second;
        CZeitVDN naechster;
        bool gueltig_n = false;
        bool abgedeckt = false;
        for (size_t i = 0; i < auswahl_stufen.size() && !abgedeckt; ++i) {
            if (i == j) continue;
            const CZeitVDN& bi = auswahl_stufen[i].first;
            const CZeitVDN& ei = auswahl_stufen[i].second;
            // The end e is covered if another stage is running then and ends later; touching
            // counts, so 8-9 and 9-10 leave no gap. Of several stages with the same end, the last
            // in the list alone may open the gap. Otherwise the nearest begin after e is kept.
            if (!(e < bi) && e < ei)
                abgedeckt = true;
            else if (ei == e && i > j)
                abgedeckt = true;
            else if (e < bi && (!gueltig_n || bi < naechster)) {
                naechster = bi;
                gueltig_n = true;
            }
        }
        // The latest end has no later begin and so opens no gap. For 8-9, 8:30-10 and 11-12 the
        // end 9 is covered, 12 has no successor, and the map holds just 10 to 11.
        if (!abgedeckt && gueltig_n) luecken[e] = naechster;
    }
    return luecken;
}
