/*
 * Shows and stores pipe lengths where four materials (Stahl, PE, Guss, DN) are also split into
 * generations, and keeps each class total in step with its generation fields. kFelder lists every
 * field with column and slot, while kSummen lists for each total the generation fields that feed
 * it. An edit of a generation field goes through speichere_generation, which stores it and then
 * calls berechne_summe; an edit of a total goes straight to berechne_summe, which decides whether
 * the typed value stands. The materials without generations are stored directly. setze_netz fills
 * the fields first and then works out all totals.
 */
#include "wasser/forms/cwassernetz_leitungen_erw_alt_widget.h"

#include "ui_wassernetz_leitungen_erw_alt.h"
#include "wasser/model/cwassernetz.h"

#include <QPalette>

#include <vector>

// A material's total in one diameter class and its generation fields, top
// to bottom.
struct SWasserLeitungssumme {
    // Members of the form are named by pointer to member, so one constant table serves every
    // instance of the page; the actual line edit is found by applying the pointer to that page's
    // form. The type stands outside the unnamed namespace because member functions of the page
    // take it as a parameter.
    QLineEdit* Ui_ui_wassernetz_leitungen_erw_alt::*summe;
    // Column of the network that receives the total. It must equal the column given for the same
    // field in kFelder, since berechne_summe writes to this one.
    int spalte;
    // A vector because the number of generations differs by material: four for Stahl, two for PE,
    // three for Guss and DN. berechne_summe just runs over whatever is listed.
    std::vector<QLineEdit* Ui_ui_wassernetz_leitungen_erw_alt::*> generationen;
};

