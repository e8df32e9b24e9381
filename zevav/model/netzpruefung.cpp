/*
 * Tests a network against numbered plausibility rules and collects the message of each rule that
 * fires in the caller's text. datensatz() first finds the record that holds the values, which for
 * a virtual network is its parent; the schema number still comes from the network itself. A run
 * object per rule set appends the messages and remembers whether there was one. The two schema
 * functions return true when a rule fired, whereas pruefe_netz, the statistics rules and the size
 * rules return true when the network passed. pruefe_netz_regelwerke runs the sets that are
 * switched on and returns one result per class.
 */
#include "zevav/model/netzpruefung.h"

#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensatzvirtuell.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/netzkennzahlen.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/netznummern.h"
#include "zevav/model/netzregeln.h"
#include "zevav/model/stromglobal.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <map>
#include <set>
#include <optional>

namespace {

// Mark of a value that is not set. It is an ordinary large number, so positiv() holds for it while
// negativ() and null() do not; a rule that must stay quiet on a missing value has to test for it
// separately.
constexpr double NG = 99999999.0;
// The same mark for key members and counts held as integers.
constexpr int NG_INT = 99999999;

CQString tr(const char* text) { return CQString(QCoreApplication::translate("QObject", text)); }

bool negativ(double w) { return w < 0.0; }
// True for an entered zero only; a missing value is not zero here.
bool null(double w) { return w == 0.0; }
bool positiv(double w) { return w > 0.0; }
// Makes a value fit for a sum: not set counts as 0, 12.5 stays 12.5.
double term(double w) { return w == NG ? 0.0 : w; }

// The record whose values the rules read.
std::shared_ptr<CGGDatensatz> datensatz(const CNetzZeiger& netz)
{
    if (!netz) return nullptr;
    // The virtual class is tested first so that its rules read the parent's values. The result is
    // null without a parent or for a record of neither class, and the callers answer that with
    // kein_datensatz.
    if (auto v = std::dynamic_pointer_cast<CGGDatensatzVirtuell>(netz)) return v->gib_mutternetz();
    return std::dynamic_pointer_cast<CGGDatensatz>(netz);
}

// Assigns the text instead of appending to it. The constant true is passed on by the schema
// functions as "a rule fired" and negated by the functions that report "passed".
bool kein_datensatz(QString& text)
{
    text = tr("Fehler: Netz konnte nicht ermittelt werden !") + QStringLiteral("\\n\\n");
    return true;
}

// Collects the messages of one run.
class CLauf {
public:
    // Keeps a reference to the caller's text, which must outlive the run.
    CLauf(QString& text, int art) : ftext(text), fart(art) {}
    // Looks the number up in the run's own rule set; regel_art and regel_code let a caller name
    // another set for a single rule.
    void regel(bool bedingung, int nummer) { regel_art(bedingung, fart, nummer); }
    void regel_art(bool bedingung, int art, int nummer)
    {
        if (bedingung) melde(gib_netzregel_nummer(art, nummer));
    }
    void regel_code(bool bedingung, int art, const char* code)
    {
        if (bedingung) melde(gib_netzregel(art, CQString(code)));
    }
    // The run counts as fired even when the looked-up message is empty, so the result does not
    // depend on the texts.
    void melde(const QString& meldung)
    {
        ftext += meldung;
        fgefeuert = true;
    }
    bool gefeuert() const { return fgefeuert; }
    int art() const { return fart; }

private:
    QString& ftext;
    int fart;
    bool fgefeuert = false;
};

// Cable share; 99999999 when both lengths are zero (not-set lengths are no
// term).
double kabelanteil(double freileitung, double kabel)
{
    const double f = term(freileitung);
    const double k = term(kabel);
    // Guards the division. Lengths 30 and 70 give 0.7; an overhead length not set with a cable
    // length of 5 gives 1.0.
    if (f + k == 0.0) return NG;
    return k / (f + k);
}

// The lowest-numbered placeholders of the text get the values in order; a
// text with fewer placeholders keeps the rest unused.
QString fuelle_platzhalter(const QString& text, const QStringList& werte)
{
    // Takes one or two digits, so %10 is placeholder ten and not placeholder one followed by a
    // zero.
    static const QRegularExpression muster(QStringLiteral("%([1-9][0-9]?)"));
    // First pass: the distinct numbers in ascending order. Values go by rank, not by number, so
    // "%5 of %2" with the values a and b becomes "b of a", and a repeated placeholder gets the
    // same value each time.
    std::set<int> nummern;
    for (auto it = muster.globalMatch(text); it.hasNext();) nummern.insert(it.next().captured(1).toInt());
    std::map<int, QString> ersatz;
    int i = 0;
    for (int n : nummern) {
        if (i >= werte.size()) break;
        ersatz[n] = werte[i++];
    }
    QString ergebnis;
    int pos = 0;
    // Second pass: the result is built from the original text, so a percent sign inside an
    // inserted value is not taken for a placeholder, as could happen with chained arg() calls.
    for (auto it = muster.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        ergebnis += text.mid(pos, m.capturedStart() - pos);
        const auto e = ersatz.find(m.captured(1).toInt());
        // A placeholder that got no value stays in the text as written.
        ergebnis += e != ersatz.end() ? e->second : m.captured(0);
        pos = m.capturedEnd();
    }
    return ergebnis + text.mid(pos);
}

// The customer rule "N12" of medium-voltage Austrian networks.
void regel_n12(CLauf& lauf, const CGGDatensatz& d, int art)
{
    const uint32_t jahr = d.schluessel.jahr;
    if (!d.ist_mittelspannung() || jahr <= 2013) return;
    const double kunden = d.gib_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN);
    const long long c = static_cast<long long>(std::trunc(kunden));
    long long t = d.gib_kunden(0, {});
    // For 2014 alone a count of zero is replaced by the network's own number, which keeps the rule
    // quiet: 120 customers against 0 give no message in 2014, but one in 2015.
    if (t == 0 && jahr == 2014) t = c;
    if (c > t) lauf.melde(fuelle_platzhalter(gib_netzregel(art, CQString("N12")), {QString::number(c), QString::number(t)}));
}

