// Figures of a gas fault computed from its supply stages and columns, the
// choice of its code catalogues and its per-fault check switches.
#include "gas/model/cgasstoerung.h"

#include "gas/model/cgasinfobasis.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/gas_fremddienste.h"
#include "gas/model/gas_kennzahlen.h"
#include "gas/model/registrierung_gas.h"

#include "foundation/gui/covmisc.h"

#include <QLabel>

#include <limits>

namespace {

// Computes interruption times, customer and load sums and the key figures from a fault's supply
// stages, picks its code catalogues, sorts values into classes and keeps the check switches. The
// getters filter the stages by duration class and mostly by customer group, then add up; the key
// figures divide their work between these sums, the networks of the year and gib_gas_hochrechnung.
// 99999999 runs through the sums as "not set" and must be kept apart from 0. The setters near the
// end write columns, and one also updates a label on the form.
constexpr double kNichtGesetzt = GAS_NICHT_GESETZT;

// Duration filter (0 none) and customer-group selection (0 all, 1 group 1,
// 2 the others; any other value none).
bool passt(const CGasVersorgungsstufen& stufe, unsigned filter, int auswahl)
{
    // The duration class is checked before the group; 0 switches this filter off.
    if (filter != 0 && !stufe.ist_in_dauerklasse(static_cast<int>(filter))) return false;
    switch (auswahl) {
    case 0: return true;
    case 1: return stufe.ist_kundengruppe_1();
    case 2: return !stufe.ist_kundengruppe_1();
    default: return false;
    }
}

bool hat_gueltige_zeiten(const CGasVersorgungsstufen& stufe)
{
    // An interruption needs both ends; a stage with one time missing is treated as having none.
    return !stufe.gib_vu_beginn().ist_ungueltig() && !stufe.gib_vu_ende().ist_ungueltig();
}

// A sum that stays 99999999 while nothing was added.
struct SSumme {
    double wert = kNichtGesetzt;
    void addiere(double x)
    {
        // Leaves unset values out, so that the marker is not added as a number: unset, 5, 7 gives
        // 12. A real 0 does count and turns an unset sum into 0.
        if (x == kNichtGesetzt) return;
        wert = wert == kNichtGesetzt ? x : wert + x;
    }
};

// Both set: their sum; one set: that one; none: leer.
double teilsumme(double a, double b, double leer)
{
    // The caller chooses the value for "neither set", as the load sums want 0 and the load-minutes
    // the marker.
    if (a != kNichtGesetzt && b != kNichtGesetzt) return a + b;
    if (a != kNichtGesetzt) return a;
    if (b != kNichtGesetzt) return b;
    return leer;
}

// Interrupted load of the column over the relevant stages that pass the
// filter and have valid times.
double summe_leistung(const std::vector<CGasVersorgungsstufen*>& stufen, unsigned spalte, unsigned filter)
{
    SSumme summe;
    for (const CGasVersorgungsstufen* stufe : stufen)
        if (stufe->ist_relevant() && passt(*stufe, filter, 0) && hat_gueltige_zeiten(*stufe))
            summe.addiere(stufe->gib_uint_roh(spalte));
    return summe.wert;
}

// Load-minutes of one side over the relevant stages that pass the filter.
double summe_leistungmin(const std::vector<CGasVersorgungsstufen*>& stufen,
                         double (CGasVersorgungsstufen::*wert)() const, unsigned filter)
{
    // The member pointer lets one loop serve both sides, lv and nb. Unlike summe_leistung, it does
    // not ask for valid times itself.
    SSumme summe;
    for (const CGasVersorgungsstufen* stufe : stufen)
        if (stufe->ist_relevant() && passt(*stufe, filter, 0)) summe.addiere((stufe->*wert)());
    return summe.wert;
}

}  // namespace

// ---- interruption figures ----

CZeitVDN CGasStoerung::gib_vu_beginn(unsigned filter, int auswahl) const
{
    CZeitVDN beginn;
    bool gefunden = false;
    for (const CGasVersorgungsstufen* stufe : fversorgungsstufen) {
        if (!passt(*stufe, filter, auswahl)) continue;
        // Each time read once.
        const CZeitVDN b = stufe->gib_vu_beginn();
        if (b.ist_ungueltig() || stufe->gib_vu_ende().ist_ungueltig()) continue;
        // The flag decides for the first hit, so the default-constructed time is not compared with
        // a real one. That default comes back if no stage fits.
        if (!gefunden || b < beginn) beginn = b;
        gefunden = true;
    }
    return beginn;
}