namespace {

using SFeld = SWasserLeitungsfeld<Ui_ui_wassernetz_leitungen_erw_alt, CWasserNetz_leitungen_erw_alt_widget>;

// In the order the network fills them.
const SFeld kFelder[] = {
    {&Ui_ui_wassernetz_leitungen_erw_alt::fStahl1Edit, 47, &CWasserNetz_leitungen_erw_alt_widget::Stahl1_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fStahl2Edit, 48, &CWasserNetz_leitungen_erw_alt_widget::Stahl2_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fStahl3Edit, 49, &CWasserNetz_leitungen_erw_alt_widget::Stahl3_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fStahl4Edit, 84, &CWasserNetz_leitungen_erw_alt_widget::Stahl4_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fStahl11Edit, 225, &CWasserNetz_leitungen_erw_alt_widget::Stahl11_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fStahl12Edit, 226, &CWasserNetz_leitungen_erw_alt_widget::Stahl12_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fStahl13Edit, 227, &CWasserNetz_leitungen_erw_alt_widget::Stahl13_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fStahl14Edit, 228, &CWasserNetz_leitungen_erw_alt_widget::Stahl14_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fStahl21Edit, 229, &CWasserNetz_leitungen_erw_alt_widget::Stahl21_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fStahl22Edit, 230, &CWasserNetz_leitungen_erw_alt_widget::Stahl22_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fStahl23Edit, 231, &CWasserNetz_leitungen_erw_alt_widget::Stahl23_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fStahl24Edit, 232, &CWasserNetz_leitungen_erw_alt_widget::Stahl24_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fStahl31Edit, 233, &CWasserNetz_leitungen_erw_alt_widget::Stahl31_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fStahl32Edit, 234, &CWasserNetz_leitungen_erw_alt_widget::Stahl32_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fStahl33Edit, 235, &CWasserNetz_leitungen_erw_alt_widget::Stahl33_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fStahl34Edit, 236, &CWasserNetz_leitungen_erw_alt_widget::Stahl34_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fStahl41Edit, 237, &CWasserNetz_leitungen_erw_alt_widget::Stahl41_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fStahl42Edit, 238, &CWasserNetz_leitungen_erw_alt_widget::Stahl42_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fStahl43Edit, 239, &CWasserNetz_leitungen_erw_alt_widget::Stahl43_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fStahl44Edit, 240, &CWasserNetz_leitungen_erw_alt_widget::Stahl44_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fPE1Edit, 50, &CWasserNetz_leitungen_erw_alt_widget::PE1_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fPE2Edit, 51, &CWasserNetz_leitungen_erw_alt_widget::PE2_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fPE3Edit, 52, &CWasserNetz_leitungen_erw_alt_widget::PE3_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fPE4Edit, 85, &CWasserNetz_leitungen_erw_alt_widget::PE4_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fPE11Edit, 241, &CWasserNetz_leitungen_erw_alt_widget::PE11_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fPE12Edit, 242, &CWasserNetz_leitungen_erw_alt_widget::PE12_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fPE13Edit, 243, &CWasserNetz_leitungen_erw_alt_widget::PE13_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fPE14Edit, 244, &CWasserNetz_leitungen_erw_alt_widget::PE14_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fPE21Edit, 245, &CWasserNetz_leitungen_erw_alt_widget::PE21_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fPE22Edit, 246, &CWasserNetz_leitungen_erw_alt_widget::PE22_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fPE23Edit, 247, &CWasserNetz_leitungen_erw_alt_widget::PE23_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fPE24Edit, 248, &CWasserNetz_leitungen_erw_alt_widget::PE24_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fGuss1Edit, 41, &CWasserNetz_leitungen_erw_alt_widget::Guss1_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fGuss2Edit, 42, &CWasserNetz_leitungen_erw_alt_widget::Guss2_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fGuss3Edit, 43, &CWasserNetz_leitungen_erw_alt_widget::Guss3_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fGuss4Edit, 82, &CWasserNetz_leitungen_erw_alt_widget::Guss4_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fGuss11Edit, 201, &CWasserNetz_leitungen_erw_alt_widget::Guss11_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fGuss12Edit, 202, &CWasserNetz_leitungen_erw_alt_widget::Guss12_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fGuss13Edit, 203, &CWasserNetz_leitungen_erw_alt_widget::Guss13_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fGuss14Edit, 204, &CWasserNetz_leitungen_erw_alt_widget::Guss14_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fGuss21Edit, 205, &CWasserNetz_leitungen_erw_alt_widget::Guss21_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fGuss22Edit, 206, &CWasserNetz_leitungen_erw_alt_widget::Guss22_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fGuss23Edit, 207, &CWasserNetz_leitungen_erw_alt_widget::Guss23_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fGuss24Edit, 208, &CWasserNetz_leitungen_erw_alt_widget::Guss24_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fGuss31Edit, 209, &CWasserNetz_leitungen_erw_alt_widget::Guss31_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fGuss32Edit, 210, &CWasserNetz_leitungen_erw_alt_widget::Guss32_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fGuss33Edit, 211, &CWasserNetz_leitungen_erw_alt_widget::Guss33_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fGuss34Edit, 212, &CWasserNetz_leitungen_erw_alt_widget::Guss34_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fPVC1Edit, 53, &CWasserNetz_leitungen_erw_alt_widget::PVC1_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fPVC2Edit, 54, &CWasserNetz_leitungen_erw_alt_widget::PVC2_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fPVC3Edit, 55, &CWasserNetz_leitungen_erw_alt_widget::PVC3_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fPVC4Edit, 86, &CWasserNetz_leitungen_erw_alt_widget::PVC4_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fDN1Edit, 44, &CWasserNetz_leitungen_erw_alt_widget::DN1_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fDN2Edit, 45, &CWasserNetz_leitungen_erw_alt_widget::DN2_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fDN3Edit, 46, &CWasserNetz_leitungen_erw_alt_widget::DN3_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fDN4Edit, 83, &CWasserNetz_leitungen_erw_alt_widget::DN4_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fDN11Edit, 213, &CWasserNetz_leitungen_erw_alt_widget::DN11_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fDN12Edit, 214, &CWasserNetz_leitungen_erw_alt_widget::DN12_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fDN13Edit, 215, &CWasserNetz_leitungen_erw_alt_widget::DN13_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fDN14Edit, 216, &CWasserNetz_leitungen_erw_alt_widget::DN14_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fDN21Edit, 217, &CWasserNetz_leitungen_erw_alt_widget::DN21_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fDN22Edit, 218, &CWasserNetz_leitungen_erw_alt_widget::DN22_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fDN23Edit, 219, &CWasserNetz_leitungen_erw_alt_widget::DN23_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fDN24Edit, 220, &CWasserNetz_leitungen_erw_alt_widget::DN24_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fDN31Edit, 221, &CWasserNetz_leitungen_erw_alt_widget::DN31_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fDN32Edit, 222, &CWasserNetz_leitungen_erw_alt_widget::DN32_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fDN33Edit, 223, &CWasserNetz_leitungen_erw_alt_widget::DN33_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fDN34Edit, 224, &CWasserNetz_leitungen_erw_alt_widget::DN34_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fFz1Edit, 56, &CWasserNetz_leitungen_erw_alt_widget::Fz1_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fFz2Edit, 57, &CWasserNetz_leitungen_erw_alt_widget::Fz2_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fFz3Edit, 58, &CWasserNetz_leitungen_erw_alt_widget::Fz3_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fFz4Edit, 87, &CWasserNetz_leitungen_erw_alt_widget::Fz4_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fSb1Edit, 59, &CWasserNetz_leitungen_erw_alt_widget::Sb1_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fSb2Edit, 60, &CWasserNetz_leitungen_erw_alt_widget::Sb2_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fSb3Edit, 61, &CWasserNetz_leitungen_erw_alt_widget::Sb3_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fGFK1Edit, 88, &CWasserNetz_leitungen_erw_alt_widget::GFK1_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fGFK2Edit, 89, &CWasserNetz_leitungen_erw_alt_widget::GFK2_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fGFK3Edit, 90, &CWasserNetz_leitungen_erw_alt_widget::GFK3_slot},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fGFK4Edit, 91, &CWasserNetz_leitungen_erw_alt_widget::GFK4_slot},
};

