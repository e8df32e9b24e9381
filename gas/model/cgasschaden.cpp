/*
 * Represents one damage entry of a gas fault: a database row plus a pointer back to the fault.
 * Changing the place, cause or pressure code writes the row and then has the whole fault checked
 * again, unless the caller asks for silence. Under customer version 1 the damage place is not read
 * from the row but derived from fields of the fault. The code also decides which kind of object
 * was damaged and which network column must be positive for the entry to fit the network. The same
 * row is finally written as XML through the currently active writer.
 */
#include "gas/model/cgasschaden.h"

#include "gas/model/cgasinfobasis.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasxml.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/gas_plausi_dienste.h"

#include "zevav/model/ceingabeinterface.h"

#include "foundation/core/cfehler.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/gui/covmisc.h"
#include "foundation/widgets/cxmlschreiber.h"

#include <map>

ORV_KLASSE_DEF(CGasSchaden, CObjekt)

namespace {

bool ist_kundenversion_1() { return gib_ovmisc_kundenversion() == 1; }

// Returns empty text without a fault, so callers can compare the result without a null check of
// their own.
CQString gib_stoerungstext(const CGasStoerung* s, int spalte)
{
    return s != nullptr ? s->gib_string(spalte) : CQString();
}

// Net column of a damage-place code outside the Austrian variants.
int gib_bestandsspalte(const QString& code)
{
    // Apart from H00 and GRD, a code consists of material letter, class digit and kind letter. H
    // codes share the columns of the V codes: S0H and S0V both lead to e_gn_d_v_stahl1.
    // Combinations not listed, such as G0H, give -1.
    static const std::map<QString, int> spalten = {
        {"S0A", e_gn_d_a_stahl1},     {"S1A", e_gn_d_a_stahl2},     {"S2A", e_gn_d_a_stahl3},
        {"S0V", e_gn_d_v_stahl1},     {"S1V", e_gn_d_v_stahl2},     {"S2V", e_gn_d_v_stahl3},
        {"S0H", e_gn_d_v_stahl1},     {"S1H", e_gn_d_v_stahl2},     {"S2H", e_gn_d_v_stahl3},
        {"S3H", e_gn_d_v_stahl4},     {"S4H", e_gn_d_v_stahl5},
        {"P0A", e_gn_d_a_pe1},        {"P1A", e_gn_d_a_pe2},        {"P2A", e_gn_d_a_pe3},
        {"P0V", e_gn_d_v_pe1},        {"P1V", e_gn_d_v_pe2},        {"P2V", e_gn_d_v_pe3},
        {"P0H", e_gn_d_v_pe1},        {"P1H", e_gn_d_v_pe2},        {"P2H", e_gn_d_v_pe3},
        {"G0A", e_gn_d_a_grauguss1},  {"G1A", e_gn_d_a_grauguss2},  {"G2A", e_gn_d_a_grauguss3},
        {"G0V", e_gn_d_v_grauguss1},  {"G1V", e_gn_d_v_grauguss2},  {"G2V", e_gn_d_v_grauguss3},
        {"D0A", e_gn_d_a_guss1},      {"D1A", e_gn_d_a_guss2},      {"D2A", e_gn_d_a_guss3},
        {"D0V", e_gn_d_v_guss1},      {"D1V", e_gn_d_v_guss2},      {"D2V", e_gn_d_v_guss3},
        {"D0H", e_gn_d_v_guss1},      {"D1H", e_gn_d_v_guss2},      {"D2H", e_gn_d_v_guss3},
        {"C0A", e_gn_d_a_pvc1},       {"C1A", e_gn_d_a_pvc2},       {"C2A", e_gn_d_a_pvc3},
        {"C0V", e_gn_d_v_pvc1},       {"C1V", e_gn_d_v_pvc2},       {"C2V", e_gn_d_v_pvc3},
        {"H00", e_gn_i_zaehler},      {"GRD", e_gn_i_regelanlage},
    };
    const auto it = spalten.find(code);
    return it == spalten.end() ? -1 : it->second;
}

// Net column of an Austrian material code by pressure code ("1", "3", "2",
// other); -1 where the table has none.
int gib_bestandsspalte_oe(const QString& code, const QString& druck)
{
    // The position in spalten is the index computed from the pressure code below, so both must
    // keep the same order.
    struct SZeile {
        const char* code;
        int spalten[4];
    };
    static const SZeile zeilen[] = {
        {"100", {e_gn_i_a_stahl1, e_gn_i_a_stahl2, e_gn_d_v_stahl1, e_gn_d_v_stahl2}},
        {"200", {e_gn_i_a_pe1, e_gn_i_a_pe2, e_gn_d_v_pe1, e_gn_d_v_pe2}},
        {"300", {e_gn_i_a_GGG1, e_gn_i_a_GGG2, e_gn_d_v_guss1, e_gn_d_v_guss2}},
        {"400", {e_gn_i_a_GG, -1, e_gn_d_v_grauguss1, e_gn_d_v_grauguss2}},
        {"500", {e_gn_i_a_pvc, -1, e_gn_d_v_pvc1, e_gn_d_v_pvc2}},
        {"600", {e_gn_i_a_nselbst, -1, e_gn_d_v_stahl5, -1}},
        {"700", {e_gn_i_a_sonst1, e_gn_i_a_sonst2, e_gn_d_v_stahl3, e_gn_d_v_stahl4}},
        {"800", {e_gn_i_zdruck, e_gn_i_hdruck, e_gn_i_regelanlage, e_gn_i_messanlage}},
    };
    // The order is 1, 3, 2 and not numeric. Code "400" with pressure "2" reads position 2 and
    // gives e_gn_d_v_grauguss1; with "3" it gives -1. An empty pressure code falls into the last
    // position.
    const int spalte = druck == QLatin1String("1")   ? 0
                       : druck == QLatin1String("3") ? 1
                       : druck == QLatin1String("2") ? 2
                                                     : 3;
    for (const SZeile& z : zeilen) {
        if (code == QLatin1String(z.code)) return z.spalten[spalte];
    }
    return -1;
}

}  // namespace

