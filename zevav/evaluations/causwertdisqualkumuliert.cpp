/*
 * Splits a report year into days, weeks, months or longer periods and gives, per voltage group and
 * period, the shares in Hu, Qu and Tu, their running totals and a projection to the full year. The
 * static period methods define numbering, length, text and projection factor and must agree with
 * each other. auswerten admits the networks, lays out one row per period, computes the shares and
 * only then accumulates them. Rows carry the period reversed in upar; fuelle_zeile turns it back
 * with fanzahl_zeitraeume, which auswerten sets and rpcDeserialize rebuilds.
 */
#include "zevav/evaluations/causwertdisqualkumuliert.h"

#include "evaluations/spaltenbeschreibung.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/disqual_regional.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_spalteneigenschaften.h"
#include "zevav/evaluations/katalog_spannung.h"
#include "zevav/evaluations/katalog_variablen.h"
#include "zevav/evaluations/katalog_wertspalten.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/netzkennzahlen.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/stromglobal.h"

#include <QDate>

#include <map>
#include <set>

ORV_KLASSE_DEF(CAuswertDisqualKumuliert, CAuswertungen)

ORV_AUSWERTUNG_REGISTRIEREN(27, CAuswertDisqualKumuliert)

using namespace disqual_regional;

namespace {

enum : int {
    kAnzahl = 55,
    kAnzahlD = 281,
    kZeitraum = 397,
    kTage = 396,
    kAnteilHu = 393,
    kAnteilQu = 392,
    kAnteilTu = 528,
    kKuluHu = 395,
    kKuluQu = 394,
    kKuluTu = 529,
    kProgHu = 399,
    kProgQu = 398,
    kProgTu = 530,
};

// The networks under evaluation of this run: set for the run and put back
// as they were at its end, so that a run nested in another on its thread
// leaves the other's list alone.
class CAuswertungsnetzeDesLaufs {
public:
    // The old list and its flag are read in the initialisers, before the body replaces them; the
    // other order would save the new list.
    explicit CAuswertungsnetzeDesLaufs(const std::vector<CNetzZeiger>& netze)
        : falt(gib_auswertungsnetze()), falter_merker(gib_auswertungsnetze_merker())
    {
        setze_auswertungsnetze(netze, false);
    }
    ~CAuswertungsnetzeDesLaufs() { setze_auswertungsnetze(falt, falter_merker); }
    CAuswertungsnetzeDesLaufs(const CAuswertungsnetzeDesLaufs&) = delete;
    CAuswertungsnetzeDesLaufs& operator=(const CAuswertungsnetzeDesLaufs&) = delete;

private:
    std::vector<CNetzZeiger> falt;
    bool falter_merker;
};

QDate erster_januar(int jahr) { return QDate(jahr, 1, 1); }

// ISO week period of a date (1 January's partial week is period 1).
int wochenzeitraum(const QDate& d)
{
    const int n = CAuswertDisqualKumuliert::gib_anzahl_zeitraeume(2, d.year());
    int jahr_iso = 0;
    const int woche = d.weekNumber(&jahr_iso);
    const int woche_1jan = erster_januar(d.year()).weekNumber();
    // Late December days that ISO counts as week 1 of the next year form the last period. In 2012,
    // 31 December is a Monday in week 1 and becomes period 54.
    if (d.month() == 12 && woche == 1) return n;
    if (woche_1jan == 1) return woche;
    // The first days of January belong to the old year's last week here and become period 1, which
    // shifts the following weeks by one. In 2021, 1 January has week 53 and gets 1, while 4
    // January has week 1 and gets 2.
    if (d.month() == 1 && woche >= 52) return 1;
    return woche + 1;
}

// Last day of a month period p of kind k (3 month, 4 two months, 5
// quarter, 6 half year).
QDate letzter_tag(int art, int jahr, int p)
{
    const int monate = art == 3 ? 1 : art == 4 ? 2 : art == 5 ? 3 : 6;
    const QDate erster(jahr, (p - 1) * monate + 1, 1);
    // Going one day back from the start of the next period respects month lengths and leap years.
    // Quarter 2 starts on 1 April, three months later is 1 July, so it ends on 30 June.
    return erster.addMonths(monate).addDays(-1);
}

QDate erster_tag(int art, int jahr, int p)
{
    const int monate = art == 3 ? 1 : art == 4 ? 2 : art == 5 ? 3 : 6;
    return QDate(jahr, (p - 1) * monate + 1, 1);
}

QString tag_text(const QDate& d) { return d.toString(QStringLiteral("dd.MM.")); }

// Period kind of a settings text; 0 when none.
int art_zum_text(const CQString& text)
{
    // Text 109 stands for days, 110 for weeks and 111 for months; kinds 4 to 6 follow, with 161
    // outside the run of numbers.
    const std::pair<unsigned int, int> arten[] = {{109, 1}, {110, 2}, {111, 3}, {112, 4}, {113, 5}, {161, 6}};
    for (const auto& [id, art] : arten)
        if (text == gib_einstellungs_text(id)) return art;
    return 0;
}

// Some VDN-relevant stage of the fault is of type 0, 1 or 4.
bool hat_bna_stufe(const CStoerung& st)
{
    for (const CVersorgungsstufen* vu : st.gib_versorgungsstufen())
        if (vu && vu->ist_vdnrelevant() && (vu->gib_vutyp() == 0 || vu->gib_vutyp() == 1 || vu->gib_vutyp() == 4))
            return true;
    return false;
}

// The time from gib_ta comes first, and the time of the first change replaces it only when it is
// invalid. Without either the date is invalid, and such a fault falls into no period.
QDate datum_der_stoerung(const CStoerung& st)
{
    if (!st.gib_ta().ist_ungueltig()) return st.gib_ta().gib_qdatetime().date();
    if (!st.gib_zeitersteaenderung().ist_ungueltig()) return st.gib_zeitersteaenderung().gib_qdatetime().date();
    return QDate();
}

// The shares start unset, which zahl shows as an empty cell, so a period without cases differs
// from one with a share of 0. The running totals start at 0.
struct SZeile {
    std::vector<CNetzZeiger> netze;
    double anteil_hu = NICHT_GESETZT_D;
    double anteil_qu = NICHT_GESETZT_D;
    double anteil_tu = NICHT_GESETZT_D;
    double kulu_hu = 0.0;
    double kulu_qu = 0.0;
};

QVariant zahl(double w) { return w == NICHT_GESETZT_D ? QVariant() : QVariant(w); }

}  // namespace

