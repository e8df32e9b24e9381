// The larger edit steps of a gas fault: write permission, turning a fault
// back into a message, clearing accident and component data, the cause
// from the survey form, the message kind from a code, and the comparison
// of an edited fault with its copy.
#include "gas/model/cgasstoerung.h"

#include "gas/model/cgasdokument.h"
#include "gas/model/cgasschaden.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/gas_fremddienste.h"
#include "sektor/sektor_dienste.h"

#include "foundation/gui/covmisc.h"
#include "foundation/db/cdbtabelle.h"
#include "zevav/model/ceingabeinterface.h"

#include <algorithm>
#include <cmath>

namespace {

// The unset mark as int, for the integer columns; the double columns take GAS_NICHT_GESETZT
// itself.
constexpr int kNichtGesetzt = static_cast<int>(GAS_NICHT_GESETZT);

// The three list helpers write one value to each listed column through the ordinary setters, so
// whatever a setter does besides storing happens once per column.
void leere_texte(CGasStoerung& s, std::initializer_list<unsigned> spalten)
{
    for (unsigned spalte : spalten) s.setze_string(static_cast<int>(spalte), CQString());
}

void setze_flags(CGasStoerung& s, std::initializer_list<unsigned> spalten, bool wert)
{
    for (unsigned spalte : spalten) s.setze_bool(static_cast<int>(spalte), wert);
}

void setze_zahlen(CGasStoerung& s, std::initializer_list<unsigned> spalten, int wert)
{
    for (unsigned spalte : spalten) s.setze_uint(static_cast<int>(spalte), wert);
}

// The force-majeure flag is a flag or a text, as the description has it;
// only the write of the column's kind takes effect.
void setze_hoehere_gewalt(CGasStoerung& s, bool an)
{
    s.setze_bool(e_gs_s_hg, an);
    s.setze_string(e_gs_s_hg, CQString(an ? "1" : "0"));
}

// Accepts null, so callers can pass the result of a failed cast or a missing input field without
// testing it.
void reiche_schreibschutz_weiter(CEingabeInterface* eingabe, bool schreibgeschuetzt)
{
    if (eingabe) eingabe->setze_schreibschutz(schreibgeschuetzt);
}

bool enthalten(const std::set<unsigned>& menge, unsigned spalte) { return menge.count(spalte) != 0; }

// Position by position; an element unequal to its counterpart must equal
// some other element of the copy.
template <class T>
bool listen_gleich(const std::vector<T*>& eigene, const std::vector<T*>& andere)
{
    // Must come first: the loop uses the index of eigene on andere as well.
    if (eigene.size() != andere.size()) return false;
    for (size_t i = 0; i < eigene.size(); ++i) {
        if (T::ist_inhaltsgleich(*eigene[i], *andere[i])) continue;
        // Allows for a changed order: x, y against y, x is equal, because each element finds its
        // match elsewhere. The list entries are dereferenced, so neither list may hold null.
        const bool gefunden = std::any_of(andere.begin(), andere.end(),
                                          [&](const T* a) { return T::ist_inhaltsgleich(*eigene[i], *a); });
        if (!gefunden) return false;
    }
    return true;
}

}  // namespace

// Spreads one protection state over the fault, its attached elements and the input fields of its
// damages. Fields attached later are not reached by an earlier call.
void CGasStoerung::setze_schreibschutz(bool schreibgeschuetzt)
{
    setze_schreibberechtigung_wert(!schreibgeschuetzt);
    // The column holds the opposite of the parameter: true means the fault may be written.
    setze_bool(e_gs_b_lock, !schreibgeschuetzt);
    setze_globalen_schreibschutz(schreibgeschuetzt);
    // Elements that are no input interface give null in the cast and are passed over.
    for (const auto& element : gib_elemente())
        reiche_schreibschutz_weiter(dynamic_cast<CEingabeInterface*>(element.second), schreibgeschuetzt);
    // The fields of a damage are fetched from the damage itself, four for each one.
    for (CGasSchaden* schaden : fschaeden) {
        reiche_schreibschutz_weiter(schaden->gib_eingabe_schadensort(), schreibgeschuetzt);
        reiche_schreibschutz_weiter(schaden->gib_eingabe_schadensursache(), schreibgeschuetzt);
        reiche_schreibschutz_weiter(schaden->gib_eingabe_code2(), schreibgeschuetzt);
        reiche_schreibschutz_weiter(schaden->gib_eingabe_druck(), schreibgeschuetzt);
    }
}

