// Stage rules of the scheme B/OB/I check, run for every VDN-relevant stage:
// the quantities a voltage level may carry, the times against the kind of
// interruption, the value groups, the order of the stages, the Austrian
// counts and the closing of the stage.
#include "zevav/model/plausi_b.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/vdncodes.h"
#include "zevav/model/vu_auswahl.h"

namespace {

constexpr int A = E_REGELWERK_A;
constexpr int B = E_REGELWERK_B;
constexpr int OB = E_REGELWERK_OB;
// Both values mark a quantity as not given, one for counts, the other for measured values. Writing
// NG_D back through a setter is how the rules below clear an entry.
constexpr uint32_t NG = 99999999;
constexpr double NG_D = 99999999.0;

// Holds the characters backslash and n twice, not two line breaks, because the backslashes are
// escaped.
const QString TRENNER = QStringLiteral("\\n\\n");

// A 0 counts as an entry here, while gegeben_nicht_0 treats 0 like a missing value. Which of the
// two a rule uses decides whether an entered 0 is reported.
bool gegeben(double wert) { return wert != NG_D; }
bool gegeben_nicht_0(double wert) { return wert != NG_D && wert != 0; }
bool gegeben_nicht_0(uint32_t wert) { return wert != NG && wert != 0; }

// What the rules of one stage name: its number and the voltage limit.
struct SStufe {
    // Both texts are taken once at construction, so messages can still name the stage after a rule
    // has cleared one of its values.
    SStufe(SPlausiB& p, const CVersorgungsstufen& v)
        : nr(p.nummer_text(p.stufenplaetze().gib_position(v))), grenze(p.ms_obergrenze())
    {
    }
    QString nr;
    QString grenze;
};

// The code by year and stage type: with ab_2006 the first four stand for
// the types 0, 1, 2 and 4 (other types have none), before 2006 the fourth
// for type 4 and the fifth for all others.
const char* nach_typ(const SPlausiB& p, const CVu_base& v, const char* const (&codes)[5])
{
    // Returns an element of the array passed in, not a copy, so a caller may compare the result
    // with its own array by address. For example, a Weiterverteiler stage gets codes[2] from 2006
    // on, but codes[4] before.
    if (!p.ab_2006) return v.ist_lv_abgang() ? codes[3] : codes[4];
    if (v.ist_netztrafo_stufe()) return codes[0];
    if (v.ist_letztverbraucher_trafo()) return codes[1];
    if (v.ist_weiterverteiler()) return codes[2];
    if (v.ist_lv_abgang()) return codes[3];
    return nullptr;
}

// R33 / R125 / R33A and their kind: by year, then the type-0 test.
const char* nach_jahr(const SPlausiB& p, const CVu_base& v, const char* typ_0, const char* sonst, const char* vor_2006)
{
    if (!p.ab_2006) return vor_2006;
    return v.ist_netztrafo_stufe() ? typ_0 : sonst;
}

}  // namespace

