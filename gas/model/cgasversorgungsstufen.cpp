/*
 * Derives duration and minute figures from the row of one stage and keeps the owning fault's begin
 * in step with its stages. Begin and end lead to the duration in seconds, which with an amount
 * gives the minutes unless minutes are stored. The link to the fault opens the list of sibling
 * stages, which serves to find the previous stage, the reference time and a stage with equal
 * times. In the figures 99999999 stands for unset and has to be tested before calculating. The XML
 * output uses the same derived values.
 */
#include "gas/model/cgasversorgungsstufen.h"

#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasxml.h"
#include "gas/model/gas_bezeichner.h"

#include "foundation/db/cdbtabelle.h"
#include "foundation/gui/covmisc.h"
#include "foundation/widgets/cxmlschreiber.h"
#include "foundation/widgets/zeittexte.h"

#include <cmath>

ORV_KLASSE_DEF(CGasVersorgungsstufen, CObjekt)

namespace {

// A whole number of this size is held exactly in a double, so the tests with == and != against it
// are reliable.
constexpr double kein_wert = 99999999.0;

// Equal begin and end form a valid span of length 0; only an end before the begin is rejected.
bool spanne_gueltig(const CZeitVDN& beginn, const CZeitVDN& ende)
{
    return !beginn.ist_ungueltig() && !ende.ist_ungueltig() && !(ende < beginn);
}

// Stored minutes, else duration / 60 * amount; unset without amount.
double minuten(const CSektorDatensatz& d, int minuten_spalte, int menge_spalte, int dauer)
{
    const double gespeichert = d.gib_double(minuten_spalte, true);
    // A stored value wins over the calculation, even a stored 0.
    if (gespeichert != kein_wert) return gespeichert;
    const int menge = d.gib_uint_roh(menge_spalte);
    // Tested before multiplying, since the marker would otherwise be taken for an amount. An
    // amount of 0 is a real value and gives 0 minutes.
    if (menge == CSektorDatensatz::kNichtGesetzt) return kein_wert;
    // Dividing by 60.0 keeps fractions of a minute: 90 seconds and amount 4 give 1.5 * 4 = 6,
    // where whole-number division would give 4.
    return dauer / 60.0 * menge;
}

// Gives the time of day without the date, such as 07:05, or 07:05:09 when the time format includes
// seconds.
CQString uhrzeit_text(const CZeitVDN& zeit)
{
    QString text = QString::asprintf("%02d:%02d", zeit.gib_stunde(), zeit.gib_minute());
    if (gib_zeitformat() != 0) text += QString::asprintf(":%02d", zeit.gib_sekunde());
    return CQString(text);
}

}  // namespace

// Classes 1/2, 3/4 and 5/6 each split the durations at one limit, and the limit itself belongs to
// the lower class. The pairs overlap each other: 200 seconds fit classes 2, 4 and 5.
bool passt_zur_dauerklasse(int d, int klasse)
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

// Only stores the link and does not enter the stage in the fault's list. Until that is done,
// gib_vorgaenger finds nothing for it.
CGasVersorgungsstufen::CGasVersorgungsstufen(CGasStoerung* stoerung)
    : CSektorDatensatz(gib_gas_tabelle(e_t_gasversorgu)), fstoerung(stoerung)
{
}

// The database id is not taken over and stays at -1, although the column values are copied.
CGasVersorgungsstufen::CGasVersorgungsstufen(CGasStoerung* stoerung,
                                             const CGasVersorgungsstufen& quelle)
    : CObjekt(), CSektorDatensatz(quelle), fstoerung(stoerung), fplausibel(quelle.fplausibel)
{
}

CGasVersorgungsstufen::~CGasVersorgungsstufen() = default;

void CGasVersorgungsstufen::ausgabe(std::ostream&) const {}

CZeitVDN CGasVersorgungsstufen::gib_vu_beginn() const { return gib_zeit(e_gv_v_tva); }
CZeitVDN CGasVersorgungsstufen::gib_vu_ende() const { return gib_zeit(e_gv_v_tve); }
void CGasVersorgungsstufen::setze_vu_ende(const CZeitVDN& zeit) { setze_zeit(e_gv_v_tve, zeit); }

// The new begin is stored first so that the search below already sees it. With stages 08:00-09:00
// and 07:30-08:30, moving the second to 08:15 sets the fault's begin to 08:00, so it can move
// later as well as earlier.
void CGasVersorgungsstufen::setze_vu_beginn(const CZeitVDN& zeit)
{
    setze_zeit(e_gv_v_tva, zeit);
    if (fstoerung == nullptr) return;
    const CGasNetz* netz = fstoerung->gib_netz();
    // In the other modes the fault's begin is independent of its stages and stays untouched.
    if (netz == nullptr || netz->gib_erfassungsmodus() != 0) return;
    if (fstoerung->gib_zeit(e_gs_v_ta).ist_ungueltig()) {
        fstoerung->setze_zeit(e_gs_v_ta, zeit);
        return;
    }
    // Earliest begin among the stages with both times valid.
    CZeitVDN fruehester;
    bool gefunden = false;
    for (const CGasVersorgungsstufen* stufe : fstoerung->gib_versorgungsstufen()) {
        const CZeitVDN b = stufe->gib_vu_beginn();
        if (b.ist_ungueltig() || stufe->gib_vu_ende().ist_ungueltig()) continue;
        // gefunden guards the first comparison, because fruehester holds no usable time until a
        // stage has been accepted.
        if (!gefunden || b < fruehester) fruehester = b;
        gefunden = true;
    }
    // Without a stage that has both times, for instance while a new stage still lacks its end, the
    // time just set is used.
    fstoerung->setze_zeit(e_gs_v_ta, gefunden ? fruehester : zeit);
}