// Takes back what was entered beyond the message: network, accident and relevance data, cause,
// components, supply stages and damages. Columns not named here or in loesche_komponentendaten
// keep their values.
void CGasStoerung::rueckabwickeln()
{
    setze_uint(e_gs_g_netzid, -1);
    // Here the accident counts become 0, whereas loesche_unfalldaten sets e_gs_i_uta and
    // e_gs_i_uva to unset; the two routines do not leave the same state.
    setze_zahlen(*this, {e_gs_i_uva, e_gs_i_uta, e_gs_i_ubj}, 0);
    setze_double(e_gs_d_ugs, GAS_NICHT_GESETZT);
    setze_flags(*this, {e_gs_b_DVGWrelevant, e_gs_b_BNArelevant}, false);
    // Customer version 1 keeps its statistics flag through the reversal.
    if (gib_ovmisc_kundenversion() != 1) setze_bool(e_gs_b_Statistikrelevant, false);
    setze_zeit(e_gs_v_ta, CZeitVDN());
    leere_texte(*this, {e_gs_s_a, e_gs_s_ae});
    // Goes through the helper because the column may be a flag or a text; a plain entry in either
    // list would miss one of the two kinds.
    setze_hoehere_gewalt(*this, false);
    leere_texte(*this, {e_gs_s_hge, e_gs_s_b, e_gs_s_re, e_gs_s_hr, e_gs_s_us, e_gs_s_uo, e_gs_s_uav, e_gs_s_uus,
                        e_gs_s_uar, e_gs_s_urm, e_gs_s_unw, e_gs_s_unametechn, e_gs_s_unameansprech,
                        e_gs_s_utelefonansprech, e_gs_s_ufaxansprech});
    loesche_komponentendaten();
    // The loop runs over a copy of the list, so a removal that changes fversorgungsstufen cannot
    // invalidate the iteration.
    const std::vector<CGasVersorgungsstufen*> stufen = fversorgungsstufen;
    for (CGasVersorgungsstufen* stufe : stufen) entferne_versorgungsstufe(stufe, true);
    // Copied for the same reason as the supply stages; the copy holds pointers, not second
    // damages.
    const std::vector<CGasSchaden*> schaeden = fschaeden;
    for (CGasSchaden* schaden : schaeden) entferne_schaden(schaden, true);
}

// Clears the accident columns alone and leaves damages, supply stages and relevance flags
// untouched. It also empties e_gs_s_material, which loesche_komponentendaten clears too.
void CGasStoerung::loesche_unfalldaten()
{
    setze_bool(e_gs_b_ugs, false);
    leere_texte(*this, {e_gs_s_ua, e_gs_s_uus, e_gs_s_material, e_gs_s_uar, e_gs_s_uo});
    // Unset rather than 0, so the counts read as not entered instead of as a count of none.
    setze_zahlen(*this, {e_gs_i_uta, e_gs_i_uva}, kNichtGesetzt);
    leere_texte(*this, {e_gs_s_unameansprech, e_gs_s_utelefonansprech, e_gs_s_uemailansprech});
}

