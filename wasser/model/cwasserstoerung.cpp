/*
 * Creates, copies, edits and destroys one water fault in memory. Several facts exist twice, as a
 * member and as a column of the value store, and the setters write both so that display and stored
 * row agree. Damages and stages are owned through raw pointers: they are built here with the fault
 * as parent and deleted on removal or with the fault. Adding or removing one reruns the damage
 * check unless the caller asks for silence. The form is only linked, and both sides of that link
 * are kept in step.
 */
#include "wasser/model/cwasserstoerung.h"

#include "wasser/model/cwasserdatenbankzugriff.h"
#include "wasser/model/cwasserdokument.h"
#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwasserschaden.h"
#include "wasser/model/cwasserstoerungen.h"
#include "wasser/model/cwasserversorgungsstufen.h"
#include "wasser/model/wasser_bezeichner.h"
#include "wasser/model/wasser_codetabellen.h"

#include "sektor/sektor_dienste.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqfehler.h"
#include "zevav/model/ceingabeinterface.h"

#include <QCoreApplication>

#include <algorithm>

ORV_KLASSE_DEF(CWasserStoerung, CObjekt)

namespace {

QString tr(const char* text) { return QCoreApplication::translate("CWasserStoerung", text); }

// Columns are bound to their roles by position, so the order here must follow the members of
// SSektorStoerungsspalten.
const SSektorStoerungsspalten kSpalten = {e_ws_r_id,           e_ws_s_nummer,          e_ws_s_ersteller,
                                          e_ws_v_erstelldatum, e_ws_s_aktuellanwender, e_ws_v_aktuelldatum,
                                          e_ws_i_pstatus,      e_ws_b_abgeschlossen};

template <class T>
void loesche_liste(std::vector<T*>& liste)
{
    // Swapping first leaves the owner's list empty while the destructors run, so nothing that
    // reads the list meanwhile meets a deleted entry.
    std::vector<T*> weg;
    weg.swap(liste);
    for (T* eintrag : weg)
        delete eintrag;
}

template <class T>
T* gib_eintrag(const std::vector<T*>& liste, int n)
{
    // Positions count from 1: with three entries, n = 3 gives index 2, while 0, 4 and negative
    // values give null.
    return n >= 1 && n <= static_cast<int>(liste.size()) ? liste[static_cast<size_t>(n - 1)] : nullptr;
}

}  // namespace

CWasserStoerung::CWasserStoerung() : CWasserStoerung(CWasserSchluessel()) {}

CWasserStoerung::CWasserStoerung(const CBasisSchluessel& schluessel)
    : CSektorStoerungsDatensatz(nullptr, kSpalten), fschluessel(schluessel)
{
    initialisiere(nullptr);
}

CWasserStoerung::CWasserStoerung(const CWasserSchluessel& schluessel)
    : CSektorStoerungsDatensatz(nullptr, kSpalten), fschluessel(schluessel)
{
    initialisiere(nullptr);
}

// The item interface is built fresh, so the copy starts without the source's tree item. The loaded
// flag and the protocol kind also fall back to their defaults, false and kNichtGesetzt.
CWasserStoerung::CWasserStoerung(const CWasserStoerung& quelle)
    : CObjekt(quelle), CWasserItemInterface(), CSektorStoerungsDatensatz(nullptr, kSpalten),
      fschluessel(quelle.fschluessel), fzeit(quelle.fzeit), fnummer(quelle.fnummer), ftextblock(quelle.ftextblock),
      fgesperrt(quelle.fgesperrt), fschreibrecht(quelle.fschreibrecht), fabgeschlossen(quelle.fabgeschlossen),
      fsparte(quelle.fsparte), fpruefstatus(quelle.fpruefstatus)
{
    initialisiere(&quelle.gib_daten());
    // Each child is cloned with the new fault as parent, since the source deletes its own. The
    // order is kept, so gib_schaden(n) finds the counterpart in both.
    for (const CWasserSchaden* schaden : quelle.fschaeden)
        fschaeden.push_back(new CWasserSchaden(this, *schaden));
    for (const CWasserVersorgungsstufen* stufe : quelle.fstufen)
        fstufen.push_back(new CWasserVersorgungsstufen(this, *stufe));
}

// Shared by the constructors, which call it after the member initialisers. Without a source, the
// value store starts as an empty row of the fault table.
void CWasserStoerung::initialisiere(const CDBDaten* quelle)
{
    fmarkierer = nullptr;
    if (quelle)
        setze_daten(*quelle);
    else
        fdaten = CDBDaten(gib_wasser_tabelle(e_t_wasserstoerungen));
    fdokumente = std::make_unique<CWasserDokument>(this);
}

