// The statistics rules Stat of the additional checks: the interruption
// figures of a fault against the statistics data of its network.
#include "zevav/model/plausi_zusatz.h"

#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/netzkennzahlen.h"
#include "zevav/model/netzxml_datei.h"
#include "zevav/model/plausi_zusatz_regeln.h"
#include "zevav/model/vdncodes.h"
#include "zevav/model/vdnnetzwerte.h"

#include "foundation/widgets/zeittexte.h"

#include <QStringList>

#include <vector>

namespace {

// NG marks an integer figure that was not given, and NGD is the same marker for double figures.
// The value is exactly representable as a double, so comparing with == is reliable.
constexpr int NG = 99999999;
constexpr double NGD = 99999999.0;
constexpr int KLASSE_STATISTIK = 2;
// Outage kinds of a fault location: code "2" and code "4".
constexpr int AUSFALLART_2 = 100000002;
constexpr int AUSFALLART_4 = 100000003;
// Fault type code "40".
constexpr int FEHLERART_40 = 6;

QString u_text(unsigned wert) { return QString::number(wert); }

// A network value as a count: not given is 0, anything else truncated.
unsigned als_anzahl(double wert) { return wert == NGD ? 0u : static_cast<unsigned>(wert); }

// A count that was not given becomes 0, so such a stage cannot exceed a customer limit in the
// checks below.
unsigned kunden(const CVersorgungsstufen& vu)
{
    const uint32_t k = vu.gib_anz_unterbr_kunden_geregelt();
    return k == static_cast<uint32_t>(NG) ? 0u : k;
}

// The state of one statistics run, filled once by plausi_statistik and then handed to each check
// group. netz and werte are plain pointers that own nothing and may be null; the shared pointer in
// plausi_statistik keeps the network alive while they are in use.
struct SStat : SZusatzPruefung {
    SStat(CStoerung& s, CQString& t) : SZusatzPruefung(s, t) {}

    const CGGDatensatzBasis* netz = nullptr;
    const CGGDatensatz* werte = nullptr;
    QString nummer;
    QString netznummer;
    QString spannung;
    bool ns = false;
    bool ms = false;
    bool oe = false;