// The slots address these rows by fixed index, so rows may be appended but not moved. Each
// material takes four rows, one per diameter class: Stahl from 0, PE from 4, Guss from 8, DN from
// 12. In a field name with two digits the first is the generation and the second the class, so the
// row of fStahl2Edit collects fStahl12Edit, fStahl22Edit, fStahl32Edit and fStahl42Edit.
const SWasserLeitungssumme kSummen[] = {
    {&Ui_ui_wassernetz_leitungen_erw_alt::fStahl1Edit, 47, {&Ui_ui_wassernetz_leitungen_erw_alt::fStahl11Edit, &Ui_ui_wassernetz_leitungen_erw_alt::fStahl21Edit, &Ui_ui_wassernetz_leitungen_erw_alt::fStahl31Edit, &Ui_ui_wassernetz_leitungen_erw_alt::fStahl41Edit}},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fStahl2Edit, 48, {&Ui_ui_wassernetz_leitungen_erw_alt::fStahl12Edit, &Ui_ui_wassernetz_leitungen_erw_alt::fStahl22Edit, &Ui_ui_wassernetz_leitungen_erw_alt::fStahl32Edit, &Ui_ui_wassernetz_leitungen_erw_alt::fStahl42Edit}},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fStahl3Edit, 49, {&Ui_ui_wassernetz_leitungen_erw_alt::fStahl13Edit, &Ui_ui_wassernetz_leitungen_erw_alt::fStahl23Edit, &Ui_ui_wassernetz_leitungen_erw_alt::fStahl33Edit, &Ui_ui_wassernetz_leitungen_erw_alt::fStahl43Edit}},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fStahl4Edit, 84, {&Ui_ui_wassernetz_leitungen_erw_alt::fStahl14Edit, &Ui_ui_wassernetz_leitungen_erw_alt::fStahl24Edit, &Ui_ui_wassernetz_leitungen_erw_alt::fStahl34Edit, &Ui_ui_wassernetz_leitungen_erw_alt::fStahl44Edit}},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fPE1Edit, 50, {&Ui_ui_wassernetz_leitungen_erw_alt::fPE11Edit, &Ui_ui_wassernetz_leitungen_erw_alt::fPE21Edit}},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fPE2Edit, 51, {&Ui_ui_wassernetz_leitungen_erw_alt::fPE12Edit, &Ui_ui_wassernetz_leitungen_erw_alt::fPE22Edit}},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fPE3Edit, 52, {&Ui_ui_wassernetz_leitungen_erw_alt::fPE13Edit, &Ui_ui_wassernetz_leitungen_erw_alt::fPE23Edit}},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fPE4Edit, 85, {&Ui_ui_wassernetz_leitungen_erw_alt::fPE14Edit, &Ui_ui_wassernetz_leitungen_erw_alt::fPE24Edit}},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fGuss1Edit, 41, {&Ui_ui_wassernetz_leitungen_erw_alt::fGuss11Edit, &Ui_ui_wassernetz_leitungen_erw_alt::fGuss21Edit, &Ui_ui_wassernetz_leitungen_erw_alt::fGuss31Edit}},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fGuss2Edit, 42, {&Ui_ui_wassernetz_leitungen_erw_alt::fGuss12Edit, &Ui_ui_wassernetz_leitungen_erw_alt::fGuss22Edit, &Ui_ui_wassernetz_leitungen_erw_alt::fGuss32Edit}},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fGuss3Edit, 43, {&Ui_ui_wassernetz_leitungen_erw_alt::fGuss13Edit, &Ui_ui_wassernetz_leitungen_erw_alt::fGuss23Edit, &Ui_ui_wassernetz_leitungen_erw_alt::fGuss33Edit}},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fGuss4Edit, 82, {&Ui_ui_wassernetz_leitungen_erw_alt::fGuss14Edit, &Ui_ui_wassernetz_leitungen_erw_alt::fGuss24Edit, &Ui_ui_wassernetz_leitungen_erw_alt::fGuss34Edit}},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fDN1Edit, 44, {&Ui_ui_wassernetz_leitungen_erw_alt::fDN11Edit, &Ui_ui_wassernetz_leitungen_erw_alt::fDN21Edit, &Ui_ui_wassernetz_leitungen_erw_alt::fDN31Edit}},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fDN2Edit, 45, {&Ui_ui_wassernetz_leitungen_erw_alt::fDN12Edit, &Ui_ui_wassernetz_leitungen_erw_alt::fDN22Edit, &Ui_ui_wassernetz_leitungen_erw_alt::fDN32Edit}},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fDN3Edit, 46, {&Ui_ui_wassernetz_leitungen_erw_alt::fDN13Edit, &Ui_ui_wassernetz_leitungen_erw_alt::fDN23Edit, &Ui_ui_wassernetz_leitungen_erw_alt::fDN33Edit}},
    {&Ui_ui_wassernetz_leitungen_erw_alt::fDN4Edit, 83, {&Ui_ui_wassernetz_leitungen_erw_alt::fDN14Edit, &Ui_ui_wassernetz_leitungen_erw_alt::fDN24Edit, &Ui_ui_wassernetz_leitungen_erw_alt::fDN34Edit}},
};

} // namespace