// Joins material letter, class digit and kind: material "3", class "2" and kind "A" give "D1A". An
// unknown material gives an empty code, as no letter can stand for it.
CQString bilde_schadensort_code(const CQString& material, const CQString& klasse,
                                const CQString& art)
{
    QString buchstabe;
    if (material == QLatin1String("1") || material == QLatin1String("2"))
        buchstabe = QStringLiteral("S");
    else if (material == QLatin1String("3") || material == QLatin1String("4"))
        buchstabe = QStringLiteral("D");
    else if (material == QLatin1String("5"))
        buchstabe = QStringLiteral("G");
    else if (material == QLatin1String("6"))
        buchstabe = QStringLiteral("P");
    else if (material == QLatin1String("7"))
        buchstabe = QStringLiteral("C");
    else
        return CQString();
    // Only steel lines have digits of their own for classes 4 and 5; elsewhere these fall together
    // with class 3. Material "1", class "5", kind "V" gives "S4V", but material "6" with the same
    // class and kind gives "P2V".
    const bool stahl_leitung = art == QLatin1String("V") && buchstabe == QLatin1String("S");
    // Stays empty for a class outside 1 to 5, so the code then has only two characters, such as
    // "SV".
    QString ziffer;
    if (klasse == QLatin1String("1"))
        ziffer = QStringLiteral("0");
    else if (klasse == QLatin1String("2"))
        ziffer = QStringLiteral("1");
    else if (klasse == QLatin1String("3"))
        ziffer = QStringLiteral("2");
    else if (klasse == QLatin1String("4"))
        ziffer = stahl_leitung ? QStringLiteral("3") : QStringLiteral("2");
    else if (klasse == QLatin1String("5"))
        ziffer = stahl_leitung ? QStringLiteral("4") : QStringLiteral("2");
    return CQString(buchstabe + ziffer + art);
}