// "N6", "N8", "N11": the low-voltage summary networks of the year.
void regeln_xuev_ns(CLauf& lauf, uint32_t jahr, bool nur_mit_null_netzen)
{
    // The flag decides only what satisfies N11: with false any low-voltage summary network of the
    // year will do, with true it must be one whose network count is zero. N6 and N8 look at the
    // zero-count networks in both cases and can fire once for each of them.
    bool gefunden = false;
    for (const auto& n : gib_netze_des_jahres(jahr)) {
        if (!n->ist_xuev_ns_netz()) continue;
        if (!nur_mit_null_netzen) gefunden = true;
        if (!n->ist_anzahl_netze_null()) continue;
        gefunden = true;
        lauf.regel_code(null(n->gib_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN)), 2, "N6");
        lauf.regel_code(null(n->gib_vdn_netzwert(E_VDN_NETZ_UEBERTRAGENE_ENERGIE)), 2, "N8");
    }
    lauf.regel_code(!gefunden, 2, "N11");
}

// "N14" / "N13": a medium-voltage network with network transformers needs
// low-voltage networks.
void regeln_ns_netze(CLauf& lauf, const CGGDatensatz& d, const CSchluessel& k)
{
    const double p = d.gib_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS_04);
    // The separate test for NG is needed because a value not set passes as positive.
    if (k.jahr <= 2014 || !d.ist_mittelspannung() || !positiv(p) || p == NG) return;
    // The setting has three states. Only an explicit false asks for networks fed by this very
    // network (N14); true and not configured both ask just for some low-voltage network of the
    // operator in that year (N13).
    const std::optional<bool> enthaelt = lies_ms_netz_beinhaltet_ns_kunden();
    if (enthaelt && !*enthaelt)
        lauf.regel_code(gib_gespeiste_ns_netze(d).empty(), 2, "N14");
    else
        lauf.regel_code(gib_netze_zu_betreiber(k.jahr, k.evunummer, E_SPG_0_4KV).empty(), 2, "N13");
}

bool ist_nicht_gesetzt(int wert) { return wert == NG_INT; }

}  // namespace

