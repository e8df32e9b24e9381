/*
 * Keeps the values, key and flags of a network, and answers questions about its faults and about
 * network numbers by scanning the program-wide lists. None of these answers is cached: faults are
 * matched by their network pointer, numbers by year and operator. Destruction therefore has to
 * take the network out of the collection and clear the faults' links, or later scans would meet a
 * dead pointer.
 */
#include "abwasser/model/cawnetz.h"

#include "abwasser/model/aw_bezeichner.h"
#include "abwasser/model/cawdatenbankzugriff.h"
#include "abwasser/model/cawnetze.h"
#include "abwasser/model/cawstoerung.h"
#include "sektor/sektor_dienste.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>

#include <exception>

namespace {

QString tr(const char* text) { return QCoreApplication::translate("CAWNetz", text); }

// The network of netze with the latest change time; of equal times the one
// found last in identity order.
const CAWNetz* zuletzt_geaendert(const CAWNetze::Netzliste& netze)
{
    std::set<const CAWNetz*, SAWIdentitaet> menge(netze.begin(), netze.end());
    const CAWNetz* neuester = nullptr;
    CZeitVDN neueste_zeit;
    for (const CAWNetz* netz : menge) {
        if (!netz)
            continue;
        const CZeitVDN zeit = netz->gib_aktuelldatum();
        // An equal time also replaces the candidate: of changes at 10:00, 11:00 and 11:00, the
        // second 11:00 network wins. Identity order is address order, so the winner among equal
        // times can differ between runs.
        if (!neuester || !(zeit < neueste_zeit)) {
            neuester = netz;
            neueste_zeit = zeit;
        }
    }
    return neuester;
}

// Set while loesche_netze clears the faults' links itself.
bool sammelloeschung = false;

}  // namespace

CAWNetz::CAWNetz() : CSektorDatensatz(gib_aw_tabelle(e_t_AWnetze)) {}

CAWNetz::CAWNetz(const CAWSchluessel& schluessel)
    : CSektorDatensatz(gib_aw_tabelle(e_t_AWnetze)), fschluessel(schluessel)
{
}

// The column values include the source's id, while fid starts at -1 and gib_id reads fid alone;
// setze_id brings both together. The copy is not entered into the collection here.
CAWNetz::CAWNetz(const CAWNetz& quelle)
    : CAWItemInterface(quelle), CSektorDatensatz(quelle), fschreibrecht_netz(quelle.fschreibrecht_netz),
      fschreibrecht_stoerungen(quelle.fschreibrecht_stoerungen), fschreibbar(true),
      fpruefstatus(quelle.fpruefstatus), fkommentar(quelle.fkommentar), fschluessel(quelle.fschluessel)
{
    // The source's tree item stays the source's: the copy gets its own.
}

CAWNetz::~CAWNetz()
{
    // Done first, while the key and the columns still exist; members are destroyed only after this
    // body.
    CAWNetze::entferne_netz(this);
    if (sammelloeschung)
        return;
    // Faults keep no link to a network that is gone.
    for (CAWStoerung* stoerung : CAWStoerung::gib_stoerungsliste())
        if (stoerung && stoerung->gib_netz() == this)
            stoerung->vergiss_netz();
}

void CAWNetz::loesche_netze(const std::vector<CAWNetz*>& netze)
{
    // One pass clears all links before any network is deleted, and the flag then spares each
    // destructor its own pass. With 200 networks and 10,000 faults that means 10,000 set lookups
    // instead of 2,000,000 comparisons.
    const std::set<const CAWNetz*> weg(netze.begin(), netze.end());
    for (CAWStoerung* stoerung : CAWStoerung::gib_stoerungsliste())
        if (stoerung && weg.count(stoerung->gib_netz()))
            stoerung->vergiss_netz();
    sammelloeschung = true;
    for (CAWNetz* netz : netze)
        delete netz;
    sammelloeschung = false;
}

void CAWNetz::setze_schluessel(const CAWSchluessel& schluessel)
{
    // The key is already replaced when the index rebuild throws for a duplicate, so a caller that
    // catches the exception finds the new key in this network.
    fschluessel = schluessel;
    CAWNetze::aktualisiere_felder();
}

unsigned int CAWNetz::gib_uint(int spalte) const
{
    return static_cast<unsigned int>(CSektorDatensatz::gib_uint(spalte, true));
}

void CAWNetz::setze_uint(int spalte, unsigned int wert) { CSektorDatensatz::setze_uint(spalte, static_cast<int>(wert)); }

void CAWNetz::setze_id(int id)
{
    // The id is kept twice. Writing the column directly through setze_int would leave gib_id with
    // the old value.
    fid = id;
    setze_int(e_an_r_id, id);
}