CWasserNetz_leitungen_erw_alt_widget::CWasserNetz_leitungen_erw_alt_widget(QWidget* eltern, const char*, bool,
                                                                           Qt::WindowFlags)
    : CWasserLeitungsseite(eltern), fui(std::make_unique<Ui_ui_wassernetz_leitungen_erw_alt>())
{
    // Creates the line edits that the pointers in kFelder and kSummen lead to; before this call
    // they must not be followed.
    fui->setupUi(this);
    blockiere_signale(true);
    // Connects the total fields as well as the generation fields, each to its own slot. Only
    // kFelder is used for this; kSummen plays no part until a total is worked out.
    verbinde_wasser_leitungsfelder(this, *fui, kFelder);
    blockiere_signale(false);
}

// Placed here because deleting the form through the unique_ptr needs its complete class, which the
// form's include above provides.
CWasserNetz_leitungen_erw_alt_widget::~CWasserNetz_leitungen_erw_alt_widget() = default;

// Binding a network can also change it: after the fields are filled, berechne_summe writes every
// total back to its column. If a network holds 4 in column 47 but its Stahl generations of that
// class are 2 and 3, showing it puts 5 into the field and into column 47. Where the generations
// add up to zero, the total shown in the field is kept.
void CWasserNetz_leitungen_erw_alt_widget::setze_netz(CWasserNetz* netz)
{
    // When zeige_netz reports false the totals are skipped, because berechne_summe reads the
    // fields and writes through fnetz, and both must belong to the network just shown.
    if (!zeige_netz(netz, *fui, kFelder))
        return;
    // Every total only over the refilled fields.
    for (const SWasserLeitungssumme& summe : kSummen)
        berechne_summe(summe);
}