// Returns true when at least one rule fired. The rules do not exclude one another, so one network
// can collect many messages.
bool pruefe_netzregeln_schema_a(const CNetzZeiger& netz, QString& text)
{
    const std::shared_ptr<CGGDatensatz> dz = datensatz(netz);
    if (!dz) return kein_datensatz(text);
    const CGGDatensatz& d = *dz;
    // This is the network's own key, while d.schluessel belongs to the record read; for a virtual
    // network the two can differ, so k.jahr and d_jahr are not interchangeable.
    const CSchluessel& k = netz->schluessel;
    const bool e = netz->gilt_ab_2013(false);
    const uint32_t d_jahr = d.schluessel.jahr;
    const bool oe = d.ist_oe_schema();
    // These networks may lack a network type (rule 12) and may have a zero in network value 0
    // (rule 17).
    const bool xuev_hs = d.ist_xuev_ns_netz() || d.ist_hochspannung() || d.ist_hoechstspannung();
    const auto netzwert = [&d](int s) { return d.gib_vdn_netzwert(s); };
    CLauf lauf(text, static_cast<int>(netz->fschema));

    // Year 0 also lies below 1970, so it reports rule 1 here and rule 15 further down.
    lauf.regel(k.jahr < 1970, 1);
    lauf.regel(negativ(netzwert(0)), 2);
    lauf.regel(negativ(d.gib_vdn_freileitungwert(0)), 3);
    lauf.regel(negativ(netzwert(3)), 4);
    // One rule number, two sources: station type 18 for Austrian networks, field type 19 for the
    // others.
    lauf.regel(oe ? negativ(d.gib_vdn_stationstypwert(18)) : negativ(d.gib_vdn_feldwert(1, 19)), 5);
    lauf.regel(negativ(d.gib_vdn_stationstypwert(17)), 6);
    lauf.regel(negativ(netzwert(4)), 7);
    lauf.regel(negativ(netzwert(2)), 8);
    lauf.regel(negativ(d.gib_vdn_transformatorwert(5)), 9);
    lauf.regel(negativ(d.gib_vdn_transformatorwert(6)), 10);
    lauf.regel_code(oe && negativ(netzwert(1)), lauf.art(), "N2");
    lauf.regel(ist_nicht_gesetzt(k.spgruppe), 11);
    lauf.regel(ist_nicht_gesetzt(k.netzart) && !xuev_hs, 12);
    lauf.regel(k.evunummer.isEmpty(), 13);
    lauf.regel(k.jahr == 0, 15);
    lauf.regel(k.netz_nr.isEmpty(), 16);
    lauf.regel(null(netzwert(0)) && !xuev_hs, 17);

    if (oe) {
        // Such a summary network gets only the basic rules above; the uniqueness and cable-share
        // rules at the end are left out as well.
        if (d.ist_xuev_ns_netz() && !netz->ist_anzahl_netze_null()) return lauf.gefeuert();
        lauf.regel_code(null(netzwert(2)) && d.ist_niederspannung(), 2, "N5");
        lauf.regel_code(null(netzwert(1)) && d.ist_ns_oder_ms(), 2, "N7");
        const std::optional<bool> enthaelt = lies_ms_netz_beinhaltet_ns_kunden();
        // Fires only if the setting is present and true; a setting that is not configured keeps
        // N15 quiet.
        lauf.regel_code(k.jahr > 2013 && d.ist_niederspannung() && enthaelt && *enthaelt &&
                            !ist_nicht_gesetzt(d.fkeyeinspeisenetz.spgruppe),
                        2, "N15");
        if (k.jahr < 2015) regeln_xuev_ns(lauf, k.jahr, false);
        regeln_ns_netze(lauf, d, k);
        lauf.regel_code(!d.ist_niederspannung() && null(d.gib_bemessungsscheinleistung(0)), 2, "N9");
        lauf.regel_code(!d.ist_niederspannung() && (d.ist_hochspannung() || d.ist_hoechstspannung()) &&
                            positiv(d.gib_vdn_stationstypwert(17)),
                        2, "N10");
        regel_n12(lauf, d, 2);
    } else if (d.ist_niederspannung()) {
        lauf.regel(null(netzwert(4)), 20);
        // From the 2013 rules on, network value 6 can stand in for value 2, so the rule fires only
        // if both are zero; before that a zero in value 2 is enough.
        if (e)
            lauf.regel(null(netzwert(2)) && null(netzwert(6)), 211);
        else
            lauf.regel(null(netzwert(2)), 21);
        // Rules of the form !null accept nothing but an entered zero, so they also fire on a value
        // that is not set. The same goes for 24, 25 and 34 in the medium-voltage branch.
        lauf.regel(!null(d.gib_vdn_feldwert(1, 19)), 23);
        lauf.regel(!null(d.gib_vdn_transformatorwert(5)), 26);
        lauf.regel(!null(d.gib_vdn_transformatorwert(6)), 27);
        lauf.regel(d_jahr > 2005 && null(netzwert(5)), 33);
        lauf.regel(e && positiv(d.gib_vdn_scheinleistungwert(17)), 38);
    } else if (d.ist_mittelspannung()) {
        if (d.schluessel.spgruppe == E_SPG_10KV || d.schluessel.spgruppe == E_SPG_20KV) {
            const bool ohne_leistung = null(d.gib_bemessungsscheinleistung(0));
            // As with 21 and 211 above, the newer rule wants both values to be zero where the
            // older one looks at a single value.
            if (e)
                lauf.regel(ohne_leistung && null(d.gib_vdn_scheinleistungwert(17)), 221);
            else
                lauf.regel(ohne_leistung, 22);
        }
        lauf.regel(!null(netzwert(4)), 24);
        lauf.regel(!ist_kundengenaue_erfassung() && !null(netzwert(2)), 25);
        lauf.regel(d_jahr > 2005 && !null(netzwert(5)), 34);
        lauf.regel(e && positiv(netzwert(6)), 37);
    }

    // The limits are strict, so a share on the border suits both neighbours: lengths 90 and 10
    // give 0.1, which passes as overhead and as mixed. 95 and 5 give 0.05, which is fine for
    // overhead but fires rule 29 for a mixed network.
    const double r = kabelanteil(d.gib_vdn_freileitungwert(0), netzwert(3));
    const bool r_gesetzt = r != NG;
    lauf.regel(k.netzart == E_NETZART_FREILEITUNG && r_gesetzt && r > 0.1, 28);
    lauf.regel(k.netzart == E_NETZART_GEMISCHT && r_gesetzt && (r > 0.9 || r < 0.1), 29);
    lauf.regel(k.netzart == E_NETZART_KABEL && r_gesetzt && r < 0.9, 30);
    // The network itself is passed as the exception; otherwise a loaded network would be found as
    // its own duplicate.
    lauf.regel_art(oe && !k.netz_nr.isEmpty() && !ist_netznummer_frei(k.netz_nr, k, netz), 2, 31);
    lauf.regel(d_jahr > 2005 && !oe && negativ(netzwert(5)), 32);
    return lauf.gefeuert();
}