CQString CAWNetz::gib_ersteller() const { return CSektorDatensatz::gib_string(e_an_s_ersteller); }
void CAWNetz::setze_ersteller(const CQString& name) { setze_string(e_an_s_ersteller, name); }
CZeitVDN CAWNetz::gib_erstelldatum() const { return gib_zeit(e_an_v_erstelldatum); }
void CAWNetz::setze_erstelldatum(const CZeitVDN& zeit) { setze_zeit(e_an_v_erstelldatum, zeit); }
CQString CAWNetz::gib_aktuellanwender() const { return CSektorDatensatz::gib_string(e_an_s_aktuellanwender); }
void CAWNetz::setze_aktuellanwender(const CQString& name) { setze_string(e_an_s_aktuellanwender, name); }
CZeitVDN CAWNetz::gib_aktuelldatum() const { return gib_zeit(e_an_v_aktuelldatum); }
void CAWNetz::setze_aktuelldatum(const CZeitVDN& zeit) { setze_zeit(e_an_v_aktuelldatum, zeit); }
CQString CAWNetz::gib_netzname() const { return CSektorDatensatz::gib_string(e_an_s_netzname); }
void CAWNetz::setze_netzname(const CQString& name) { setze_string(e_an_s_netzname, name); }

void CAWNetz::setze_schreibschutz(bool schreibgeschuetzt)
{
    // The flag starts as false, so a newly constructed network counts as read-only until this is
    // called with false; a copy starts out writable.
    fschreibbar = !schreibgeschuetzt;
    fschluessel.melde_schreibschutz(schreibgeschuetzt);
}

void CAWNetz::setze_pruefstatus(int status, bool erzwingen)
{
    if (!gib_globalen_schreibschutz() || erzwingen)
        fpruefstatus = status;
}

CQString CAWNetz::gib_pruefstatus_text() const { return CQString(fpruefstatus == 1 ? tr("Ok") : tr("Fehler")); }

// The result has the single entry 0, which is false because pruefe_regeln is. The stored check
// results and the check status stay as they were.
CAWNetz::Pruefergebnisse CAWNetz::pruefe(CQString& meldung) const { return {{0u, pruefe_regeln(meldung)}}; }

bool CAWNetz::pruefe_regeln(CQString&) const { return false; }

double CAWNetz::gib_kennwert(int) const { return 0.0; }

CQString CAWNetz::gib_anzeigetext(int ebene) const
{
    return fschluessel.gib_schluessel_text(gib_netzname(), ebene);
}

std::set<CAWStoerung*, SAWIdentitaet> CAWNetz::gib_stoerungen() const
{
    // Walks the complete fault list on every call. An exception is logged and not passed on, and
    // the faults collected up to then are returned, so the set may be incomplete.
    std::set<CAWStoerung*, SAWIdentitaet> ergebnis;
    try {
        for (CAWStoerung* stoerung : CAWStoerung::gib_stoerungsliste())
            if (stoerung && stoerung->gib_netz() == this)
                ergebnis.insert(stoerung);
    } catch (CFehlerBasis& fehler) {
        fehler.melde(false);
    } catch (const std::exception& e) {
        protokolliere_meldung(E_SYNTAXFEHLER, funktion_klasse(), CQString("gib_stoerungen"),
                              CQString(QStringLiteral("Catch exception in CAWNetz::gib_stoerungen : %1")
                                           .arg(QString::fromUtf8(e.what()))));
    }
    return ergebnis;
}

CQString CAWNetz::gib_letzter_betreiber()
{
    const CAWNetz* netz = zuletzt_geaendert(CAWNetze::gib_netzliste());
    return netz ? netz->fschluessel.gib_evunr() : CQString();
}

CQString CAWNetz::gib_letzte_netznummer(const CBasisSchluessel& schluessel)
{
    // In the passed key gib_wert is compared with the year and gib_text with the operator number.
    // The result is the number changed last, not the highest one.
    CAWNetze::Netzliste passende;
    for (CAWNetz* netz : CAWNetze::gib_netzliste())
        if (netz && netz->fschluessel.gib_wert() == schluessel.gib_wert() &&
            netz->fschluessel.gib_evunr() == schluessel.gib_text())
            passende.push_back(netz);
    const CAWNetz* netz = zuletzt_geaendert(passende);
    return netz ? netz->fschluessel.gib_netz_nr() : CQString();
}

CQString CAWNetz::gib_naechste_netznummer(const CBasisSchluessel& schluessel)
{
    // The search starts from the number changed last, so a candidate may already be taken: with
    // 00004 changed last and 00005 present, the test rejects 00005.
    return gib_naechste_freie_nummer(gib_letzte_netznummer(schluessel), [&](const CQString& nummer) {
        return ist_netznummer_frei(nummer, schluessel, nullptr);
    });
}

bool CAWNetz::ist_netznummer_frei(const CQString& netz_nr, const CBasisSchluessel& schluessel, const CAWNetz* ausser)
{
    // Pass the network being edited as ausser, or its own number counts as taken; null compares
    // against the whole collection.
    for (const CAWNetz* netz : CAWNetze::gib_netzliste())
        if (netz && netz != ausser && netz->fschluessel.gib_wert() == schluessel.gib_wert() &&
            netz->fschluessel.gib_evunr() == schluessel.gib_text() && netz->fschluessel.gib_netz_nr() == netz_nr)
            return false;
    return true;
}