// ---- periods ----

int CAuswertDisqualKumuliert::gib_anzahl_zeitraeume(int art, int jahr)
{
    switch (art) {
    case 1: return QDate::isLeapYear(jahr) ? 366 : 365;
    case 2: {
        // 54 week periods need a first and a last week of one day each, as in 2012, which began on
        // a Sunday and ended on a Monday; otherwise there are 53.
        const bool dez_in_1 = QDate(jahr, 12, 31).weekNumber() == 1;
        const bool jan_in_52 = erster_januar(jahr).weekNumber() == 52;
        return dez_in_1 && jan_in_52 ? 54 : 53;
    }
    case 3: return 12;
    case 4: return 6;
    case 5: return 4;
    case 6: return 2;
    default: return 0;
    }
}

int CAuswertDisqualKumuliert::gib_zeitraum(int art, const QDate& d)
{
    if (!d.isValid()) return 0;
    switch (art) {
    case 1: return d.dayOfYear();
    case 2: return wochenzeitraum(d);
    case 3: return d.month();
    // Integer division groups the months: May gives 6 / 2 = 3, and in the next case August gives
    // 10 / 3 = 3.
    case 4: return (d.month() + 1) / 2;
    case 5: return (d.month() + 2) / 3;
    case 6: return d.month() <= 6 ? 1 : 2;
    default: return 0;
    }
}