// Checks which quantities the voltage level admits and removes those it does not. High voltage may
// not carry apparent power or MVA minutes, the other levels no real power or MW minutes. Customer
// counts follow, by stage type and type of interruption.
void pruefe_b_stufe_leistung_energie_kunden(SPlausiB& p, CVersorgungsstufen& v, bool& ok)
{
    CStoerung& st = p.stoerung;
    const SStufe s(p, v);
    // On a write-protected disturbance the entry stays as it is, but the message still comes.
    const bool aenderbar = !st.ist_schreibgeschuetzt();

    if (st.ist_nicht_hochspannung()) {
        // An entered power of 0 is reported here, whereas minutes of 0 pass the next test without
        // a message.
        if (gegeben(v.gib_unterbr_wirkleistung_direkt())) {
            if (aenderbar) v.setze_unterbr_wirkleistung(NG_D, false);
            p.melde_stufe(ok, B, nach_jahr(p, v, "R33", "R125", "R33A"), {s.nr, s.grenze});
        }
        if (gegeben_nicht_0(v.gib_ausgef_mwmin())) {
            if (aenderbar) v.setze_ausgef_mwmin(NG_D);
            p.melde_stufe(ok, B, nach_jahr(p, v, "R34", "R126", "R34A"), {s.nr, s.grenze});
        }
    }

    if (p.niederspannung_schluessel) {
        // Reported also where cleared: the entry does not vanish unseen.
        // Both are decided first: clearing the power re-runs the whole
        // check, which would clear the minutes without a message.
        const bool schein = gegeben(v.gib_unterbr_scheinleistung());
        const bool mvamin = gegeben_nicht_0(v.gib_ausgef_mvamin());
        if (schein) p.melde_stufe(ok, B, "RZ47");
        if (mvamin) p.melde_stufe(ok, B, "RZ48");
        // The minutes go first, so the check that is run again by clearing the power no longer
        // finds them. Both messages have been written by then.
        if (mvamin && aenderbar) v.setze_ausgef_mvamin(NG_D);
        if (schein && aenderbar) v.setze_unterbr_scheinleistung(NG_D, false);
        // The interruption code must be present, because the comparison with 1 would otherwise
        // treat a missing answer like "no interruption".
        if (st.gib_erfassungsmodus() == 4 && !st.gib_unterbrechung_code().empty()) {
            const uint32_t kunden = v.gib_anz_unterbr_kunden_geregelt();
            const double minuten = v.gib_ausgef_kundenmin();
            const bool unterbrechung = st.gib_unterbrechung() == 1;
            const QStringList nr{s.nr};
            if (v.ist_lv_abgang()) {
                // The messages for an interrupted LV-Abgang also name the 0.4 kV rated voltage, so
                // they take two texts instead of one.
                const QStringList werte{s.nr, gib_bemessungsspannung_text(E_SPG_0_4KV)};
                if (unterbrechung) {
                    if (!gegeben_nicht_0(kunden)) p.melde_stufe(ok, B, "I154", werte);
                    if (!gegeben_nicht_0(minuten)) p.melde_stufe(ok, B, "I156", werte);
                } else {
                    if (gegeben_nicht_0(kunden)) p.melde_stufe(ok, B, "I155");
                    if (gegeben_nicht_0(minuten)) p.melde_stufe(ok, B, "I157");
                }
            } else if (v.ist_netztrafo_stufe()) {
                if (unterbrechung) {
                    if (!gegeben_nicht_0(kunden)) p.melde_stufe(ok, A, "R22", nr);
                    // This is stricter than the LV-Abgang test above: besides 0 and the missing
                    // value, negative minutes are reported too. NG_D needs its own comparison
                    // because it is greater than 0.
                    if (!(minuten > 0) || minuten == NG_D) p.melde_stufe(ok, A, "R23", nr);
                } else {
                    if (gegeben_nicht_0(kunden)) p.melde_stufe(ok, A, "R30", nr);
                    if (gegeben_nicht_0(minuten)) p.melde_stufe(ok, A, "R31", nr);
                }
            } else if (v.ist_weiterverteiler() && unterbrechung) {
                if (!gegeben_nicht_0(kunden)) p.melde_stufe(ok, A, "R83", nr);
                if (!(minuten > 0) || minuten == NG_D) p.melde_stufe(ok, A, "R84", nr);
            }
        }
    }

    if (st.ist_hochspannung()) {
        if (gegeben(v.gib_unterbr_scheinleistung())) {
            if (aenderbar) v.setze_unterbr_scheinleistung(NG_D, false);
            p.melde_stufe(ok, B, nach_jahr(p, v, "R35", "R127", "R35A"), {s.nr, s.grenze});
        }
        if (gegeben_nicht_0(v.gib_ausgef_mvamin())) {
            if (aenderbar) v.setze_ausgef_mvamin(NG_D);
            p.melde_stufe(ok, B, nach_jahr(p, v, "R36", "R128", "R36A"), {s.nr, s.grenze});
        }
    }

    // Without the low-voltage key, a medium-voltage stage needs at least one sign of its extent:
    // customers, stations or a positive power. With no customers, 0 stations and a power of 0 it
    // gets RZ51; a power of 250 alone is enough.
    if (!p.niederspannung_schluessel) {
        const uint32_t kunden = v.gib_anz_unterbr_kunden_geregelt();
        if (st.ist_mittelspannung()) {
            const double leistung = v.gib_unterbr_scheinleistung();
            if (!gegeben_nicht_0(kunden) && !gegeben_nicht_0(v.gib_anz_unterbr_stationen_direkt()) &&
                !(gegeben(leistung) && leistung > 0))
                p.melde_stufe(ok, B, "RZ51");
        } else if (!st.ist_erfassungsmodus_2_oder_3()) {
            // An entered customer count of 0 is already reported, while customer minutes of 0 are
            // tolerated.
            if (kunden != NG) p.melde_stufe(ok, B, "RK51");
            if (gegeben_nicht_0(v.gib_ausgef_kundenmin())) p.melde_stufe(ok, B, "RZ52");
        }
    }
}

