/*
 * Builds, copies and destroys the in-memory record of a supply fault and manages the sub-records
 * it owns, such as fault locations, stages and the cause entry. Adding or removing a location or
 * stage changes the list first and then runs a check, unless the caller passes ohne_pruefung.
 * Stage queries work either on the list as entered or on a copy sorted by begin and end, from
 * which sorted positions and time groups are counted. The program-wide fault list holds plain
 * pointers it does not own: a fault leaves it in its destructor, but no constructor here enters
 * it.
 */
#include "zevav/model/cstoerung.h"

#include "zevav/model/auftrag.h"
#include "zevav/model/ca_stanlass.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/meldungsdaten.h"
#include "zevav/model/schutz.h"
#include "zevav/model/spannungseinbruch.h"
#include "zevav/model/plausi_vdn.h"
#include "zevav/model/stromglobal.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/sessionvars.h"
#include "foundation/steuer/cqfehler.h"

#include <QCoreApplication>

#include <algorithm>

// The is-a test skips the base record: a full fault is not-a CSt_base by id.
ORV_KLASSE_DEF(CStoerung, CObjekt)

namespace {

CQString leer() { return CQString(QString(QLatin1String(""))); }

// The search comes first, so a foreign entry throws before anything is changed. The pointer leaves
// the list before the delete, so the list never holds a destroyed entry, not even while that
// entry's destructor runs. After the call the caller's pointer is dangling.
template <class T>
void entferne_aus(std::vector<T*>& liste, T* eintrag, const char* methode, const char* text)
{
    auto it = std::find(liste.begin(), liste.end(), eintrag);
    if (it == liste.end())
        throw CQFehler(E_PROGRAMMIERFEHLER, CStoerung::klassen_id(), CQString(methode),
                       CQString(QCoreApplication::translate("QObject", text)));
    liste.erase(it);
    delete eintrag;
}

}  // namespace

SStoerungDienste& gib_stoerung_dienste()
{
    // Created on the first call, so an owner may register its service even during the static
    // initialisation of another source file.
    static SStoerungDienste dienste;
    return dienste;
}

std::vector<CStoerung*>& gib_alle_stoerungen()
{
    // Callers get the list itself, not a copy: what they add or remove is seen by every other user
    // of it.
    static std::vector<CStoerung*> liste;
    return liste;
}

// Works in two steps: the number lookup yields candidate addresses, then the list decides which of
// them counts and in what order. The cost depends on the number of candidates: with 3 of them each
// list entry is compared with up to 3 addresses, with 9 its number is compared once instead.
CStoerung* finde_in_liste_mit_nummer(const QString& nummer, const CSt_base* ausser,
                                      const std::function<bool(const CStoerung&)>& passt)
{
    const std::vector<const CSt_base*> kandidaten = gib_stoerungen_mit_nummer(nummer, ausser);
    if (kandidaten.empty()) return nullptr;
    const std::vector<CStoerung*>& alle = gib_alle_stoerungen();
    // Many records of that number: the numbers are compared instead.
    if (kandidaten.size() > 8) {
        // This branch does not use the candidates any more, so ausser has to be excluded again by
        // hand.
        for (CStoerung* st : alle)
            if (st && st != ausser && st->gib_o() == nummer && passt(*st)) return st;
        return nullptr;
    }
    // Addresses only: a candidate outside the list may belong to another
    // thread. A single one: any entry of it is the first match.
    if (kandidaten.size() == 1) {
        // The candidate is only compared as an address. It is dereferenced through the list
        // iterator, and only after the end test has shown that the list contains it.
        const auto it = std::find(alle.begin(), alle.end(), kandidaten.front());
        return it != alle.end() && passt(**it) ? *it : nullptr;
    }
    for (CStoerung* st : alle) {
        if (!st) continue;
        // The candidates are base-class addresses, so the entry is converted to its base pointer
        // before the comparison.
        const CSt_base* basis = st;
        if (std::find(kandidaten.begin(), kandidaten.end(), basis) != kandidaten.end() && passt(*st)) return st;
    }
    return nullptr;
}