// Resets the component columns in groups by kind, since each kind has its own setter and its own
// empty value: false, empty text, 0 or unset. It is also a step of rueckabwickeln, so a column
// added here is cleared there as well.
void CGasStoerung::loesche_komponentendaten()
{
    setze_flags(*this, {e_gs_b_schaden, e_gs_b_austritt_erdgas, e_gs_b_entzuendung}, false);
    leere_texte(*this, {e_gs_s_mop, e_gs_s_dn, e_gs_s_material, e_gs_s_material_e, e_gs_s_bjahr, e_gs_s_erstmeldung,
                        e_gs_s_eursache, e_gs_s_leckage, e_gs_s_bauteil, e_gs_s_speicherart});
    setze_zahlen(*this, {e_gs_i_dn, e_gs_i_utea}, 0);
    // These two doubles become unset, while e_gs_d_komp_mop further down becomes 0.0; a reader
    // must not expect one empty value for all pressures.
    setze_double(e_gs_d_mop, GAS_NICHT_GESETZT);
    setze_double(e_gs_d_druck, GAS_NICHT_GESETZT);
    setze_flags(*this,
                {e_gs_b_komp_regel,        e_gs_b_komp_filter,       e_gs_b_komp_vorw,         e_gs_b_komp_mess,
                 e_gs_b_komp_sicher,       e_gs_b_komp_absperr,      e_gs_b_komp_elektrik,     e_gs_b_komp_ausbl,
                 e_gs_b_komp_bio_armat,    e_gs_b_komp_bio_kond,     e_gs_b_komp_bio_verd,     e_gs_b_komp_bio_mengem,
                 e_gs_b_komp_bio_beschm,   e_gs_b_komp_bio_dreg,     e_gs_b_komp_bio_filter,   e_gs_b_komp_bio_sav,
                 e_gs_b_komp_bio_elektrik, e_gs_b_komp_bio_steuer,   e_gs_b_komp_bio_sonst,    e_gs_b_komp_tank_vent,
                 e_gs_b_komp_tank_ltg,     e_gs_b_komp_tank_dbeh,    e_gs_b_komp_tank_schla,   e_gs_b_komp_tank_abreis,
                 e_gs_b_komp_tank_fkupp,   e_gs_b_komp_tank_zkupp,   e_gs_b_komp_tank_undi,    e_gs_b_komp_tank_ueberd,
                 e_gs_b_komp_verd_rohrltg, e_gs_b_komp_verd_einheit, e_gs_b_komp_verd_zeinh},
                false);
    // The first three may be described as flags as well.
    setze_flags(*this, {e_gs_s_komp_tank_ort, e_gs_s_komp_armaturgr, e_gs_s_komp_molchst}, false);
    leere_texte(*this, {e_gs_s_komp_tank_ort, e_gs_s_komp_armaturgr, e_gs_s_komp_molchst, e_gs_s_komp_spei_typ,
                        e_gs_s_komp_kunde_hausart});
    setze_double(e_gs_d_komp_mop, 0.0);
    setze_zahlen(*this,
                 {e_gs_i_komp_verd_instleist, e_gs_i_komp_verd_leist, e_gs_i_komp_spei_vol, e_gs_i_komp_spei_apbohr,
                  e_gs_i_komp_spei_bpbohr, e_gs_i_komp_spei_kissen, e_gs_i_komp_spei_einsp, e_gs_i_komp_spei_aussp,
                  e_gs_i_komp_spei_einmv, e_gs_i_komp_spei_ausmv, e_gs_i_komp_spei_mdruck, e_gs_i_komp_spei_tiefe},
                 0);
}

// Translates the category of the survey form into the cause key and files the free text in the
// column that belongs to the category. The key is written in any case, the text only for
// categories 3, 4 and 5; for the others it is dropped.
void CGasStoerung::setze_anlass_aus_erhebungsbogen(int kategorie, const CQString& text)
{
    // Indexed by category minus 1: category 3 gives "91" and category 6 gives "G6". Categories 1
    // and 4 share "20", so the key alone does not tell them apart.
    static const char* const anlaesse[] = {"20", "00", "91", "20", "30", "G6", "G7", "G8", "G9"};
    // Guards the array access; a category outside 1 to 9, such as 0, writes an empty key.
    const bool bekannt = kategorie >= 1 && kategorie <= 9;
    setze_string(e_gs_s_a, CQString(bekannt ? anlaesse[kategorie - 1] : ""));
    // An empty text leaves the explanation columns and the force-majeure flag as they were, even
    // for category 4.
    if (text.isEmpty()) return;
    if (kategorie == 4) {
        setze_hoehere_gewalt(*this, true);
        setze_string(e_gs_s_hge, text);
    } else if (kategorie == 3 || kategorie == 5) {
        setze_string(e_gs_s_ae, text);
    }
}