int CAuswertDisqualKumuliert::gib_tage_im_zeitraum(int art, int jahr, int p)
{
    switch (art) {
    case 1: return 1;
    case 2: {
        const int n = gib_anzahl_zeitraeume(2, jahr);
        // Weeks run from Monday to Sunday and are cut off at the ends of the year. 2021 begins on
        // a Friday, so period 1 has 8 - 5 = 3 days, and ends on a Friday, so period 53 has 5; with
        // 51 full weeks that makes 365.
        if (p == 1) return 8 - erster_januar(jahr).dayOfWeek();
        if (p == n) return QDate(jahr, 12, 31).dayOfWeek();
        return 7;
    }
    // daysTo leaves out one end, hence the added day: April gives 29 + 1.
    default: return static_cast<int>(erster_tag(art, jahr, p).daysTo(letzter_tag(art, jahr, p))) + 1;
    }
}

QString CAuswertDisqualKumuliert::gib_zeitraumtext(int art, int jahr, int p)
{
    const QDate jan = erster_januar(jahr);
    switch (art) {
    case 1: return tag_text(jan.addDays(p - 1));
    case 2: {
        const int n = gib_anzahl_zeitraeume(2, jahr);
        const int tage1 = gib_tage_im_zeitraum(2, jahr, 1);
        if (p == 1) return tag_text(jan) + QStringLiteral(" - ") + tag_text(jan.addDays(tage1 - 1));
        if (p == n) {
            const QDate ende(jahr, 12, 31);
            return tag_text(ende.addDays(1 - gib_tage_im_zeitraum(2, jahr, n))) + QStringLiteral(" - ") +
                   tag_text(ende);
        }
        // Period 2 begins right after the partial first week; in 2021 that is 1 January plus 3
        // days, so 04.01. to 10.01.
        const QDate beginn = jan.addDays(tage1 + 7 * (p - 2));
        return tag_text(beginn) + QStringLiteral(" - ") + tag_text(beginn.addDays(6));
    }
    default:
        return tag_text(erster_tag(art, jahr, p)) + QStringLiteral(" - ") + tag_text(letzter_tag(art, jahr, p));
    }
}

// Factor that projects a total reached by the end of period p to the whole year. It falls as p
// grows and is 1 at the last period, where projection and running total meet.
double CAuswertDisqualKumuliert::gib_prognosefaktor(int art, int jahr, int p)
{
    if (p <= 0) return 0.0;
    switch (art) {
    case 1:
    // Days and weeks are scaled by their number: day 73 of 365 gives 5.
    case 2: return static_cast<double>(gib_anzahl_zeitraeume(art, jahr)) / p;
    default: {
        const CZeitVDN beginn(1, 1, jahr, 0, 0, 0, 0);
        const QDate letzter = letzter_tag(art, jahr, p);
        const CZeitVDN ende(letzter.day(), letzter.month(), jahr, 23, 59, 59, 0);
        const int32_t teil = CZeitVDN::gib_differenz_sekunden(ende, beginn);
        if (teil <= 0 || teil == NICHT_GESETZT) return 0.0;
        // One second is taken off because the partial span also ends at 23:59:59, so December
        // gives exactly 1. The first quarter of 2021 has 90 days and gives about 4.06.
        const double jahr_s = (QDate::isLeapYear(jahr) ? 366.0 : 365.0) * 86400.0 - 1.0;
        return jahr_s / teil;
    }
    }
}

// ---- the evaluation ----