void verknuepfe_alle_stoerungen()
{
    std::vector<CStoerung*>& alle = gib_alle_stoerungen();
    // The index and the size read anew in each round keep the loop valid if the list grows during
    // a call. A range-for would hold iterators that a reallocation invalidates.
    for (size_t i = 0; i < alle.size(); ++i)
        if (alle[i]) alle[i]->verknuepfe();
}

CStoerung::CStoerung()
{
    // 2 means grouped by stations and 1 not grouped, as ist_vu_gruppiert reads it.
    fvu_gruppiert_nach_stationen = ist_versorgungsmodus_us() ? 2 : 1;
    // Here classes 0 to 3 start as passed, while the constructor for a new fault starts classes 0
    // to 4 as not passed.
    fpruefstatus_vek = {{0, true}, {1, true}, {2, true}, {3, true}};
    fanlass1 = new CA_StAnlass(this);
    setze_kundenvorgaben();
}

// Unlike the default constructor this one does not call setze_kundenvorgaben: it gives the text
// fields their empty start value under every customer version.
CStoerung::CStoerung(const int& erfassungsmodus, const int& spgruppe) : CSt_base(erfassungsmodus, spgruppe)
{
    fvu_gruppiert_nach_stationen = ist_versorgungsmodus_us() ? 2 : 1;
    fanlass1 = new CA_StAnlass(this);
    fbemerkung = leer();
    fkeine_plausi = leer();
    fuserletzteaenderung = leer();
    fuserersteaenderung = leer();
    fverursacher = leer();
    fbemerkung2 = leer();
    fbemerkung3 = leer();
    fmorbrinleitung = leer();
    fmorbrinkeyleitung = leer();
    fsuldrakuw = leer();
    fsuldrakkeyuw = leer();
    fleitsystem = leer();
    fvadromitarbeiter = leer();
    fvadrouebergriff = leer();
    fmurvask_meldestelle = leer();
    fmurvask_kuppel = leer();
    fmurvask_ortung = leer();
    fmurvask_erddauer = leer();
    fkokrs_nr = leer();
    fkokrs_bez = leer();
    fverantwortlicher_bez = leer();
    fverantwortlicher_tel = leer();
    fmurvask_fehlbedienung_text = leer();
    fdroenmel_betriebsstelle = leer();
    fhr_NB = leer();
    fmoart = leer();
    fmotext = leer();
    fmostatus = leer();
    fnetzbereich = leer();
    fzusatztext = QString(QLatin1String(""));
    fmurvask_cbekanntgabe = 2;
    fpruefstatus_vek = {{0, false}, {1, false}, {2, false}, {3, false}, {4, false}};
    // Modes 1 and 3 are "B" and "OB". Customer version 2 keeps the value the base constructor
    // left.
    if ((erfassungsmodus == 1 || erfassungsmodus == 3) && gib_kundenversion() != 2) funterbrechung = 0;
    if (gib_kundenversion() == 27) fmeldung = new CMeldung();
}