// Reduces a numeric code to one of four keys and stores the entry that the customer mapping table
// has for it. Codes 1, 2, 3 and 9 give "2", 11 and 99 give "4", 14 gives "3".
void CGasStoerung::setze_meldungsart_aus_code(const CQString& code)
{
    bool ok = false;
    const int n = code.toInt(&ok);
    // The default covers both a code that is no number and a number not listed below, for example
    // 5.
    const char* schluessel = "1";
    if (ok) {
        if (n == 9 || n == 3 || n == 2 || n == 1)
            schluessel = "2";
        else if (n == 11 || n == 99)
            schluessel = "4";
        else if (n == 14)
            schluessel = "3";
    }
    // The answer is written unchecked: while no mapping table is registered it is empty, and the
    // column is emptied with it.
    setze_string(e_gs_s_meld_art, gib_gasschadenmeldung_eintrag(7, CQString(schluessel)));
}

// Compares column by column, grouped by kind, then documents, damages, supply stages and comment,
// and stops at the first difference. auslassen applies to the columns alone; the other parts are
// always compared.
bool CGasStoerung::ist_gleich(const CGasStoerung& o, const std::set<unsigned>& auslassen) const
{
    const CDBTabelle* tabelle = gib_daten().gib_tabelle();
    // The column lists come from this fault's table and are applied to both faults. Without a
    // table the columns are skipped and the remaining parts decide.
    if (tabelle) {
        for (unsigned spalte : tabelle->gib_ids_zeit())
            if (!enthalten(auslassen, spalte) && gib_zeit(spalte) != o.gib_zeit(spalte)) return false;
        for (unsigned spalte : tabelle->gib_ids_uint()) {
            // The record id and the network id are left out for every caller, so a copy under
            // another id or network can still be equal.
            if (spalte == e_gs_r_id || spalte == e_gs_g_netzid || enthalten(auslassen, spalte)) continue;
            if (gib_uint(spalte, true) != o.gib_uint(spalte, true)) return false;
        }
        for (unsigned spalte : tabelle->gib_ids_bool())
            if (!enthalten(auslassen, spalte) && gib_bool(spalte) != o.gib_bool(spalte)) return false;
        for (unsigned spalte : tabelle->gib_ids_double()) {
            if (enthalten(auslassen, spalte)) continue;
            const double a = gib_double(spalte, true);
            const double b = o.gib_double(spalte, true);
            // Values are compared exactly, without a tolerance. A NaN on either side counts as
            // different, so a fault holding one in a compared column is not even equal to itself.
            if (std::isnan(a) || std::isnan(b) || a != b) return false;
        }
        for (unsigned spalte : tabelle->gib_ids_string())
            if (!enthalten(auslassen, spalte) && gib_string(spalte) != o.gib_string(spalte)) return false;
    }
    // A fault whose documents were never touched has none.
    const QStringList dokumente = fdokumente ? fdokumente->gib_dokumente() : QStringList();
    // Unlike damages and supply stages, the documents must also agree in order.
    if (dokumente != (o.fdokumente ? o.fdokumente->gib_dokumente() : QStringList())) return false;
    if (!listen_gleich(fschaeden, o.fschaeden)) return false;
    if (!listen_gleich(fversorgungsstufen, o.fversorgungsstufen)) return false;
    return fkommentar == o.fkommentar;
}