bool pruefe_netzregeln_schema_b(const CNetzZeiger& netz, QString& text)
{
    const std::shared_ptr<CGGDatensatz> dz = datensatz(netz);
    if (!dz) return kein_datensatz(text);
    const CGGDatensatz& d = *dz;
    const CSchluessel& k = d.schluessel;
    const bool oe = d.ist_oe_schema();
    // Austrian networks keep the rules of the years before 2006 in every year. Rules under !frueh
    // therefore concern other networks from 2006 on.
    const bool frueh = k.jahr < 2006 || oe;
    const auto netzwert = [&d](int s) { return d.gib_vdn_netzwert(s); };
    const auto station = [&d](int t) { return d.gib_vdn_stationstypwert(t); };
    const auto feld = [&d](int t) { return d.gib_vdn_feldwert(1, t); };
    CLauf lauf(text, static_cast<int>(netz->fschema));

    lauf.regel(k.jahr < 1970, 1);
    lauf.regel(negativ(d.gib_vdn_schutzwert(4)), 3);
    if (frueh) {
        if (oe)
            lauf.regel_code(negativ(netzwert(1)), 2, "N2");
        else
            lauf.regel(negativ(netzwert(1)), 4);
    }
    lauf.regel(negativ(d.gib_vdn_freileitungwert(0)), 5);
    lauf.regel(negativ(d.gib_vdn_freileitungwert(1)), 6);
    // Rule numbers follow the position in the list, not the value's key: 4 is rule 7, 1 is rule 8,
    // and so on to 7 as rule 14. The number advances whether or not a rule fires, so reordering or
    // extending a list shifts the messages.
    int nummer = 7;
    for (int i : {4, 1, 2, 0, 3, 6, 5, 7}) lauf.regel(negativ(d.gib_vdn_kabelisolierungwert(i)), nummer++);
    // The order of both lists is bound to the rule numbers: the first yields 15 to 22 for stations
    // and 24 to 31 for fields, the second 32 to 36 and 37 to 41. Rule 23 stands alone in the gap
    // between them.
    static const int ortsnetztypen[] = {15, 13, 14, 10, 11, 7, 8, 16};
    static const int schaltanlagentypen[] = {1, 2, 3, 4, 0};
    nummer = 15;
    for (int t : ortsnetztypen) lauf.regel(negativ(station(t)), nummer++);
    lauf.regel(frueh && negativ(station(20)), 23);
    nummer = 24;
    for (int t : ortsnetztypen) lauf.regel(negativ(feld(t)), nummer++);
    nummer = 32;
    for (int t : schaltanlagentypen) lauf.regel(negativ(station(t)), nummer++);
    nummer = 37;
    for (int t : schaltanlagentypen) lauf.regel(negativ(feld(t)), nummer++);
    lauf.regel(negativ(d.gib_vdn_leistungsschalterwert(8)), 42);
    lauf.regel(negativ(d.gib_vdn_trennschalterwert(1)), 43);
    lauf.regel(negativ(d.gib_vdn_transformatorwert(5)), 44);
    lauf.regel(frueh && negativ(d.gib_vdn_transformatorwert(6)), 45);
    lauf.regel(negativ(d.gib_vdn_scheinleistungwert(5)), 47);
    lauf.regel(negativ(d.gib_vdn_scheinleistungwert(13)), 48);
    lauf.regel(ist_nicht_gesetzt(k.spgruppe), 49);
    lauf.regel(ist_nicht_gesetzt(k.netzart), 50);
    lauf.regel(ist_nicht_gesetzt(k.sternpunkt), 51);
    lauf.regel(ist_nicht_gesetzt(k.erdschluss), 52);
    lauf.regel(k.evunummer.isEmpty(), 53);
    lauf.regel(k.jahr == 0, 55);
    lauf.regel(k.netz_nr.isEmpty(), 56);
    lauf.regel(null(netzwert(0)), 57);
    lauf.regel(null(d.gib_vdn_schutzwert(4)), 62);
    lauf.regel_code(gib_kundenversion() == 23 && d.ist_mittelspannung() && null(netzwert(2)), lauf.art(), "TYVOK01");

    if (oe) {
        lauf.regel_art(!k.netz_nr.isEmpty() && !ist_netznummer_frei(k.netz_nr, k, netz), 2, 31);
        lauf.regel_code(d.ist_mittelspannung() && null(netzwert(2)), 2, "N5");
        lauf.regel_code(d.ist_mittelspannung() && null(netzwert(1)), 2, "N7");
        // With true, N11 is satisfied only by a summary network whose network count is zero, which
        // is stricter than in the schema A rules.
        if (k.jahr < 2015) regeln_xuev_ns(lauf, k.jahr, true);
        regel_n12(lauf, d, 2);
        regeln_ns_netze(lauf, d, k);
        lauf.regel_code(null(d.gib_bemessungsscheinleistung(0)), 2, "N9");
        lauf.regel_code((d.ist_hochspannung() || d.ist_hoechstspannung()) && positiv(station(17)), 2, "N10");
    } else {
        lauf.regel(d.ist_mittelspannung() && k.jahr < 2006 && !null(netzwert(1)), 64);
        lauf.regel(!d.ist_mittelspannung() && (d.ist_hochspannung() || d.ist_hoechstspannung()) &&
                       !null(station(17)),
                   65);
    }

    const double kabel = d.gib_kabellaenge();
    // The cable length is the record's total from gib_kabellaenge() here, while the schema A rules
    // use network value 3; the limits are the same.
    const double r = kabelanteil(d.gib_vdn_freileitungwert(0), kabel);
    const bool r_gesetzt = r != NG;
    lauf.regel(k.netzart == E_NETZART_FREILEITUNG && r_gesetzt && r > 0.1, 67);
    lauf.regel(k.netzart == E_NETZART_GEMISCHT && r_gesetzt && (r > 0.9 || r < 0.1), 68);
    lauf.regel(k.netzart == E_NETZART_KABEL && r_gesetzt && r < 0.9, 69);
    lauf.regel(positiv(d.gib_vdn_freileitungwert(1)) && null(d.gib_vdn_freileitungwert(0)), 70);
    // Each type takes two numbers: the odd one for stations without fields, the even one for
    // fields without stations. Type 15 has 71 and 72, type 0 at the end has 95 and 96, so the next
    // rule is 97.
    nummer = 71;
    for (int t : {15, 13, 14, 10, 11, 7, 8, 16, 1, 2, 3, 4, 0}) {
        lauf.regel(positiv(station(t)) && null(feld(t)), nummer++);
        lauf.regel(null(station(t)) && positiv(feld(t)), nummer++);
    }
    // True only if switchgear and local substations both have no fields; rules 97 to 99 compare
    // the switches with this.
    const bool ohne_felder = d.gib_schaltanlagen_felder() == 0 && d.gib_ortsnetzstationen_felder() == 0;
    lauf.regel(positiv(d.gib_vdn_leistungsschalterwert(8)) && ohne_felder, 97);
    lauf.regel(positiv(d.gib_vdn_trennschalterwert(1)) && ohne_felder, 98);
    const double lasttrenner = d.gib_vdn_trennschalterwert(0);
    // Shares number 98 with the rule above, so the message can appear twice. The NG test keeps a
    // value that is not set from counting as positive.
    lauf.regel(positiv(lasttrenner) && lasttrenner != NG && ohne_felder, 98);
    lauf.regel(!ohne_felder && null(d.gib_vdn_leistungsschalterwert(8)) && null(d.gib_vdn_trennschalterwert(1)), 99);
    if (d.ist_schema_i()) {
        lauf.regel(negativ(station(5)), 210);
        lauf.regel(negativ(feld(5)), 211);
        lauf.regel(positiv(station(5)) && null(feld(5)), 212);
        lauf.regel(null(station(5)) && positiv(feld(5)), 213);
    }

    // Austrian networks carry the power split over the values 6 to 12, the others in value 5;
    // value 16 is added for both. Missing parts count as zero, so 400, not set and 250 give 650.
    double p = 0.0;
    if (oe)
        for (int i = 6; i <= 12; ++i) p += term(d.gib_vdn_scheinleistungwert(i));
    else
        p = term(d.gib_vdn_scheinleistungwert(5));
    p += term(d.gib_vdn_scheinleistungwert(16));
    const double trafo5 = d.gib_vdn_transformatorwert(5);
    const double trafo6 = d.gib_vdn_transformatorwert(6);
    const double kunden_sl = d.gib_vdn_scheinleistungwert(13);
    lauf.regel(frueh && positiv(trafo5) && null(p), 100);
    // 101 and 201 test the same contradiction for different years: 101 for networks before 2006
    // and Austrian ones, 201 for others after 2015. From 2006 to 2015 a network that is not
    // Austrian gets neither.
    lauf.regel(null(trafo5) && positiv(p) && frueh, 101);
    lauf.regel(null(trafo5) && positiv(p) && k.jahr > 2015 && !oe, 201);
    lauf.regel(frueh && positiv(trafo6) && null(kunden_sl), 102);
    lauf.regel(frueh && null(trafo6) && positiv(kunden_sl), 103);
    lauf.regel(frueh && (positiv(trafo5) || positiv(trafo6)) && d.gib_ortsnetzstationen() == 0 &&
                   d.gib_schaltanlagen() == 0,
               104);
    lauf.regel(!frueh && d.gib_vdn_freileitungwert(1) > d.gib_vdn_freileitungwert(0), 106);
    lauf.regel(!frueh && negativ(d.gib_vdn_scheinleistungwert(16)), 107);
    // 108 and 109 mirror each other: value 5 belongs to medium voltage, value 16 to the other
    // voltage levels.
    lauf.regel(!frueh && !d.ist_mittelspannung() && positiv(d.gib_vdn_scheinleistungwert(5)), 108);
    lauf.regel(!frueh && d.ist_mittelspannung() && positiv(d.gib_vdn_scheinleistungwert(16)), 109);
    lauf.regel(!frueh && k.sternpunkt == E_STERNPUNKT_NIEDEROHMIG && k.erdschluss != E_ERDSCHLUSS_KEINE, 110);
    // Here the missing value is itself the finding; an entered zero passes.
    lauf.regel(d.gilt_ab_2013(false) && d.gib_vdn_scheinleistungwert(17) == NG, 111);
    return lauf.gefeuert();
}

