// The classification questions of a gas fault: cause, relevance, fault
// location and accident kind, and the code texts derived from the cause.
#include "gas/model/cgasstoerung.h"

#include "gas/model/cgasinfobasis.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasschaden.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/registrierung_gas.h"

#include "foundation/gui/covmisc.h"

namespace {

// Answers yes/no questions about a fault from its stored codes and turns the cause code into the
// short texts of the evaluations. Small predicates on cause, location and accident kind are
// combined into the relevance questions, which also look at the network, the supply stages and the
// damages. Location and accident questions take an optional code; an empty one means the stored
// column. Which rule applies depends on the Austrian variant, the customer version and the year in
// the fault's key. All methods are const and read the columns afresh, so they may be called in any
// order.
bool ist_einer(const QString& text, std::initializer_list<const char*> codes)
{
    for (const char* code : codes)
        if (text == QLatin1String(code)) return true;
    return false;
}

// The location as a number; 0 when it is not one.
int als_zahl(const QString& text)
{
    bool ok = false;
    const int zahl = text.toInt(&ok);
    return ok ? zahl : 0;
}

// First year of the G 410 (A) form, the border between the older and newer relevance rules in
// ist_ab_g410a.
int g410a_startjahr() { return CGasmisc::gib_formular_startjahr(CQString("DVGW G 410 (A)")); }

bool im_katalog(const CQString& katalog, const CQString& code)
{
    const CGasInfoBasis* k = CGasInfoBasis::finde_katalog(katalog);
    // A catalogue that is not found contains no code, so the questions that need it answer false.
    return k && k->ist_text1_vorhanden(code);
}

}  // namespace

// ---- cause code ----

bool CGasStoerung::ist_anlass_9x() const { return gib_string(e_gs_s_a).startsWith(QLatin1Char('9')); }
// Codes are compared as text: "91" passes, "99" does not, and neither does an empty code.
bool CGasStoerung::ist_anlass_9x_ohne_99() const { return ist_anlass_9x() && !ist_anlass_99(); }
bool CGasStoerung::ist_anlass_99() const { return gib_string(e_gs_s_a) == QLatin1String("99"); }
bool CGasStoerung::ist_anlass_30() const { return gib_string(e_gs_s_a) == QLatin1String("30"); }
bool CGasStoerung::ist_anlass_20() const { return gib_string(e_gs_s_a) == QLatin1String("20"); }
bool CGasStoerung::ist_anlass_0x() const { return gib_string(e_gs_s_a).startsWith(QLatin1Char('0')); }
bool CGasStoerung::ist_anlass_01() const { return gib_string(e_gs_s_a) == QLatin1String("01"); }

bool CGasStoerung::ist_anlass_24() const
{
    // The code "24" has this meaning in customer version 24 alone; elsewhere the answer is false
    // even with "24" stored.
    return gib_ovmisc_kundenversion() == 24 && gib_string(e_gs_s_a) == QLatin1String("24");
}

bool CGasStoerung::ist_anlass_20_30_80_9x() const
{
    const CQString a = gib_string(e_gs_s_a);
    // "99" must go first, since the test for a leading 9 below would let it through.
    if (a == QLatin1String("99")) return false;
    return ist_einer(a, {"30", "20", "80"}) || a.startsWith(QLatin1Char('9'));
}

bool CGasStoerung::ist_anlass_30_g6_9x() const
{
    const CQString a = gib_string(e_gs_s_a);
    // As above, "99" is taken out before the leading 9 is tested; "G6" stands here in place of
    // "20" and "80".
    if (a == QLatin1String("99")) return false;
    return ist_einer(a, {"30", "G6"}) || a.startsWith(QLatin1Char('9'));
}

bool CGasStoerung::ist_geplant() const { return gib_string(e_gs_s_a).startsWith(QLatin1Char('G')); }
bool CGasStoerung::ist_geplant_ohne_g9() const { return ist_geplant() && gib_string(e_gs_s_a) != QLatin1String("G9"); }