// Compares the times with the interruption answer. From 2006 on the duration is the main measure;
// before that, start and end are required separately, and power and energy too for certain causes.
// This function only reads the stage and reports.
void pruefe_b_stufe_zeiten_unterbrechung(SPlausiB& p, CVersorgungsstufen& v, bool& ok)
{
    const CStoerung& st = p.stoerung;
    const SStufe s(p, v);
    const bool code = !st.gib_unterbrechung_code().empty();
    const int unterbrechung = st.gib_unterbrechung();
    const uint32_t dauer = v.gib_dauer_sekunden();
    const bool beginn_ok = !v.gib_beginn_direkt().ist_ungueltig();
    const bool ende_ok = !v.gib_ende_direkt().ist_ungueltig();

    if (p.ab_2006) {
        // A stage of duration 0 that is marked as interrupted gets both R118 and R130, since the
        // first test does not look at the interruption.
        if (dauer == 0) p.melde_stufe(ok, B, "R118", {s.nr});
        if (code && unterbrechung == 1 && dauer == 0) p.melde_stufe(ok, B, "R130", {s.nr});
        if (code && unterbrechung == 0 && dauer != 0) p.melde_stufe(ok, B, "R131");
    } else if (st.pruefe_anlass_kategorie()) {
        const QStringList& gruppen = p.anlassgruppen();
        const QStringList grenze_gruppen{s.grenze, p.anlassgruppen_text};
        if (!beginn_ok) p.melde_stufe(ok, B, "R54", gruppen);
        if (!ende_ok) p.melde_stufe(ok, B, "R55", gruppen);
        // Medium voltage needs these values only if the interrupted power is recorded at all; the
        // high-voltage test below has no such condition. An entered 0 satisfies both.
        if (st.erfasst_unterbrochene_leistung() && st.ist_mittelspannung()) {
            if (!gegeben(v.gib_unterbr_scheinleistung())) p.melde_stufe(ok, B, "R56", grenze_gruppen);
            if (!gegeben(v.gib_ausgef_mvamin())) p.melde_stufe(ok, B, "R57", grenze_gruppen);
        }
        if (st.ist_hochspannung()) {
            if (!gegeben(v.gib_unterbr_wirkleistung_direkt())) p.melde_stufe(ok, B, "R58", grenze_gruppen);
            if (!gegeben(v.gib_ausgef_mwmin())) p.melde_stufe(ok, B, "R59", grenze_gruppen);
        }
    }

    // The start is tested in both periods, the end only before 2006. With an empty interruption
    // code none of these four rules applies.
    if (code && unterbrechung == 1 && !beginn_ok) p.melde_stufe(ok, B, "R81", {s.nr});
    if (beginn_ok && code && unterbrechung == 0) p.melde_stufe(ok, B, "R82");
    if (!p.ab_2006) {
        if (code && unterbrechung == 1 && !ende_ok) p.melde_stufe(ok, B, "R83", {s.nr});
        if (ende_ok && code && unterbrechung == 0) p.melde_stufe(ok, B, "R84");
    }
}