// Turns "a rule fired" into "passed" and stores the outcome in the network as 1 for passed and 2
// for failed. The status goes to the network given, not to the parent of a virtual one. A null
// network fails without a message, and a network of none of the three schemas passes.
bool pruefe_netz(const CNetzZeiger& netz, QString& text)
{
    if (!netz) return false;
    bool bestanden = true;
    if (netz->ist_schema_a())
        bestanden = !pruefe_netzregeln_schema_a(netz, text);
    else if (netz->ist_schema_b() || netz->ist_schema_i())
        bestanden = !pruefe_netzregeln_schema_b(netz, text);
    netz->fpruefstatus = bestanden ? 1 : 2;
    return bestanden;
}

// ---- statistics rules ----

namespace {

// Six significant digits: 0.0123456789 is shown as 0.0123457 and 1234567 as 1.23457e+06.
QString zahl(double wert) { return QString::number(wert, 'g', 6); }

CStoerungsmenge als_menge(const std::vector<CStoerung*>& stoerungen)
{
    return CStoerungsmenge(stoerungen.begin(), stoerungen.end());
}

// Messages of the statistics rules: name and voltage text first.
class CStatistikLauf {
public:
    CStatistikLauf(QString& text, int art, const QString& name, const QString& spannung)
        : ftext(text), fart(art), fname(name), fspannung(spannung)
    {
    }
    // Puts name and voltage in front, so they fill the two lowest placeholders and the rule's own
    // values start at the third. An art below zero means the run's own rule set.
    void melde(const char* code, const QStringList& werte, int art = -1)
    {
        QStringList alle{fname, fspannung};
        alle += werte;
        melde_roh(code, alle, art);
    }
    // For texts without name and voltage: the first value fills the lowest placeholder.
    void melde_roh(const char* code, const QStringList& werte, int art = -1)
    {
        ftext += fuelle_platzhalter(gib_netzregel(art < 0 ? fart : art, CQString(code)), werte);
        fbestanden = false;
    }
    bool bestanden() const { return fbestanden; }

private:
    QString& ftext;
    int fart;
    QString fname;
    QString fspannung;
    bool fbestanden = true;
};

}  // namespace

