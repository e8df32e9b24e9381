/*
 * Implements a network record whose column values lie in the value store, while key, comment,
 * rights and check state are members beside it. Linking to faults runs from the fault to the
 * network, so the network finds its faults by searching the global fault list, and has to clear
 * their links there before it disappears. Key changes and destruction are passed on to CFWNetze,
 * whose list is also what the search for the last and the next free network number runs through.
 */
#include "fernwaerme/model/cfwnetz.h"

#include "fernwaerme/model/cfwdatenbankzugriff.h"
#include "fernwaerme/model/cfwnetze.h"
#include "fernwaerme/model/cfwstoerung.h"
#include "fernwaerme/model/fw_bezeichner.h"
#include "sektor/sektor_dienste.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>

#include <exception>

namespace {

QString tr(const char* text) { return QCoreApplication::translate("CFWNetz", text); }

// Set while loesche_netze clears the faults' links itself.
bool sammelloeschung = false;

}  // namespace

CFWNetz::CFWNetz() : CSektorDatensatz(gib_fw_tabelle(e_t_FWnetze)) {}

CFWNetz::CFWNetz(const CFWSchluessel& schluessel)
    : CSektorDatensatz(gib_fw_tabelle(e_t_FWnetze)), fschluessel(schluessel)
{
}

// The copy is a new, unsaved record: the id member, the read flag and the protocol action are left
// out of the list and take their defaults. It is not entered in the network collection here.
CFWNetz::CFWNetz(const CFWNetz& quelle)
    : CFWItemInterface(quelle), CSektorDatensatz(quelle), fdarf_nschreiben(quelle.fdarf_nschreiben),
      fdarf_sschreiben(quelle.fdarf_sschreiben), fin_bearbeitung(true), fpruefstatus(quelle.fpruefstatus),
      fkommentar(quelle.fkommentar), fschluessel(quelle.fschluessel)
{
    // The copied value store still holds the source's id; without this the column would contradict
    // fiddatenbank, which is -1.
    setze_int(e_fn_r_id, -1);
}

CFWNetz::~CFWNetz()
{
    // Leaves the collection while the key is still intact, since members are destroyed only after
    // this body.
    CFWNetze::entferne_netz(this);
    if (sammelloeschung)
        return;
    // Faults keep no link to a network that is gone.
    for (CFWStoerung* stoerung : CFWStoerung::gib_stoerungsliste())
        if (stoerung && stoerung->gib_netz() == this)
            stoerung->vergiss_netz();
}

// Deleting one by one would search the whole fault list for each network. Here the links are
// cleared in one pass and the flag makes the destructors skip theirs: 100 networks and 5000 faults
// take 5000 steps instead of 500000. The pointers are invalid afterwards.
void CFWNetz::loesche_netze(const std::vector<CFWNetz*>& netze)
{
    const std::set<const CFWNetz*> weg(netze.begin(), netze.end());
    for (CFWStoerung* stoerung : CFWStoerung::gib_stoerungsliste())
        if (stoerung && weg.count(stoerung->gib_netz()))
            stoerung->vergiss_netz();
    sammelloeschung = true;
    for (CFWNetz* netz : netze)
        delete netz;
    sammelloeschung = false;
}

// The index is ordered by key, so it has to be rebuilt after the change. When that throws for a
// duplicate, the new key is already in place and is not taken back here.
void CFWNetz::setze_schluessel(const CFWSchluessel& schluessel)
{
    fschluessel = schluessel;
    CFWNetze::aktualisiere_felder();
}

// The id is held twice, as member and as column; setting it only through setze_int would leave
// gib_id() at the old value.
void CFWNetz::setze_id(int id)
{
    fiddatenbank = id;
    setze_int(e_fn_r_id, id);
}

// Release and editing are opposites of one flag, which also answers ist_schreibgeschuetzt():
// releasing a network makes it read as write-protected.
void CFWNetz::setze_freigabe(bool freigegeben)
{
    fin_bearbeitung = !freigegeben;
    fschluessel.melde_freigabe(freigegeben);
}

bool CFWNetz::ist_gesperrt() const { return gib_bool(e_fn_b_lock); }

void CFWNetz::setze_pruefstatus(int status, bool erzwingen)
{
    if (!gib_globalen_schreibschutz() || erzwingen)
        fpruefstatus = status;
}

CQString CFWNetz::gib_statustext() const { return CQString(fpruefstatus == 1 ? tr("Ok") : tr("Fehler")); }

// Both rules are tested independently, so an empty operator number with year 2003 appends two
// texts. The texts are added to meldung, whose earlier content stays; year 2004 passes.
bool CFWNetz::pruefe_schluessel(CQString& meldung) const
{
    bool fehler = false;
    if (fschluessel.gib_evunr().isEmpty()) {
        meldung += CFWNetze::gib_netzregel(1u);
        fehler = true;
    }
    if (fschluessel.gib_jahr() < 2004) {
        meldung += CFWNetze::gib_netzregel(3u);
        fehler = true;
    }
    return fehler;
}

