/*
 * Holds one supply-interruption stage of a water fault as a database record and derives its
 * duration, consumer minutes and duration class. Begin and end are the basis: without a valid span
 * the duration is 0 and the stage belongs to no class. The fault builds its begin, end, pauses and
 * sums from these answers. In return a stage looks into its fault's stage list to find its
 * predecessor and its default times, so it has to be in that list before defaults are asked for.
 * On export it writes itself below the element the fault has opened.
 */
#include "wasser/model/cwasserversorgungsstufen.h"

#include "wasser/model/cwasserdatenbankzugriff.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/wasser_bezeichner.h"

#include "sektor/csektorxml.h"

#include "foundation/db/cdbdaten.h"
#include "foundation/widgets/cxmlschreiber.h"
#include "foundation/widgets/zeittexte.h"

#include <algorithm>

ORV_KLASSE_DEF(CWasserVersorgungsstufen, CObjekt)

namespace {

constexpr double kKeinWert = 99999999.0;

// Equal begin and end form a valid span of length 0.
bool ist_gueltige_spanne(const CZeitVDN& beginn, const CZeitVDN& ende)
{
    return !beginn.ist_ungueltig() && !ende.ist_ungueltig() && !(ende < beginn);
}

// "hh:mm", with "/Orvesta/Zeitformat" not 0 "hh:mm:ss"; "00:00" when unset.
CQString uhrzeit_text(const CZeitVDN& zeit)
{
    const bool gueltig = !zeit.ist_ungueltig();
    QString text = QString::asprintf("%02d:%02d", gueltig ? zeit.gib_stunde() : 0, gueltig ? zeit.gib_minute() : 0);
    if (gib_zeitformat() != 0)
        text += QString::asprintf(":%02d", gueltig ? zeit.gib_sekunde() : 0);
    return CQString(text);
}

}  // namespace

// The limits are in seconds, as gib_dauer supplies them. The classes overlap and come in pairs of
// "up to" and "above": 120 seconds belongs to 0, 2, 3 and 5. An unknown class matches nothing.
bool pruefe_dauerklasse(unsigned int d, int klasse)
{
    switch (klasse) {
    case 0: return true;
    case 1: return d <= 60;
    case 2: return d > 60;
    case 3: return d <= 180;
    case 4: return d > 180;
    case 5: return d <= 300;
    case 6: return d > 300;
    default: return false;
    }
}

CWasserVersorgungsstufen::CWasserVersorgungsstufen(CWasserStoerung* stoerung)
    : CSektorDatensatz(nullptr), fstoerung(stoerung)
{
    erzeuge_werte(nullptr);
}

// Copies the values and fanzeige for use under the given fault, which may be a different one. The
// copy gets id -1 and so counts as not stored.
CWasserVersorgungsstufen::CWasserVersorgungsstufen(CWasserStoerung* stoerung, const CWasserVersorgungsstufen& quelle)
    : CObjekt(), CSektorDatensatz(nullptr), fstoerung(stoerung), fanzeige(quelle.fanzeige)
{
    erzeuge_werte(&quelle.gib_daten());
}

CWasserVersorgungsstufen::~CWasserVersorgungsstufen() = default;

void CWasserVersorgungsstufen::ausgabe(std::ostream&) const {}

// Copies the source's record or starts an empty one of the table. The id must be reset last,
// because the copied record brings the source's id with it.
void CWasserVersorgungsstufen::erzeuge_werte(const CDBDaten* quelle)
{
    if (quelle)
        setze_daten(*quelle);
    else
        fdaten = CDBDaten(gib_wasser_tabelle(e_t_wasserversorgu));
    // A record never stored carries -1 in its id column too.
    setze_id(-1);
}

// Keeps fid and the id column in step. The base method is called directly since it takes a signed
// value and -1 has to pass.
void CWasserVersorgungsstufen::setze_id(int id)
{
    fid = id;
    CSektorDatensatz::setze_uint(e_wv_r_id, id);
}

// The sign is lost here: a -1 from the base arrives as 4294967295. Code that compares with
// kNichtGesetzt uses gib_uint_roh instead.
unsigned int CWasserVersorgungsstufen::gib_uint(int spalte) const
{
    return static_cast<unsigned int>(CSektorDatensatz::gib_uint(spalte, true));
}

void CWasserVersorgungsstufen::setze_uint(int spalte, unsigned int wert)
{
    CSektorDatensatz::setze_uint(spalte, static_cast<int>(wert));
}

CZeitVDN CWasserVersorgungsstufen::gib_beginn() const { return gib_zeit(e_wv_v_tva); }
void CWasserVersorgungsstufen::setze_beginn(const CZeitVDN& zeit) { setze_zeit(e_wv_v_tva, zeit); }
CZeitVDN CWasserVersorgungsstufen::gib_ende() const { return gib_zeit(e_wv_v_tve); }
void CWasserVersorgungsstufen::setze_ende(const CZeitVDN& zeit) { setze_zeit(e_wv_v_tve, zeit); }
bool CWasserVersorgungsstufen::ist_relevant() const { return gib_bool(e_wv_b_relevant); }

// The order of the times is not tested. A stage that ends before it begins is complete, yet has
// duration 0 and no duration class.
bool CWasserVersorgungsstufen::ist_vollstaendig() const
{
    return !gib_beginn().ist_ungueltig() && !gib_ende().ist_ungueltig();
}