// Returns true when no statistics message was raised. Austrian low-voltage networks pass without
// being examined.
bool pruefe_netzstatistikregeln(const CNetzZeiger& netz, QString& text)
{
    const std::shared_ptr<CGGDatensatz> dz = datensatz(netz);
    if (!dz) return !kein_datensatz(text);
    const CGGDatensatz& d = *dz;
    if (d.ist_oe_schema() && d.ist_niederspannung()) return true;
    const CSchluessel& kg = netz->schluessel;

    const double laenge = term(d.gib_vdn_freileitungwert(0)) + d.gib_kabellaenge();
    // Counts the faults of the network given; Stat22 and Stat23 further down read the faults of
    // the record dz, which for a virtual network is the parent.
    const double f = static_cast<double>(netz->gib_stoerungen(CGGDatensatzBasis::ALLE_URSACHEN).size());
    const QString spannung = gib_spannung_text(gib_vdn_spannungsgruppe(kg.gib_vdn_spannungsgruppe_text()));
    CStatistikLauf lauf(text, static_cast<int>(netz->fschema), netz->gib_name(), spannung);
    const int art = static_cast<int>(netz->fschema);

    // A network without faults is questioned only if its record has no virtual networks.
    if (CGGDatensatz::gib_virtuelle_netze(&d).empty()) {
        if (d.ist_niederspannung()) {
            if (netz->ist_schema_a() && !d.ist_xuev_ns_netz() && f == 0.0) {
                lauf.melde("Stat01", {});
                const double kunden = d.gib_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN);
                // Without the NG test a missing customer number would exceed 20000.
                if (kunden != NG && kunden > 20000) lauf.melde_roh("Stat02", {zahl(kunden)}, 0);
            }
        } else if (d.ist_mittelspannung() && !netz->hat_stoerung_mit_unterbrechung()) {
            const double leistung = d.gib_bemessungsscheinleistung(0);
            // Power that is not set counts as 0, so it never passes the 5000 limit. In schema A
            // the missing interruption is reported at any power, otherwise only above 5000.
            const long long p = leistung == NG ? 0 : static_cast<long long>(std::trunc(leistung));
            if (netz->ist_schema_a() || p > 5000) lauf.melde("Stat01", {});
            if (p > 5000) lauf.melde_roh("Stat02", {QString::number(p)}, 1);
        }
    }

    if (netz->ist_schema_b()) {
        const unsigned fo = static_cast<unsigned>(d.gib_ortsnetzstationen_felder());
        if (d.ist_mittelspannung()) {
            const unsigned n = static_cast<unsigned>(d.gib_ortsnetzstationen());
            // Expects one to five fields per station: with 10 stations, 10 to 50 fields pass,
            // while 9 or 51 are reported.
            if (fo < n || fo > 5 * n) lauf.melde("Stat03", {QString::number(fo), QString::number(n)});
        }
        // Without any fault the network must be longer than 200 before a rate of zero is called
        // low; with faults more than 100 is enough.
        if (laenge > (f == 0.0 ? 200.0 : 100.0)) {
            const double r = f / laenge;
            // Upper limit of faults per length, by voltage level. 60 faults on 150 give 0.4, which
            // is high for a medium-voltage network at 0.3 but not for an Austrian one at 0.41.
            double hoch = 0.1;
            if (d.ist_mittelspannung())
                hoch = d.ist_oe_schema() ? 0.41 : 0.3;
            else if (d.ist_hochspannung())
                hoch = 0.2;
            const char* wort = r < 0.003 ? "niedrig" : (r > hoch ? "hoch" : nullptr);
            if (wort) lauf.melde("Stat12", {zahl(f), zahl(laenge), zahl(r), tr(wort)});
        }
        const double ls_wert = d.gib_vdn_leistungsschalterwert(8);
        const double ts_wert = d.gib_vdn_trennschalterwert(1);
        const long long ls = static_cast<long long>(std::trunc(ls_wert));
        const long long ts = static_cast<long long>(std::trunc(ts_wert));
        const unsigned fu = static_cast<unsigned>(d.gib_schaltanlagen_felder());
        const unsigned felder = fu + fo;
        if (ls > static_cast<long long>(felder)) lauf.melde("Stat16", {QString::number(ls), QString::number(felder)});
        if (ts_wert != NG) {
            // Factor and word must change together, because the message prints the word while the
            // test uses the number.
            double k = 3;
            const char* wort = "dreifache";
            if (d.ist_oe_schema() && d.ist_mittelspannung()) {
                k = 3;
                wort = "dreifache";
            } else if (d.ist_oe_schema()) {
                k = 4;
                wort = "vierfache";
            } else if (d.ist_mittelspannung()) {
                k = 2;
                wort = "zweifache";
            }
            // The division is done in floating point: with no fields, switches above zero give
            // infinity and are reported, while zero by zero is NaN and is not.
            const double verhaeltnis = static_cast<double>(ts) / static_cast<double>(felder);
            if (verhaeltnis > k) lauf.melde("Stat17", {QString::number(ts), tr(wort), QString::number(felder)});
        }
        // Austrian networks count the substation fields too: 10 switchgear and 30 substation
        // fields allow 80 switches there, but 20 elsewhere.
        const long long grenze = netz->ist_oe_schema() ? 2LL * felder : 2LL * fu;
        if (ls > grenze) lauf.melde("Stat18", {QString::number(ls), QString::number(fu)});
        const double mehrfach = d.gib_vdn_freileitungwert(1);
        const double freileitung = term(d.gib_vdn_freileitungwert(0));
        if (mehrfach != NG) {
            const double faktor = d.ist_mittelspannung() ? 0.5 : 0.8;
            // The larger excess is tested first, so at most one of the two messages appears. At
            // medium voltage with an overhead length of 100, a value of 50 passes, 60 gives Stat19
            // and 120 gives Stat20.
            if (mehrfach > freileitung)
                lauf.melde("Stat20", {zahl(mehrfach), zahl(freileitung)});
            else if (mehrfach > faktor * freileitung)
                lauf.melde("Stat19", {zahl(mehrfach), zahl(freileitung)});
        }
    }

    if (laenge <= 100 && f > 20) lauf.melde("Stat13", {zahl(laenge), zahl(f)});
    if (d.ist_niederspannung()) {
        // A summary network gets 1, which lies below the 1000 needed next, so Stat14 leaves it
        // out. For 2000 customers no fault is too low a rate, and 70 faults give 0.035, which is
        // too high.
        const double c = d.ist_xuev_ns_netz() ? 1.0 : d.gib_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN);
        if (c != NG && c >= 1000) {
            const double r = f / c;
            const char* wort = r < 0.0003 ? "niedrig" : (r > 0.03 ? "hoch" : nullptr);
            if (wort) lauf.melde("Stat14", {zahl(f), zahl(c), zahl(r), tr(wort)});
        }
    }
    // The comparison runs only if the rule set of this schema has a text for it.
    if (ist_netzregel_vorhanden(art, CQString("Stat22"))) {
        int anzahl = 0;
        QStringList texte;
        for (CStoerung* st : dz->gib_stoerungen(CGGDatensatzBasis::ALLE_URSACHEN)) {
            const CSchluessel& s = *st->gib_item_schluessel();
            // A different network type always counts as a deviation; neutral point and earth fault
            // are compared for schema number 1 only.
            bool abweichend = s.netzart != kg.netzart;
            if (!abweichend && netz->fschema == 1)
                abweichend = s.sternpunkt != kg.sternpunkt || s.erdschluss != kg.erdschluss;
            if (!abweichend) continue;
            ++anzahl;
            // All deviating faults are counted but only the first three are named. One or two
            // deviations raise no message.
            if (texte.size() < 3) texte << QString(st->gib_o());
        }
        while (texte.size() < 3) texte << QString();
        if (anzahl > 2) lauf.melde("Stat22", QStringList{QString::number(anzahl)} + texte);
    }
    if (!ist_erfassungsmodus_at() && ist_detaillierte_behandlung_gvu()) {
        const std::vector<CStoerung*> ursache79 = dz->gib_stoerungen(79);
        if (!ursache79.empty()) {
            const int jahr = static_cast<int>(kg.jahr);
            // The period spans the whole report year, from the first second of 1 January to the
            // last second of 31 December.
            const CZeitVDN von(1, 1, jahr, 0, 0, 0, 0);
            const CZeitVDN bis(31, 12, jahr, 23, 59, 59, 0);
            const std::vector<CNetzZeiger> netze{dz};
            const bool ns = netz->ist_niederspannung();
            const std::vector<CStoerung*> kategorie = dz->gib_stoerungen(CGGDatensatzBasis::URSACHE_KATEGORIE);
            const double a = gib_nichtverfuegbarkeit(ns, netze, als_menge(kategorie), von, bis, 0, 4);
            const double b = gib_nichtverfuegbarkeit(ns, netze, als_menge(ursache79), von, bis, 0, 4);
            // Share of cause 79 in the unavailability of the whole category: 3 of 10 gives 30
            // percent and is reported. If both are zero the quotient is NaN, the comparison fails
            // and no message appears.
            const double anteil = b / a * 100.0;
            if (anteil > 25) lauf.melde("Stat23", {zahl(anteil), zahl(a)}, 1);
        }
    }
    return lauf.bestanden();
}

