/*
 * Computes interruption frequency, unavailability and mean duration from the supply stages of
 * faults, for evaluations by region. lies_disqual_modi turns the chosen settings into mode
 * numbers; passt_stoerung_zu_modi then filters whole faults and zaehlt_stufe single stages.
 * berechne_teil adds up the weighted quantities and scales them to a year, against a reference
 * such as summiere_lv or summiere_sr forms from the master records. Parts keep numerators and
 * reference apart until a rate is read, so they can be merged without averaging rates. The master
 * records come through one shared connection, which has to be filled before gib_saetze delivers
 * records.
 */
#include "zevav/evaluations/disqual_regional.h"

#include "zevav/db/servicegruppen.h"
#include "zevav/evaluations/causwertungen.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"

#include "foundation/core/cfehler.h"
#include "foundation/gui/covmisc.h"
#include "zevav/evaluations/katalog_variablen.h"
#include "zevav/model/cggdatensatzbasis.h"

#include <QDate>

#include <exception>

namespace disqual_regional {

namespace {

// Treats a missing figure as nothing to add, so that the no-value mark cannot enter a sum.
double wert_oder_0(double wert) { return wert == NICHT_GESETZT_D ? 0.0 : wert; }

// The entry's text equals the catalogue text of one of the ids; the id of
// the first equal one, else 0.
unsigned int erste_gleiche(const CQString& text, std::initializer_list<unsigned int> ids)
{
    // The list order decides when two ids carry the same catalogue text: the earlier one wins.
    for (unsigned int id : ids)
        if (text == gib_einstellungs_text(id)) return id;
    return 0;
}

// Only the begin of a stage decides; a stage that starts inside and ends after the window still
// belongs to it. The window's start is included, its end only on request. Example: with an end of
// 31 December 23:59:59, a stage beginning in that very second counts only with
// bis_einschliesslich. An invalid time on either side excludes the stage.
bool im_fenster(const CVu_base& stufe, const SZeitfenster& fenster, bool bis_einschliesslich)
{
    const CZeitVDN& beginn = stufe.gib_beginn_direkt();
    if (beginn.ist_ungueltig() || fenster.von.ist_ungueltig() || fenster.bis.ist_ungueltig()) return false;
    if (!(beginn >= fenster.von)) return false;
    return bis_einschliesslich ? !(beginn > fenster.bis) : fenster.bis > beginn;
}

double kunden(const CVu_base& stufe)
{
    // Translates the integer no-value mark into the floating-point one, so that berechne_teil can
    // test customers and power alike.
    const uint32_t n = stufe.gib_anz_unterbr_kunden_geregelt();
    return n == NICHT_GESETZT_U ? NICHT_GESETZT_D : static_cast<double>(n);
}

}  // namespace

// ---- regional master records ----

SRegionallistenAnbindung& gib_regionallisten_anbindung()
{
    // One instance for the whole process, handed out by reference: what is entered here takes
    // effect for later calls of gib_saetze.
    static SRegionallistenAnbindung anbindung;
    return anbindung;
}

std::vector<SRegionalsatz> gib_saetze(EListe liste, int jahr)
{
    const SRegionallistenAnbindung& a = gib_regionallisten_anbindung();
    // Without a connected source the list is empty. The sums over it are then 0, and with a
    // reference of 0 the rates become 0 instead of failing.
    return a.gib_saetze ? a.gib_saetze(liste, jahr) : std::vector<SRegionalsatz>();
}

CQString gib_servicetext(int id) { return gib_schluesseltext(id); }

double summiere_lv(const std::vector<SRegionalsatz>& saetze)
{
    double summe = 0.0;
    for (const SRegionalsatz& s : saetze)
        if (s.anz_lv != NICHT_GESETZT_U) summe += s.anz_lv;
    return summe;
}

// Adds up the rated power that suits the mode and the form of the sum. Example with on 10, lv 5,
// wv 3, lv_pl 2, wv_pl 1 and pseudolast set, outside the oskil form: mode 0 gives 21, mode 1 gives
// 10, mode 2 gives 7, mode 3 gives 4, and modes above 5 give 17. Without pseudolast the same
// record gives 18, 10, 5, 3 and 15.
double summiere_sr(const std::vector<SRegionalsatz>& saetze, ESummenform form, int modus, bool pseudolast)
{
    if (form == ESummenform::oskil) pseudolast = false;
    double summe = 0.0;
    for (const SRegionalsatz& s : saetze) {
        const double on = wert_oder_0(s.sr_on);
        const double lv = wert_oder_0(s.sr_lv);
        const double wv = wert_oder_0(s.sr_wv);
        const double lv_pl = pseudolast ? wert_oder_0(s.sr_lv_pl) : 0.0;
        const double wv_pl = pseudolast ? wert_oder_0(s.sr_wv_pl) : 0.0;
        if (form == ESummenform::oskil) {
            switch (modus) {
            case 1: summe += on; break;
            case 2: summe += lv; break;
            // The oskil form has no share for this mode, so the sum stays 0 and a rate formed
            // against it is 0 too.
            case 3: break;
            default: summe += on + lv; break;
            }
            continue;
        }
        const bool egebiet = form == ESummenform::egebiet;
        switch (modus) {
        case 0: summe += on + lv + wv + lv_pl + wv_pl; break;
        case 1: summe += on; break;
        case 2: summe += lv + lv_pl; break;
        case 3: summe += wv + wv_pl; break;
        case 4:
            // For this form, modes 4 and 5 mean the two pseudo-load fields alone. They are read
            // straight from the record, so they count even when pseudolast is off. The other forms
            // treat both modes like the default.
            if (egebiet) {
                summe += wert_oder_0(s.sr_lv_pl);
                break;
            }
            summe += on + lv + lv_pl;
            break;
        case 5:
            if (egebiet) {
                summe += wert_oder_0(s.sr_wv_pl);
                break;
            }
            summe += on + lv + lv_pl;
            break;
        default: summe += on + lv + lv_pl; break;
        }
    }
    return summe;
}

// ---- run modes ----

SDisqualModi lies_disqual_modi(CBasisAuswertungen& a)
{
    // Starts from the defaults of the structure; a setting the evaluation does not offer leaves
    // its mode at that default.
    SDisqualModi m;
    for (int i = 0; i < a.num_of_settings; ++i) {
        const unsigned int id = a.gib_filterkennung(i);
        const CQString text = a.gib_filterwert(i);
        switch (id) {
        case 0: m.seq = a.ist_filter_gewaehlt(i); break;
        case 15:
        case 16:
        case 64:
        case 65:
        case 66:
        case 67:
        case 68:
            // Several ids share one selection entry, so the chosen text decides and not the
            // entry's id. Example: the text of id 65 gives class 2, which passt_dauer reads as
            // longer than 60 seconds.
            switch (erste_gleiche(text, {16, 64, 65, 66, 15, 67, 68})) {
            case 64: m.dauerklasse = 1; break;
            case 65: m.dauerklasse = 2; break;
            case 66: m.dauerklasse = 3; break;
            case 15: m.dauerklasse = 4; break;
            case 67: m.dauerklasse = 5; break;
            case 68: m.dauerklasse = 6; break;
            // Reached by id 16 as well as by a text that equals none of the ids; both mean class
            // 0.
            default: m.dauerklasse = 0; break;
            }
            break;
        case 17:
            // An entry that is not selected leaves gvu_modus alone. When selected, 48 keeps only
            // faults for which pruefe_anlass_kategorie() holds, and 0 only those for which it does
            // not.
            if (a.ist_filter_gewaehlt(i)) m.gvu_modus = a.zeigt_filter_wert(i) ? 0u : 48u;
            break;
        case 51:
        case 52:
        case 143:
        case 155:
        case 156:
        case 157:
            switch (erste_gleiche(text, {51, 52, 143, 155, 156, 157})) {
            case 51: m.hg_modus = 1; break;
            case 52: m.hg_modus = 0; break;
            case 143: m.hg_modus = 9; break;
            case 155: m.hg_modus = 2; break;
            case 156: m.hg_modus = 3; break;
            case 157: m.hg_modus = 4; break;
            // Unlike the duration class, an unmatched text changes nothing here, so the mode set
            // before remains.
            default: break;
            }
            break;
        case 148:
        case 149:
        case 150:
        case 151:
        case 152:
        case 153:
            switch (erste_gleiche(text, {150, 149, 153, 152, 151, 148})) {
            // These numbers are the modus values that passt_stufenart tests and gib_gewicht passes
            // on, so both sides must change together.
            case 150: m.disqual_modus = 8; break;
            case 149: m.disqual_modus = 7; break;
            case 153: m.disqual_modus = 3; break;
            case 152: m.disqual_modus = 2; break;
            case 151: m.disqual_modus = 1; break;
            case 148: m.disqual_modus = 0; break;
            default: break;
            }
            break;
        case 162: m.pseudolast = a.ist_filter_gewaehlt(i); break;
        default: break;
        }
    }
    return m;
}

// A fault has to pass all the tests; the first that fails rejects it. Check status 2 rejects it
// whatever the modes say.
bool passt_stoerung_zu_modi(const CStoerung& st, const SDisqualModi& m)
{
    if (st.gib_pruefstatus_vdn() == 2) return false;
    switch (m.hg_modus) {
    case 0:
        if (st.ist_hoehere_gewalt()) return false;
        break;
    case 9:
        if (!st.ist_hoehere_gewalt()) return false;
        break;
    case 2:
    case 3:
    case 4:
        // Modes 2 to 4 are compared directly with the fault's own code, so these mode numbers
        // cannot be renumbered freely. Modes without a case, such as 1, do not restrict.
        if (st.gib_hg() != m.hg_modus) return false;
        break;
    default: break;
    }
    if (m.gvu_modus == 48u && !st.pruefe_anlass_kategorie()) return false;
    if (m.gvu_modus == 0u && st.pruefe_anlass_kategorie()) return false;
    return true;
}

// ---- period ----

SZeitfenster gib_jahresfenster(int jahr)
{
    return {CZeitVDN(1, 1, jahr, 0, 0, 0, 0), CZeitVDN(31, 12, jahr, 23, 59, 59, 0)};
}

// Chooses the window in a fixed order: the begin filter first, then the row's own year if the key
// holds year 0 and the years vary, else the year of the run. The end filter is looked at only
// together with a begin filter.
SZeitfenster gib_zeitfenster(const CAuswertungen& a, int jahr, bool jahr_variiert, int zeilenjahr)
{
    if (a.b_filter_sbegvon) {
        // A missing end is filled up to the end of the begin's year: from 15 March 2020 the window
        // runs to 31 December 2020, 23:59:59.
        SZeitfenster f{a.filter_sbegvon, a.b_filter_sbegbis ? a.filter_sbegbis
                                                             : gib_jahresfenster(a.filter_sbegvon.gib_jahr()).bis};
        return f;
    }
    if (a.fawschluessel.jahr == 0 && jahr_variiert) return gib_jahresfenster(zeilenjahr);
    return gib_jahresfenster(jahr);
}

double gib_jahresfaktor(const SZeitfenster& f)
{
    if (f.von.ist_ungueltig() || f.bis.ist_ungueltig()) return 0.0;
    const int32_t p = CZeitVDN::gib_differenz_sekunden(f.bis, f.von);
    if (p <= 0 || p == static_cast<int32_t>(NICHT_GESETZT_U)) return 0.0;
    // A year is counted up to 23:59:59, hence one second less than 365 or 366 full days; this
    // makes the factor of a calendar year exactly 1. The year of the begin decides on the leap
    // day. The number of years is not multiplied in: a window over 2021 and 2022 gives about 0.5,
    // so the figures become yearly averages.
    const double jahr = QDate::isLeapYear(f.von.gib_jahr()) ? 31622399.0 : 31535999.0;
    return jahr / p;
}

// ---- stages ----

bool passt_dauer(uint32_t s, int klasse)
{
    // Has to come first, since the mark would otherwise be compared as if it were a duration.
    if (s == NICHT_GESETZT_U) return false;
    switch (klasse) {
    case 0: return s > 1;
    // Classes 1 and 2, 3 and 4, 5 and 6 are complementary pairs, and the limit itself belongs to
    // the shorter class: 180 seconds fits class 3 and not class 4. Class 0 takes durations above
    // one second.
    case 1: return s <= 60;
    case 2: return s > 60;
    case 3: return s <= 180;
    case 4: return s > 180;
    case 5: return s <= 300;
    case 6: return s > 300;
    default: return false;
    }
}

// Selects by the kind of stage. Mode 2 admits no stage in a customer-based calculation, so that
// part has zero numerators. Modes 7 to 9 leave out the redistributors, and modes without a case,
// such as 0, admit all kinds.
bool passt_stufenart(const CVu_base& stufe, int modus, bool kundenbasiert)
{
    switch (modus) {
    case 1: return stufe.ist_netztrafo_stufe();
    case 2: return !kundenbasiert && stufe.ist_letztverbraucher_trafo();
    case 3: return stufe.ist_weiterverteiler();
    case 7:
    case 8:
    case 9: return !stufe.ist_weiterverteiler();
    default: return true;
    }
}

bool zaehlt_stufe(const CVu_base& stufe, int modus, bool kundenbasiert, const SZeitfenster& fenster, int dauerklasse,
                  bool bis_einschliesslich)
{
    if (!stufe.ist_vdnrelevant()) return false;
    if (!passt_stufenart(stufe, modus, kundenbasiert)) return false;
    if (!im_fenster(stufe, fenster, bis_einschliesslich)) return false;
    // Needs valid, ordered times (of the stage or the fault's span).
    return stufe.ist_dauer_relevant(dauerklasse);
}

double gib_gewicht(const CVu_base& stufe, int modus) { return stufe.gib_gewichtung(modus); }

// ---- figures ----

double SDisqualTeil::hu() const { return bezug > 0.0 ? hu_zaehler / bezug : 0.0; }
double SDisqualTeil::qu() const { return bezug > 0.0 ? qu_zaehler / bezug : 0.0; }
// Both numerators carry the same annual factor and the reference would cancel, so the mean
// duration needs neither: 3000 minutes over 50 customers is 60.
double SDisqualTeil::tu() const { return hu_zaehler > 0.0 ? qu_zaehler / hu_zaehler : 0.0; }

// Merges numerators and references, so the joint rate is weighted by size. Example: 10 of 100 and
// 3 of 300 give 13 / 400 = 0.0325, not the mean 0.055 of the two rates.
void SDisqualTeil::addiere(const SDisqualTeil& b)
{
    // A part without reference has no rate; its quantities would inflate
    // the others'.
    if (b.bezug > 0.0) {
        hu_zaehler += b.hu_zaehler;
        qu_zaehler += b.qu_zaehler;
        bezug += b.bezug;
    }
    // The number of stages is a plain count and is added even when the part has no reference.
    anzahl_vu += b.anzahl_vu;
}

SDisqualTeil berechne_teil(bool kundenbasiert, const std::vector<const CVu_base*>& stufen,
                           const SZeitfenster& fenster, int modus, int dauerklasse, double bezug,
                           const STeilregeln& regeln)
{
    SDisqualTeil t;
    t.bezug = bezug;
    const double faktor = gib_jahresfaktor(fenster);
    double hu = 0.0;
    double qu = 0.0;
    for (const CVu_base* stufe : stufen) {
        // Null entries and stages that do not count are passed over, so an empty list yields
        // numerators of 0 with the reference kept.
        if (!stufe || !zaehlt_stufe(*stufe, modus, kundenbasiert, fenster, dauerklasse, regeln.bis_einschliesslich))
            continue;
        const double w = gib_gewicht(*stufe, modus);
        // A stage with weight 0 contributes nothing and must not raise anzahl_vu either.
        if (w == 0.0) continue;
        const double menge = kundenbasiert ? kunden(*stufe) : stufe->gib_unterbr_scheinleistung();
        const double minuten = kundenbasiert ? stufe->gib_ausgef_kundenmin() : stufe->gib_ausgef_mvamin();
        // Quantity and minutes are tested separately: a stage without a quantity can still bring
        // in minutes, but it is not counted in anzahl_vu.
        if (menge != NICHT_GESETZT_D) {
            // Whole-customer rule: with weight 0.5 the integer division rounds down, so 7
            // customers count as 3 where the other branch gives 3.5. The minutes below keep the
            // exact weight.
            if (kundenbasiert && regeln.kunden_ganzzahlig)
                hu += static_cast<double>(static_cast<uint32_t>(menge) / (w == 0.5 ? 2u : 1u));
            else
                hu += w * menge;
            ++t.anzahl_vu;
        }
        if (minuten != NICHT_GESETZT_D) qu += w * minuten;
    }
    // The factor is applied once to the finished sums. An invalid or empty window has factor 0 and
    // so sets both numerators to 0.
    t.hu_zaehler = hu * faktor;
    t.qu_zaehler = qu * faktor;
    return t;
}

std::set<const CStoerung*> gib_stoerungen(bool niederspannung, const std::vector<const CVu_base*>& stufen,
                                         const SZeitfenster& fenster, int modus, int dauerklasse)
{
    // A set, because one fault can have several matching stages but is to be counted once.
    std::set<const CStoerung*> faelle;
    for (const CVu_base* stufe : stufen) {
        if (!stufe) continue;
        const CStoerung* st = stufe->gib_stoerung();
        if (!st || st->ist_niederspannung() != niederspannung) continue;
        // Passes false for the customer basis whatever the voltage level, so that mode 2 can find
        // its transformer stages here. The end of the window follows the default argument, which
        // has to agree with the rule used for the figures.
        if (zaehlt_stufe(*stufe, modus, false, fenster, dauerklasse)) faelle.insert(st);
    }
    return faelle;
}

// The two voltage levels have different references, so their rates are added and not their
// numerators: 0.1 and 0.2 give 0.3.
double SDisqualWerte::hu() const { return ns.hu() + ms.hu(); }
double SDisqualWerte::qu() const { return ns.qu() + ms.qu(); }

double SDisqualWerte::tu() const
{
    // Formed from the totals and not from the two mean durations: a Qu of 12 over an Hu of 0.3
    // gives 40.
    const double h = hu();
    return h > 0.0 ? qu() / h : 0.0;
}

void SDisqualWerte::addiere(const SDisqualWerte& b)
{
    ns.addiere(b.ns);
    ms.addiere(b.ms);
    // A plain addition: a fault that occurs in both operands is counted twice, so the operands
    // should cover different faults.
    anzahl_stoerungen += b.anzahl_stoerungen;
}

// ---- pieces of the evaluations per region ----

CQString gib_disqual_tipp(bool mit_trafoarten)
{
    QString tipp = QObject::tr("FNN: Auswertung nach FNN\n§ 52:Auswertung nach BNA, keine Berücksichtigung von "
                               "Weiterverteilern\nQ-Element:Auswertung nach BNA, ohne Rückw., ohne HG, ohne "
                               "Zählerwechsel, GVU mit 50%, keine Berücksichtigung von Weiterverteilern\n");
    if (mit_trafoarten)
        tipp += QObject::tr("ON-Trafo/LV:Auswertung nur nach ON-Trafo/LV\nLV-Trafo:Auswertung nur nach "
                            "LV-Trafo\nWeiterverteiler:Auswertung nur nach Weiterverteiler");
    return CQString(tipp);
}

// Offers the choices that lies_disqual_modi later recognises by their catalogue texts; a choice
// added here needs its id there as well. Each group is opened by a leading entry, and the
// alternatives are attached to that entry's id, so the leading entry has to be created first.
void setze_disqual_einstellungen(CAuswertungen& a, bool ohne_wv, bool mit_pseudolast)
{
    const auto text = [](unsigned int id) { return gib_einstellungs_text(id); };
    a.setze_auswahl_zwei(text(148), true, 148, 5, CQString(QObject::tr("Disqual nach")), gib_disqual_tipp(true));
    for (unsigned int id : {149u, 150u, 151u, 152u}) a.fuege_filtereintrag_an(text(id), 148);
    // The choice by redistributors is left out for evaluations that have no such figures.
    if (!ohne_wv) a.fuege_filtereintrag_an(text(153), 148);
    a.setze_auswahl_zwei(text(15), true, 15, 5, CQString(), CQString());
    for (unsigned int id : {16u, 64u, 65u, 66u, 67u, 68u}) a.fuege_filtereintrag_an(text(id), 15);
    if (mit_pseudolast) a.setze_auswahl_zwei(text(162), false, 162, 0, CQString(), CQString());
    a.setze_auswahl_zwei(text(51), false, 51, 5, CQString(), CQString());
    a.fuege_filtereintrag_an(text(52), 51);
    a.fuege_filtereintrag_an(text(143), 51);
    // The finer choices are withheld in the Austrian variant, with customer version 25 as the
    // exception.
    if (!ist_oesterreich_variante() || gib_ovmisc_kundenversion() == 25)
        for (unsigned int id : {155u, 156u, 157u}) a.fuege_filtereintrag_an(text(id), 51);
    a.setze_auswahl_zwei(text(17), false, 17, 2, CQString(), CQString());
    a.setze_filterwert(text(18), false, 17);
    a.setze_auswahl_zwei(text(44), false, 44, 7, CQString(), CQString());
    a.setze_auswahl_zwei(text(45), false, 45, 9, CQString(), CQString());
    a.setze_auswahl_zwei(text(46), false, 46, 9, CQString(), CQString());
    const unsigned version = gib_ovmisc_kundenversion();
    a.setze_auswahl_zwei(text(0), version == 9 || version == 79, 0, 0, CQString(), CQString());
}

void setze_feste_variante(CAuswertungen& a, int variante)
{
    a.setze_auswahl(gib_variablen_text(static_cast<unsigned int>(variante)), true, variante, 0, CQString(),
                    CQString());
    a.markiere_variante(variante);
}

// Star point and earth fault are fixed values, and voltage and operator come from the evaluation.
// The rows of one run therefore differ only in number and year.
CASchluessel gib_zeilenschluessel(const CAuswertungen& a, int jahr, const CQString& nummer)
{
    CASchluessel k;
    k.spgruppe = a.gib_auswertespg();
    k.sternpunkt = 0;
    k.erdschluss = 3;
    k.evunummer = a.gib_auswerteevu();
    k.netz_nr = nummer;
    k.jahr = static_cast<uint32_t>(jahr);
    return k;
}

bool ist_stoerung_im_jahr(const CStoerung& st, int jahr)
{
    if (!CAuswertungen::darf_stoerung_auswerten(&st)) return false;
    if (jahr == 0) return true;
    const auto netz = st.gib_netz();
    // The year of the attached network takes precedence over the fault's own: a fault of 2021 on a
    // network record of 2020 belongs to 2020. Year 0 has already accepted the fault above.
    const int netzjahr = netz ? static_cast<int>(netz->gib_schluessel_wert().jahr) : static_cast<int>(st.gib_jahr());
    return netzjahr == jahr;
}

// Keeps a failure confined to one fault: the error is reported with the fault and the method, and
// false lets the caller go on with the next one. What arbeit changed before it threw is not
// undone, so it should store its results as its last step.
bool fuer_stoerung(CAuswertungen& a, CStoerung* st, const char* methode, const std::function<void()>& arbeit)
{
    try {
        arbeit();
        return true;
    } catch (const std::exception& fehler) {
        a.melde_stoerung(st, a.gib_klassen_id(), CQString(methode), CQString(QString::fromUtf8(fehler.what())));
    } catch (CFehlerBasis&) {
        a.melde_stoerung(st, a.gib_klassen_id(), CQString(methode), CQString(QObject::tr("Fehler bei der Auswertung")));
    } catch (...) {
        a.melde_stoerung(st, a.gib_klassen_id(), CQString(methode), CQString(QObject::tr("Fehler bei der Auswertung")));
    }
    return false;
}

}  // namespace disqual_regional