// Seconds from begin to end. A result of 0 can mean a stage of no length as well as an unset or
// reversed span.
unsigned int CWasserVersorgungsstufen::gib_dauer() const
{
    const CZeitVDN beginn = gib_beginn();
    const CZeitVDN ende = gib_ende();
    if (!ist_gueltige_spanne(beginn, ende))
        return 0;
    const int32_t sekunden = CZeitVDN::gib_differenz_sekunden(ende, beginn);
    return sekunden < 0 || sekunden == static_cast<int32_t>(kKeinWert) ? 0u : static_cast<unsigned int>(sekunden);
}

double CWasserVersorgungsstufen::gib_lvmin() const
{
    // A stored figure takes precedence over the calculated one, even if times or consumer count
    // were changed afterwards.
    const double gespeichert = gib_double(e_wv_d_lvmin, true);
    if (gespeichert != kKeinWert)
        return gespeichert;
    const int anzahl = gib_uint_roh(e_wv_i_lv);
    if (anzahl == kNichtGesetzt)
        return kKeinWert;
    const long long dauer = gib_dauer();
    if (dauer == kNichtGesetzt)
        return kKeinWert;
    // Seconds become minutes and are multiplied by the count: 90 seconds with 4 gives 1.5 * 4 = 6.
    // With a count but no valid span the result is 0, not "no figure".
    return static_cast<double>(dauer) / 60.0 * anzahl;
}

// A valid span is required for class 0 too, so callers that want class 0 to take in every stage
// handle it themselves.
bool CWasserVersorgungsstufen::ist_in_dauerklasse(int klasse) const
{
    if (!ist_gueltige_spanne(gib_beginn(), gib_ende()))
        return false;
    return pruefe_dauerklasse(gib_dauer(), klasse);
}

bool CWasserVersorgungsstufen::ist_leer() const
{
    // A count of 1 still counts as empty because setze_vorgaben enters that value without the user
    // doing anything.
    const int anzahl = gib_uint_roh(e_wv_i_lv);
    return gib_beginn().ist_ungueltig() && gib_ende().ist_ungueltig() && (anzahl == kNichtGesetzt || anzahl == 1) &&
           gib_double(e_wv_d_lvmin, true) == kKeinWert;
}

// Remembers the stage before while walking the fault's list. Null comes back for the first stage,
// for one without a fault and for one not in the list.
CWasserVersorgungsstufen* CWasserVersorgungsstufen::gib_vorgaenger() const
{
    if (!fstoerung)
        return nullptr;
    CWasserVersorgungsstufen* vorher = nullptr;
    for (CWasserVersorgungsstufen* stufe : fstoerung->gib_versorgungsstufen()) {
        if (stufe == this)
            return vorher;
        vorher = stufe;
    }
    return nullptr;
}

CZeitVDN CWasserVersorgungsstufen::gib_vorgabe_beginn() const
{
    // The predecessor's begin is returned even if it is unset; the fault's report time is used
    // just when there is no predecessor.
    if (const CWasserVersorgungsstufen* vorher = gib_vorgaenger())
        return vorher->gib_beginn();
    return fstoerung ? fstoerung->gib_zeit(e_ws_v_meld_zeit) : CZeitVDN();
}

// End is set equal to begin, so a new stage starts with duration 0. If no default time is known,
// both times stay as they are.
void CWasserVersorgungsstufen::setze_vorgaben()
{
    setze_bool(e_wv_b_relevant, true);
    setze_uint(e_wv_i_lv, 1);
    const CZeitVDN vorgabe = gib_vorgabe_beginn();
    if (!vorgabe.ist_ungueltig()) {
        setze_beginn(vorgabe);
        setze_ende(vorgabe);
    }
}

bool CWasserVersorgungsstufen::exportiere_xml(bool) const
{
    CXmlSchreiber* x = CXmlSchreiber::gib_aktuellen();
    if (!x)
        return true;
    // The parent is whatever element is current, so the caller must have opened
    // "Versorgungsstufen" first.
    x->oeffne_element(x->gib_aktuelles_element(), CQString("Versorgungsstufe"));
    SSektorXmlSpaltenregeln regeln;
    regeln.ja_nein = true;
    regeln.dezimalzeichen = QLatin1Char(',');
    // Puts the calculated consumer minutes into their column when none are stored; other columns
    // keep their own value.
    regeln.double_wert = [this](unsigned spalte, double wert) { return spalte == e_wv_d_lvmin ? gib_lvmin() : wert; };
    regeln.schreibe_int = [](CXmlSchreiber& s, const CQString& name, unsigned, int wert) {
        s.schreibe_element(name, wert == kNichtGesetzt ? CQString() : CQString(QString::number(wert)));
    };
    schreibe_sektor_spalten(*x, gib_daten(), regeln);
    x->schreibe_element(CQString("vu_beginn"), uhrzeit_text(gib_beginn()));
    x->schreibe_element(CQString("vu_ende"), uhrzeit_text(gib_ende()));
    const unsigned int dauer = gib_dauer();
    // The duration is a plain 0 when the span is not valid, so the text attribute is written in
    // each case, unlike sdauer of the fault.
    schreibe_sektor_zahl(*x, CQString("vu_dauer"), dauer,
                         CXmlAttribute{{CQString("text"), formatiere_dauer_hhmm(dauer, gib_zeitformat() != 0)}},
                         QLatin1Char(','));
    // Back to the parent by its fixed name, so that the next stage becomes a sibling and not a
    // child of this one.
    x->oeffne_element(CQString("Versorgungsstufen"), CQString());
    return true;
}