// Members are copied by hand, so one that is not named here keeps its default from the class
// definition without any compiler message. That is how the database id stays -1 and how history,
// documents, check results, form links and input slots stay behind. A new member that belongs to
// the content of a fault has to be added here.
CStoerung::CStoerung(const CStoerung& other) : CSt_base(other)
{
    fte = other.fte;
    ftexthg_mod = other.ftexthg_mod;
    fereignisart = other.fereignisart;
    feinsatz = other.feinsatz;
    fbemerkung = other.fbemerkung;
    fvu_gruppiert_nach_stationen = other.fvu_gruppiert_nach_stationen;
    fkeine_plausi = other.fkeine_plausi;
    fvdnrelevant = other.fvdnrelevant;
    fclosed = other.fclosed;
    fzeitletzteaenderung = other.fzeitletzteaenderung;
    fzeitpruefung = other.fzeitpruefung;
    fuserletzteaenderung = other.fuserletzteaenderung;
    fuserersteaenderung = other.fuserersteaenderung;
    fuserpruefung = other.fuserpruefung;
    fverursacher = other.fverursacher;
    fbemerkung2 = other.fbemerkung2;
    fbemerkung3 = other.fbemerkung3;
    fmorbrinleitung = other.fmorbrinleitung;
    fmorbrinkeyleitung = other.fmorbrinkeyleitung;
    fsuldrakuw = other.fsuldrakuw;
    fsuldrakkeyuw = other.fsuldrakkeyuw;
    fleitsystem = other.fleitsystem;
    fvadromitarbeiter = other.fvadromitarbeiter;
    fvadrouebergriff = other.fvadrouebergriff;
    fvadroideinsatz = other.fvadroideinsatz;
    fvadroidegebiet = other.fvadroidegebiet;
    fvadroidgservice = other.fvadroidgservice;
    fvadrol1 = other.fvadrol1;
    fvadrol2 = other.fvadrol2;
    fvadrol3 = other.fvadrol3;
    fvadrom = other.fvadrom;
    fvadroaus = other.fvadroaus;
    fvadrot1 = other.fvadrot1;
    fvadrozwang = other.fvadrozwang;
    fvadroueber = other.fvadroueber;
    fvadroausfall = other.fvadroausfall;
    fvadrousausl = other.fvadrousausl;
    fvadroerflprobesch = other.fvadroerflprobesch;
    fvadrokutastung = other.fvadrokutastung;
    fvadrodiffschutz = other.fvadrodiffschutz;
    fvadrobuchholz = other.fvadrobuchholz;
    fvadrossschutz = other.fvadrossschutz;
    fvadroueberstrtrafo = other.fvadroueberstrtrafo;
    faggregateinsatz = other.faggregateinsatz;
    fmurvask_meldestelle = other.fmurvask_meldestelle;
    fmurvask_kuppel = other.fmurvask_kuppel;
    fmurvask_ortung = other.fmurvask_ortung;
    fmurvask_eintreffen = other.fmurvask_eintreffen;
    fmurvask_eintreffen_vor_vu = other.fmurvask_eintreffen_vor_vu;
    fmurvask_bekanntgabe = other.fmurvask_bekanntgabe;
    fmurvask_cbekanntgabe = other.fmurvask_cbekanntgabe;
    fmurvask_erddauer = other.fmurvask_erddauer;
    fkokrs_nr = other.fkokrs_nr;
    fkokrs_bez = other.fkokrs_bez;
    fverantwortlicher_bez = other.fverantwortlicher_bez;
    fverantwortlicher_tel = other.fverantwortlicher_tel;
    fschaltversager = other.fschaltversager;
    fmurvask_zwangslage = other.fmurvask_zwangslage;
    fmurvask_meldung = other.fmurvask_meldung;
    fmurvask_fehlbedienung_leitst = other.fmurvask_fehlbedienung_leitst;
    fmurvask_fehlbedienung_kunde = other.fmurvask_fehlbedienung_kunde;
    fmurvask_fehlbedienung_text = other.fmurvask_fehlbedienung_text;
    fkm_vubeginn = other.fkm_vubeginn;
    fkm_vuende1 = other.fkm_vuende1;
    fkm_vuende2 = other.fkm_vuende2;
    fkm_vuende3 = other.fkm_vuende3;
    fkm_vuende = other.fkm_vuende;
    fkm_vudauer = other.fkm_vudauer;
    fdroenmel_betriebsstelle = other.fdroenmel_betriebsstelle;
    fhr_NB = other.fhr_NB;
    fanzahl_awe = other.fanzahl_awe;
    fanzahl_ausloesungen = other.fanzahl_ausloesungen;
    ffortimpedanz = other.ffortimpedanz;
    fausgef_zevav = other.fausgef_zevav;
    fc40_dauer_e = other.fc40_dauer_e;
    fc40_dauer_de = other.fc40_dauer_de;
    fc40_zevav_de = other.fc40_zevav_de;
    fmoausgefmw = other.fmoausgefmw;
    fmoart = other.fmoart;
    fmotext = other.fmotext;
    fmostatus = other.fmostatus;
    freduzierte_auswahlliste = other.freduzierte_auswahlliste;
    fnetzbereich = other.fnetzbereich;
    fhg_verwendet = other.fhg_verwendet;
    feca_relevant = other.feca_relevant;

    // Both faults delete their message in the destructor, so the copy needs a record of its own; a
    // shared pointer would be deleted twice.
    if (other.fmeldung) fmeldung = new CMeldung(*other.fmeldung);
    fdatengelesen = true;
    const unsigned kunde = gib_kundenversion();
    // Under customer version 24 sendestatus_melden keeps the send status of modes 11 and 12 in
    // these two fields. It belongs to the notices of the source, so the copy starts without it.
    if (kunde == 24) {
        fmurvask_kuppel = leer();
        fmurvask_ortung = leer();
    } else if (kunde == 10) {
        fmostatus = leer();
    }
    // The source's cause entry is dereferenced without a test. This relies on every constructor
    // creating one and on only the destructor's clean-up removing it.
    fanlass1 = new CA_StAnlass(this, *other.fanlass1);
    // Null entries are dropped in this and the following loops, so positions in the copy can be
    // lower than in the source.
    for (const CVDNFehlerort* fe : other.ffehlerorte)
        if (fe) ffehlerorte.push_back(new CVDNFehlerort(this, *fe));
    for (const CAuftrag* a : other.fauftraege)
        if (a) fauftraege.push_back(new CAuftrag(this, *a));
    for (const CVersorgungsstufen* vu : other.fversorgungsstufen)
        if (vu) fversorgungsstufen.push_back(new CVersorgungsstufen(this, *vu, 99999999));
    for (const CSpannungseinbruch* s : other.fspannungseinbrueche)
        if (s) fspannungseinbrueche.push_back(new CSpannungseinbruch(this, *s));
}