// Common path of all generation slots: store the one field, then refresh the total it belongs to.
// The caller must pass the row of kSummen that lists this very field; with another row the entry
// would still be stored, but its own total would stay at the old value.
void CWasserNetz_leitungen_erw_alt_widget::speichere_generation(const QLineEdit* feld, int spalte,
                                                                const SWasserLeitungssumme& summe)
{
    // Leaves before anything is stored, so the column and the total change together or not at all.
    if (ist_aus())
        return;
    speichere(feld, spalte);
    // Works from the texts of the fields and not from the columns, so it picks up the new entry
    // from the line edit itself, together with the unchanged neighbours.
    berechne_summe(summe);
}

// Decides between two sources for a class total. If the generations give a sum other than zero,
// that sum wins: it replaces the text, is shown in blue and is stored. Otherwise the field's own
// content counts, is shown in black and is stored. With 1.5 in fStahl11Edit, 2 in fStahl21Edit and
// the other two empty, fStahl1Edit becomes 3.5 in blue and column 47 gets 3.5. The sum is built
// anew each time, so repeated calls do not add up.
void CWasserNetz_leitungen_erw_alt_widget::berechne_summe(const SWasserLeitungssumme& summe)
{
    // Needed here too although speichere_generation has the same test, because the slots of the
    // totals and setze_netz call this method directly.
    if (ist_aus())
        return;
    double gesamt = 0.0;
    for (QLineEdit* Ui_ui_wassernetz_leitungen_erw_alt::*generation : summe.generationen) {
        // The pointer to member is applied to the raw pointer from get(), as unique_ptr offers no
        // ->* operator of its own.
        const double wert = gib_wasser_laenge(fui.get()->*generation);
        // kNichtGesetzt marks a field without a value and is not a length; adding it would falsify
        // the sum. An empty generation therefore counts like a zero.
        if (wert != CSektorDatensatz::kNichtGesetzt && wert != 0.0)
            gesamt += wert;
    }
    QLineEdit* feld = fui.get()->*summe.summe;
    // Starts from the computed sum, so in that case the number itself is stored and not the text
    // read back after formatting.
    double wert = gesamt;
    QColor farbe = Qt::blue;
    // Tests the sum and not whether something was entered: generations that are all 0 are treated
    // like generations that are all empty, and the total stays open for typing.
    if (gesamt != 0.0) {
        // Overwrites whatever was typed into the total. If the generations give 3.5 and someone
        // enters 9 in the total, its slot brings the field back to 3.5.
        feld->setText(gib_wasser_laengentext(gesamt));
    } else {
        // No breakdown by generation, so the total is taken as it stands in the field. The text is
        // not touched, and an unset field passes its value on to the column unchanged.
        wert = gib_wasser_laenge(feld);
        farbe = Qt::black;
    }
    // A fresh palette carries no colours of its own, so only the role set next is overridden and
    // the rest still comes from the surrounding widgets. It has to be set in both cases, or a
    // field once blue would stay blue after its generations were emptied.
    QPalette palette;
    palette.setColor(feld->foregroundRole(), farbe);
    feld->setPalette(palette);
    // Reached in both cases, so the column follows the field. A network must be bound by now,
    // since fnetz is used directly.
    fnetz->setze_double(summe.spalte, wert);
}

