/*
 * Adds up the network values of one operator for two consecutive years and turns conspicuous
 * results into rule texts. The summing makes one pass per year and yields plain totals; the
 * comparisons then work on these alone. A small collector looks up each rule text, fills in the
 * values and appends it to the caller's string, whose emptiness at the end is the result.
 */
#include "zevav/model/netzpruefung_oe.h"

#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/netzregeln.h"
#include "zevav/model/vdncodes.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace {

// A value equal to this counts as 0 in the sums. The exact comparison in term and ganz works
// because a double holds this whole number without rounding.
constexpr double NG = 99999999.0;
// Kind 1 leads gib_netzregel to the standard B table, so the Stat codes must be present in that
// file.
constexpr int REGELART = 1;
constexpr double GRENZE_AENDERUNG = 15.0;

// Operators with the larger limits.
bool ist_grossbetreiber(const CQString& evunummer)
{
    // The numbers are compared as text, so leading zeros matter: "0080" is in the list, "80" is
    // not.
    static const QStringList liste{"7214", "7332", "0080", "1000", "1068", "1081", "7330", "0259", "0496",
                                   "AT001000"};
    return liste.contains(evunummer);
}

double term(double w) { return w == NG ? 0.0 : w; }
// Cuts off decimals for each network before adding: two networks with 2.7 add up to 4, not 5.
long long ganz(double w) { return w == NG ? 0 : static_cast<long long>(std::trunc(w)); }
// Format 'g' keeps six significant digits, so 1234567 becomes 1.23457e+06.
QString zahl(double w) { return QString::number(w, 'g'); }

// The sums over the networks of one year.
struct SSummen {
    double ons_trafos = 0.0;
    double kuppel_trafos = 0.0;
    double kunden_trafos = 0.0;
    double wv_trafos = 0.0;
    double freileitung = 0.0;
    double kabel = 0.0;
    long long ons = 0;
    long long felder = 0;
    long long verteiler = 0;
    // Index 0 to 3 belongs to star point code 1 to 4.
    double laenge_sternpunkt[4] = {0.0, 0.0, 0.0, 0.0};
    // Current year only.
    long long kunden = 0;
    double t0 = 0.0;
    double t1 = 0.0;
    long long s_ns = 0;
    long long s_x = 0;
    // These flags tell a group without networks from one whose networks have 0 stations; Stat14
    // needs the difference.
    bool hat_ns = false;
    bool hat_x = false;
};

// A year without networks leaves all sums at 0; as previous year, that silences every change rule,
// because aenderung skips a previous value of 0.
SSummen summen(uint32_t jahr, const CQString& evunummer, bool aktuell)
{
    SSummen s;
    for (const std::shared_ptr<CGGDatensatz>& n : gib_netze_jahr_betreiber_art(jahr, evunummer, 0)) {
        const bool ns = n->ist_niederspannung();
        if (aktuell && ns && (n->ist_oe_schema() || n->ist_xuev_ns_netz())) continue;
        s.ons_trafos += term(n->gib_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS));
        s.kuppel_trafos += term(n->gib_vdn_scheinleistungwert(E_VDN_SL_NETZKUPPELTRAFOS));
        s.kunden_trafos += term(n->gib_vdn_scheinleistungwert(E_VDN_SL_KUNDENTRAFOS));
        if (!ns && n->gilt_ab_2013(false)) s.wv_trafos += term(n->gib_vdn_scheinleistungwert(E_VDN_SL_WEITERVERTEILER));
        const double freileitung = term(n->gib_vdn_freileitungwert(E_VDN_FREILEITUNG_SKL));
        const double kabel = n->gib_kabellaenge();
        s.freileitung += freileitung;
        s.kabel += kabel;
        const int stationen = n->gib_ortsnetzstationen();
        s.ons += stationen;
        s.felder += n->gib_schaltanlagen_felder();
        s.verteiler += ganz(n->gib_vdn_netzwert(E_VDN_NETZ_NS_VERTEILER));
        const int k = static_cast<int>(n->schluessel.sternpunkt);
        // The range test keeps the index inside the array: code 3 goes to element 2, and a code
        // outside 1 to 4 adds nothing here.
        if (n->ist_schema_b() && k >= 1 && k <= 4) s.laenge_sternpunkt[k - 1] += freileitung + kabel;
        // The values above are compared between the years and must be summed before this exit;
        // those below serve only the limits of the current year.
        if (!aktuell) continue;
        if (ns) s.kunden += ganz(n->gib_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN));
        if (n->ist_mittelspannung()) {
            s.t0 += term(n->gib_bemessungsscheinleistung(0));
            s.t1 += term(n->gib_bemessungsscheinleistung(1));
        }
        (ns ? s.s_ns : s.s_x) += stationen;
        (ns ? s.hat_ns : s.hat_x) = true;
    }
    return s;
}

