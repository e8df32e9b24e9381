// Feedback faults of a report year merged into one record per initiating
// event, as the regulator's export reports them.
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/ecg_export.h"
#include "zevav/model/vdncodes.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace {

// Marks a missing value. It must be tested before the number is used as a voltage group or a time
// difference.
constexpr int NG = 99999999;

// Groups 1 to 4 form the medium-voltage class, whose faults make up the merged records. Group 0
// belongs neither here nor to ist_hs, so !ist_ms does not mean high voltage.
bool ist_ms(const CSt_base& st)
{
    const int g = st.schluessel().spgruppe;
    return g >= 1 && g <= 4;
}

bool ist_hs(const CSt_base& st)
{
    const int g = st.schluessel().spgruppe;
    return g >= 5 && g <= 7;
}

int gruppe(const CSt_base& st) { return st.schluessel().spgruppe; }

// An empty number is no filter and lets every fault pass.
bool evu_passt(const CQString& evunummer, const CSt_base& st)
{
    return evunummer.isEmpty() || st.schluessel().evunummer == evunummer;
}

// Seconds from the interruption begin of b to that of a; 99999999 when
// either is invalid.
int32_t abstand(const CStoerung& a, const CStoerung& b)
{
    return CZeitVDN::gib_differenz_sekunden(a.gib_unterbrechungsbeginn(), b.gib_unterbrechungsbeginn());
}

// Both ends belong to the window: the first fault may begin up to one hour before the second or up
// to five minutes after it. A difference of -1800 passes, 301 does not.
bool im_fenster(int32_t d) { return d != NG && d >= -3600 && d <= 300; }

CQString versorgungsausfall_text(int gruppe, bool mit_ms)
{
    return CECG_Export::gib_versorgungsausfall_text(gruppe, mit_ms);
}

// Appends the text after a comma unless it is already there. The test looks for a substring, so
// repeated calls with the same text do not lengthen the entry.
void fuege_leitsystem_an(CStoerung& st, const CQString& text)
{
    if (text.isEmpty()) return;
    const CQString& alt = st.gib_leitsystem();
    if (alt.isEmpty())
        st.setze_leitsystem(text);
    else if (!alt.contains(text, Qt::CaseSensitive))
        st.setze_leitsystem(CQString(alt + QStringLiteral(", ") + text));
}

CQString stationsmarke(const CStoerung& st)
{
    return CQString(QStringLiteral("##dulvem:%1").arg(gib_spannungsgruppe_text(st.schluessel().spgruppe)));
}

// Network link and the network's key; without a network the key stays.
void uebernimm_netz(CStoerung& ziel, const CStoerung& quelle)
{
    const std::shared_ptr<CGGDatensatzBasis> netz = quelle.gib_gg();
    if (!netz) return;
    ziel.setze_gg(netz);
    ziel.setze_schluessel(netz->gib_schluessel_wert());
}

}  // namespace

// Falls back to fta when the stages give no valid begin, so such a fault can still be placed in
// the time window. If fta is invalid too, abstand yields the missing value and the fault matches
// nothing.
CZeitVDN CStoerung::gib_unterbrechungsbeginn() const
{
    const CZeitVDN beginn = gib_vu_beginn(0, 0);
    return beginn.ist_ungueltig() ? fta : beginn;
}

std::vector<CStoerung*> CStoerung::gib_rueckwirkungsstoerungen_des_jahres(int jahr, const CQString& evunummer,
                                                                          bool nur_ausgewaehlt,
                                                                          const Relevanzmenge* relevant)
{
    std::vector<CStoerung*> liste;
    for (CStoerung* st : gib_alle_stoerungen()) {
        if (!st || static_cast<int>(st->gib_jahr()) != jahr || !evu_passt(evunummer, *st)) continue;
        if (nur_ausgewaehlt && (!st->ist_erfassungsmodus_2_oder_3() || !ist_eca_relevant(*st, relevant))) continue;
        if (st->ist_rueckwirkungsstoerung()) liste.push_back(st);
    }
    // Rising voltage groups let the merge start its walks from the lowest faults. The stable sort
    // keeps the list order within a group, which makes the result repeatable.
    std::stable_sort(liste.begin(), liste.end(),
                     [](const CStoerung* a, const CStoerung* b) { return gruppe(*a) < gruppe(*b); });
    return liste;
}