// Slots of the totals do not call speichere: a typed value is valid only while the generations add
// up to zero, and berechne_summe makes that choice and stores the result. The index is the class
// minus one, as Stahl occupies the first four rows of kSummen.
void CWasserNetz_leitungen_erw_alt_widget::Stahl1_slot() { berechne_summe(kSummen[0]); }
void CWasserNetz_leitungen_erw_alt_widget::Stahl2_slot() { berechne_summe(kSummen[1]); }
void CWasserNetz_leitungen_erw_alt_widget::Stahl3_slot() { berechne_summe(kSummen[2]); }
void CWasserNetz_leitungen_erw_alt_widget::Stahl4_slot() { berechne_summe(kSummen[3]); }
// The columns of the Stahl generations run from 225 by generation and then by class: 225 + 4 *
// (generation - 1) + (class - 1). fStahl23Edit is generation 2, class 3, hence 225 + 4 + 2 = 231.
// The row of kSummen depends on the class alone, here 2, the row of fStahl3Edit.
void CWasserNetz_leitungen_erw_alt_widget::Stahl11_slot() { speichere_generation(fui->fStahl11Edit, 225, kSummen[0]); }
void CWasserNetz_leitungen_erw_alt_widget::Stahl12_slot() { speichere_generation(fui->fStahl12Edit, 226, kSummen[1]); }
void CWasserNetz_leitungen_erw_alt_widget::Stahl13_slot() { speichere_generation(fui->fStahl13Edit, 227, kSummen[2]); }
void CWasserNetz_leitungen_erw_alt_widget::Stahl14_slot() { speichere_generation(fui->fStahl14Edit, 228, kSummen[3]); }
// The second generation starts again at kSummen[0], because it feeds the same four totals as the
// first.
void CWasserNetz_leitungen_erw_alt_widget::Stahl21_slot() { speichere_generation(fui->fStahl21Edit, 229, kSummen[0]); }
void CWasserNetz_leitungen_erw_alt_widget::Stahl22_slot() { speichere_generation(fui->fStahl22Edit, 230, kSummen[1]); }
void CWasserNetz_leitungen_erw_alt_widget::Stahl23_slot() { speichere_generation(fui->fStahl23Edit, 231, kSummen[2]); }
void CWasserNetz_leitungen_erw_alt_widget::Stahl24_slot() { speichere_generation(fui->fStahl24Edit, 232, kSummen[3]); }
void CWasserNetz_leitungen_erw_alt_widget::Stahl31_slot() { speichere_generation(fui->fStahl31Edit, 233, kSummen[0]); }
void CWasserNetz_leitungen_erw_alt_widget::Stahl32_slot() { speichere_generation(fui->fStahl32Edit, 234, kSummen[1]); }
void CWasserNetz_leitungen_erw_alt_widget::Stahl33_slot() { speichere_generation(fui->fStahl33Edit, 235, kSummen[2]); }
void CWasserNetz_leitungen_erw_alt_widget::Stahl34_slot() { speichere_generation(fui->fStahl34Edit, 236, kSummen[3]); }
// Stahl is the only material with a fourth generation; its columns end at 240, directly before
// those of PE.
void CWasserNetz_leitungen_erw_alt_widget::Stahl41_slot() { speichere_generation(fui->fStahl41Edit, 237, kSummen[0]); }
void CWasserNetz_leitungen_erw_alt_widget::Stahl42_slot() { speichere_generation(fui->fStahl42Edit, 238, kSummen[1]); }
void CWasserNetz_leitungen_erw_alt_widget::Stahl43_slot() { speichere_generation(fui->fStahl43Edit, 239, kSummen[2]); }
void CWasserNetz_leitungen_erw_alt_widget::Stahl44_slot() { speichere_generation(fui->fStahl44Edit, 240, kSummen[3]); }
// The PE totals take the rows 4 to 7, after the four of Stahl. Their own columns are 50 to 52 and
// 85, which berechne_summe takes from the row, so no column appears here.
void CWasserNetz_leitungen_erw_alt_widget::PE1_slot() { berechne_summe(kSummen[4]); }
void CWasserNetz_leitungen_erw_alt_widget::PE2_slot() { berechne_summe(kSummen[5]); }
void CWasserNetz_leitungen_erw_alt_widget::PE3_slot() { berechne_summe(kSummen[6]); }
void CWasserNetz_leitungen_erw_alt_widget::PE4_slot() { berechne_summe(kSummen[7]); }
// Two generations, columns 241 to 248. An entry in fPE14Edit is stored in column 244 and then
// added to fPE24Edit for row 7, whose total goes to column 85.
void CWasserNetz_leitungen_erw_alt_widget::PE11_slot() { speichere_generation(fui->fPE11Edit, 241, kSummen[4]); }
void CWasserNetz_leitungen_erw_alt_widget::PE12_slot() { speichere_generation(fui->fPE12Edit, 242, kSummen[5]); }
void CWasserNetz_leitungen_erw_alt_widget::PE13_slot() { speichere_generation(fui->fPE13Edit, 243, kSummen[6]); }
void CWasserNetz_leitungen_erw_alt_widget::PE14_slot() { speichere_generation(fui->fPE14Edit, 244, kSummen[7]); }
void CWasserNetz_leitungen_erw_alt_widget::PE21_slot() { speichere_generation(fui->fPE21Edit, 245, kSummen[4]); }
void CWasserNetz_leitungen_erw_alt_widget::PE22_slot() { speichere_generation(fui->fPE22Edit, 246, kSummen[5]); }
void CWasserNetz_leitungen_erw_alt_widget::PE23_slot() { speichere_generation(fui->fPE23Edit, 247, kSummen[6]); }
void CWasserNetz_leitungen_erw_alt_widget::PE24_slot() { speichere_generation(fui->fPE24Edit, 248, kSummen[7]); }
// Rows 8 to 11 hold the Guss totals. As with the other totals, a typed value stays only if the
// three generations of that class add up to zero.
void CWasserNetz_leitungen_erw_alt_widget::Guss1_slot() { berechne_summe(kSummen[8]); }
void CWasserNetz_leitungen_erw_alt_widget::Guss2_slot() { berechne_summe(kSummen[9]); }
void CWasserNetz_leitungen_erw_alt_widget::Guss3_slot() { berechne_summe(kSummen[10]); }
void CWasserNetz_leitungen_erw_alt_widget::Guss4_slot() { berechne_summe(kSummen[11]); }
// Guss generations begin at column 201, the lowest of the generation columns, with the same layout
// as Stahl: fGuss32Edit gives 201 + 8 + 1 = 210 and belongs to row 9.
void CWasserNetz_leitungen_erw_alt_widget::Guss11_slot() { speichere_generation(fui->fGuss11Edit, 201, kSummen[8]); }
void CWasserNetz_leitungen_erw_alt_widget::Guss12_slot() { speichere_generation(fui->fGuss12Edit, 202, kSummen[9]); }
void CWasserNetz_leitungen_erw_alt_widget::Guss13_slot() { speichere_generation(fui->fGuss13Edit, 203, kSummen[10]); }
void CWasserNetz_leitungen_erw_alt_widget::Guss14_slot() { speichere_generation(fui->fGuss14Edit, 204, kSummen[11]); }
void CWasserNetz_leitungen_erw_alt_widget::Guss21_slot() { speichere_generation(fui->fGuss21Edit, 205, kSummen[8]); }
void CWasserNetz_leitungen_erw_alt_widget::Guss22_slot() { speichere_generation(fui->fGuss22Edit, 206, kSummen[9]); }
void CWasserNetz_leitungen_erw_alt_widget::Guss23_slot() { speichere_generation(fui->fGuss23Edit, 207, kSummen[10]); }
void CWasserNetz_leitungen_erw_alt_widget::Guss24_slot() { speichere_generation(fui->fGuss24Edit, 208, kSummen[11]); }
void CWasserNetz_leitungen_erw_alt_widget::Guss31_slot() { speichere_generation(fui->fGuss31Edit, 209, kSummen[8]); }
void CWasserNetz_leitungen_erw_alt_widget::Guss32_slot() { speichere_generation(fui->fGuss32Edit, 210, kSummen[9]); }
void CWasserNetz_leitungen_erw_alt_widget::Guss33_slot() { speichere_generation(fui->fGuss33Edit, 211, kSummen[10]); }
void CWasserNetz_leitungen_erw_alt_widget::Guss34_slot() { speichere_generation(fui->fGuss34Edit, 212, kSummen[11]); }
// PVC has no generations and so no row in kSummen; what is typed is stored as it is, without a
// colour change.
void CWasserNetz_leitungen_erw_alt_widget::PVC1_slot() { speichere(fui->fPVC1Edit, 53); }
void CWasserNetz_leitungen_erw_alt_widget::PVC2_slot() { speichere(fui->fPVC2Edit, 54); }
void CWasserNetz_leitungen_erw_alt_widget::PVC3_slot() { speichere(fui->fPVC3Edit, 55); }
void CWasserNetz_leitungen_erw_alt_widget::PVC4_slot() { speichere(fui->fPVC4Edit, 86); }
// Rows 12 to 15, the last four of kSummen. A further material with generations would have to start
// at 16 to leave the existing indices valid.
void CWasserNetz_leitungen_erw_alt_widget::DN1_slot() { berechne_summe(kSummen[12]); }
void CWasserNetz_leitungen_erw_alt_widget::DN2_slot() { berechne_summe(kSummen[13]); }
void CWasserNetz_leitungen_erw_alt_widget::DN3_slot() { berechne_summe(kSummen[14]); }
void CWasserNetz_leitungen_erw_alt_widget::DN4_slot() { berechne_summe(kSummen[15]); }
// DN generations occupy the columns 213 to 224, between Guss and Stahl. fDN33Edit gives 213 + 8 +
// 2 = 223 and feeds row 14, whose total goes to column 46.
void CWasserNetz_leitungen_erw_alt_widget::DN11_slot() { speichere_generation(fui->fDN11Edit, 213, kSummen[12]); }
void CWasserNetz_leitungen_erw_alt_widget::DN12_slot() { speichere_generation(fui->fDN12Edit, 214, kSummen[13]); }
void CWasserNetz_leitungen_erw_alt_widget::DN13_slot() { speichere_generation(fui->fDN13Edit, 215, kSummen[14]); }
void CWasserNetz_leitungen_erw_alt_widget::DN14_slot() { speichere_generation(fui->fDN14Edit, 216, kSummen[15]); }
void CWasserNetz_leitungen_erw_alt_widget::DN21_slot() { speichere_generation(fui->fDN21Edit, 217, kSummen[12]); }
void CWasserNetz_leitungen_erw_alt_widget::DN22_slot() { speichere_generation(fui->fDN22Edit, 218, kSummen[13]); }
void CWasserNetz_leitungen_erw_alt_widget::DN23_slot() { speichere_generation(fui->fDN23Edit, 219, kSummen[14]); }
void CWasserNetz_leitungen_erw_alt_widget::DN24_slot() { speichere_generation(fui->fDN24Edit, 220, kSummen[15]); }
void CWasserNetz_leitungen_erw_alt_widget::DN31_slot() { speichere_generation(fui->fDN31Edit, 221, kSummen[12]); }
void CWasserNetz_leitungen_erw_alt_widget::DN32_slot() { speichere_generation(fui->fDN32Edit, 222, kSummen[13]); }
void CWasserNetz_leitungen_erw_alt_widget::DN33_slot() { speichere_generation(fui->fDN33Edit, 223, kSummen[14]); }
void CWasserNetz_leitungen_erw_alt_widget::DN34_slot() { speichere_generation(fui->fDN34Edit, 224, kSummen[15]); }
// Fz is stored directly like PVC; its fourth class has column 87, apart from 56 to 58.
void CWasserNetz_leitungen_erw_alt_widget::Fz1_slot() { speichere(fui->fFz1Edit, 56); }
void CWasserNetz_leitungen_erw_alt_widget::Fz2_slot() { speichere(fui->fFz2Edit, 57); }
void CWasserNetz_leitungen_erw_alt_widget::Fz3_slot() { speichere(fui->fFz3Edit, 58); }
void CWasserNetz_leitungen_erw_alt_widget::Fz4_slot() { speichere(fui->fFz4Edit, 87); }
// Four consecutive columns, 88 to 91, and no total to refresh.
void CWasserNetz_leitungen_erw_alt_widget::GFK1_slot() { speichere(fui->fGFK1Edit, 88); }
void CWasserNetz_leitungen_erw_alt_widget::GFK2_slot() { speichere(fui->fGFK2Edit, 89); }
void CWasserNetz_leitungen_erw_alt_widget::GFK3_slot() { speichere(fui->fGFK3Edit, 90); }
void CWasserNetz_leitungen_erw_alt_widget::GFK4_slot() { speichere(fui->fGFK4Edit, 91); }
// Only three classes exist for Sb, in columns 59 to 61, and they too are stored without any sum.
void CWasserNetz_leitungen_erw_alt_widget::Sb1_slot() { speichere(fui->fSb1Edit, 59); }
void CWasserNetz_leitungen_erw_alt_widget::Sb2_slot() { speichere(fui->fSb2Edit, 60); }
void CWasserNetz_leitungen_erw_alt_widget::Sb3_slot() { speichere(fui->fSb3Edit, 61); }