CZeitVDN CGasStoerung::gib_vu_ende(unsigned filter, int auswahl, bool ohne_korrektur) const
{
    CZeitVDN ende;
    bool gefunden = false;
    for (const CGasVersorgungsstufen* stufe : fversorgungsstufen) {
        if (!passt(*stufe, filter, auswahl)) continue;
        const CZeitVDN e = stufe->gib_vu_ende();
        if (e.ist_ungueltig() || stufe->gib_vu_beginn().ist_ungueltig()) continue;
        if (!gefunden || ende < e) ende = e;
        gefunden = true;
    }
    // With ohne_korrektur the real latest end is returned; without a fitting stage there is
    // nothing to correct.
    if (ohne_korrektur || !gefunden) return ende;
    // Moves the end forward by the sum of all gaps, so that end minus begin is the time really
    // interrupted. Stages 8-9 and 11-12 have a gap of 2 hours: the end 12 becomes 10, and
    // gib_vu_dauer gets 2 hours instead of 4.
    int luecken = 0;
    for (const auto& luecke : gib_versorgungsluecken(filter, auswahl))
        luecken += CZeitVDN::gib_differenz_sekunden(luecke.second, luecke.first);
    ende.addiere_sekunden(-luecken);
    return ende;
}

unsigned CGasStoerung::gib_vu_dauer(unsigned filter, int auswahl) const
{
    const CZeitVDN beginn = gib_vu_beginn(filter, auswahl);
    const CZeitVDN ende = gib_vu_ende(filter, auswahl, false);
    // A missing time or an end before the begin gives the marker; without this test a negative
    // difference would wrap to a huge unsigned value.
    if (beginn.ist_ungueltig() || ende.ist_ungueltig() || ende < beginn) return GAS_NICHT_GESETZT;
    return static_cast<unsigned>(CZeitVDN::gib_differenz_sekunden(ende, beginn));
}

unsigned CGasStoerung::gib_anzahl_lv(unsigned filter, int auswahl) const
{
    SSumme summe;
    for (const CGasVersorgungsstufen* stufe : fversorgungsstufen)
        if (stufe->ist_relevant() && passt(*stufe, filter, auswahl) && hat_gueltige_zeiten(*stufe))
            summe.addiere(stufe->gib_uint_roh(e_gv_i_lv));
    // The cast cuts off decimals, so the 0.1 keeps a sum just below a whole number from losing
    // one. The marker survives it: 99999999.1 becomes 99999999.
    return static_cast<unsigned>(summe.wert + 0.1);
}

double CGasStoerung::gib_lvmin(unsigned filter, int auswahl) const
{
    SSumme summe;
    for (const CGasVersorgungsstufen* stufe : fversorgungsstufen)
        if (stufe->ist_relevant() && passt(*stufe, filter, auswahl)) summe.addiere(stufe->gib_lvminuten());
    return summe.wert;
}

double CGasStoerung::gib_leistung_lv(unsigned filter) const { return summe_leistung(fversorgungsstufen, e_gv_i_leistung_lv, filter); }

double CGasStoerung::gib_leistung_nb(unsigned filter) const { return summe_leistung(fversorgungsstufen, e_gv_i_leistung_nb, filter); }

double CGasStoerung::gib_leistung(unsigned filter) const
{
    // Without any value the load is 0, not unset; with one side set, that side alone is the
    // result.
    return teilsumme(gib_leistung_lv(filter), gib_leistung_nb(filter), 0);
}

double CGasStoerung::gib_leistungmin_lv(unsigned filter) const
{
    return summe_leistungmin(fversorgungsstufen, &CGasVersorgungsstufen::gib_leistungminuten_lv, filter);
}

double CGasStoerung::gib_leistungmin_nb(unsigned filter) const
{
    return summe_leistungmin(fversorgungsstufen, &CGasVersorgungsstufen::gib_leistungminuten_nb, filter);
}