// Lists the possible causes of x, nearest in time first. The flag rueckwirkung chooses between
// feedback faults, which continue a chain, and faults that can end it as the initiating event.
std::vector<CStoerung*> CStoerung::suche_kandidaten(const CStoerung& x, bool rueckwirkung, int jahr,
                                                    const CQString& evunummer,
                                                    const std::set<CStoerung*>& erledigt,
                                                    const Relevanzmenge* relevant)
{
    std::vector<std::pair<int32_t, CStoerung*>> treffer;
    for (CStoerung* c : gib_alle_stoerungen()) {
        // A fault is never its own cause.
        if (!c || c == &x || static_cast<int>(c->gib_jahr()) != jahr || !ist_eca_relevant(*c, relevant)) continue;
        if (!evu_passt(evunummer, *c)) continue;
        // fhr names the voltage group in which the cause lies; only when it is missing may the
        // cause come from any group.
        if (x.fhr != NG && x.fhr != gruppe(*c)) continue;
        const int32_t d = abstand(*c, x);
        if (!im_fenster(d)) continue;
        if (c->ist_rueckwirkungsstoerung() != rueckwirkung || erledigt.count(c)) continue;
        // Earlier and later begins compete by their absolute distance: a candidate 120 seconds
        // before x comes ahead of one 200 seconds after it.
        treffer.emplace_back(std::abs(d), c);
    }
    std::stable_sort(treffer.begin(), treffer.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<CStoerung*> kandidaten;
    for (const auto& t : treffer) kandidaten.push_back(t.second);
    return kandidaten;
}

// Takes the nearest feedback fault and looks for an initiating fault only if there is none, even
// when an initiating fault lies nearer. This way the walk gathers the intermediate faults before
// it reaches the event that ends it.
CStoerung* CStoerung::suche_initiierende_stoerung(const CStoerung& x, int jahr, const CQString& evunummer,
                                                  const std::set<CStoerung*>& erledigt,
                                                  const Relevanzmenge* relevant)
{
    std::vector<CStoerung*> k = suche_kandidaten(x, true, jahr, evunummer, erledigt, relevant);
    if (k.empty()) k = suche_kandidaten(x, false, jahr, evunummer, erledigt, relevant);
    return k.empty() ? nullptr : k.front();
}

// Appends copies of the stages to ziel and keeps those it already has. Each copy is created with
// ziel as its parent, so the two records share no stage object.
void CStoerung::kopiere_versorgungsstufen(CStoerung& ziel, const CStoerung& quelle, bool mit_text,
                                          const CQString& sttext)
{
    // Copied first: ziel may be quelle.
    const std::vector<CVersorgungsstufen*> stufen = quelle.fversorgungsstufen;
    for (const CVersorgungsstufen* v : stufen) {
        if (!v) continue;
        // The customer count is handed over only for capture mode 2 or 3 and with mit_text set;
        // otherwise the copy is built with the missing value.
        uint32_t kunden = NG;
        if (mit_text && quelle.ist_erfassungsmodus_2_oder_3()) kunden = v->gib_anz_unterbr_kunden_geregelt();
        auto* kopie = new CVersorgungsstufen(&ziel, *v, kunden);
        if (mit_text) kopie->setze_sttext(sttext);
        ziel.fversorgungsstufen.push_back(kopie);
    }
}

// Follows each open feedback fault from cause to cause and gathers the medium-voltage faults on
// the way. A chain with an initiating event becomes a new merged record, one without is added to
// an earlier record near in time or split into single records. The records are allocated with new
// and returned as raw pointers. erledigt is read and extended, so faults handled before the call
// are skipped; messages are appended to fehlertext.
std::vector<CStoerung*> CStoerung::bilde_rueckwirkungsstoerungen(int jahr, const CQString& evunummer,
                                                                 CQString& fehlertext,
                                                                 std::set<CStoerung*>& erledigt,
                                                                 const Relevanzmenge* relevant)
{
    std::vector<CStoerung*> ergebnis;
    if (gib_alle_stoerungen().empty()) return ergebnis;

    // A record of its own for a fault whose chain found no merged record.
    const auto einzeln = [&ergebnis](CStoerung& s, int herkunft, bool mit_hr) {
        auto* neu = new CStoerung();
        neu->feca_relevant = true;
        // uebernimm_netz does nothing without a network, so the key then has to come from the
        // fault itself.
        if (s.fgg)
            uebernimm_netz(*neu, s);
        else
            neu->setze_schluessel(s.fschluessel);
        neu->ferfassungsmodus = s.ferfassungsmodus;
        neu->setze_o(s.fo);
        neu->setze_anlass_nr(s.gib_anlass_nr());
        neu->fleitsystem = s.fleitsystem;
        kopiere_versorgungsstufen(*neu, s, true, CQString(""));
        if (mit_hr) neu->setze_hr(s.fhr);
        if (const CVDNFehlerort* fe = s.gib_erster_fehlerort()) neu->ffehlerorte.push_back(new CVDNFehlerort(neu, *fe));
        fuege_leitsystem_an(*neu, versorgungsausfall_text(herkunft, true));
        ergebnis.push_back(neu);
    };

    // Leads from each chain member to its merged record, so that a later chain without an
    // initiating event can find the record it belongs to.
    std::map<CStoerung*, CStoerung*> zusammengefasst;
    for (CStoerung* f : gib_rueckwirkungsstoerungen_des_jahres(jahr, evunummer, true, relevant)) {
        if (!ist_eca_relevant(*f, relevant) || erledigt.count(f)) continue;
        CStoerung* initiator = nullptr;
        int initiator_gruppe = NG;
        CStoerung* basis = nullptr;
        int basis_gruppe = 0;
        std::set<CStoerung*> kette;
        // The basis is the chain member with the highest group; on a tie the first one stays.
        // Groups 1, 3, 3 give the first fault of group 3.
        const auto nimm_ms = [&](CStoerung* st) {
            kette.insert(st);
            if (gruppe(*st) > basis_gruppe) {
                basis = st;
                basis_gruppe = gruppe(*st);
            }
        };

        if (ist_ms(*f)) nimm_ms(f);
        // A high-voltage start stays unmarked, so the walk of another fault can still pass through
        // it.
        if (!ist_hs(*f)) erledigt.insert(f);

        // Faults outside the medium-voltage class stay out of the handled
        // set; a fault met twice ends the walk.
        std::set<const CStoerung*> besucht{f};
        // Each step searches for the cause of the fault found last. Since high-voltage faults are
        // not marked, two of them could name each other for ever; besucht stops that.
        for (CStoerung* v = suche_initiierende_stoerung(*f, jahr, evunummer, erledigt, relevant); v;) {
            if (!besucht.insert(v).second) break;
            if (ist_ms(*v)) {
                // Marked at once, so that neither the next step nor a later walk finds this fault
                // again. An initiating fault is left unmarked here because the test after the walk
                // relies on it.
                if (v->ist_rueckwirkungsstoerung()) erledigt.insert(v);
                nimm_ms(v);
            } else {
                // Overwritten at each such step, so the group nearest to the initiating event
                // remains.
                initiator_gruppe = gruppe(*v);
            }
            if (!v->ist_rueckwirkungsstoerung()) {
                initiator = v;
                // A medium-voltage initiating fault becomes the basis even below a higher group:
                // with a chain member of group 3 and an initiating fault of group 2 the record is
                // built on group 2.
                if (ist_ms(*v)) {
                    basis = v;
                    basis_gruppe = gruppe(*v);
                }
                break;
            }
            v = suche_initiierende_stoerung(*v, jahr, evunummer, erledigt, relevant);
        }

        // No medium-voltage fault was met. A single record is built only if there is also no
        // initiating event and the start is not high voltage; group 11 then stands in for a
        // missing fhr in the text.
        if (kette.empty()) {
            if (!initiator && !ist_hs(*f)) einzeln(*f, f->fhr == NG ? 11 : f->fhr, false);
            continue;
        }

        if (initiator && !erledigt.count(initiator)) {
            // Later searches skip the marked event. Another feedback fault of the same event
            // therefore ends its walk without an initiating fault and reaches this record through
            // zusammengefasst further down.
            erledigt.insert(initiator);
            auto* neu = new CStoerung(*basis);
            neu->feca_relevant = true;
            uebernimm_netz(*neu, *basis);
            ergebnis.push_back(neu);
            for (CStoerung* m : kette) {
                zusammengefasst[m] = neu;
                // The record was constructed from the basis, so only its first stage gets the mark
                // here. The other members append their stages, each marked with the voltage group
                // it came from.
                if (m == basis) {
                    if (!neu->fversorgungsstufen.empty() && neu->fversorgungsstufen.front())
                        neu->fversorgungsstufen.front()->setze_sttext(stationsmarke(*m));
                } else {
                    kopiere_versorgungsstufen(*neu, *m, true, stationsmarke(*m));
                }
            }
            if (initiator_gruppe != NG) fuege_leitsystem_an(*neu, versorgungsausfall_text(initiator_gruppe, false));
            continue;
        }

        // Looks for a handled fault of the same year that lies in the time window and already
        // belongs to a merged record. The first one that meets both tests decides.
        CStoerung* frueher = nullptr;
        for (CStoerung* e : erledigt) {
            if (!e || static_cast<int>(e->gib_jahr()) != jahr) continue;
            const auto z = zusammengefasst.find(e);
            if (im_fenster(abstand(*f, *e)) && z != zusammengefasst.end()) {
                frueher = z->second;
                break;
            }
        }
        for (CStoerung* m : kette) {
            if (frueher) {
                // The record follows the highest group added to it: a record of group 2 that
                // receives a member of group 3 takes over that member's key and fo. Stages are
                // added in either case.
                if (gruppe(*frueher) < gruppe(*m)) {
                    frueher->setze_schluessel(m->fschluessel);
                    frueher->setze_o(m->fo);
                }
                kopiere_versorgungsstufen(*frueher, *m, true, stationsmarke(*m));
                continue;
            }
            // The message is written only when fhr is not 0. The fault gets its single record
            // either way, so it is not lost from the result.
            if (m->fhr != 0) {
                const QString meldung =
                    QCoreApplication::translate("QObject", "Fehler : Keine initiierende Störung gefunden (Rückwirkung "
                                                           "aus eigenem Netz) bei Störung %1 Netz %2 für VU-Beginn %3")
                        .arg(m->gib_item_text(), m->fgg ? QString(m->fgg->gib_item_text()) : QString(),
                             QString::fromStdString(m->gib_unterbrechungsbeginn().gib_datum_zeit_text(false, false, false)));
                fehlertext += QStringLiteral("<p>") + meldung + QStringLiteral("</p>");
            }
            einzeln(*m, m->fhr, true);
        }
    }
    return ergebnis;
}