class CBefunde {
public:
    // Keeps a reference, so the caller's text must outlive this object.
    explicit CBefunde(QString& text) : ftext(text) {}
    void melde(const char* code, const QStringList& werte)
    {
        // A code without a rule still comes back as the code with its ending, so the text grows
        // and the check fails even without an explanation.
        QString regel = gib_netzregel(REGELART, CQString(code));
        // A missing rule (logged by the look-up) still counts as a finding.
        if (regel.isEmpty()) regel = QString::fromLatin1(code) + QStringLiteral(" : \\n\\n");
        static const QRegularExpression platzhalter(QStringLiteral("%[1-9]"));
        for (const QString& w : werte) {
            // arg replaces the lowest-numbered marker each time, so the order of the values
            // matters. A rule text may use fewer markers than there are values: with %1 and %2
            // only, a change shows its label and percentage, and the rest is dropped.
            if (!regel.contains(platzhalter)) break;
            regel = regel.arg(w);
        }
        ftext += regel;
    }
    // A change above 15 % against a previous value that is not 0.
    void aenderung(const char* code, const QString& bezeichnung, double vorher, double jetzt, bool ganzzahlig)
    {
        // Avoids a division by 0; a quantity that first appears this year is therefore not
        // reported.
        if (vorher == 0.0) return;
        // Falls count like rises: from 200 to 160 is 20 % and fires, from 200 to 180 is 10 % and
        // does not.
        const double prozent = 100.0 * std::abs((jetzt - vorher) / vorher);
        // Written as a negated comparison so that a result that is not a number also leaves
        // without a finding.
        if (!(prozent > GRENZE_AENDERUNG)) return;
        // Counts are printed as whole numbers, since zahl would round them to six digits.
        const auto wert = [ganzzahlig](double w) {
            return ganzzahlig ? QString::number(static_cast<long long>(w)) : zahl(w);
        };
        melde(code, {bezeichnung, zahl(prozent), wert(vorher), wert(jetzt)});
    }

private:
    QString& ftext;
};

}  // namespace

bool pruefe_vuv_netzstatistik(uint32_t jahr, const CQString& evunummer, QString& text)
{
    const SSummen alt = summen(jahr - 1, evunummer, false);
    const SSummen neu = summen(jahr, evunummer, true);
    const bool gross = ist_grossbetreiber(evunummer);
    const long long kundengrenze = gross ? 4000000 : 1000000;
    const double leistungsgrenze = gross ? 15000.0 : 5000.0;

    CBefunde b(text);
    if (neu.kunden > kundengrenze) b.melde("Stat07", {QString::number(neu.kunden)});
    if (neu.t0 > leistungsgrenze) b.melde("Stat08", {zahl(neu.t0)});
    if (neu.kunden != 0 && neu.t1 != 0.0) {
        // For example, a t1 of 50 with 4000 customers gives 12.5 and fires, with 5000 customers
        // exactly 10 and does not. The test above keeps the divisor from being 0.
        const double je_kunde = 1000.0 * neu.t1 / static_cast<double>(neu.kunden);
        if (je_kunde > 10.0) b.melde("Stat09", {zahl(je_kunde)});
    }
    // The changes below share the code Stat10; only the label, passed as the first value, tells
    // the reader which quantity changed.
    b.aenderung("Stat10", QStringLiteral("den Summenwert der installierten MVA ONS-Trafos"), alt.ons_trafos,
                neu.ons_trafos, false);
    b.aenderung("Stat10", QStringLiteral("den Summenwert der installierten MVA Netzkuppel-Trafos"),
                alt.kuppel_trafos, neu.kuppel_trafos, false);
    b.aenderung("Stat10", QStringLiteral("den Summenwert der installierten MVA LV-Trafos"), alt.kunden_trafos,
                neu.kunden_trafos, false);
    b.aenderung("Stat10", QStringLiteral("den Summenwert der installierten MVA WV-Trafos"), alt.wv_trafos,
                neu.wv_trafos, false);
    b.aenderung("Stat10", QStringLiteral("die Stromkreislänge Freileitung"), alt.freileitung, neu.freileitung,
                false);
    b.aenderung("Stat10", QStringLiteral("die Stromkreislänge Kabel"), alt.kabel, neu.kabel, false);
    b.aenderung("Stat10", QStringLiteral("die Anzahl ONS"), static_cast<double>(alt.ons),
                static_cast<double>(neu.ons), true);
    b.aenderung("Stat10", QStringLiteral("die Anzahl Felder in Umspannwerken/Schaltanlagen"),
                static_cast<double>(alt.felder), static_cast<double>(neu.felder), true);
    b.aenderung("Stat10", QStringLiteral("die Anzahl NS-Verteiler"), static_cast<double>(alt.verteiler),
                static_cast<double>(neu.verteiler), true);
    // Fires when just one side has no stations: 12 and 0 is a finding, 0 and 0 or 12 and 7 is not.
    if (neu.hat_ns && neu.hat_x && ((neu.s_ns == 0) != (neu.s_x == 0)))
        b.melde("Stat14", {QString::number(neu.s_ns), QString::number(neu.s_x)});
    if (neu.t0 > 10.0 && neu.s_x == 0 && neu.freileitung + neu.kabel > 0.5) b.melde("Stat15", {zahl(neu.t0)});
    for (int k = 1; k <= 4; ++k)
        b.aenderung("Stat21", gib_sternpunkt_kurztext(static_cast<ESternpunkt>(k)), alt.laenge_sternpunkt[k - 1],
                    neu.laenge_sternpunkt[k - 1], false);
    // The whole text is judged, not just what was added here, so a caller must pass an empty
    // string to learn the result of this check.
    return text.isEmpty();
}