CFWNetz::Pruefergebnisse CFWNetz::pruefe(CQString& meldung) const { return {{0, pruefe_schluessel(meldung)}}; }

double CFWNetz::gib_kennzahl(int) const { return 0.0; }

unsigned int CFWNetz::gib_uint(int spalte) const
{
    return static_cast<unsigned int>(CSektorDatensatz::gib_uint(spalte, true));
}

void CFWNetz::setze_uint(int spalte, unsigned int wert) { CSektorDatensatz::setze_uint(spalte, static_cast<int>(wert)); }

CQString CFWNetz::gib_erfasser() const { return gib_string(e_fn_s_ersteller); }
void CFWNetz::setze_erfasser(const CQString& name) { setze_string(e_fn_s_ersteller, name); }
CZeitVDN CFWNetz::gib_erfassungszeit() const { return gib_zeit(e_fn_v_erstelldatum); }
void CFWNetz::setze_erfassungszeit(const CZeitVDN& zeit) { setze_zeit(e_fn_v_erstelldatum, zeit); }
CQString CFWNetz::gib_aenderer() const { return gib_string(e_fn_s_aktuellanwender); }
void CFWNetz::setze_aenderer(const CQString& name) { setze_string(e_fn_s_aktuellanwender, name); }
CZeitVDN CFWNetz::gib_aenderungszeit() const { return gib_zeit(e_fn_v_aktuelldatum); }
void CFWNetz::setze_aenderungszeit(const CZeitVDN& zeit) { setze_zeit(e_fn_v_aktuelldatum, zeit); }
CQString CFWNetz::gib_netzname() const { return gib_string(e_fn_s_netzname); }
void CFWNetz::setze_netzname(const CQString& name) { setze_string(e_fn_s_netzname, name); }

CQString CFWNetz::gib_text(int modus) const { return gib_schluesseltext(fschluessel, gib_netzname(), modus); }

CQString CFWNetz::gib_schluesseltext(const CBasisSchluessel& schluessel, const CQString& name, int modus)
{
    return gib_netz_schluesseltext(schluessel, name, modus);
}

// The set is ordered by pointer, not by fault number or list position. An exception is reported
// and not passed on; the faults found until then are still returned.
std::set<CFWStoerung*> CFWNetz::gib_stoerungen() const
{
    std::set<CFWStoerung*> ergebnis;
    try {
        for (CFWStoerung* stoerung : CFWStoerung::gib_stoerungsliste())
            if (stoerung && stoerung->gib_netz() == this)
                ergebnis.insert(stoerung);
    } catch (CFehlerBasis& fehler) {
        fehler.melde(false);
    } catch (const std::exception& e) {
        protokolliere_meldung(E_SYNTAXFEHLER, funktion_klasse(), CQString("gib_stoerungen"),
                              CQString(QStringLiteral("Catch exception in CFWNetz::gib_stoerungen : %1")
                                           .arg(QString::fromUtf8(e.what()))));
    }
    return ergebnis;
}

// A basic key carries the year in gib_wert() and the operator number in gib_text(); its network
// number plays no part here. Last means last changed, which need not be the highest number.
CQString CFWNetz::gib_letzte_netznummer(const CBasisSchluessel& schluessel)
{
    const CFWNetz* letzter = nullptr;
    CZeitVDN letzte_zeit;
    for (const CFWNetz* netz : CFWNetze::gib_netzliste()) {
        if (!netz || netz->fschluessel.gib_wert() != schluessel.gib_wert() ||
            netz->fschluessel.gib_evunr() != schluessel.gib_text())
            continue;
        const CZeitVDN zeit = netz->gib_aenderungszeit();
        // With equal times the later list entry wins: for 10:00, 12:00 and 12:00 the third network
        // is taken.
        if (!letzter || !(zeit < letzte_zeit)) {
            letzter = netz;
            letzte_zeit = zeit;
        }
    }
    return letzter ? letzter->fschluessel.gib_netz_nr() : CQString();
}

// The last number is only the starting point. If 00003 was changed last but 00004 exists, the
// check rejects 00004 and the search goes on. Null as third argument means that no network is
// exempt.
CQString CFWNetz::gib_neue_netznummer(const CBasisSchluessel& schluessel)
{
    return gib_naechste_freie_nummer(gib_letzte_netznummer(schluessel), [&](const CQString& nummer) {
        return ist_netznummer_frei(nummer, schluessel, nullptr);
    });
}

// Searches the list instead of the index, so networks appended but not yet indexed count as well.
// Passing the network being edited as ausser lets it keep its own number.
bool CFWNetz::ist_netznummer_frei(const CQString& nummer, const CBasisSchluessel& schluessel, const CFWNetz* ausser)
{
    for (const CFWNetz* netz : CFWNetze::gib_netzliste())
        if (netz && netz != ausser && netz->fschluessel.gib_wert() == schluessel.gib_wert() &&
            netz->fschluessel.gib_evunr() == schluessel.gib_text() && netz->fschluessel.gib_netz_nr() == nummer)
            return false;
    return true;
}