// The fault is referenced, not owned, and may be null; the methods that use it test for that.
CGasSchaden::CGasSchaden(CGasStoerung* stoerung)
    : CSektorDatensatz(gib_gas_tabelle(e_t_gasschadensort)), fstoerung(stoerung)
{
}

// Takes over the row data of quelle but belongs to the given fault, so a copied fault can carry
// copies that point to itself.
CGasSchaden::CGasSchaden(CGasStoerung* stoerung, const CGasSchaden& quelle)
    : CObjekt(), CSektorDatensatz(quelle), fstoerung(stoerung)
{
}

CGasSchaden::~CGasSchaden() = default;

void CGasSchaden::ausgabe(std::ostream&) const {}

// Outside customer version 1 this is the stored code. Otherwise a fault below high pressure with
// "Hausanschluss", material "6" and class "2" gives "P1A", whatever the row contains.
CQString CGasSchaden::gib_schadensort() const
{
    if (!ist_kundenversion_1()) return gib_string(e_go_s_so);
    const CQString material = gib_stoerungstext(fstoerung, e_gs_s_urm);
    const CQString klasse = gib_stoerungstext(fstoerung, e_gs_s_unw);
    CQString art("V");
    // Without a fault the stage is a value that is not high pressure, and the empty fault text
    // then leads to an empty code.
    const int druckstufe = fstoerung != nullptr ? fstoerung->gib_schluessel().gib_druckstufe() : 99999999;
    // At these stages the kind is V regardless of the fault text; only the other stages need the
    // text to tell A from V.
    const bool hochdruck = druckstufe == 3 || druckstufe == 4 || druckstufe == 5;
    if (!hochdruck) {
        const CQString stoerung = gib_stoerungstext(fstoerung, e_gs_s_stoerung);
        if (stoerung == QLatin1String("Hausanschluss"))
            art = CQString("A");
        else if (stoerung != QLatin1String("Ortsnetz") && stoerung != QLatin1String("Hochdruckleitung"))
            return CQString();
    }
    return bilde_schadensort_code(material, klasse, art);
}

namespace {

// Does nothing without a fault or while the checks are unavailable, so setters can call it
// unconditionally. The results stay local, and the caller learns nothing of the outcome.
void pruefe_stoerung(CGasStoerung* stoerung)
{
    if (stoerung == nullptr || !ist_gas_plausibilisierung_verfuegbar()) return;
    CGasPlausiErgebnisse ergebnisse;
    QString text;
    gib_gas_plausi_dienste().plausibilisiere(*stoerung, ergebnisse, text, true);
}

}  // namespace

void CGasSchaden::setze_schadensort(const CQString& code, bool still)
{
    // An unchanged code neither writes nor triggers a check. Under customer version 1 the
    // comparison is with the derived code, not with the stored one.
    if (code == gib_schadensort()) return;
    setze_string(e_go_s_so, code);
    // The check must come after the write, because it has to see the new value. With still set, a
    // caller can change several fields without a check after each.
    if (!still) pruefe_stoerung(fstoerung);
}

CQString CGasSchaden::gib_schadensursache() const { return gib_string(e_go_s_su); }

void CGasSchaden::setze_schadensursache(const CQString& code, bool still)
{
    if (code == gib_schadensursache()) return;
    setze_string(e_go_s_su, code);
    if (!still) pruefe_stoerung(fstoerung);
}

CQString CGasSchaden::gib_druck() const { return gib_string(e_go_s_druck); }

void CGasSchaden::setze_druck(const CQString& code, bool still)
{
    if (code == gib_druck()) return;
    setze_string(e_go_s_druck, code);
    if (!still) pruefe_stoerung(fstoerung);
}

CQString CGasSchaden::gib_code2() const { return gib_string(e_go_s_code2); }