CAuswertDisqualKumuliert::CAuswertDisqualKumuliert(QObject* parent, const CQString& name)
    : CAuswertungen(parent, name)
{
    setze_aktuelle_auswertung(METHODE);
    erg_all = 0;
    ergall.clear();
    const std::pair<int, bool> spalten[] = {{kAnzahl, false},  {kAnzahlD, false},  {kZeitraum, false},
                                            {kTage, false},    {kAnteilHu, true},  {kAnteilQu, true},
                                            {kAnteilTu, false}, {kKuluHu, true},   {kKuluQu, true},
                                            {kKuluTu, false},  {kProgHu, false},   {kProgQu, false},
                                            {kProgTu, false}};
    for (const auto& [id, aktiv] : spalten) {
        ergall.append(Ergebnis(id, aktiv));
        ++erg_all;
    }
    baue_aktive_varianten();

    const auto text = [](unsigned int id) { return gib_einstellungs_text(id); };
    const unsigned version = gib_ovmisc_kundenversion();
    loesche_auswahl_zwei();
    // The period kind is one setting under number 110 with six texts, starting with weeks.
    // auswerten turns the chosen text back into a kind through art_zum_text, so a text added here
    // needs an entry there too.
    setze_auswahl_zwei(text(110), true, 110, 4, CQString(tr("Kumuliert")), CQString());
    for (unsigned int id : {109u, 111u, 112u, 113u, 161u}) fuege_filtereintrag_an(text(id), 110);
    sperre_filter(110);
    setze_auswahl_zwei(text(148), true, 148, 5, CQString(tr("Disqual nach")), gib_disqual_tipp(false).trimmed());
    fuege_filtereintrag_an(text(149), 148);
    fuege_filtereintrag_an(text(150), 148);
    if (version == 23) {
        setze_auswahl_zwei(text(16), true, 15, 5, CQString(), CQString());
        for (unsigned int id : {64u, 65u, 66u, 15u, 67u, 68u}) fuege_filtereintrag_an(text(id), 15);
    } else {
        setze_auswahl_zwei(text(15), true, 15, 5, CQString(), CQString());
        for (unsigned int id : {16u, 64u, 65u, 66u, 67u, 68u}) fuege_filtereintrag_an(text(id), 15);
    }
    setze_auswahl_zwei(text(51), false, 51, 5, CQString(), CQString());
    fuege_filtereintrag_an(text(52), 51);
    fuege_filtereintrag_an(text(143), 51);
    if (!ist_oesterreich_variante() || version == 25)
        for (unsigned int id : {155u, 156u, 157u}) fuege_filtereintrag_an(text(id), 51);
    setze_auswahl_zwei(text(17), false, 17, 2, CQString(), CQString());
    setze_filterwert(text(18), false, 17);
    setze_auswahl_zwei(text(48), false, 48, 7, CQString(), CQString());
    setze_auswahl_zwei(gib_spalten_ueberschrift(92), true, 47, 10, CQString(), CQString());
    for (int id : {93, 184, 185, 186, 187, 188, 189, 190, 191, 192, 193, 300, 299, 221})
        fuege_filtereintrag_an(gib_spalten_ueberschrift(id), 47);
    setze_auswahl_zwei(text(0), false, 0, 0, CQString(), CQString());

    loesche_auswahl();
    setze_auswahl(gib_variablen_text(2), false, 2, 0, CQString(), CQString());
    setze_auswahl(gib_variablen_text(1), false, 1, 0, CQString(), CQString());
    setze_auswahl(gib_variablen_text(3), true, 3, 2, CQString(), CQString());
    setze_variationswert(gib_variablen_text(4), true, 3);
    markiere_variante(3);
    loesche_zaehler();
    num_of_colums = 0;
    num_of_rows = 0;
    start_summe_col = var_col;
}

CAuswertDisqualKumuliert::~CAuswertDisqualKumuliert() = default;

// Lists each evunummer with its catalogue text, taken from the networks of the report year, or of
// all years when auswertejahr is 0. The map keeps a number once even if several networks carry it.
QMap<CQString, CQString> CAuswertDisqualKumuliert::gib_evu_liste()
{
    QMap<CQString, CQString> liste;
    for (const auto& netz : gib_alle_netze()) {
        if (!netz) continue;
        const CSchluessel& k = netz->gib_schluessel_wert();
        if (auswertejahr != 0 && static_cast<int>(k.jahr) != auswertejahr) continue;
        liste.insert(k.evunummer, gib_katalogtext(k.evunummer));
    }
    return liste;
}