// The stage should already be in the fault's list, or the reference time is the fault's begin
// instead of that of the previous stage. With a valid reference time the duration is 0, so minutes
// that are not stored come out as 0 and not as unset.
void CGasVersorgungsstufen::initialisiere_neue_stufe()
{
    setze_bool(e_gv_b_relevant, true);
    setze_uint(e_gv_i_kg, gib_ovmisc_kundenversion() == 24 ? 3 : 1);
    setze_uint(e_gv_i_lv, 1);
    const CZeitVDN bezug = gib_bezugszeit();
    if (!bezug.ist_ungueltig()) {
        setze_vu_beginn(bezug);
        setze_vu_ende(bezug);
    }
}

int CGasVersorgungsstufen::gib_dauer_sekunden() const
{
    const CZeitVDN beginn = gib_vu_beginn();
    const CZeitVDN ende = gib_vu_ende();
    if (!spanne_gueltig(beginn, ende)) return 0;
    const int32_t d = CZeitVDN::gib_differenz_sekunden(ende, beginn);
    // The difference can itself be the unset marker; it and a negative result become 0, so callers
    // never get a negative duration.
    return d == CSektorDatensatz::kNichtGesetzt || d < 0 ? 0 : d;
}

bool CGasVersorgungsstufen::ist_in_dauerklasse(int klasse) const
{
    // Needed in addition to the duration, which is 0 for an invalid span and would then pass as
    // class 1, 3 or 5.
    if (!spanne_gueltig(gib_vu_beginn(), gib_vu_ende())) return false;
    return passt_zur_dauerklasse(gib_dauer_sekunden(), klasse);
}

double CGasVersorgungsstufen::gib_lvminuten() const
{
    return minuten(*this, e_gv_d_lvmin, e_gv_i_lv, gib_dauer_sekunden());
}

double CGasVersorgungsstufen::gib_leistungminuten_lv() const
{
    return minuten(*this, e_gv_d_leistungmin_lv, e_gv_i_leistung_lv, gib_dauer_sekunden());
}

double CGasVersorgungsstufen::gib_leistungminuten_nb() const
{
    return minuten(*this, e_gv_d_leistungmin_nb, e_gv_i_leistung_nb, gib_dauer_sekunden());
}

// A set and an unset part give the set one alone: 30 and unset make 30. A result of 0 does not
// tell whether the parts were 0 or unset.
double CGasVersorgungsstufen::gib_leistungminuten_summe() const
{
    const double lv = gib_leistungminuten_lv();
    const double nb = gib_leistungminuten_nb();
    double summe = 0.0;
    if (lv != kein_wert) summe += lv;
    if (nb != kein_wert) summe += nb;
    return summe;
}

// Looks at the stored column only. gib_lvminuten can still return a calculated value when this is
// false.
bool CGasVersorgungsstufen::ist_lvminuten_gesetzt() const
{
    return gib_double(e_gv_d_lvmin, true) != kein_wert;
}

bool CGasVersorgungsstufen::ist_leistungminuten_lv_gesetzt() const
{
    return gib_double(e_gv_d_leistungmin_lv, true) != kein_wert;
}

bool CGasVersorgungsstufen::ist_leistungminuten_nb_gesetzt() const
{
    return gib_double(e_gv_d_leistungmin_nb, true) != kein_wert;
}

bool CGasVersorgungsstufen::ist_kundengruppe_1() const { return gib_uint_roh(e_gv_i_kg) == 1; }
bool CGasVersorgungsstufen::ist_relevant() const { return gib_bool(e_gv_b_relevant); }

// Goes by the order of the list, not by time.
CGasVersorgungsstufen* CGasVersorgungsstufen::gib_vorgaenger() const
{
    if (fstoerung == nullptr) return nullptr;
    CGasVersorgungsstufen* vorher = nullptr;
    for (CGasVersorgungsstufen* stufe : fstoerung->gib_versorgungsstufen()) {
        if (stufe == this) return vorher;
        vorher = stufe;
    }
    // Reached when the stage is not in the list; vorher then holds the last stage and must not be
    // returned.
    return nullptr;
}