    // nummer, netz, spannung and what follows.
    QStringList kopf(const QStringList& rest = {}) const { return QStringList{nummer, netznummer, spannung} + rest; }
    // Puts the stage number before the common head, so the message values shift by one against
    // kopf. For Stat01 the list is stage number, fault number, network number, voltage, power
    // text, limit and transformer name, seven values in that order.
    QStringList stufe_kopf(const CVersorgungsstufen& vu, const QStringList& rest) const
    {
        return QStringList{QString::number(vu.gib_stufennummer())} + kopf(rest);
    }
    // Without a value record the answer is NGD, the same as for a figure that was not given, so
    // callers need only one test for both cases.
    double netzwert(int schluessel) const { return werte ? werte->gib_vdn_netzwert(schluessel) : NGD; }
    double trafoleistung(int art) const { return werte ? werte->gib_bemessungsscheinleistung(art) : NGD; }
    // Medium voltage: interrupted apparent power; otherwise active power.
    double stufenwert(const CVersorgungsstufen& vu) const
    {
        // The limits in pruefe_leistung are compared with this value directly, so the switch
        // between the two kinds of power has to match the one in stufenwert_text, which picks the
        // unit.
        return ms ? vu.gib_unterbr_scheinleistung() : vu.gib_unterbr_wirkleistung_direkt();
    }
    QString stufenwert_text(const CVersorgungsstufen& vu) const
    {
        return fuelle_platzhalter(ms ? QStringLiteral("%1 MVA") : QStringLiteral("%1 MW"),
                                  {zahl_text(stufenwert(vu))});
    }
    // The catalogue text of the location's code in the catalogue.
    static QString katalogtext(const CInfoBasis* katalog, const CFe_base& fe)
    {
        // A missing catalogue gives an empty text, not an error. pruefe_ohne_anlass relies on
        // being able to test the text for emptiness.
        if (!katalog) return QString();
        return katalog->gib_text_zu_schluessel(CQString(QString::fromLatin1(fe.gib_vdn_code().c_str())));
    }
    // The fault-location catalogue of the network's scheme.
    const CInfoBasis& schema_katalog() const
    {
        // Without a network the scheme is taken as 1, which ends at the last return, Fehlerort_B,
        // as does every scheme other than 0, 2 and 4.
        const uint32_t schema = netz ? netz->gib_schema() : 1;
        if (schema == 0 || schema == 2) return gib_eingebaute_infobasis("Fehlerort_A");
        if (schema == 4) return gib_eingebaute_infobasis("Fehlerort_I");
        return gib_eingebaute_infobasis("Fehlerort_B");
    }
};

// Interrupted power against the installed transformer power.
void pruefe_leistung(SStat& p)
{
    const double l1 = p.trafoleistung(1);
    const double l2 = p.trafoleistung(2);
    const double l3 = p.trafoleistung(3);
    // Read once for the whole fault. It only suppresses Stat02; Stat01 and Stat16 are reported
    // regardless.
    const bool rueckwirkung = p.stoerung.ist_erster_fehlerort_rueckwirkung();
    for (const CVersorgungsstufen* vu : p.stoerung.gib_versorgungsstufen()) {
        if (!vu || !vu->ist_vdnrelevant()) continue;
        // Start values for a stage that is neither of the two kinds tested below. They are set
        // anew for each stage, so nothing carries over from the stage before, unlike in
        // pruefe_kunden_ns.
        QString name = QStringLiteral("Weiterverteilertrafo");
        double grenze = l3;
        if (vu->ist_netztrafo_stufe()) {
            name = QStringLiteral("Ortsnetz-/Netzkuppeltrafo");
            grenze = l1;
        } else if (vu->ist_letztverbraucher_trafo()) {
            name = QStringLiteral("Letztverbrauchertrafo");
            grenze = l2;
        }
        const double wert = p.stufenwert(*vu);
        // A limit of 0 or one that was not given allows no comparison, so Stat16 names the
        // transformer kind instead. It is reported for each stage concerned, without a stage
        // number.
        if (grenze == 0.0 || grenze == NGD)
            p.melde(E_REGELWERK_B, "Stat16", p.kopf({name}));
        else if (wert != NGD && wert > grenze)
            p.melde(E_REGELWERK_B, "Stat01",
                    p.stufe_kopf(*vu, {p.stufenwert_text(*vu), zahl_text(grenze), name}));
        // Stat02 is the milder warning at a third of the transformer power, for medium voltage
        // only. With a limit of 30, a stage of 12 is above 10 and gives Stat02, but not Stat01.
        // The ergebnis flag belongs to the whole run, so once it is false no later stage is tested
        // here either.
        if (p.ergebnis && p.ms && wert != NGD && wert > grenze / 3.0 && !rueckwirkung)
            p.melde(E_REGELWERK_B, "Stat02", p.stufe_kopf(*vu, {zahl_text(wert), zahl_text(grenze), name}));
    }
}

// Austrian schemes: interrupted customers against the network's customers.
void pruefe_kunden_oe(SStat& p)
{
    // A customer figure that was not given counts as 0 here, so a stage with even one interrupted
    // customer then gives Stat03. pruefe_kunden_ns has a message of its own for that case, Stat11.
    const unsigned netzkunden = als_anzahl(p.netzwert(E_VDN_NETZ_NETZKUNDEN));
    for (const CVersorgungsstufen* vu : p.stoerung.gib_versorgungsstufen()) {
        if (!vu || !vu->ist_vdnrelevant()) continue;
        const unsigned k = kunden(*vu);
        if (k > netzkunden)
            p.melde(E_REGELWERK_A, "Stat03",
                    p.stufe_kopf(*vu, {u_text(k), u_text(netzkunden), QStringLiteral("Letztverbraucher")}));
    }
}

// Low voltage: interrupted customers against the network's customers; a
// stage of another type keeps the label and limit of the one before.
void pruefe_kunden_ns(SStat& p)
{
    const unsigned weiterverteiler = als_anzahl(p.netzwert(E_VDN_NETZ_LETZTVERBRAUCHER_WEITERVERTEILER));
    const unsigned letztverbraucher = als_anzahl(p.netzwert(E_VDN_NETZ_NETZKUNDEN));
    // This figure is read for scheme 4 only. In other schemes the limit stays 0, so a stage that
    // takes it gives Stat11.
    const unsigned abgaenge = p.netz && p.netz->gib_schema() == 4
                                  ? als_anzahl(p.netzwert(E_VDN_NETZ_LETZTVERBRAUCHERABGAENGE))
                                  : 0u;
    // With cause number 49 only Stat11 and Stat03 apply; the loop skips Stat04 and Stat07 for each
    // stage.
    const bool anlass_g4 = p.stoerung.gib_anlass_nr() == 49;
    // Declared outside the loop because a stage of another type reuses them. If the first relevant
    // stage is of none of the three types, the name is still empty and the limit 0, which leads to
    // Stat11.
    QString name;
    unsigned grenze = 0;
    for (const CVersorgungsstufen* vu : p.stoerung.gib_versorgungsstufen()) {
        if (!vu || !vu->ist_vdnrelevant()) continue;
        if (vu->ist_netztrafo_stufe()) {
            name = QStringLiteral("Letztverbraucher");
            grenze = letztverbraucher;
        } else if (vu->ist_weiterverteiler()) {
            name = QStringLiteral("LV Weiterverteiler");
            grenze = weiterverteiler;
        } else if (vu->ist_lv_abgang()) {
            name = QStringLiteral("Letztverbraucherabgänge");
            grenze = abgaenge;
        }
        const unsigned k = kunden(*vu);
        // A limit of 0 stands for both a real zero and a missing figure, since als_anzahl maps the
        // marker to 0.
        if (grenze == 0)
            p.melde(E_REGELWERK_A, "Stat11", p.kopf({name}));
        else if (k > grenze)
            p.melde(E_REGELWERK_A, "Stat03", p.stufe_kopf(*vu, {u_text(k), u_text(grenze), name}));
        if (anlass_g4) continue;
        // The division is in whole numbers: a limit of 1003 gives 200, so 201 customers are
        // reported and 200 are not. Below a limit of 5 the quotient is 0 and a single customer is
        // enough.
        if (p.ergebnis && k > grenze / 5)
            p.melde(E_REGELWERK_A, "Stat04", p.stufe_kopf(*vu, {u_text(k), u_text(grenze), name}));
        // A fixed bound that does not depend on the network: 1001 customers are reported, 1000 are
        // not. Like Stat04 it is only tested while ergebnis is still true.
        if (p.ergebnis && k > 1000) p.melde(E_REGELWERK_A, "Stat07", p.stufe_kopf(*vu, {u_text(k), name}));
    }
}

// Locations outside the network's equipment, and multiple earth faults
// without outage.
void pruefe_fehlerorte(SStat& p)
{
    const CStoerung& st = p.stoerung;
    const std::vector<CVDNFehlerort*>& orte = st.gib_fehlerorte();
    // Starts as false for an empty list, so a fault without locations cannot give Stat12.
    bool alle_mit_ausfall = !orte.empty();
    bool mehrfach_erdschluss = false;
    // Stat12 needs both fault type 40 and a network whose neutral-point test holds; without a
    // network it is out of the question.
    const bool isoliert = st.gib_fehlerart() == FEHLERART_40 && p.netz && p.netz->ist_sternpunkt_1_2_4();
    for (const CVDNFehlerort* fe : orte) {
        if (!fe) continue;
        // The text comes from the catalogue of the network's scheme, whereas pruefe_ohne_anlass
        // uses the catalogue of the location itself.
        if (!fe->ist_im_netzbestand())
            p.melde(E_REGELWERK_B, "Stat06", p.kopf({SStat::katalogtext(&p.schema_katalog(), *fe)}));
        if (isoliert) {
            if (fe->gib_ausfallart() == AUSFALLART_4) mehrfach_erdschluss = true;
            // A single location with a duration below 1 or without one is enough to rule out
            // Stat12 for the whole fault.
            if (fe->gib_ausdauer() < 1.0 || fe->gib_ausdauer() == NGD) alle_mit_ausfall = false;
        } else {
            alle_mit_ausfall = false;
        }
    }
    // Reported once per fault, when each location has a duration of at least 1 and none is of
    // outage kind "4".
    if (alle_mit_ausfall && !mehrfach_erdschluss) p.melde(E_REGELWERK_B, "Stat12", p.kopf());
}

// Stage durations and the time from the fault's begin to the first
// interruption.
void pruefe_dauern(SStat& p)
{
    const CStoerung& st = p.stoerung;
    const bool passend = st.ist_erfassungsmodus_passend();
    // NG serves as the start value, being larger than any span that matters here, and also as the
    // sign that no stage was found.
    int32_t kleinster_abstand = NG;
    const CVersorgungsstufen* erste = nullptr;
    for (const CVersorgungsstufen* vu : st.gib_versorgungsstufen()) {
        if (!vu || !vu->ist_vdnrelevant()) continue;
        const uint32_t dauer = vu->gib_dauer_sekunden();
        // The limit is 24 hours. In capture modes 2 and 3 it rises to 48 hours for stages that
        // begin from May to September and to 72 hours otherwise. A stage of 100000 seconds, about
        // 27.8 hours, beginning in July therefore passes in those modes but gives Stat05 in the
        // others.
        uint32_t grenze = 86400;
        if (dauer > grenze && p.oe) {
            const int monat = vu->gib_beginn_direkt().gib_monat();
            grenze = monat >= 5 && monat <= 9 ? 172800 : 259200;
        }
        if (dauer > grenze) {
            // The message shows the duration from gib_vu_gesamtdauer(0, 0) of the fault, not the
            // stage duration that broke the limit; the stage is identified by its number.
            const QString gesamt = formatiere_dauer_hhmm(st.gib_vu_gesamtdauer(0, 0), false);
            if (p.ns)
                p.melde(E_REGELWERK_A, "Stat05", p.stufe_kopf(*vu, {gesamt, u_text(kunden(*vu))}));
            else
                p.melde(E_REGELWERK_B, "Stat05", p.stufe_kopf(*vu, {gesamt, p.stufenwert_text(*vu)}));
        }
        const int32_t abstand = CZeitVDN::gib_differenz_sekunden(vu->gib_beginn_direkt(), st.gib_ta());
        if (passend && abstand == 0) continue;
        // The strict comparison keeps the first stage in list order when two stages begin at the
        // same time, and that stage supplies the figures for Stat08.
        if (abstand < kleinster_abstand) {
            kleinster_abstand = abstand;
            erste = vu;
        }
    }
    // Stat08 needs more than 172800 seconds, so exactly 48 hours still pass.
    if (passend || st.pruefe_anlass_kategorie() || !erste || kleinster_abstand <= 172800 ||
        kleinster_abstand == NG)
        return;
    // The return above leaves only spans over 48 hours, so the value is positive and the
    // conversion to unsigned does not change it.
    const QString abstand = formatiere_dauer_hhmm(static_cast<unsigned>(kleinster_abstand), false);
    const QString beginn = QString::fromStdString(erste->gib_beginn_direkt().gib_datum_zeit_text(false, false, false));
    if (p.ns)
        p.melde(E_REGELWERK_A, "Stat08", p.kopf({abstand, u_text(kunden(*erste)), beginn}));
    else
        p.melde(E_REGELWERK_B, "Stat08", p.kopf({abstand, p.stufenwert_text(*erste), beginn}));
}

// Feedback from the operator's own networks of the voltage group fhr: one
// of their faults must begin within two hours of this one.
void pruefe_rueckwirkung(SStat& p)
{
    const CStoerung& st = p.stoerung;
    const CSchluessel& k = st.schluessel();
    const CNetzVektor netze = gib_netze_jahr_betreiber_spannung(k.jahr, k.evunummer, st.gib_hr());
    // Without networks to compare with there is nothing to contradict the entry, so no message is
    // given.
    if (netze.empty()) return;
    // One network of scheme 0 or 2 is enough to drop the check for the whole fault.
    for (const CNetzZeiger& n : netze)
        if (n && (n->gib_schema() == 0 || n->gib_schema() == 2)) return;
    // One other fault within 7200 seconds either way settles the matter, for example one that
    // began 90 minutes earlier. The fault itself is excluded by its address, since it would
    // otherwise always match its own begin.
    for (const CStoerung* andere : gib_stoerungen_der_netze(netze))
        if (andere && andere != &st && st.liegt_beginn_im_fenster(andere->gib_ta(), -7200, 7200)) return;
    p.melde(E_REGELWERK_B, "Stat09", p.kopf({QString::number(st.gib_hr()), p.nummer}));
}

// Faults without a recognisable cause: cable locations without damage and
// locations of outage kind "2".
void pruefe_ohne_anlass(SStat& p)
{
    QString t1;
    QString t2;
    for (const CVDNFehlerort* fe : p.stoerung.gib_fehlerorte()) {
        if (!fe) continue;
        // The catalogue pointer may be null; the text is then empty and the location cannot fill
        // t1.
        const QString text = SStat::katalogtext(fe->gib_fehlerort_katalog(), *fe);
        // Reported for each such cable location. The values start with network and voltage and put
        // the fault number third, unlike the order of kopf, so kopf cannot be used here.
        if (fe->ist_kabel() && fe->gib_schaden() != 1)
            p.melde(E_REGELWERK_B, "Stat14", {p.netznummer, p.spannung, p.nummer, text});
        // t1 keeps the first text and t2 the last of the following ones. With three matching
        // locations A, B and C, t1 is A, and t2 is first B and then C.
        if (fe->gib_ausfallart() == AUSFALLART_2) (t1.isEmpty() ? t1 : t2) = text;
    }
    if (!t1.isEmpty()) p.melde(E_REGELWERK_B, "Stat17", {p.netznummer, p.spannung, p.nummer, t1, t2});
}

}  // namespace