CQString CAuswertDisqualKumuliert::gib_spaltenueberschrift_id(int32_t id) { return gib_katalogueberschrift(METHODE, id); }

CQString CAuswertDisqualKumuliert::lese_konfiguration()
{
    return gib_sv_privat_auswertung_konfiguration_disqualkumuliert().gib_qwert();
}

void CAuswertDisqualKumuliert::schreibe_konfiguration(CQString text)
{
    gib_sv_privat_auswertung_konfiguration_disqualkumuliert().setze_qwert(text);
}

// Builds the cells of the row at ergv_it: first the variation columns from the key, then the
// stored figures. At the end of ergv the vector stays empty.
void CAuswertDisqualKumuliert::fuelle_zeile()
{
    value_vector.clear();
    if (ergv_it == ergv.end()) return;
    const CASchluessel& k = ergv_it->first;
    for (int i = 0; i < var_col && i < var_typ.size(); ++i) {
        switch (var_typ[i]) {
        case 0: value_vector.append(QString::number(static_cast<qlonglong>(k.seq))); break;
        case 1: value_vector.append(QString(k.evunummer)); break;
        case 2: value_vector.append(static_cast<int>(k.jahr)); break;
        case 3:
        case 4: value_vector.append(QString(gib_spannung_text(static_cast<ESpannungsgruppe>(k.spgruppe)))); break;
        // Undoes the reversal in upar: with 12 periods, upar 12 is period 1 and upar 1 is period
        // 12.
        case 34: value_vector.append(fanzahl_zeitraeume - k.upar + 1); break;
        default: value_vector.append(QVariant()); break;
        }
    }
    for (const QVariant& v : ergv_it->second) value_vector.append(v);
}

void CAuswertDisqualKumuliert::rpcDeserialize(const o2_zevav::MAuswertungAntwort& antwort)
{
    CAuswertungen::rpcDeserialize(antwort);
    // The period count of the answer's rows: period 1 carries upar = count.
    fanzahl_zeitraeume = 0;
    // 366, the days of a leap year, is the largest number of periods possible, so larger values
    // are not taken as a count. fuelle_zeile needs the count to turn upar back into the period.
    for (const auto& [k, werte] : ergv)
        if (k.upar != NICHT_GESETZT && k.upar > fanzahl_zeitraeume && k.upar <= 366) fanzahl_zeitraeume = k.upar;
}