CA_StAnlass CStoerung::gib_st_anlass() const { return *fanlass1; }

CStoerung::~CStoerung()
{
    // Every mode: a deleted fault must not stay behind in the list.
    std::vector<CStoerung*>& alle = gib_alle_stoerungen();
    // Done before the sub-records go, so a search of the list no longer meets a half-destroyed
    // fault. Each delete of a listed fault therefore changes the list: a loop that deletes while
    // iterating over it would go on with invalid iterators.
    alle.erase(std::remove(alle.begin(), alle.end(), this), alle.end());
    loesche_unterdatensaetze();
}

bool CStoerung::pruefe_anlass_kategorie() const { return fanlass1 && fanlass1->ist_geplant(); }

QStringList CStoerung::gib_schaltauftraege() const
{
    QStringList liste;
    if (!fanlass1 || (!pruefe_anlass_kategorie() && !ist_anlass_90())) return liste;
    // The leading empty entry is there even without any orders, so a list of size 1 means no order
    // to choose. Example: orders 12 of kind "1", 15 of kind "3" and 20 of kind "2" give "", "12",
    // "20".
    liste << QString();
    for (const CAuftrag* a : fauftraege)
        if (a && QString(a->gib_art()) != QLatin1String("3")) liste << QString::number(a->gib_nummer());
    return liste;
}

// Each list is copied and emptied before its entries are deleted, so a sub-record destructor that
// asks its owner finds an empty list instead of dangling pointers. The cause entry goes last and
// is still there while the others are destroyed. The cleared pointers make a second call harmless.
void CStoerung::loesche_unterdatensaetze()
{
    const std::vector<CVDNFehlerort*> fe = ffehlerorte;
    ffehlerorte.clear();
    for (CVDNFehlerort* f : fe) delete f;
    const std::vector<CAuftrag*> auftraege = fauftraege;
    fauftraege.clear();
    for (CAuftrag* a : auftraege) delete a;
    const std::vector<CVersorgungsstufen*> vu = fversorgungsstufen;
    fversorgungsstufen.clear();
    for (CVersorgungsstufen* v : vu) delete v;
    const std::vector<CSpannungseinbruch*> dips = fspannungseinbrueche;
    fspannungseinbrueche.clear();
    for (CSpannungseinbruch* s : dips) delete s;
    const std::vector<CSchutz*> schutz = fschutz;
    fschutz.clear();
    for (CSchutz* s : schutz) delete s;
    delete fmeldung;
    fmeldung = nullptr;
    delete fanlass1;
    fanlass1 = nullptr;
}

void CStoerung::setze_meldung(CMeldung* meldung)
{
    // Without this test, setting the record already held would delete it and then keep the
    // dangling pointer. Passing null just drops the record.
    if (meldung == fmeldung) return;
    delete fmeldung;
    fmeldung = meldung;
}