// Unlike the other setters, this one does not start a check of the fault.
void CGasSchaden::setze_code2(const CQString& code)
{
    if (code != gib_code2()) setze_string(e_go_s_code2, code);
}

bool CGasSchaden::ist_schadensursache_9() const
{
    // Compared as a number, so "9" and "09" both count; empty or non-numeric text fails the
    // conversion and gives false.
    bool ok = false;
    const int wert = gib_string(e_go_s_su).toInt(&ok);
    return ok && wert == 9;
}

// The catalogue has to match the variant's code system; schreibe_xml uses the same name to look up
// the attribute for the code.
CQString CGasSchaden::gib_katalog_schadensort() const
{
    return CQString(ist_oesterreich_variante() ? "Werkstoff_OE" : "Schadensort");
}

CQString CGasSchaden::gib_katalog_schadensursache() const
{
    return CQString(ist_oesterreich_variante() ? "Grund_OE" : "Schadensursache");
}

// Looks at the stored code only, not at the derived one. Codes without a kind letter at the end,
// such as H00 and GRD, give false.
bool CGasSchaden::hat_schadensort_art() const
{
    const CQString so = gib_string(e_go_s_so);
    return so.endsWith(QLatin1Char('A')) || so.endsWith(QLatin1Char('V')) ||
           so.endsWith(QLatin1Char('H'));
}

namespace {

// Kind of the damaged object by its letter; under customer version 1 from
// the fault's fields.
bool ist_art(const CGasSchaden& schaden, QChar letzter, std::initializer_list<const char*> stoerungen)
{
    // The stored code is sufficient here; the fault's fields are consulted only under customer
    // version 1.
    if (!ist_kundenversion_1()) return schaden.gib_string(e_go_s_so).endsWith(letzter);
    const CGasStoerung* s = schaden.gib_stoerung();
    // Material and class must both be filled, since no damage place can be derived without them.
    if (gib_stoerungstext(s, e_gs_s_urm).isEmpty() || gib_stoerungstext(s, e_gs_s_unw).isEmpty())
        return false;
    // An empty list means that the fault text does not matter. ist_hochdruck passes one, so under
    // customer version 1 it can be true together with ist_ortsnetz.
    if (stoerungen.size() == 0) return true;
    const CQString text = gib_stoerungstext(s, e_gs_s_stoerung);
    for (const char* t : stoerungen) {
        if (text == QLatin1String(t)) return true;
    }
    return false;
}

}  // namespace

bool CGasSchaden::ist_hausanschluss() const { return ist_art(*this, QLatin1Char('A'), {"Hausanschluss"}); }
bool CGasSchaden::ist_ortsnetz() const
{
    return ist_art(*this, QLatin1Char('V'), {"Ortsnetz", "Hochdruckleitung"});
}
bool CGasSchaden::ist_hochdruck() const { return ist_art(*this, QLatin1Char('H'), {}); }

bool CGasSchaden::passt_zum_netzbestand() const
{
    const CGasNetz* netz = fstoerung != nullptr ? fstoerung->gib_netz() : nullptr;
    // With no network there is nothing the entry could contradict, so it counts as fitting.
    if (netz == nullptr) return true;
    const CQString code = gib_string(e_go_s_so);
    int spalte = -1;
    if (ist_oesterreich_variante()) {
        spalte = gib_bestandsspalte_oe(code, gib_string(e_go_s_druck));
        // The two variants treat an unmapped code in opposite ways: here code "400" with pressure
        // "3" has no column and does not fit, while a code missing from the other table is
        // accepted.
        if (spalte < 0) return false;
    } else {
        spalte = gib_bestandsspalte(code);
        if (spalte < 0) return true;
    }
    // The object type has to be present in the network, meaning that its column holds a positive
    // value.
    return netz->ist_wert_positiv(spalte);
}

