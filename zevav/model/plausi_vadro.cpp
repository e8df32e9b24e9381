// The utility rules KU_VADRO of customer version 1: the entries of the
// customer's fault forms, damages that fit the kind of the location,
// message numbers and remarks, duplicated stages. All in rule set B.
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/plausi_zusatz_regeln.h"
#include "zevav/model/schadencodes.h"
#include "zevav/model/stoerungscodes.h"

#include <QStringList>

namespace {

// The marker for a figure that was not given, as an integer and as a double; both are compared
// exactly.
constexpr int NG = 99999999;
constexpr double NGD = 99999999.0;

// Fixes rule set B for this file, so the checks below pass only the code and its values.
void melde(SZusatzPruefung& p, const char* code, const QStringList& werte = {})
{
    p.melde(E_REGELWERK_B, code, werte);
}

// Effects 1 and 3: removed automatically.
bool ist_automatisch_behoben(int auswirkung) { return auswirkung == 1 || auswirkung == 3; }

void pruefe_stoerungsebene(SZusatzPruefung& p, bool passend)
{
    const CStoerung& st = p.stoerung;
    const bool ms = st.ist_mittelspannung();
    if (ms && st.gib_droenmel_betriebsstelle().isEmpty()) melde(p, "KU_VADRO_22");
    // The order of the two times is only tested when gib_unterbrechung() is 0 and the fault was
    // not removed automatically; equal times pass.
    if (!passend && st.gib_unterbrechung() == 0 && !ist_automatisch_behoben(st.gib_auswirkung()) &&
        st.gib_te() < st.gib_ta())
        melde(p, "KU_VADRO_12");
    // The entered outage figure is compared for medium voltage only.
    if (!ms) return;
    const double eingabe = st.gib_vadroausfall();
    const double summe = st.gib_vu_summe(0, 0);
    // Without a computed sum only a real entry is reported, not 0 or a missing one. With a sum of
    // 5, an entry of 6 or of 0 is reported while 3 passes, and a missing entry is reported too
    // because its marker exceeds the sum.
    const bool abweichend =
        summe == NGD ? eingabe != 0.0 && eingabe != NGD : eingabe > summe || eingabe == 0.0;
    if (abweichend) melde(p, "KU_VADRO_13");
}

// First settles whether damages may or must be entered, then whether they fit the kind of
// location. With passend set, a location not marked as damaged still goes through the kind check
// if it has damages.
void pruefe_schaeden(SZusatzPruefung& p, const CVDNFehlerort& fe, bool passend)
{
    const bool beschaedigt = fe.gib_schaden() == 1;
    const bool hat_schaeden = fe.hat_schaeden();
    if (!beschaedigt && !passend) {
        if (hat_schaeden) melde(p, "KU_VADRO_14");
        return;
    }
    // From here on the location is damaged or passend is set. A damaged location without damages
    // gives KU_VADRO_09 unless passend is set; either way there is no kind left to check.
    if (!hat_schaeden) {
        if (!passend) melde(p, "KU_VADRO_09");
        return;
    }
    bool kabel = false;
    bool freileitung = false;
    bool station = false;
    // The flags collect over all five slots, so one fitting damage is enough and further ones of
    // another kind do no harm. A cable with damages of group 3 and group 4_9 passes.
    for (int slot = 1; slot <= 5; ++slot) {
        const int art = fe.gib_schadenart(slot);
        kabel = kabel || ist_schaden_gruppe_3(art);
        freileitung = freileitung || ist_schaden_gruppe_0_2(art);
        station = station || ist_schaden_gruppe_4_9(art);
    }
    // Each kind of location needs its own damage group. A location of none of these kinds is not
    // tested.
    if (fe.ist_freileitung()) {
        if (!freileitung) melde(p, "KU_VADRO_10");
    } else if (fe.ist_kabel()) {
        if (!kabel) melde(p, "KU_VADRO_11");
    } else if (fe.ist_schaltanlage() || fe.ist_ortsnetzstation()) {
        if (!station) melde(p, "KU_VADRO_15");
    }
}

// Low voltage has its own list of required entries and the other voltages share a second one, part
// of which applies to medium voltage only. The damage check follows in both cases.
void pruefe_fehlerort(SZusatzPruefung& p, const CVDNFehlerort& fe, bool passend)
{
    const CStoerung& st = p.stoerung;
    if (st.ist_niederspannung()) {
        if (fe.gib_teilort().isEmpty()) melde(p, "KU_VADRO_05");
        if (fe.gib_undstat_name().isEmpty()) melde(p, "KU_VADRO_06");
        if (fe.fbetriebsmittelname.isEmpty()) melde(p, "KU_VADRO_07");
        if (fe.fbetriebsmittelkenn.isEmpty()) melde(p, "KU_VADRO_08");
    } else {
        const bool ms = st.ist_mittelspannung();
        const bool beschaedigt = fe.gib_schaden() == 1;
        if (fe.fbetriebsmittelname.isEmpty() && !st.ist_anlass_kategorie_r() && !st.ist_anlass_kategorie_x())
            melde(p, "KU_VADRO_02");
        if (fe.gib_impedanz() == NGD) melde(p, "KU_VADRO_03");
        if (ms && fe.gib_uwsw_kenn().isEmpty()) melde(p, "KU_VADRO_01");
        if (ms && fe.fnetzgrp.isEmpty()) melde(p, "KU_VADRO_04");
        // Damage makes two more names necessary on medium voltage: the first for any location, the
        // second only for overhead lines and cables.
        if (ms && beschaedigt && fe.gib_zwischenstat_name().isEmpty()) melde(p, "KU_VADRO_16");
        if (ms && beschaedigt && fe.gib_undstat_name().isEmpty() && (fe.ist_freileitung() || fe.ist_kabel()))
            melde(p, "KU_VADRO_17");
        if (fe.gib_ltg() == 11) melde(p, "KU_VADRO_23");
    }
    pruefe_schaeden(p, fe, passend);
}

// The four entries are tested independently, so one stage can give up to four messages. The stage
// number is their only value, which lets the user find the stage.
void pruefe_stufen(SZusatzPruefung& p)
{
    for (const CVersorgungsstufen* vu : p.stoerung.gib_versorgungsstufen()) {
        if (!vu || !vu->ist_vdnrelevant()) continue;
        const QStringList nr{QString::number(vu->gib_stufennummer())};
        if (vu->gib_gemeinde().isEmpty()) melde(p, "KU_VADRO_18", nr);
        if (vu->gib_uw().isEmpty()) melde(p, "KU_VADRO_19", nr);
        if (vu->gib_abgang().isEmpty()) melde(p, "KU_VADRO_20", nr);
        if (vu->gib_droenmel_station_text().isEmpty()) melde(p, "KU_VADRO_21", nr);
    }
}

// Interruptions by external influence on medium voltage.
void pruefe_fremdeinwirkung(SZusatzPruefung& p)
{
    const CStoerung& st = p.stoerung;
    // The report number and cause 14 must occur at one location at least and are judged after the
    // loop, while a missing cause is reported for each location. A fault without locations
    // therefore gives both KU_VADRO_26 and KU_VADRO_32.
    bool mit_meldenummer = false;
    bool mit_ursache_70 = false;
    for (const CVDNFehlerort* fe : st.gib_fehlerorte()) {
        if (!fe) continue;
        if (!fe->fmeldnum.isEmpty()) mit_meldenummer = true;
        if (fe->gib_ursache() == NG) melde(p, "KU_VADRO_31");
        if (fe->gib_ursache() == 14) mit_ursache_70 = true;
    }
    if (!mit_meldenummer) melde(p, "KU_VADRO_26");
    if (!mit_ursache_70) melde(p, "KU_VADRO_32");
    if (st.gib_bemerkung().isEmpty()) melde(p, "KU_VADRO_30");
}

// A planned medium-voltage interruption of 150 MVA-minutes or 5 hours and
// more needs a remark; an undetermined figure counts as neither.
void pruefe_geplant(SZusatzPruefung& p)
{
    const CStoerung& st = p.stoerung;
    const double mvamin = st.gib_vu_wert(0, 0);
    // Either figure alone is enough. With 100 MVA-minutes and 18000 seconds the fault counts as
    // large because of its 5 hours.
    bool gross = mvamin != NGD && mvamin >= 150.0;
    if (!gross) {
        const unsigned dauer = st.gib_vu_gesamtdauer(0, 0);
        // The marker has to be excluded first, since as a number it would be far above 18000.
        gross = dauer != static_cast<unsigned>(NG) && dauer >= 18000;
    }
    if (gross && st.gib_bemerkung().isEmpty()) melde(p, "KU_VADRO_29");
}

void pruefe_meldenummern(SZusatzPruefung& p)
{
    // Holds each number seen so far, repeats included, so a number that occurs three times gives
    // two messages. The number 9999 may be repeated freely.
    QStringList gesehen;
    for (const CVDNFehlerort* fe : p.stoerung.gib_fehlerorte()) {
        if (!fe || fe->fmeldnum.isEmpty()) continue;
        const QString& nummer = fe->fmeldnum;
        if (gesehen.contains(nummer, Qt::CaseSensitive) && nummer != QLatin1String("9999"))
            melde(p, "KU_VADRO_27");
        gesehen.append(nummer);
    }
}

}  // namespace

// Entry point for customer version 1, called by plausi_evu. Each group adds its messages to p, and
// none of them stops the next.
void pruefe_ku_vadro(SZusatzPruefung& p)
{
    CStoerung& st = p.stoerung;
    const bool passend = st.ist_erfassungsmodus_passend();
    const bool ms = st.ist_mittelspannung();
    const int anlass = st.gib_anlass();
    pruefe_stoerungsebene(p, passend);
    for (const CVDNFehlerort* fe : st.gib_fehlerorte())
        if (fe) pruefe_fehlerort(p, *fe, passend);
    if (ms) pruefe_stufen(p);
    if (ms && (anlass == 14 || anlass == 17 || anlass == 19 || anlass == 21 || anlass == 22))
        pruefe_fremdeinwirkung(p);
    if (ms && ist_anlass_geplant(anlass)) pruefe_geplant(p);
    pruefe_meldenummern(p);
    if (st.ist_niederspannung() && anlass == 13 && st.gib_bemerkung().isEmpty()) melde(p, "KU_VADRO_28");
    // This check is given the message text directly instead of going through melde, so a finding
    // has to clear ergebnis here.
    if (st.pruefe_doppelte_vu(p.text)) p.ergebnis = false;
}