// Compares each quantity with the interruption answer in both directions: an interrupted stage
// must have the value that suits its voltage, an uninterrupted one must not have it. Without an
// interruption code there is nothing to compare.
void pruefe_b_stufe_wertgruppen(SPlausiB& p, CVersorgungsstufen& v, bool& ok)
{
    const CStoerung& st = p.stoerung;
    if (st.gib_unterbrechung_code().empty()) return;
    const SStufe s(p, v);
    const QStringList nr_grenze{s.nr, s.grenze};
    const bool unterbrechung = st.gib_unterbrechung() == 1;
    const bool ms = st.ist_mittelspannung();
    const bool hs = st.ist_hochspannung();
    // In this case the customer count and customer minutes take the place of apparent power and
    // MVA minutes in groups 85 and 87.
    const bool kundengenau_23 = gib_kundenversion() == 23 && ist_kundengenaue_erfassung();

    // A group whose value test holds: its message by type (if any), the
    // stage fails.
    const auto gruppe = [&](bool test, const char* const (&codes)[5], const QStringList& werte) {
        if (!test) return;
        // From 2006 on a stage type may have no code. The stage then fails without a text, which
        // is why ok is set outside this condition.
        if (const char* code = nach_typ(p, v, codes)) p.text += SPlausiB::regel(B, code, werte);
        ok = false;
    };

    const double leistung = v.gib_unterbr_scheinleistung();
    const double mvamin = v.gib_ausgef_mvamin();
    const double wirkleistung = v.gib_unterbr_wirkleistung_direkt();
    const double mwmin = v.gib_ausgef_mwmin();

    // Group 85: apparent power of an interrupted medium-voltage stage.
    if (unterbrechung && ms) {
        if (kundengenau_23) {
            if (v.gib_anz_unterbr_kunden_geregelt() == NG) {
                p.melde_stufe(ok, B, "TYVOK85", {s.grenze}, false);
                p.text += TRENNER;
            }
        } else if (!gegeben(leistung)) {
            static const char* const codes[5] = {"R85", "R133", "R166", "I150", "R85A"};
            if (const char* code = nach_typ(p, v, codes)) {
                // Comparing addresses works because nach_typ returns an element of this same
                // array. The year test is needed as well, since an LV-Abgang gets codes[3] before
                // 2006 too.
                const bool mit_ende = p.ab_2006 && code == codes[3];
                p.text += SPlausiB::regel(B, code, nr_grenze, mit_ende);
            }
            if (st.erfasst_unterbrochene_leistung() && !v.ist_lv_abgang())
                p.text += SPlausiB::regel(B, "H00", {}, false, false);
            p.text += TRENNER;
            // The text is added directly here rather than through melde_stufe, so ok has to be
            // lowered by hand, even if no code was found.
            ok = false;
        }
    }
    static const char* const codes_86[5] = {"R86", "R134", "R167", "I151", "R86A"};
    // The voltage is not tested on purpose of the group's second half: without an interruption,
    // apparent power is reported at whatever level it stands, and a 0 counts as an entry.
    gruppe(!unterbrechung && gegeben(leistung), codes_86, {});

    if (unterbrechung && ms && kundengenau_23) {
        if (v.gib_ausgef_kundenmin() == NG_D) {
            p.melde_stufe(ok, B, "TYVOK87", {s.grenze}, false);
            p.text += TRENNER;
        }
    } else {
        static const char* const codes_87[5] = {"R87", "R135", "R168", "I152", "R87A"};
        gruppe(unterbrechung && ms && !gegeben(mvamin), codes_87, nr_grenze);
    }
    static const char* const codes_88[5] = {"R88", "R136", "R169", "I153", "R88A"};
    gruppe(!unterbrechung && gegeben(mvamin), codes_88, {});

    static const char* const codes_89[5] = {"R89", "R137", "R170", "I146", "R89A"};
    gruppe(unterbrechung && hs && !gegeben(wirkleistung), codes_89, nr_grenze);
    // Recording mode 4 asks for the Werkslast in addition to the real power; 0 is treated like a
    // missing value.
    if (unterbrechung && hs && st.gib_erfassungsmodus() == 4) {
        const double werkslast = v.gib_werkslast();
        if (werkslast == NG_D || werkslast == 0) p.melde_stufe(ok, B, "I145", nr_grenze);
    }
    static const char* const codes_90[5] = {"R90", "R138", "R171", "I147", "R90A"};
    gruppe(!unterbrechung && gegeben(wirkleistung), codes_90, {});

    static const char* const codes_91[5] = {"R91", "R139", "R172", "I148", "R91A"};
    gruppe(unterbrechung && hs && !gegeben(mwmin), codes_91, nr_grenze);
    static const char* const codes_92[5] = {"R92", "R92B", "R173", "I149", "R92A"};
    // MW minutes of 0 are accepted without an interruption, unlike MVA minutes in group 88.
    gruppe(!unterbrechung && gegeben_nicht_0(mwmin), codes_92, {});
}