// The conditions are independent, not alternatives, so one customer version collects its fields
// from several blocks. Version 24, for example, gets fmostatus, fmotext and fmoart, and
// fleitsystem only if ist_oesterreich holds. It is meant for a fresh fault: the message pointer is
// overwritten without a delete, so a second call under version 27 would lose the record held.
void CStoerung::setze_kundenvorgaben()
{
    const unsigned k = gib_kundenversion();
    const CZeitVDN ungueltig;
    if (k == 1) {
        fvadromitarbeiter = leer();
        fvadrouebergriff = leer();
    }
    if (k == 2) {
        fmurvask_kuppel = leer();
        fmurvask_ortung = leer();
        fmurvask_erddauer = leer();
        fmurvask_fehlbedienung_text = leer();
        fkm_vubeginn = ungueltig;
        fkm_vuende1 = ungueltig;
        fkm_vuende2 = ungueltig;
        fkm_vuende3 = ungueltig;
        fkm_vuende = ungueltig;
    }
    if (k == 20) fnetzbereich = leer();
    if (k == 27) fmeldung = new CMeldung();
    if (k == 2 || k == 20) {
        fmurvask_meldestelle = leer();
        fmurvask_eintreffen = ungueltig;
        fmurvask_bekanntgabe = ungueltig;
    }
    if (k == 5 || k == 6) {
        fmorbrinleitung = leer();
        fmorbrinkeyleitung = leer();
        fsuldrakuw = leer();
        fsuldrakkeyuw = leer();
    }
    if (k == 1 || k == 10 || k == 24) fmostatus = leer();
    if (k == 2 || k == 10 || k == 24) {
        fmotext = leer();
        fmoart = leer();
    }
    if (k == 1 || k == 2 || k == 3) fdroenmel_betriebsstelle = leer();
    if (k == 1 || k == 2 || k == 3 || k == 5 || k == 6) fbemerkung2 = leer();
    if (k == 2 || k == 5) fbemerkung3 = leer();
    if (k == 1 || k == 3 || k == 10 || ist_oesterreich()) fleitsystem = leer();
}

CEingabeInterface* CStoerung::gib_formular_link(int nr) const
{
    return nr >= 0 && nr < ANZAHL_FORMULAR_LINKS ? fformular_links[static_cast<size_t>(nr)] : nullptr;
}

void CStoerung::setze_formular_link(int nr, CEingabeInterface* link)
{
    // A number outside 0 to 11 is ignored here, and gib_formular_link answers it with null.
    if (nr >= 0 && nr < ANZAHL_FORMULAR_LINKS) fformular_links[static_cast<size_t>(nr)] = link;
}

void CStoerung::pruefe_nach_aenderung()
{
    // The message texts are dropped; what remains of the run is what it records in the fault and
    // tells the views. The return value is ignored too, so a run refused for too deep nesting goes
    // unnoticed.
    CQString meldungen{QLatin1String("")};
    pruefe_plausibilitaet_begrenzt(meldungen);
}

void CStoerung::pruefe_vdn()
{
    CQString meldungen = leer();
    plausi_vdn(*this, meldungen, true);
}

CVDNFehlerort* CStoerung::neuer_fehlerort(bool ohne_pruefung)
{
    // The location is in the list before the check runs, so the check already sees it, still
    // empty. The fault owns it; the caller gets rid of it through entferne_fehlerort, not with
    // delete.
    auto* fe = new CVDNFehlerort(static_cast<CSt_base*>(this));
    ffehlerorte.push_back(fe);
    if (!ohne_pruefung) pruefe_vdn();
    return fe;
}

CVersorgungsstufen* CStoerung::neue_versorgungsstufe(bool ohne_pruefung)
{
    return neue_versorgungsstufe(ohne_pruefung, gib_naechste_vu_nr());
}

// The number is taken as given. If it is already in use, gib_versorgungsstufe_zu_nr finds only the
// stage that comes first in the list.
CVersorgungsstufen* CStoerung::neue_versorgungsstufe(bool ohne_pruefung, int32_t nr)
{
    auto* vu = new CVersorgungsstufen(this);
    fversorgungsstufen.push_back(vu);
    // The check sees the stage before it is numbered.
    if (!ohne_pruefung) pruefe_vdn();
    vu->setze_nr(nr);
    return vu;
}