CWasserStoerung::~CWasserStoerung()
{
    // Leaving the registry comes first, while the fault is still complete. The vectors hold raw
    // pointers and would not free their entries themselves, hence the explicit deletion at the
    // end.
    CWasserStoerungen::melde_stoerung_ab(this);
    loese_betrachter(fformular);
    fformular = nullptr;
    loesche_liste(fschaeden);
    loesche_liste(fstufen);
}

void CWasserStoerung::ausgabe(std::ostream&) const {}

// ---- values

unsigned int CWasserStoerung::gib_uint(int spalte) const
{
    // The cast keeps the bits: a stored -1 comes out as 4294967295, so test for the unset value
    // and not for a negative one.
    return static_cast<unsigned int>(CSektorDatensatz::gib_uint(spalte, true));
}

void CWasserStoerung::setze_uint(int spalte, unsigned int wert)
{
    CSektorDatensatz::setze_uint(spalte, static_cast<int>(wert));
}

void CWasserStoerung::setze_bool(int spalte, const CQString& text)
{
    // The comparison is exact, so "ja" or "true" count as false.
    CSektorDatensatz::setze_bool(spalte, text == QLatin1String("Ja") || text == QLatin1String("1"));
}

// ---- key, number, identifiers

void CWasserStoerung::setze_nummer(const CQString& nummer)
{
    // gib_id and gib_dateiid read the member, not the column, so both have to change together.
    fnummer = nummer;
    setze_string(e_ws_s_nummer, nummer);
}

// The year comes from the key. setze_schluessel therefore changes it without touching e_ws_i_jahr;
// only setze_jahr updates both.
unsigned int CWasserStoerung::gib_jahr() const { return static_cast<unsigned int>(fschluessel.gib_wert()); }

void CWasserStoerung::setze_jahr(int jahr)
{
    fschluessel.setze_jahr(static_cast<unsigned int>(jahr));
    setze_int(e_ws_i_jahr, jahr);
}

void CWasserStoerung::setze_id(int id)
{
    fid = id;
    setze_int(e_ws_r_id, id);
}

CQString CWasserStoerung::gib_id() const
{
    // The three texts go in with one arg call, so a "%4" inside one of them is not taken for a
    // placeholder. Year 2020, texts "12" and "3" and number "7" give "W_2020 12 3 7".
    return CQString(QStringLiteral("W_%1 %2 %3 %4")
                        .arg(fschluessel.gib_wert())
                        .arg(fschluessel.gib_text(), fschluessel.gib_text2(), fnummer));
}

CQString CWasserStoerung::gib_dateiid() const
{
    return CQString(QStringLiteral("W_%1_%2_%3_%4")
                        .arg(fschluessel.gib_wert())
                        .arg(fschluessel.gib_text(), fschluessel.gib_text2(), fnummer));
}

CQString CWasserStoerung::gib_protokollschluessel() const
{
    return gib_netzschluessel_text(fschluessel, CQString(), 3, false);
}

// ---- network

void CWasserStoerung::setze_netz(CWasserNetz* netz)
{
    fnetz = netz;
    if (!netz)
        return;
    // The operator number is taken from the key, not from the network, so the key must be set
    // before this call. With a null network both columns keep their earlier values.
    setze_int(e_ws_g_netzid, netz->gib_db_id());
    setze_string(e_ws_s_evunummer, fschluessel.gib_text());
}

int CWasserStoerung::gib_netz_erfassungsmodus() const
{
    return fnetz ? static_cast<int>(fnetz->gib_erfassungsmodus()) : kNichtGesetzt;
}

// Without a network, or with a mode other than 0 and 1, both queries are false.
bool CWasserStoerung::ist_modus_a() const { return fnetz && gib_netz_erfassungsmodus() == 0; }
bool CWasserStoerung::ist_modus_b() const { return fnetz && gib_netz_erfassungsmodus() == 1; }

// ---- flags

bool CWasserStoerung::ist_dvgw_relevant() const { return gib_bool(e_ws_b_DVGWrelevant); }

void CWasserStoerung::setze_bearbeitbar(bool bearbeitbar)
{
    fgesperrt = !bearbeitbar;
    // The lock column holds "in editing", as every sector's does.
    CSektorDatensatz::setze_bool(e_ws_b_lock, bearbeitbar);
    // This switch is shared by all faults: the last call decides whether an unforced
    // setze_pruefstatus stores anything, whichever fault it is made on.
    setze_globalen_schreibschutz(!bearbeitbar);
    if (fmarkierer)
        fmarkierer->setze_schreibschutz(!bearbeitbar);
    for (CWasserSchaden* schaden : fschaeden)
        schaden->setze_bearbeitbar(bearbeitbar);
}