double CGasStoerung::gib_leistungmin(unsigned filter) const
{
    // Here the marker stays if neither side has a value, unlike in gib_leistung.
    return teilsumme(gib_leistungmin_lv(filter), gib_leistungmin_nb(filter), kNichtGesetzt);
}

// ---- key figures ----

namespace {

double netzlast(const std::vector<CGasNetz*>& netze)
{
    // The base for the load figures: the load of the networks plus their downstream capacity.
    return static_cast<double>(CGasNetze::summe_leistung(netze)) + CGasNetze::summe_kapazitaet_nachgelagert(netze);
}

}  // namespace

double CGasStoerung::gib_kennzahl_dauer(int art, const CZeitVDN& von, const CZeitVDN& bis, unsigned filter) const
{
    const std::vector<CGasNetz*> netze = CGasNetze::gib_netze_jahr_evu(fschluessel.gib_jahr(), gib_evunummer());
    // Kind 1 relates the customer minutes of group 1 to the number of final customers; each other
    // kind relates load-minutes to the network load. The networks are those of the fault's year
    // and evunummer.
    if (art == 1) return gib_gas_hochrechnung(gib_lvmin(filter, 1), CGasNetze::summe_letztverbraucher(netze), von, bis);
    return gib_gas_hochrechnung(gib_leistungmin(filter), netzlast(netze), von, bis);
}

double CGasStoerung::gib_kennzahl_haeufigkeit(int art, const CZeitVDN& von, const CZeitVDN& bis, unsigned filter) const
{
    const std::vector<CGasNetz*> netze = CGasNetze::gib_netze_jahr_evu(fschluessel.gib_jahr(), gib_evunummer());
    // Same bases as in gib_kennzahl_dauer, but the customers or the load are counted once instead
    // of by minutes.
    if (art == 1)
        return gib_gas_hochrechnung(gib_anzahl_lv(filter, 1), CGasNetze::summe_letztverbraucher(netze), von, bis);
    return gib_gas_hochrechnung(gib_leistung(filter), netzlast(netze), von, bis);
}

double CGasStoerung::gib_kennzahl_dauer_je_unterbrechung(int art, const CZeitVDN& von, const CZeitVDN& bis,
                                                         unsigned filter) const
{
    // Divides duration by frequency, so both values come from the fault itself and no networks are
    // needed.
    if (art == 1) return gib_gas_hochrechnung(gib_lvmin(filter, 1), gib_anzahl_lv(filter, 1), von, bis);
    return gib_gas_hochrechnung(gib_leistungmin(filter), gib_leistung(filter), von, bis);
}

// ---- catalogues ----

CQString CGasStoerung::gib_anlasskatalog_name() const
{
    // Customer versions 1 and 24 have cause catalogues of their own; the others share the common
    // one.
    const unsigned version = gib_ovmisc_kundenversion();
    if (version == 1) return CQString("Stoerungsanlass_Pelm");
    if (version == 24) return CQString("Stoerungsanlass_Huvanto");
    return CQString("Stoerungsanlass");
}

CQString CGasStoerung::gib_unfallartkatalog_name() const
{
    return CQString(ist_oesterreich_variante() ? "Unfallart_OE" : "Unfallart");
}

namespace {

// E catalogue or K catalogue by the scheme rule of the fault.
const char* nach_e_k(const CGasStoerung& s, const char* e, const char* k)
{
    // From the G 410 (A) year on the stored location decides, with "4" and "5" leading to K.
    // Before that it is e_gs_s_uo, where anything other than "E" leads to K.
    if (s.ist_ab_g410a()) return s.ist_stoerort_4_5() ? k : e;
    return s.ist_uo_e() ? e : k;
}

}  // namespace

CQString CGasStoerung::gib_unfallursachenkatalog_name() const
{
    if (ist_oesterreich_variante()) return CQString("Unfallursache_OE");
    return CQString(nach_e_k(*this, "Unfallursache_E", "Unfallursache_K"));
}

CQString CGasStoerung::gib_anlagenartkatalog_name() const
{
    if (ist_oesterreich_variante()) return CQString("Anlagenart_OE");
    // From 2017 one catalogue serves both sides, so this must come before the split into E and K.
    // The Austrian variant has its own catalogue in each year and is asked earlier still.
    if (fschluessel.gib_jahr() > 2016) return CQString("Anlagenteile");
    return CQString(nach_e_k(*this, "Anlagenart_E", "Anlagenart_K"));
}

