/*
 * Computes label texts and visibility flags from a fault without touching a widget. berechne()
 * asks the fault for its sums per class, passes them through the small formatters and stores the
 * results under the label's object name. The number NG marks an unset value along this path, and
 * the formatters turn it into an empty text. Voltage level, capture mode, year and customer
 * version decide which labels get an entry at all. The functions after it answer single questions
 * about a fault or stage, such as the begin proposed for a new one.
 */
#include "zevav/entry/vu_seitenwerte.h"

#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/vdnnetzwerte.h"

#include "foundation/widgets/czeitvdn.h"
#include "foundation/widgets/zeittexte.h"

#include <QCoreApplication>

namespace vu_seite {

namespace {

// The context "CVU_Widget" is part of the lookup key: a changed context or source text no longer
// finds its translation and shows as written here.
QString tr(const char* text) { return QCoreApplication::translate("CVU_Widget", text); }

// The exact comparison holds because a double stores 99999999 without rounding, also when it was
// cast from an unsigned count.
bool gesetzt(double wert) { return wert != static_cast<double>(NG); }

// Stages counted per class as the customer version 2 columns take them:
// the class's stages while the fault counts transformers, else its
// interrupted stations.
unsigned anzahl_oder_stationen(const CStoerung& st, int klasse)
{
    return st.ist_gemeindeschluessel_angegeben() ? st.gib_anzahl_vu(klasse, 0, false)
                                                 : st.gib_vu_stationen(0, klasse);
}

}  // namespace

// Zero is a real count and gives "0"; only the marker gives an empty text.
QString zahl_text(unsigned zahl) { return zahl == NG ? QString() : QString::number(zahl); }

// Large values switch to exponent form: 12.5 gives "12.5", 1234567 gives "1.23457e+06".
QString wert_text(double wert) { return gesetzt(wert) ? QString::number(wert, 'g', 6) : QString(); }

QString mit_zusatz(const QString& wert, const QString& zusatz)
{
    // Without this test an unset minimum would appear as a bare "(min.)".
    if (wert.isEmpty()) return wert;
    return wert + QStringLiteral("  (") + zusatz + QLatin1Char(')');
}

QString zeit_text(const CZeitVDN& zeit)
{
    if (zeit.ist_ungueltig()) return QString();
    return QString::fromStdString(zeit.gib_datum_zeit_text(!ist_zeitformat_standard(), false, false));
}

QString dauer_text(unsigned sekunden)
{
    // Formatted as seconds, the marker would read as a duration of more than 27777 hours.
    if (sekunden == NG) return QString();
    return QString(formatiere_dauer_hhmm(sekunden, !ist_zeitformat_standard()));
}

// 100 A give 1.73205 x 100 x 10.3 x 0.001 = about 1.784 MW in voltage group 1 and about 3.551 MW
// in another group. The marker is not tested here, so the caller has to pass a current that is
// set.
double nicht_gelieferte_leistung(double strom, int spannungsgruppe)
{
    const double spannung = spannungsgruppe == 1 ? 10.3 : 20.5;
    return 1.73205 * strom * spannung * 0.001;
}

SWerte berechne(const CStoerung& st, unsigned kv, bool kundengenau)
{
    // A label that gets no entry in these maps is different from one with an empty text: the first
    // was not decided here, the second is to be blank.
    SWerte w;
    auto& t = w.texte;
    auto& v = w.sichtbar;
    const bool ns = st.ist_niederspannung();
    const bool ms = st.ist_mittelspannung();
    // High voltage is whatever is neither low nor medium, so the level tests below need no further
    // fallback.
    const bool hs = !ns && !ms;
    const bool ab_2006 = st.gib_jahr() >= 2006;

    // Times and durations.
    const CZeitVDN tva = st.gib_vu_beginn(0, 0);
    const CZeitVDN tve = st.gib_vu_ende_netto(0, 0);
    const CZeitVDN tve1 = st.gib_letztes_vu_ende();
    t["ftvatextLabel"] = zeit_text(tva);
    t["ftvetextLabel"] = zeit_text(tve);
    t["ftve1textLabel"] = zeit_text(tve1);
    // All three duration texts depend on a valid span, so the shortest and longest duration are
    // blanked as well when the total cannot be formed.
    if (tva.ist_ungueltig() || tve.ist_ungueltig() || tve < tva) {
        t["fvudauer_anz"] = t["fminVUdauertextLabel"] = t["fmaxVUdauertextLabel"] = QString();
    } else {
        const int32_t sekunden = CZeitVDN::gib_differenz_sekunden(tve, tva);
        // The sign is tested before the cast, since a negative difference would become a huge
        // unsigned number of seconds.
        t["fvudauer_anz"] = sekunden < 0 ? QString() : dauer_text(static_cast<unsigned>(sekunden));
        t["fminVUdauertextLabel"] = mit_zusatz(dauer_text(st.gib_min_vu_dauer()), tr("min."));
        t["fmaxVUdauertextLabel"] = mit_zusatz(dauer_text(st.gib_max_vu_dauer()), tr("max."));
    }
    const unsigned n = st.gib_anzahl_vu(0, 0, false);
    // The marker is itself greater than 2 and has to be excluded first. With a single stage,
    // minimum and maximum would only repeat the total, and the row is hidden.
    const bool mehrere = n != NG && n >= 2;
    for (const char* name : {"VUdauertextLabel", "fminVUdauertextLabel", "fmaxVUdauertextLabel", "anzahlVU"})
        v[name] = mehrere;
    if (mehrere) t["anzahlVU"] = zahl_text(n);

    // Power and minutes of a class by voltage level.
    const auto leistung = [&](int k) {
        // Low voltage has no power figure here: the lambda returns the marker, which wert_text()
        // turns into an empty text. The same holds for minuten.
        return ms ? st.gib_vu_summe(0, k) : hs ? st.gib_vu_wirkleistung(0, k) : static_cast<double>(NG);
    };
    const auto minuten = [&](int k) {
        return ms ? st.gib_vu_wert(0, k) : hs ? st.gib_vu_mwmin(0, k) : static_cast<double>(NG);
    };
    const auto kunden = [&](int k) { return zahl_text(st.gib_vu_anzahl(0, k)); };
    const auto kundenmin = [&](int k) { return wert_text(st.gib_vu_wert_gefiltert(0, k)); };

    // The two branches share labels but not classes: frn7textLabel and fro7textLabel take class 2
    // here and class 3 in the other branch.
    if (st.ist_erfassungsmodus_2_oder_3()) {
        t["fenergienetztextLabel"] = wert_text(st.gib_vu_energie({}, 0, 1));
        t["frttextLabel"] = kunden(1);
        t["fro3ctextLabel"] = kundenmin(1);
        if (ms) {
            t["frn6textLabel"] = kunden(2);
            t["fanzWVtextLabel"] = zahl_text(st.gib_vu_stationen(0, 2));
            t["fro6textLabel"] = kundenmin(2);
            t["fenergieWVtextLabel"] = wert_text(st.gib_vu_energie({}, 0, 2));
            t["frn7textLabel"] = wert_text(st.gib_vu_summe(0, 2));
            t["fro7textLabel"] = wert_text(st.gib_vu_wert(0, 2));
        }
        t["frn2textLabel"] = wert_text(leistung(1));
        t["fro3textLabel"] = wert_text(minuten(1));
        if (!ns) t["fanznetztextLabel"] = zahl_text(st.gib_vu_stationen(0, 1));
    } else {
        // At low voltage s stays empty. It is tested before mit_zusatz(), which checks only the
        // value and would append empty brackets.
        const QString s = ms ? tr("Ortsnetztransf.") : hs ? tr("Netzkuppeltransf.") : QString();
        const QString p1 = wert_text(leistung(1));
        t["frn2textLabel"] = ab_2006 && !s.isEmpty() ? mit_zusatz(p1, s) : p1;
        t["fro3textLabel"] = wert_text(minuten(1));
        if (kv == 2) {
            const QString a = zahl_text(anzahl_oder_stationen(st, 1));
            t["fanznetztextLabel"] = ab_2006 && !s.isEmpty() ? mit_zusatz(a, s) : a;
        }
        if (kv == 3) {
            const double strom = st.gib_ausgef_zevav();
            // An unset current leaves mit_strom false and blanks the power computed from it.
            if (gesetzt(strom)) {
                w.mit_strom = true;
                w.strom_text = QString::number(strom, 'g', 6);
                t["fNGLtextLabel"] = wert_text(nicht_gelieferte_leistung(strom, static_cast<int>(st.gib_schluessel().spgruppe)));
            } else {
                t["fNGLtextLabel"] = QString();
            }
        }
        if (ab_2006) {
            // Unlike leistung(2), this expression queries gib_vu_wirkleistung() at low voltage too
            // instead of giving the marker.
            t["frn4textLabel"] =
                mit_zusatz(wert_text(ms ? st.gib_vu_summe(0, 2) : st.gib_vu_wirkleistung(0, 2)), tr("LV-Transf."));
            t["fro4textLabel"] = wert_text(ms ? st.gib_vu_wert(0, 2) : st.gib_vu_mwmin(0, 2));
            if (kv == 2) {
                const unsigned c = anzahl_oder_stationen(st, 2);
                t["fanzkundentextLabel"] =
                    c != NG && c != 0 ? mit_zusatz(zahl_text(c), tr("LV-Transf.")) : QString();
            }
            const auto& stufen = st.gib_versorgungsstufen();
            // The last stage decides. The test for an empty list must come before back(); before
            // 2006 the value stays at -1.
            w.kundentrafo_knopf =
                !st.ist_schreibgeschuetzt() && !stufen.empty() && erlaubt_kundentrafo(*stufen.back()) ? 1 : 0;
        }
        if (kundengenau || ns) {
            t["frttextLabel"] = kunden(1);
            t["fro3ctextLabel"] = kundenmin(1);
            if (ms) {
                // These two entries are only ever set to true; in the other cases they are
                // missing.
                v["frttextLabel2"] = v["fro3ctextLabel2"] = true;
                t["frttextLabel2"] = kunden(2);
                t["fro3ctextLabel2"] = kundenmin(2);
            }
        }
        // Class 3 is reported as customers at low voltage and as power at the other levels, in
        // different labels.
        if (st.gilt_modusregel(false)) {
            if (ns) {
                t["frn6textLabel"] = mit_zusatz(kunden(3), tr("Weiterv."));
                t["fro6textLabel"] = kundenmin(3);
            } else {
                t["frn7textLabel"] = mit_zusatz(wert_text(leistung(3)), tr("Weiterv."));
                t["fro7textLabel"] = wert_text(minuten(3));
                if (ms && kv == 2) {
                    const unsigned anzahl = st.gib_anzahl_vu(3, 0, false);
                    // Visibility is stored either way, so a count that has dropped to 0 hides the
                    // label; its text is written only when shown.
                    const bool zeigen = anzahl != NG && anzahl != 0;
                    v["fanzWVtextLabel"] = zeigen;
                    if (zeigen) t["fanzWVtextLabel"] = mit_zusatz(zahl_text(anzahl), tr("Weiterv."));
                }
            }
        }
    }

    // Scheme I: the other final consumers or low-voltage feeders.
    if (st.ist_schema_i()) {
        // One value of class 4, a count at low voltage and otherwise power, decides for the
        // headings and figures of both rows together.
        const double wert4 = ns ? static_cast<double>(st.gib_vu_anzahl(0, 4)) : leistung(4);
        const bool zeigen = gesetzt(wert4);
        for (const char* name : {"Label_SchemaI", "frnitextLabel", "Label_SchemaIMin", "frniMintextLabel"})
            v[name] = zeigen;
        if (zeigen) {
            t["frnitextLabel"] = ns ? kunden(4) : wert_text(wert4);
            t["frniMintextLabel"] = ns ? kundenmin(4) : wert_text(minuten(4));
        }
    }
    return w;
}

bool ist_netzwert8_eins(const CStoerung& st)
{
    const std::shared_ptr<CGGDatensatz> netz = st.gib_ggdatensatz();
    // The record may be missing; the pointer test comes first and the answer is then false.
    return netz && netz->gib_vdn_netzwert(E_VDN_NETZ_INDUSTRIENETZ) == 1.0;
}

bool erlaubt_kundentrafo(const CVu_base& stufe)
{
    const CStoerung* st = stufe.gib_stoerung();
    // A stage without a fault skips this rule and is judged by its type alone.
    if (st && st->ist_erfassungsmodus_2_oder_3()) return true;
    return stufe.gib_vutyp() == 0;
}

CZeitVDN gib_vorgabezeit(const CVersorgungsstufen& stufe)
{
    const CStoerung* st = stufe.gib_stoerung();
    // Without a fault neither the grouping nor the fault's begin is known, so the result is a
    // default-constructed time.
    if (!st) return CZeitVDN();
    if (const CVersorgungsstufen* vorher = stufe.gib_vorherige_stufe())
        return st->ist_vu_gruppiert() ? vorher->gib_beginn_direkt() : vorher->gib_ende_direkt();
    return st->gib_ta();
}

int gib_stufennummer(const CStoerung& st, const CVersorgungsstufen* stufe)
{
    const unsigned position = st.gib_versorgungsstufe_sortiert_position(stufe);
    // The all-ones position has to be caught before it is narrowed to int; other positions pass
    // through unchanged.
    return position == 0xFFFFFFFFu ? -1 : static_cast<int>(position);
}

}  // namespace vu_seite