void CWasserStoerung::setze_abgeschlossen(bool abgeschlossen)
{
    fabgeschlossen = abgeschlossen;
    CSektorDatensatz::setze_bool(e_ws_b_abgeschlossen, abgeschlossen);
}

CQString CWasserStoerung::gib_sparte_text() const
{
    switch (fsparte) {
    case 1: return CQString(tr("Trinkwasser"));
    case 2: return CQString(tr("Abwasser"));
    default: return CQString(tr("Undefiniert"));
    }
}

// ---- observers

void CWasserStoerung::setze_formular(CWasserListViewItemInterface* formular)
{
    if (fformular && fformular != formular)
        loese_betrachter(fformular);
    fformular = formular;
    if (!formular)
        return;
    // A form shows one fault at a time. Its former fault must be released before the assignment
    // below overwrites the form's pointer to it.
    if (formular->fdatensatz && formular->fdatensatz != this)
        formular->fdatensatz->loese_link(formular);
    formular->fdatensatz = this;
}

void CWasserStoerung::loese_link(CWasserListViewItemInterface* betrachter)
{
    CWasserItemInterface::loese_link(betrachter);
    // The tree item can be released through this call too; the form link is dropped only if the
    // viewer is the form.
    if (fformular == betrachter)
        fformular = nullptr;
}

// ---- damages and stages

CWasserSchaden* CWasserStoerung::neuer_schaden(bool still)
{
    auto* schaden = new CWasserSchaden(this);
    fschaeden.push_back(schaden);
    // The damage is already in the list, so the rerun covers it. The finding texts are thrown
    // away; what stays is the check state and the result for class 0.
    if (!still) {
        CQString verworfen;
        pruefe_schaeden(verworfen);
    }
    schaden->setze_stoerung(this);
    return schaden;
}

void CWasserStoerung::entferne_schaden(CWasserSchaden* schaden, bool still)
{
    const auto it = std::find(fschaeden.begin(), fschaeden.end(), schaden);
    if (!schaden || it == fschaeden.end())
        throw CQFehler(E_PROGRAMMIERFEHLER, kurzausgabe_klasse(), CQString("entferne_schaden"),
                       CQString(tr("Schaden ist nicht in Liste enthalten")));
    // Removed from the list before deletion, so the recheck does not walk over a dangling pointer.
    // The caller's pointer is invalid afterwards.
    fschaeden.erase(it);
    delete schaden;
    if (!still) {
        CQString verworfen;
        pruefe_schaeden(verworfen);
    }
}

CWasserSchaden* CWasserStoerung::gib_schaden(int n) const { return gib_eintrag(fschaeden, n); }

// Runs no check, so the check state stays as it was.
void CWasserStoerung::leere_schaeden() { loesche_liste(fschaeden); }

CWasserVersorgungsstufen* CWasserStoerung::neue_versorgungsstufe(bool still)
{
    auto* stufe = new CWasserVersorgungsstufen(this);
    fstufen.push_back(stufe);
    // The rerun looks at damages only; the rules on stages run in pruefe_pflichtfelder.
    if (!still) {
        CQString verworfen;
        pruefe_schaeden(verworfen);
    }
    return stufe;
}

void CWasserStoerung::entferne_versorgungsstufe(CWasserVersorgungsstufen* stufe, bool still)
{
    const auto it = std::find(fstufen.begin(), fstufen.end(), stufe);
    if (!stufe || it == fstufen.end())
        throw CQFehler(E_PROGRAMMIERFEHLER, kurzausgabe_klasse(), CQString("entferne_versorgungsstufe"),
                       CQString(tr("Versorgungsstufe ist nicht in Liste enthalten")));
    fstufen.erase(it);
    delete stufe;
    if (!still) {
        CQString verworfen;
        pruefe_schaeden(verworfen);
    }
}

CWasserVersorgungsstufen* CWasserStoerung::gib_stufe(int n) const { return gib_eintrag(fstufen, n); }

void CWasserStoerung::leere_vustufen() { loesche_liste(fstufen); }

// ---- free functions

CQString gib_stoerungstext(const CWasserStoerung* stoerung)
{
    // Null is allowed. The fault number is not passed on below, so faults with equal keys give the
    // same text.
    if (!stoerung)
        return CQString(QCoreApplication::translate("CWasserStoerung", "UNBEKANNT"));
    return gib_netzschluessel_text(stoerung->gib_schluessel(), CQString(), 3, false);
}

CQString gib_netztext_der_stoerung(const CWasserStoerung* stoerung) { return gib_stoerungstext(stoerung); }

// Decided by the key's year.
bool CWasserStoerung::ist_ab_schema_a() const { return ist_wasser_jahr_ab_schema_a(gib_jahr()); }
bool CWasserStoerung::ist_ab_schema_b() const { return ist_wasser_jahr_ab_schema_b(gib_jahr()); }