CQString CGasStoerung::gib_rohrmaterialkatalog_name() const
{
    return CQString(ist_oesterreich_variante() ? "Rohrmaterial_OE" : "Rohrmaterial");
}

// The lookup can come back empty, as im_katalog in the classification code allows for, so callers
// test the pointer.
CGasInfoBasis* CGasStoerung::gib_anlasskatalog() const { return CGasInfoBasis::finde_katalog(gib_anlasskatalog_name()); }

CGasInfoBasis* CGasStoerung::gib_unfallartkatalog() const
{
    return CGasInfoBasis::finde_katalog(gib_unfallartkatalog_name());
}

CGasInfoBasis* CGasStoerung::gib_unfallursachenkatalog() const
{
    return CGasInfoBasis::finde_katalog(gib_unfallursachenkatalog_name());
}

CGasInfoBasis* CGasStoerung::gib_anlagenartkatalog() const
{
    return CGasInfoBasis::finde_katalog(gib_anlagenartkatalog_name());
}

CGasInfoBasis* CGasStoerung::gib_rohrmaterialkatalog() const
{
    return CGasInfoBasis::finde_katalog(gib_rohrmaterialkatalog_name());
}

// ---- code classes ----

CQString CGasStoerung::gib_dn_klasse(int d, bool hausanschluss)
{
    if (d <= 0 || d == static_cast<int>(GAS_NICHT_GESETZT)) return CQString();
    // House connections have three classes: 25 gives "1", 26 to 50 give "2", anything larger gives
    // "4".
    if (hausanschluss) return CQString(d <= 25 ? "1" : d <= 50 ? "2" : "4");
    // The upper limits belong to the class: 100 gives "6", 101 gives "7", and values over 1000
    // give "12".
    if (d <= 100) return CQString("6");
    if (d <= 200) return CQString("7");
    if (d <= 350) return CQString("8");
    if (d <= 500) return CQString("9");
    if (d <= 700) return CQString("10");
    if (d <= 1000) return CQString("11");
    return CQString("12");
}

CQString CGasStoerung::gib_baujahr_klasse(int j)
{
    // Years from 2030 on have no class and give an empty text, as do 0 and the marker.
    if (j <= 0 || j == static_cast<int>(GAS_NICHT_GESETZT) || j >= 2030) return CQString();
    if (j < 1920) return CQString("1");
    // One class per decade, starting with 2: 1920 to 1929 give "2", 1930 gives "3", 2029 gives 109
    // / 10 + 2 = "12".
    return CQString(QString::number((j - 1920) / 10 + 2));
}

CQString CGasStoerung::gib_anlass_klasse() const
{
    const CQString a = gib_string(e_gs_s_a);
    if (a.isEmpty()) return CQString();
    // The first character decides, except for "03", which is compared in full: "20" gives "1",
    // "G7" gives "9", "01" and "99" give "2".
    if (a.startsWith(QLatin1Char('2'))) return CQString("1");
    if (a.startsWith(QLatin1Char('G'))) return CQString("9");
    if (a == QLatin1String("03")) return CQString("3");
    return CQString("2");
}

int CGasStoerung::gib_ereigniskategorie(const CQString& unfallart, const CQString& stoerungsort) const
{
    const CQString art = unfallart.isEmpty() ? gib_string(e_gs_s_ua) : unfallart;
    const CQString ort = stoerungsort.isEmpty() ? gib_string(e_gs_s_stoerort) : stoerungsort;
    // 0 means "no category", for missing entries as well as for kinds with a leading 9.
    if (art.isEmpty() || ort.isEmpty()) return 0;
    if (art.startsWith(QLatin1Char('9'))) return 0;
    // Must come before the location groups: kind "10" counts at 2, 3, 8 and 9 and gives 0
    // elsewhere, so "10" at "4" is 0 and not 3.
    if (art == QLatin1String("10"))
        return ist_stoerort_238(ort) || ist_stoerort_2_9(ort) || ist_stoerort_3(ort) ? 1 : 0;
    // Kind "20" at "31" gives 2, at "4" gives 3, at "1" gives 1. Locations "98" and "99" are not
    // taken as two-digit here and also end at 1.
    if (ist_stoerort_zweistellig(ort)) return 2;
    if (ist_stoerort_4_5(ort)) return 3;
    return 1;
}