// ---- size rules ----

bool pruefe_netzkennzahlregeln(const CNetzZeiger& netz, QString& text)
{
    // The size rules are averages per network of the record, and they return true when passed.
    // Anything but schema B passes untested.
    const std::shared_ptr<CGGDatensatz> dz = datensatz(netz);
    if (!dz) return !kein_datensatz(text);
    if (!netz->ist_schema_b()) return true;
    const CGGDatensatz& d = *dz;
    const double anzahl_wert = d.gib_vdn_schutzwert(E_VDN_SCHUTZ_ANZAHL_NETZE);
    const long long a = anzahl_wert == NG ? 0 : static_cast<long long>(std::trunc(anzahl_wert));
    // Without a network count there is no average to form; leaving here also keeps zero out of the
    // divisions below.
    if (a <= 0) return true;
    const double laenge = term(d.gib_vdn_freileitungwert(0)) + term(d.gib_kabellaenge());
    // A float holds whole numbers exactly up to 16777216; a larger count would be rounded.
    const double a_fliess = static_cast<double>(static_cast<float>(a));
    const long long stationen = d.gib_ortsnetzstationen() == NG_INT ? 0 : d.gib_ortsnetzstationen();
    const long long anlagen = d.gib_schaltanlagen() == NG_INT ? 0 : d.gib_schaltanlagen();
    CLauf lauf(text, static_cast<int>(netz->fschema));
    if (d.ist_mittelspannung()) {
        lauf.regel_code(laenge / a_fliess >= 800, lauf.art(), "ZUV01");
        // Integer division drops the remainder, which does not matter against a whole limit: 999
        // stations in 2 networks give 499 and pass, 1000 give 500 and fire.
        lauf.regel_code(stationen / a >= 500, lauf.art(), "ZUV02");
        lauf.regel_code(anlagen / a >= 40, lauf.art(), "ZUV03");
    } else if (d.ist_hochspannung() && d.schluessel.sternpunkt != E_STERNPUNKT_NIEDEROHMIG) {
        lauf.regel_code(laenge / a_fliess >= 2000, lauf.art(), "ZUV04");
        lauf.regel_code(anlagen / a >= 100, lauf.art(), "ZUV05");
    }
    return !lauf.gefeuert();
}