// Checks the order of the times and the Austrian counts, then carries the result over to the whole
// check. It has to run after the other rules of the stage, because it reads the ok they have
// lowered.
void pruefe_b_stufe_reihenfolge_oe_abschluss(SPlausiB& p, CVersorgungsstufen& v, bool& ok)
{
    CStoerung& st = p.stoerung;
    const SStufe s(p, v);
    const QStringList nr{s.nr};
    const CZeitVDN& beginn = v.gib_beginn_direkt();
    const CZeitVDN& ende = v.gib_ende_direkt();
    const bool beginn_ok = !beginn.ist_ungueltig();
    const bool ende_ok = !ende.ist_ungueltig();
    const bool oe = st.ist_erfassungsmodus_2_oder_3();

    // Equal times give a difference of 0 and pass both order rules. A stage whose start equals its
    // end is caught by S00 below.
    if (beginn_ok && !st.gib_ta().ist_ungueltig() && CZeitVDN::gib_differenz_sekunden(beginn, st.gib_ta()) < 0)
        p.melde_stufe(ok, B, "R109", nr);
    if (!p.ab_2006 && beginn_ok && ende_ok && CZeitVDN::gib_differenz_sekunden(beginn, ende) > 0)
        p.melde_stufe(ok, B, "R110", nr);
    if (beginn_ok && ende_ok) {
        if (beginn == ende) p.melde_stufe(ok, B, "S00", nr);
        // The first stage is recognised by its address, so v must be the object itself and not a
        // copy. Later stages are exempt and may start in the following year.
        if (&v == p.erste_stufe && static_cast<unsigned>(beginn.gib_jahr()) != st.gib_jahr())
            p.melde_stufe(ok, B, "S01", nr);
    }

    if (oe) {
        if (!v.ist_vutyp_ms_hs() && v.gib_anz_unterbr_kunden_geregelt() == NG) {
            if (v.ist_anz_unterbr_kunden_berechnet()) {
                // A missing count that would have been calculated gets a message by the kind of
                // calculation, S04 or S05. One that should have been entered gets S01, which is a
                // different rule from the S01 of scheme B above.
                p.melde_stufe(ok, OB, ist_netzbenutzererfassung_durch_leistung() ? "S04" : "S05");
                p.text += TRENNER;
            } else {
                p.melde_stufe(ok, OB, "S01");
            }
        }
        if (!gegeben_nicht_0(v.gib_anz_unterbr_stationen_direkt())) p.melde_stufe(ok, OB, "S03");
    }

    if (st.ist_mittelspannung() && !oe && st.gib_jahr() > 2007) {
        const bool leistung = gegeben_nicht_0(v.gib_unterbr_scheinleistung());
        const bool minuten = gegeben_nicht_0(v.gib_ausgef_mvamin());
        // Power and minutes must be given together or not at all. A power of 400 with minutes of 0
        // gives true against false and is reported; two zeros pass.
        if (leistung != minuten) {
            p.melde_stufe(ok, B, v.ist_netztrafo_stufe() ? "R152" : "R153", nr);
            p.text += TRENNER;
            v.setze_status(false);
        }
    }

    // A failure here lowers the overall result directly and leaves ok alone, so it does not by
    // itself set the stage status in the block below.
    if (oe && !v.pruefe_oe(p.text, &p.stufenplaetze())) p.ergebnis = false;
    if (!ok) {
        // The overall result is only ever lowered here, so a good stage cannot cover up the
        // failure of an earlier one.
        p.ergebnis = false;
        v.setze_status(false);
    }
}