int32_t CStoerung::gib_naechste_vu_nr() const
{
    // Gaps are not filled, but the highest number is free again once its stage is removed: stages
    // 1, 2 and 5 give 6, and after removing stage 5 the next number is 3. Without stages the
    // result is 1.
    int32_t m = 0;
    for (const CVersorgungsstufen* v : fversorgungsstufen)
        if (v) m = std::max(m, v->gib_nr());
    return m + 1;
}

void CStoerung::entferne_fehlerort(CVDNFehlerort* fehlerort, bool ohne_pruefung)
{
    // Removal is followed by the full check, whereas adding runs only the VDN check. Pointers to
    // the entry taken earlier, for example from a sorted stage list, are invalid from here on.
    entferne_aus(ffehlerorte, fehlerort, "entferne_fehlerort", "Fehlerort ist nicht in Liste enthalten");
    if (!ohne_pruefung) pruefe_nach_aenderung();
}

void CStoerung::entferne_versorgungsstufe(CVersorgungsstufen* stufe, bool ohne_pruefung)
{
    entferne_aus(fversorgungsstufen, stufe, "entferne_versorgungsstufe",
                 "Versorgungsstufe ist nicht in Liste enthalten");
    if (!ohne_pruefung) pruefe_nach_aenderung();
}

CVDNFehlerort* CStoerung::gib_fehlerort_nr(int n) const
{
    // The test for n below 1 has to come first: a negative n cast to size_t would become a huge
    // number.
    if (n < 1 || static_cast<size_t>(n) > ffehlerorte.size()) return nullptr;
    return ffehlerorte[static_cast<size_t>(n - 1)];
}

CVDNFehlerort* CStoerung::gib_erster_fehlerort() const { return ffehlerorte.empty() ? nullptr : ffehlerorte.front(); }

bool CStoerung::ist_erster_fehlerort(const CVDNFehlerort* fehlerort) const
{
    return !ffehlerorte.empty() && ffehlerorte.front() == fehlerort;
}

int CStoerung::gib_fehlerort_position(const CVDNFehlerort* fehlerort) const
{
    // With a single location the argument is not compared, so even a pointer to a location of
    // another fault gives 1. ist_erster_fehlerort does compare it.
    if (ffehlerorte.size() <= 1) return static_cast<int>(ffehlerorte.size());
    auto it = std::find(ffehlerorte.begin(), ffehlerorte.end(), fehlerort);
    return it == ffehlerorte.end() ? 0 : static_cast<int>(it - ffehlerorte.begin()) + 1;
}

int CStoerung::gib_ausfallart_erster_fehlerort() const
{
    const CVDNFehlerort* fe = gib_erster_fehlerort();
    return fe ? fe->gib_ausfallart() : NICHT_GESETZT;
}

void CStoerung::uebernimm_fehlerorte(const std::vector<const CFe_base*>& basen)
{
    // The base records are only read and stay with the caller; null entries are skipped.
    for (const CFe_base* b : basen)
        if (b) ffehlerorte.push_back(new CVDNFehlerort(this, *b));
}

std::vector<CVersorgungsstufen*> CStoerung::gib_versorgungsstufen_sortiert() const
{
    std::vector<CVersorgungsstufen*> sortiert;
    for (CVersorgungsstufen* v : fversorgungsstufen)
        if (v) sortiert.push_back(v);
    // Only the local copy is sorted, so the list keeps its entry order. Example: A 10:00 to 11:00,
    // B 09:00 to 12:00 and C 10:00 to 10:30 give B, C, A. The stable sort keeps stages with equal
    // times in list order, so positions do not change from call to call.
    std::stable_sort(sortiert.begin(), sortiert.end(), [](const CVersorgungsstufen* a, const CVersorgungsstufen* b) {
        if (a->gib_beginn_direkt() < b->gib_beginn_direkt()) return true;
        if (b->gib_beginn_direkt() < a->gib_beginn_direkt()) return false;
        return a->gib_ende_direkt() < b->gib_ende_direkt();
    });
    return sortiert;
}

CVersorgungsstufen* CStoerung::gib_versorgungsstufe_sortiert_nr(int n) const
{
    // Sorts anew on every call. A loop over all stages is cheaper on one result of
    // gib_versorgungsstufen_sortiert.
    const std::vector<CVersorgungsstufen*> sortiert = gib_versorgungsstufen_sortiert();
    if (n < 1 || static_cast<size_t>(n) > sortiert.size()) return nullptr;
    return sortiert[static_cast<size_t>(n - 1)];
}