// Maps each class that ran to its result, true for passed; an absent key means the class is
// switched off. Class 0 runs every time and is the only one that sets the network's status, so
// failures in the other classes do not alter it.
std::map<int, bool> pruefe_netz_regelwerke(const CNetzZeiger& netz, QString& text)
{
    std::map<int, bool> ergebnis;
    ergebnis[0] = pruefe_netz(netz, text);
    // A null network leaves just class 0 with false.
    if (!netz) return ergebnis;
    if (erlaubt_plausi_klasse_3() && ist_in_steuerliste(3)) {
        // Class 3 counts as passed unless the size rules apply, which needs schema B, an existing
        // record and medium or high voltage.
        ergebnis[3] = true;
        const std::shared_ptr<CGGDatensatz> d = datensatz(netz);
        if (netz->ist_schema_b() && d && (d->ist_mittelspannung() || d->ist_hochspannung()))
            ergebnis[3] = pruefe_netzkennzahlregeln(netz, text);
    }
    // Runs after class 3, so its messages follow those of the size rules in the text.
    if (ist_in_steuerliste(2)) ergebnis[2] = pruefe_netzstatistikregeln(netz, text);
    // No rule is evaluated for class 1; when switched on it is entered as passed.
    if (ist_in_steuerliste(1)) ergebnis[1] = true;
    return ergebnis;
}