bool CGasStoerung::ist_hoehere_gewalt() const
{
    // Stored as a flag or as a text, as the table description has it.
    if (gib_bool(e_gs_s_hg)) return true;
    const CQString text = gib_string(e_gs_s_hg);
    return text == QLatin1String("1") || text == QLatin1String("Ja") || text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// ---- relevance ----

bool CGasStoerung::ist_bna_oder_dvgw_relevant() const
{
    return gib_bool(e_gs_b_BNArelevant) || gib_bool(e_gs_b_DVGWrelevant);
}

bool CGasStoerung::ist_falschmeldung() const
{
    if (ist_oesterreich_variante()) {
        // Version 24 reads the flag the other way round: a false alarm is a fault that is not
        // marked relevant for statistics. The other Austrian versions take the set flag itself as
        // the false alarm.
        if (gib_ovmisc_kundenversion() == 24) return !gib_bool(e_gs_b_Statistikrelevant);
        return gib_bool(e_gs_b_Statistikrelevant);
    }
    return gib_string(e_gs_s_ursache) == QLatin1String("Falschmeldung") || ist_anlass_99();
}

bool CGasStoerung::ist_bna_relevant() const
{
    if (ist_oesterreich_variante()) return gib_bool(e_gs_b_BNArelevant);
    // Outside the Austrian variant the stored flag is not read: a network in mode a or at least
    // one supply stage is enough.
    return (gib_netz() && gib_netz()->ist_erfassungsmodus_a()) || !fversorgungsstufen.empty();
}

bool CGasStoerung::ist_dvgw_relevant() const
{
    if (ist_oesterreich_variante()) return gib_bool(e_gs_b_DVGWrelevant);
    // The flag is necessary but not sufficient; the codes below must agree as well.
    if (!gib_bool(e_gs_b_DVGWrelevant)) return false;
    if (ist_ab_g410a()) return ist_dvgw_relevant_g410a();
    return ist_einer(gib_string(e_gs_s_us), {"2", "3", "4"});
}

bool CGasStoerung::ist_ab_g410a() const { return fschluessel.gib_jahr() >= g410a_startjahr(); }

bool CGasStoerung::ist_dvgw_relevant_g410a() const
{
    const CQString a = gib_string(e_gs_s_ua);
    // Drops kinds with a leading 9, kind "10" outside its locations and, through the true, an
    // empty kind, before the catalogue is asked.
    if (ist_ausgeschlossene_unfallart(a, true)) return false;
    if (!im_katalog(gib_unfallartkatalog_name(), a)) return false;
    // The location group picks the list. Kind "30" counts at location "4", but at location "1"
    // only if e_gs_i_uva or e_gs_i_uta is not 0; kind "20" counts at a line but not at "4" or "5".
    if (ist_ort_leitung())
        return ist_einer(a, {"11", "12", "13", "14", "15", "20"}) || gib_uint(e_gs_i_uva, false) != 0 ||
               gib_uint(e_gs_i_uta, false) != 0;
    if (ist_ort_sonstig()) return ist_einer(a, {"11", "12", "13", "14", "15", "20", "30", "40", "50"});
    if (ist_ort_anlage()) return ist_einer(a, {"11", "12", "13", "14", "15", "30", "40"});
    return false;
}

bool CGasStoerung::hat_dvgw_schadensangaben() const
{
    if (ist_ab_g410a()) {
        // With the damage recording switched off, damages that are still in the list do not count.
        if (!gib_sv_gas_schadenserfassung().gib_wert()) return false;
        for (const CGasSchaden* schaden : fschaeden)
            if (!schaden->gib_string(e_go_s_so).isEmpty() && !schaden->gib_string(e_go_s_su).isEmpty()) return true;
        return false;
    }
    // Not the list of ist_dvgw_relevant: there "2", "3" and "4" count, here "1", "2" and "4".
    return ist_einer(gib_string(e_gs_s_us), {"1", "2", "4"});
}

int CGasStoerung::gib_monat_ta() const
{
    const CZeitVDN ta = gib_zeit(e_gs_v_ta);
    // 0 is no month and so marks the missing time.
    return ta.ist_ungueltig() ? 0 : ta.gib_monat();
}

// ---- derived code texts ----

CQString CGasStoerung::gib_erhebungsbogen_anlass() const
{
    // Force majeure outranks the cause code, so "G7" together with it gives "4" and not "7".
    if (ist_hoehere_gewalt()) return CQString("4");
    const CQString a = gib_string(e_gs_s_a);
    if (a.startsWith(QLatin1Char('0'))) return CQString("2");
    if (a.startsWith(QLatin1Char('9'))) return CQString("3");
    // The digit after the G is the answer: "G7" gives "7".
    if (a.startsWith(QLatin1Char('G'))) return CQString(a.right(1));
    if (a == QLatin1String("20")) return CQString("1");
    if (a == QLatin1String("30")) return CQString("5");
    return CQString("?");
}

CQString CGasStoerung::gib_bna_anlass() const
{
    // Here too force majeure wins over whatever cause code is stored.
    if (ist_hoehere_gewalt()) return CQString("HG");
    const CQString a = gib_string(e_gs_s_a);
    if (a.startsWith(QLatin1Char('0'))) return CQString("VN");
    if (a.startsWith(QLatin1Char('9'))) return CQString("FS");
    if (a.startsWith(QLatin1Char('G'))) {
        // Planned causes are told apart by their last character: "G6" gives "ZW", while "G1" has
        // no text and gives "NichtGesetzt".
        const QString letztes = a.right(1);
        if (letztes == QLatin1String("6")) return CQString("ZW");
        if (letztes == QLatin1String("7")) return CQString("IM");
        if (letztes == QLatin1String("8")) return CQString("IA");
        if (letztes == QLatin1String("9")) return CQString("GS");
        return CQString("NichtGesetzt");
    }
    if (a == QLatin1String("20")) return CQString("VD");
    if (a == QLatin1String("30")) return CQString("US");
    return CQString("NichtGesetzt");
}

CQString CGasStoerung::gib_geplant_text() const
{
    // Force majeure makes the fault unplanned even with a G code.
    if (ist_hoehere_gewalt()) return CQString("Ungeplant");
    return CQString(ist_geplant() ? "Geplant" : "Ungeplant");
}

// ---- fault location ----

namespace {

// An empty argument means "use the stored column", so a caller cannot ask about an empty location
// while the column is filled.
CQString ort_oder_spalte(const CGasStoerung& s, const CQString& ort)
{
    return ort.isEmpty() ? s.gib_string(e_gs_s_stoerort) : ort;
}

}  // namespace

bool CGasStoerung::ist_stoerort_leer(const CQString& ort) const { return ort_oder_spalte(*this, ort).isEmpty(); }

bool CGasStoerung::ist_stoerort_12389(const CQString& ort) const
{
    // Compares as a number, so "08" counts like "8". The questions further down that compare text,
    // such as ist_stoerort_8, do not accept "08".
    const int n = als_zahl(ort_oder_spalte(*this, ort));
    return n == 1 || n == 2 || n == 3 || n == 8 || n == 9;
}

bool CGasStoerung::ist_stoerort_238(const CQString& ort) const
{
    const int n = als_zahl(ort_oder_spalte(*this, ort));
    return n == 2 || n == 3 || n == 8;
}

bool CGasStoerung::ist_stoerort_1_8(const CQString& ort) const { return ist_einer(ort_oder_spalte(*this, ort), {"1", "8"}); }
bool CGasStoerung::ist_stoerort_8(const CQString& ort) const { return ort_oder_spalte(*this, ort) == QLatin1String("8"); }
bool CGasStoerung::ist_stoerort_2_9(const CQString& ort) const { return ist_einer(ort_oder_spalte(*this, ort), {"2", "9"}); }
bool CGasStoerung::ist_stoerort_3(const CQString& ort) const { return ort_oder_spalte(*this, ort) == QLatin1String("3"); }
bool CGasStoerung::ist_stoerort_4_5(const CQString& ort) const { return ist_einer(ort_oder_spalte(*this, ort), {"4", "5"}); }
bool CGasStoerung::ist_stoerort_4(const CQString& ort) const { return ort_oder_spalte(*this, ort) == QLatin1String("4"); }
bool CGasStoerung::ist_stoerort_5(const CQString& ort) const { return ort_oder_spalte(*this, ort) == QLatin1String("5"); }

bool CGasStoerung::ist_stoerort_zweistellig(const CQString& ort) const
{
    const CQString l = ort_oder_spalte(*this, ort);
    // Goes by length, not by value: "31" passes, "8" does not. "98" and "99" are special locations
    // with questions of their own.
    return l.size() == 2 && l != QLatin1String("99") && l != QLatin1String("98");
}

bool CGasStoerung::ist_stoerort_98(const CQString& ort) const { return ort_oder_spalte(*this, ort) == QLatin1String("98"); }
bool CGasStoerung::ist_stoerort_99(const CQString& ort) const { return ort_oder_spalte(*this, ort) == QLatin1String("99"); }

// The empty default argument makes this and the next two read the stored location.
bool CGasStoerung::ist_ort_leitung() const { return ist_stoerort_12389(); }
bool CGasStoerung::ist_ort_anlage() const { return ist_stoerort_4_5(); }

bool CGasStoerung::ist_ort_sonstig() const
{
    if (ist_ort_leitung() || ist_ort_anlage()) return false;
    const CQString ort = gib_string(e_gs_s_stoerort);
    // What is left over must still be a known code: an entry missing from the catalogue belongs to
    // no location group.
    return im_katalog(CQString("Stoerungsort"), ort) && !ist_stoerort_98() && !ist_stoerort_99();
}

bool CGasStoerung::ist_ereignisursache_99(const CQString& code) const
{
    return (code.isEmpty() ? gib_string(e_gs_s_eursache) : code) == QLatin1String("99");
}

bool CGasStoerung::ist_material_1_6_14(const CQString& code) const
{
    // Codes "1" to "6" and "14", compared as text; an empty argument reads the material column.
    return ist_einer(code.isEmpty() ? gib_string(e_gs_s_material) : code, {"1", "2", "3", "4", "5", "6", "14"});
}

// ---- accident kind ----

namespace {

CQString art_oder_spalte(const CGasStoerung& s, const CQString& art)
{
    return art.isEmpty() ? s.gib_string(e_gs_s_ua) : art;
}

// The accident kind (or the column) is the code; vorgabe when both are empty.
bool ist_unfallart(const CGasStoerung& s, const CQString& art, bool vorgabe, const char* code)
{
    const CQString a = art_oder_spalte(s, art);
    return a.isEmpty() ? vorgabe : a == QLatin1String(code);
}

}  // namespace

// vorgabe answers only if neither the argument nor the column holds a kind, which lets the caller
// choose how a missing entry counts.
bool CGasStoerung::ist_unfallart_99(const CQString& art, bool vorgabe) const { return ist_unfallart(*this, art, vorgabe, "99"); }
bool CGasStoerung::ist_unfallart_91(const CQString& art, bool vorgabe) const { return ist_unfallart(*this, art, vorgabe, "91"); }
bool CGasStoerung::ist_unfallart_92(const CQString& art, bool vorgabe) const { return ist_unfallart(*this, art, vorgabe, "92"); }
bool CGasStoerung::ist_unfallart_93(const CQString& art, bool vorgabe) const { return ist_unfallart(*this, art, vorgabe, "93"); }

bool CGasStoerung::ist_ausgeschlossene_unfallart(const CQString& art, bool vorgabe) const
{
    const CQString a = art_oder_spalte(*this, art);
    if (a.isEmpty()) return vorgabe;
    // The kind-and-location rating always looks at the stored columns.
    return a.startsWith(QLatin1Char('9')) || bewerte_unfallart_ort(CQString(), CQString()) == 0;
}

int CGasStoerung::bewerte_unfallart_ort(const CQString& art, const CQString& ort) const
{
    const CQString a = art_oder_spalte(*this, art);
    const CQString l = ort_oder_spalte(*this, ort);
    // 2 means "cannot be rated" because a value is missing; ist_ausgeschlossene_unfallart excludes
    // on 0 alone, so an incomplete entry is not dropped for its location.
    if (a.isEmpty() || l.isEmpty()) return 2;
    // Kind "10" is tied to its locations: "10" at "3" gives 1, "10" at "4" gives 0. The other
    // kinds give 1 at any location.
    if (a == QLatin1String("10")) return ist_einer(l, {"2", "3", "8"}) ? 1 : 0;
    return 1;
}

bool CGasStoerung::ist_unfallart_10_relevant() const
{
    const CQString a = gib_string(e_gs_s_ua);
    if (ist_ausgeschlossene_unfallart(a, true)) return false;
    if (!im_katalog(gib_unfallartkatalog_name(), a)) return false;
    return a == QLatin1String("10") && ist_stoerort_238();
}

bool CGasStoerung::ist_uo_e() const { return gib_string(e_gs_s_uo) == QLatin1String("E"); }
bool CGasStoerung::ist_uo_k() const { return gib_string(e_gs_s_uo) == QLatin1String("K"); }
bool CGasStoerung::ist_uar_e() const { return ist_einer(gib_string(e_gs_s_uar), {"E10", "E20", "E30"}); }

// ---- evaluations

bool CGasStoerung::ist_vu_relevant() const
{
    if (ist_oesterreich_variante()) return gib_bool(e_gs_b_BNArelevant);
    // The pointer is tested first, since a fault may have no network; its supply stages can then
    // still make it relevant.
    return (fnetz && fnetz->gib_int(e_gn_i_schema) == 0) || !fversorgungsstufen.empty();
}