// Once there is a previous stage its begin is passed on even if invalid; the fault's begin is not
// tried then.
CZeitVDN CGasVersorgungsstufen::gib_bezugszeit() const
{
    if (const CGasVersorgungsstufen* vorher = gib_vorgaenger()) return vorher->gib_vu_beginn();
    return fstoerung != nullptr ? fstoerung->gib_zeit(e_gs_v_ta) : CZeitVDN();
}

bool CGasVersorgungsstufen::hat_gleiche_zeiten(const CGasVersorgungsstufen& andere) const
{
    return gib_vu_beginn() == andere.gib_vu_beginn() && gib_vu_ende() == andere.gib_vu_ende();
}

// The stage itself may be the result if it is in the list and no earlier one matches, so a search
// for duplicates must compare the result with this.
CGasVersorgungsstufen* CGasVersorgungsstufen::finde_stufe_gleicher_zeiten() const
{
    if (fstoerung == nullptr) return nullptr;
    for (CGasVersorgungsstufen* stufe : fstoerung->gib_versorgungsstufen()) {
        if (stufe->hat_gleiche_zeiten(*this)) return stufe;
    }
    return nullptr;
}

// Group and consumers count as untouched at 1 too, a value initialisiere_neue_stufe can enter by
// itself. The relevance flag has no influence.
bool CGasVersorgungsstufen::ist_leer() const
{
    const auto unset_oder_1 = [this](int spalte) {
        const int w = gib_uint_roh(spalte);
        return w == kNichtGesetzt || w == 1;
    };
    return gib_vu_beginn().ist_ungueltig() && gib_vu_ende().ist_ungueltig() &&
           unset_oder_1(e_gv_i_kg) && unset_oder_1(e_gv_i_lv) &&
           gib_uint_roh(e_gv_i_leistung_lv) == kNichtGesetzt &&
           gib_uint_roh(e_gv_i_leistung_nb) == kNichtGesetzt && !ist_lvminuten_gesetzt() &&
           !ist_leistungminuten_lv_gesetzt() && !ist_leistungminuten_nb_gesetzt();
}

// The columns to compare come from the table of a, so a new column is included without a change
// here. Plausibility and the separate database id are not compared.
bool CGasVersorgungsstufen::ist_inhaltsgleich(const CGasVersorgungsstufen& a,
                                              const CGasVersorgungsstufen& b)
{
    const CDBTabelle* t = a.gib_daten().gib_tabelle();
    if (t == nullptr) return b.gib_daten().gib_tabelle() == nullptr;
    for (unsigned s : t->gib_ids_zeit()) {
        if (a.gib_zeit(s) != b.gib_zeit(s)) return false;
    }
    for (unsigned s : t->gib_ids_uint()) {
        // These two columns say where a row belongs, not what it contains. Leaving them out lets a
        // copy under another fault count as equal.
        if (s == e_gv_r_id || s == e_gv_g_stid) continue;
        if (a.gib_uint_roh(s) != b.gib_uint_roh(s)) return false;
    }
    for (unsigned s : t->gib_ids_bool()) {
        if (a.gib_bool(s) != b.gib_bool(s)) return false;
    }
    for (unsigned s : t->gib_ids_double()) {
        const double x = a.gib_double(s, true);
        const double y = b.gib_double(s, true);
        if (std::isnan(x) || std::isnan(y) || x != y) return false;
    }
    for (unsigned s : t->gib_ids_string()) {
        if (a.gib_string(s) != b.gib_string(s)) return false;
    }
    return true;
}

bool CGasVersorgungsstufen::schreibe_xml() const
{
    CXmlSchreiber* x = CXmlSchreiber::gib_aktuellen();
    // Having no writer is not treated as an error here, unlike in the net and fault elements,
    // which return false.
    if (x == nullptr) return true;
    const CQString container("Versorgungsstufen");
    x->oeffne_element(x->gib_aktuelles_element(), CQString("Versorgungsstufe"));

    SSektorXmlSpaltenregeln regeln;
    regeln.ja_nein = true;
    regeln.dezimalzeichen = QLatin1Char(GAS_XML_DEZIMALZEICHEN);
    // Puts the calculated minutes into the column when none are stored, so the export shows the
    // same figure as gib_lvminuten. Other columns go out as stored.
    regeln.double_wert = [this](unsigned spalte, double wert) {
        return spalte == e_gv_d_lvmin ? gib_lvminuten() : wert;
    };
    schreibe_sektor_spalten(*x, gib_daten(), regeln);

    x->schreibe_element_wenn_text(CQString("vu_beginn"), uhrzeit_text(gib_vu_beginn()));
    x->schreibe_element_wenn_text(CQString("vu_ende"), uhrzeit_text(gib_vu_ende()));
    const int dauer = gib_dauer_sekunden();
    x->schreibe_element_int_wenn_wert(CQString("vu_dauer"), dauer,
                                      CXmlAttribute{{CQString("text"), gib_gas_dauer_text(dauer)}});
    // Closes this stage, so that the next one becomes its sibling and not its child. The name has
    // to match the element the fault opens around its stages.
    x->oeffne_element(container, CQString());
    return true;
}