CQString CGasStoerung::gib_ansprechpartner_name() const
{
    const CQString name = gib_string(e_gs_s_unameansprech);
    // An entered name wins. For a fault relevant under G 410 (A) an empty name stays empty; for
    // the others the contact kept for the evunummer and year steps in.
    if (!name.isEmpty() || ist_dvgw_relevant_g410a()) return name;
    return gib_gas_dvgw_ansprechpartner(gib_evunummer(), fschluessel.gib_jahr()).first;
}

CQString CGasStoerung::gib_ansprechpartner_telefon() const
{
    const CQString telefon = gib_string(e_gs_s_utelefonansprech);
    // Same rule as for the name, decided by the telephone column alone.
    if (!telefon.isEmpty() || ist_dvgw_relevant_g410a()) return telefon;
    return gib_gas_dvgw_ansprechpartner(gib_evunummer(), fschluessel.gib_jahr()).second;
}

bool CGasStoerung::ergaenze_beginn()
{
    const bool meldungen = gib_sv_gas_meldungen().gib_wert();
    // With messages switched on the begin is overwritten on each call with the message time.
    // Switched off, it is filled only while unset, with the earliest begin of the supply stages.
    if (!meldungen && !gib_zeit(e_gs_v_ta).ist_ungueltig()) return false;
    setze_zeit(e_gs_v_ta, meldungen ? gib_zeit(e_gs_v_meld_zeit) : gib_vu_beginn(0, 0));
    return true;
}

void CGasStoerung::setze_email_text(int art, const CQString& text)
{
    if (art == 11)
        setze_string(e_gs_s_email_beginn, text);
    else if (art == 12)
        setze_string(e_gs_s_email_ende, text);
    else
        return;
    // The label of the e-mail state shows the text.
    if (auto* label = qobject_cast<QLabel*>(gib_element(GAS_ELEMENT_EMAIL_STATUS))) label->setText(text);
}

// ---- check switches ----

bool CGasStoerung::ist_pruefung_aktiv(int gruppe) const
{
    // Groups outside 1 to 4 have no switch and count as active.
    if (gruppe < 1 || gruppe > 4) return true;
    const CQString schalter = gib_string(e_gs_s_keine_plausi);
    // "1" switches a check off: with "0100" group 2 is inactive. A text shorter than four
    // characters is ignored, which leaves the checks active.
    return !(schalter.size() >= 4 && schalter.at(gruppe - 1) == QLatin1Char('1'));
}

namespace {

void setze_schalter(CGasStoerung& s, int position, bool aktiv)
{
    QString text = s.gib_string(e_gs_s_keine_plausi);
    if (text.isEmpty()) {
        // An empty text already means "everything active", so switching on needs no write and the
        // column stays empty.
        if (aktiv) return;
        text = QStringLiteral("0000");
        text[position] = QLatin1Char('1');
    } else {
        // Fills up with "0", meaning active, so that the position exists before it is written.
        if (text.size() <= position) text = text.leftJustified(position + 1, QLatin1Char('0'));
        // The stored sign is the opposite of the argument, because the column lists the checks
        // that are not to run.
        text[position] = aktiv ? QLatin1Char('0') : QLatin1Char('1');
    }
    s.setze_string(e_gs_s_keine_plausi, CQString(text));
}

}  // namespace

// Positions 0 to 3 here are the groups 1 to 4 of ist_pruefung_aktiv. Their order is part of the
// stored text, so changing it would give saved faults other switches.
void CGasStoerung::setze_pruefung_dvgw(bool aktiv) { setze_schalter(*this, 0, aktiv); }
void CGasStoerung::setze_pruefung_meldung(bool aktiv) { setze_schalter(*this, 1, aktiv); }
void CGasStoerung::setze_pruefung_evu(bool aktiv) { setze_schalter(*this, 2, aktiv); }
void CGasStoerung::setze_pruefung_statistik(bool aktiv) { setze_schalter(*this, 3, aktiv); }