// Goes over the networks twice: the first pass admits them and finds the smallest year, from which
// the number of periods follows, and only then can the second pass lay out the rows.
bool CAuswertDisqualKumuliert::auswerten()
{
    fehlermeldungen.clear();
    // 1. Defaults, 2. the settings.
    int art = 1;
    SDisqualModi modi = lies_disqual_modi(*this);
    fanzahl_zeitraeume = 0;
    setze_summiere(false);
    for (int i = 0; i < num_of_settings; ++i) {
        const unsigned int id = gib_filterkennung(i);
        // A text that names no kind leaves art unchanged, so days apply if nothing matches.
        if ((id >= 109 && id <= 113) || id == 161) {
            const int a = art_zum_text(gib_filterwert(i));
            if (a != 0) art = a;
        }
    }
    // 3. Base filters, key pattern; 4. the period column.
    const bool suche_aktiv = set_stoerungs_filter();
    setze_summiere(!modi.seq);
    fawschluessel = bilde_schluessel_aus_einstellungen(modi.seq);
    fawschluessel.seq = 0;
    fawschluessel.upar = NICHT_GESETZT;
    fuege_gruppierung_ein(34, modi.seq ? 2 : 1);
    baue_spalten();
    ergv.clear();
    ergv_it = ergv.end();
    num_of_rows = 0;

    // 5./6. Admission of the networks.
    const int spg_filter = auswertespg;
    int kleinstes = 9999;
    int groesstes = 0;
    struct SZugelassen {
        std::shared_ptr<CGGDatensatz> netz;
        CASchluessel schluessel;
    };
    std::vector<SZugelassen> zugelassen;
    bool schema_2_oder_3 = false;
    for (const auto& netz : gib_alle_netze()) {
        if (ist_abgebrochen()) return false;
        if (!netz) continue;
        bool geeignet = false;
        CASchluessel k = pruefe_netz(netz.get(), geeignet, true);
        if (!geeignet) continue;
        if (suche_aktiv && !pruefe_suchfilter_netz(netz.get())) continue;
        if (netz->gib_schema() == 2 || netz->gib_schema() == 3) schema_2_oder_3 = true;
        const CSchluessel& ns = netz->gib_schluessel_wert();
        // Only 0 to 4 select a single voltage group here; with another value, such as 11, this
        // test lets the network pass.
        if (spg_filter >= 0 && spg_filter <= 4 && static_cast<int>(ns.spgruppe) != spg_filter) continue;
        if (b_filter_sbegvon && filter_sbegvon.gib_jahr() > static_cast<int>(k.jahr)) continue;
        if (b_filter_sbegbis && static_cast<int>(k.jahr) > filter_sbegbis.gib_jahr()) continue;
        zugelassen.push_back({netz, k});
        kleinstes = std::min(kleinstes, static_cast<int>(k.jahr));
        groesstes = std::max(groesstes, static_cast<int>(k.jahr));
    }
    // The chosen year decides, then the smallest admitted one. The current year stands in if no
    // network was admitted, so that the number of periods is still defined.
    const int jahr = auswertejahr != 0 ? auswertejahr : (zugelassen.empty() ? QDate::currentDate().year() : kleinstes);
    fanzahl_zeitraeume = gib_anzahl_zeitraeume(art, jahr);
    const int n = fanzahl_zeitraeume;

    std::map<CASchluessel, SZeile> zeilen;
    std::set<int> gruppen;
    std::vector<CNetzZeiger> netze_des_laufs;
    const auto ebene_von = [this](const CASchluessel& k) {
        return b_spannungs_gruppe ? k.spgruppe : gib_spannungsebene(k.spgruppe, static_cast<int>(k.jahr));
    };
    for (SZugelassen& z : zugelassen) {
        if (ist_abgebrochen()) return false;
        CASchluessel k = z.schluessel;
        gruppen.insert(k.spgruppe);
        // Fixed values let networks that differ only in these two fields share their rows.
        k.netzart = 3;
        k.sternpunkt = 0;
        const int ebene = ebene_von(k);
        for (int p = n; p >= 1; --p) {
            // Steps of 1000 keep the levels apart, as p is at most 366: level 2, period 5 gives
            // 2005. upar runs the other way, from 1 at the last period to n at the first.
            k.seq = static_cast<int64_t>(ebene) * 1000 + p;
            k.upar = n - p + 1;
            auto it = zeilen.find(k);
            if (it == zeilen.end()) {
                // Without an exact key, an existing row that passt_zu accepts takes the network; a
                // new row is created only if there is none.
                for (auto s = zeilen.begin(); s != zeilen.end(); ++s)
                    if (s->first.passt_zu(k)) {
                        it = s;
                        break;
                    }
            }
            if (it == zeilen.end()) it = zeilen.emplace(k, SZeile()).first;
            it->second.netze.push_back(z.netz);
        }
        netze_des_laufs.push_back(z.netz);
    }

    // 8. SEQ: the medium-voltage groups without networks.
    if (spg_filter == 11 && modi.seq && b_spannungs_gruppe && !zeilen.empty()) {
        const int oben = (jahr < 2006 || schema_2_oder_3) ? 3 : 4;
        // The added rows copy an existing key except for group, seq and upar. They have no
        // networks, so their shares stay unset and their running totals stay 0.
        const CASchluessel vorlage = zeilen.begin()->first;
        for (int g : gib_spannungswerte(true, fawschluessel.spgruppe, 1, oben)) {
            if (gruppen.count(g)) continue;
            CASchluessel k = vorlage;
            k.spgruppe = g;
            for (int p = n; p >= 1; --p) {
                k.seq = static_cast<int64_t>(g) * 1000 + p;
                k.upar = n - p + 1;
                zeilen.emplace(k, SZeile());
            }
            gruppen.insert(g);
        }
    }
    num_of_rows = static_cast<int>(zeilen.size());
    if (zugelassen.empty()) {
        // Without networks the start values 9999 and 0 would give an inverted range.
        kleinstes = groesstes = jahr;
    }
    // 9. The computation range.
    const int bis_jahr = (b_filter_sbegvon && !b_filter_sbegbis) ? filter_sbegvon.gib_jahr() : groesstes;
    // The range spans whole years for each row. A row is limited to its period only by the faults
    // in faelle, so the shares of all periods are formed over the same range and can be added in
    // step 12.
    const CZeitVDN von(1, 1, kleinstes, 0, 0, 0, 0);
    const CZeitVDN bis(31, 12, bis_jahr, 23, 59, 59, 0);
    const int m = modi.disqual_modus;
    const int d = modi.dauerklasse;
    const bool grenze_je_stufe = ist_disqualgrenze_je_vustufe();

    // 10. The networks under evaluation, for this run only.
    const CAuswertungsnetzeDesLaufs netzliste(netze_des_laufs);

    // 11. Shares per row.
    for (auto& [k, z] : zeilen) {
        if (ist_abgebrochen()) break;
        const bool ns = k.spgruppe == 0 || k.spgruppe == 10;
        const int p = n - k.upar + 1;
        // faelle feeds the shares, anzahl the plain count. gezaehlt keeps a fault reached through
        // several networks of the row from being counted twice.
        CStoerungsmenge faelle;
        int anzahl = 0;
        std::set<const CStoerung*> gezaehlt;
        for (const CNetzZeiger& netz : z.netze) {
            if (ist_abgebrochen()) break;
            auto* gg = dynamic_cast<CGGDatensatz*>(netz.get());
            if (!gg) continue;
            for (CStoerung* st : gg->gib_stoerungen(58)) {
                if (!st || !darf_stoerung_auswerten(st)) continue;
                // A return inside this function skips one fault, not the row. The tests after the
                // count narrow faelle only.
                fuer_stoerung(*this, st, "auswerten", [&] {
                    const QDate datum = datum_der_stoerung(*st);
                    // Faults of the period, without the evaluation's filters.
                    if (st->ist_vdnrelevant(false) && st->gib_pruefstatus_vdn() != 2 && datum.isValid() &&
                        gib_zeitraum(art, datum) == p && gezaehlt.insert(st).second)
                        ++anzahl;
                    if (!st->ist_vdnrelevant(false)) return;
                    if ((m == 7 || m == 8) && !hat_bna_stufe(*st)) return;
                    if (st->gib_pruefstatus_vdn() == 2) return;
                    if (!zaehlt_im_erfassungsmodus(st)) return;
                    // With a limit per stage, the duration of the whole fault is not tested here.
                    if (!grenze_je_stufe && !passt_dauer(st->gib_vu_gesamtdauer(0, m), d)) return;
                    SDisqualModi ohne_gvu = modi;
                    // The gvu mode is taken out of the common test and checked by itself: 48 keeps
                    // only faults that pass pruefe_anlass_kategorie, 0 drops those and also faults
                    // that are no VDN interruption.
                    ohne_gvu.gvu_modus = NICHT_GESETZT_U;
                    if (!passt_stoerung_zu_modi(*st, ohne_gvu)) return;
                    if (modi.gvu_modus == 48u && !st->pruefe_anlass_kategorie()) return;
                    if (modi.gvu_modus == 0u && (st->pruefe_anlass_kategorie() || !ist_unterbrechung_vdn(st))) return;
                    if (suche_aktiv && !pruefe_stoerungsfilter(st, nullptr, nullptr)) return;
                    if (!datum.isValid() || gib_zeitraum(art, datum) != p) return;
                    faelle.insert(st);
                });
            }
        }
        std::vector<CNetzZeiger> netze = z.netze;
        // Without cases the shares stay unset and their cells empty rather than 0.
        if (!faelle.empty()) {
            z.anteil_hu = gib_haeufigkeit(ns, netze, faelle, von, bis, m, d);
            z.anteil_qu = gib_nichtverfuegbarkeit(ns, netze, faelle, von, bis, m, d);
            z.anteil_tu = gib_mittlere_dauer(ns, faelle, von, bis, m, d);
        }
        // Columns that depend on shares or totals stay null here and are filled in step 13, once
        // all rows are accumulated.
        std::vector<QVariant> werte(static_cast<size_t>(erg_col));
        for (int i = 0; i < erg_col && i < erg_typ.size(); ++i) {
            switch (erg_typ[i]) {
            case kAnzahl: werte[i] = anzahl; break;
            case kAnzahlD:
                werte[i] = faelle.empty() ? QVariant()
                                          : QVariant(gib_anzahl_mittlere_dauer(ns, faelle, von, bis, m, d));
                break;
            case kTage: werte[i] = gib_tage_im_zeitraum(art, kleinstes, p); break;
            case kZeitraum: werte[i] = gib_zeitraumtext(art, kleinstes, p); break;
            default: break;
            }
        }
        ergv[k] = werte;
    }

    // 12. Running totals per voltage group, in key order.
    for (int g : gruppen) {
        // The sums start again for each group and are right only while the map delivers the rows
        // of a group in period order.
        double hu = 0.0;
        double qu = 0.0;
        for (auto& [k, z] : zeilen) {
            if (k.spgruppe != g) continue;
            // An unset share adds nothing and the row repeats the total before it: shares 0.2,
            // unset and 0.1 give 0.2, 0.2 and 0.3.
            if (z.anteil_hu != NICHT_GESETZT_D) hu += z.anteil_hu;
            if (z.anteil_qu != NICHT_GESETZT_D) qu += z.anteil_qu;
            z.kulu_hu = hu;
            z.kulu_qu = qu;
        }
    }

    // 13. The remaining cells.
    for (auto& [k, z] : zeilen) {
        if (ist_abgebrochen()) break;
        auto it = ergv.find(k);
        if (it == ergv.end()) continue;
        const int p = n - k.upar + 1;
        const double f = gib_prognosefaktor(art, kleinstes, p);
        // Tu of the running totals has no value while Hu is still 0.
        const QVariant kulu_tu = z.kulu_hu > 0.0 ? QVariant(z.kulu_qu / z.kulu_hu) : QVariant();
        for (int i = 0; i < erg_col && i < erg_typ.size(); ++i) {
            QVariant& zelle = it->second[static_cast<size_t>(i)];
            switch (erg_typ[i]) {
            case kAnteilHu: zelle = zahl(z.anteil_hu); break;
            case kAnteilQu: zelle = zahl(z.anteil_qu); break;
            case kAnteilTu: zelle = zahl(z.anteil_tu); break;
            case kKuluHu: zelle = z.kulu_hu; break;
            case kKuluQu: zelle = z.kulu_qu; break;
            case kKuluTu: zelle = kulu_tu; break;
            case kProgHu: zelle = z.kulu_hu * f; break;
            case kProgQu: zelle = z.kulu_qu * f; break;
            // The factor would apply to Hu and Qu alike and cancels in their quotient, so the
            // projected Tu equals the running one.
            case kProgTu: zelle = kulu_tu; break;
            default: break;
            }
        }
    }
    num_of_rows = static_cast<int>(ergv.size());
    ergv_it = ergv.end();
    return true;
}