void CGasSchaden::setze_markierungen_zurueck()
{
    // Clearing the markings only affects the display, so an exception from an input field ends the
    // reset quietly and does not reach the caller.
    try {
        if (feingabe_schadensort) feingabe_schadensort->leere();
        if (feingabe_schadensursache) feingabe_schadensursache->leere();
        // The pressure field is cleared only in the Austrian variant, and the code2 field below
        // only under customer version 24.
        if (ist_oesterreich_variante() && feingabe_druck) feingabe_druck->leere();
        if (gib_ovmisc_kundenversion() == 24 && feingabe_code2) feingabe_code2->leere();
    } catch (CFehlerBasis&) {
    } catch (std::exception&) {
    }
}

// Locks the place and cause fields only. Fields that are not attached are passed over.
void CGasSchaden::setze_eingaben_gesperrt(bool gesperrt)
{
    if (feingabe_schadensort) feingabe_schadensort->setze_schreibschutz(gesperrt);
    if (feingabe_schadensursache) feingabe_schadensursache->setze_schreibschutz(gesperrt);
}

// Only the stored place and cause count; an entry with just a pressure code or a comment is still
// empty.
bool CGasSchaden::ist_leer() const
{
    return gib_string(e_go_s_so).isEmpty() && gib_string(e_go_s_su).isEmpty();
}

bool CGasSchaden::ist_inhaltsgleich(const CGasSchaden& a, const CGasSchaden& b)
{
    // The columns of a's table drive the comparison and b is read by the same ids, so both should
    // belong to the same table. Two entries without a table are equal.
    const CDBTabelle* t = a.gib_daten().gib_tabelle();
    if (t == nullptr) return b.gib_daten().gib_tabelle() == nullptr;
    // Only text and bool columns are compared, so entries that differ in columns of another type
    // still count as equal.
    for (unsigned s : t->gib_ids_string()) {
        if (a.gib_string(s) != b.gib_string(s)) return false;
    }
    for (unsigned s : t->gib_ids_bool()) {
        if (a.gib_bool(s) != b.gib_bool(s)) return false;
    }
    return true;
}

bool CGasSchaden::schreibe_xml() const
{
    CXmlSchreiber* x = CXmlSchreiber::gib_aktuellen();
    // Without an active writer there is nothing to do, which counts as success.
    if (x == nullptr) return true;
    const CQString container("Schaeden");
    const CQString schaden("Schaden");
    // The new element goes below the one the writer currently stands on, so the caller must have
    // positioned it first.
    x->oeffne_element(x->gib_aktuelles_element(), schaden);
    // Writes a code together with its catalogue attribute and leaves the element out when the code
    // is empty.
    const auto code_element = [&](int spalte, const CQString& katalog) {
        const CQString code = gib_string(spalte);
        if (!code.isEmpty())
            x->schreibe_element(gib_gas_spaltenname(e_t_gasschadensort, spalte), code,
                                gib_gas_katalog_attribut(katalog, code));
    };
    code_element(e_go_s_so, gib_katalog_schadensort());
    code_element(e_go_s_su, gib_katalog_schadensursache());
    if (ist_oesterreich_variante()) {
        code_element(e_go_s_druck, CQString("Druckstufe_OE"));
        if (const CDBTabelle* t = gib_daten().gib_tabelle()) {
            // Bool columns are written whatever their value, unlike the texts, which are left out
            // when empty.
            for (unsigned s : t->gib_ids_bool())
                x->schreibe_element_01(t->gib_spaltenname(s), gib_bool(s));
        }
        x->schreibe_element_wenn_text(gib_gas_spaltenname(e_t_gasschadensort, e_go_s_messgeraet),
                                      gib_string(e_go_s_messgeraet));
        const CQString kommentar = gib_string(e_go_s_kommentar);
        if (!kommentar.isEmpty())
            schreibe_sektor_zeilen(*x, schaden, CQString("SchadenKommentar"), kommentar);
    }
    x->oeffne_element(container, CQString());
    return true;
}