// Runs the check groups that fit the fault and stores the outcome as class 2. The groups share one
// SStat, so messages and ergebnis add up over all of them.
bool plausi_statistik(CStoerung& stoerung, CQString& meldungen)
{
    std::map<int, bool>& ergebnisse = stoerung.gib_pruefstatus_vek();
    // Customer version 2 is checked even when the fault is not VDN relevant; the other two
    // conditions hold for it as well. A fault that is left out counts as passed, and that is
    // stored.
    if ((!stoerung.ist_vdnrelevant(false) && gib_kundenversion() != 2) || stoerung.ist_schaltversager() ||
        !stoerung.ist_plausi_statistik_aktiv()) {
        ergebnisse[KLASSE_STATISTIK] = true;
        return true;
    }
    // This exit returns true without writing the stored status, so an earlier entry for class 2
    // stays as it is.
    if (stoerung.ist_erfassungsmodus_2_oder_3() && stoerung.ist_niederspannung() && !melde_ns_stoerungen())
        return true;

    SStat p(stoerung, meldungen);
    // This local pointer must outlive p, because p.netz and p.werte only point into what it holds.
    const std::shared_ptr<CGGDatensatzBasis> netz = stoerung.gib_gg();
    p.netz = netz.get();
    p.werte = netz ? netz->gib_wertedatensatz() : nullptr;
    p.nummer = stoerung.gib_o();
    p.netznummer = netz ? QString(netz->schluessel.netz_nr) : QString();
    const ESpannungsgruppe gruppe = stoerung.schluessel().spgruppe;
    p.spannung = gib_spannung_text(gib_vdn_spannungsgruppe(gib_vdn_spannungsgruppe_code(gruppe)));
    p.ns = stoerung.ist_niederspannung();
    p.ms = stoerung.ist_mittelspannung();
    p.oe = stoerung.ist_erfassungsmodus_2_oder_3();

    // Stat07 is used twice: here in rule set B for high voltage, and in rule set A for the
    // customer count in pruefe_kunden_ns. The two differ in their values.
    if (stoerung.ist_hochspannung() && stoerung.pruefe_anlass_kategorie() && !(p.oe && (gruppe == 4 || gruppe == 5)))
        p.melde(E_REGELWERK_B, "Stat07", p.kopf());
    // The low-voltage and the other checks exclude each other. Stat02, Stat04 and the customer
    // rule Stat07 read the shared ergebnis, so changing the order of these calls can change which
    // messages appear.
    if (!p.ns) pruefe_leistung(p);
    if (!p.ns && p.oe) pruefe_kunden_oe(p);
    if (p.ns) pruefe_kunden_ns(p);
    pruefe_fehlerorte(p);
    // Force majeure lifts the limits on stage duration and on the time to the first interruption,
    // so neither Stat05 nor Stat08 is tested.
    if (!stoerung.ist_hoehere_gewalt()) pruefe_dauern(p);
    if (stoerung.gib_anlass() == 42) pruefe_rueckwirkung(p);
    // Stat13 asks for a five-digit entry on the natural disaster. It applies to years from 2016 on
    // and not in capture modes 2 and 3.
    if (stoerung.ist_hoehere_gewalt() && !p.oe && (stoerung.gib_hg() == 2 || stoerung.gib_hg() == 4) &&
        stoerung.gib_jahr() > 2015 && !stoerung.gib_naturkatastrophe().enthaelt_fuenf_ziffern())
        p.melde(E_REGELWERK_B, "Stat13", p.kopf());
    if (!stoerung.ist_erfassungsmodus_passend() && stoerung.ist_anlass_kategorie_1()) pruefe_ohne_anlass(p);

    ergebnisse[KLASSE_STATISTIK] = p.ergebnis;
    return p.ergebnis;
}