namespace {

unsigned position_in(const std::vector<CVersorgungsstufen*>& liste, const CVersorgungsstufen* stufe)
{
    // Two results mean "no position": this one for an empty list and 0 for a stage that is not in
    // it. A caller that tests for 0 alone would take the large value for a position.
    if (liste.empty()) return 0xFFFFFFFFu;
    auto it = std::find(liste.begin(), liste.end(), stufe);
    return it == liste.end() ? 0 : static_cast<unsigned>(it - liste.begin()) + 1;
}

}  // namespace

unsigned CStoerung::gib_versorgungsstufe_sortiert_position(const CVersorgungsstufen* stufe) const
{
    // Spares the sort when there are no stages. Sorted and entered positions differ: with A, B, C
    // entered in that order and sorted as B, C, A, stage A is at 3 here and at 1 in
    // gib_versorgungsstufe_position.
    if (fversorgungsstufen.empty()) return 0xFFFFFFFFu;
    return position_in(gib_versorgungsstufen_sortiert(), stufe);
}

unsigned CStoerung::gib_versorgungsstufe_position(const CVersorgungsstufen* stufe) const
{
    return position_in(fversorgungsstufen, stufe);
}

bool CStoerung::hat_versorgungsstufe_nr(int nr) const { return gib_versorgungsstufe_zu_nr(nr) != nullptr; }

CVersorgungsstufen* CStoerung::gib_versorgungsstufe_zu_nr(int nr) const
{
    for (CVersorgungsstufen* v : fversorgungsstufen)
        if (v && v->gib_nr() == nr) return v;
    return nullptr;
}

std::vector<CVersorgungsstufen*> CStoerung::gib_versorgungsstufen_zeitgruppe(unsigned n) const
{
    std::vector<CVersorgungsstufen*> ergebnis;
    // Capture modes 2 and 3 select the stages by another test than the rest, so the same stages
    // can form different groups depending on the mode.
    const bool oe = ist_erfassungsmodus_2_oder_3();
    auto zaehlt = [oe](const CVersorgungsstufen* v) { return oe ? v->ist_zaehlende_unterbrechung() : v->ist_vdnrelevant(); };
    const std::vector<CVersorgungsstufen*> sortiert = gib_versorgungsstufen_sortiert();
    CZeitVDN beginn;
    CZeitVDN ende;
    // The times of the first counting stage are taken beforehand, so the comparison below finds no
    // change there and that stage opens group 1 rather than 2.
    for (const CVersorgungsstufen* v : sortiert)
        if (zaehlt(v)) {
            beginn = v->gib_beginn_direkt();
            ende = v->gib_ende_direkt();
            break;
        }
    // After the sort, stages with equal begin and end stand next to each other, so a change from
    // the previous counting stage starts a new group. Example with n = 2 and the stages 8 to 9, 8
    // to 9, 8 to 10 and 11 to 12: the first two are group 1, the third raises i to 2 and is taken,
    // the fourth raises i to 3 and ends the search. The result is empty for n = 0 or an n beyond
    // the last group.
    unsigned i = 1;
    for (CVersorgungsstufen* v : sortiert) {
        if (!zaehlt(v)) continue;
        if (v->gib_beginn_direkt() != beginn || v->gib_ende_direkt() != ende) ++i;
        if (n == i) ergebnis.push_back(v);
        if (n < i) return ergebnis;
        beginn = v->gib_beginn_direkt();
        ende = v->gib_ende_direkt();
    }
    return ergebnis;
}

void CStoerung::sendestatus_melden(const CQString& text, int modus)
{
    switch (modus) {
    case 11: fmurvask_kuppel = text; break;
    case 12: fmurvask_ortung = text; break;
    case 13: fmurvask_erddauer = text; break;
    case 14: fmurvask_fehlbedienung_text = text; break;
    // An unknown mode leaves before the display is reached, so the display shows only texts that
    // were also stored.
    default: return;
    }
    // The display is not owned and held as a plain pointer, so whoever destroys it has to set it
    // to null here first.
    if (fstatusanzeige) fstatusanzeige->zeige_sendestatus(text);
}
