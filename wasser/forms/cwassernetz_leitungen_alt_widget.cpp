/*
 * Shows the pipe lengths of a network in one line edit per column and stores an edited field back
 * into its column. kFelder ties each field to its column number and its slot; the constructor uses
 * it to connect the fields, and setze_netz uses the same table to show a network. From then on an
 * edit runs the field's slot, which hands the field and its column to speichere of the base class.
 * No field depends on another here, so each slot is a single store.
 */
#include "wasser/forms/cwassernetz_leitungen_alt_widget.h"

#include "ui_wassernetz_leitungen_alt.h"
#include "wasser/model/cwassernetz.h"

namespace {

using SFeld = SWasserLeitungsfeld<Ui_ui_wassernetz_leitungen_alt, CWasserNetz_leitungen_alt_widget>;

// In the order the network fills them.
const SFeld kFelder[] = {
    {&Ui_ui_wassernetz_leitungen_alt::fStahl1Edit, 47, &CWasserNetz_leitungen_alt_widget::Stahl1_slot},
    {&Ui_ui_wassernetz_leitungen_alt::fStahl2Edit, 48, &CWasserNetz_leitungen_alt_widget::Stahl2_slot},
    {&Ui_ui_wassernetz_leitungen_alt::fStahl3Edit, 49, &CWasserNetz_leitungen_alt_widget::Stahl3_slot},
    {&Ui_ui_wassernetz_leitungen_alt::fStahl4Edit, 84, &CWasserNetz_leitungen_alt_widget::Stahl4_slot},
    {&Ui_ui_wassernetz_leitungen_alt::fPE1Edit, 50, &CWasserNetz_leitungen_alt_widget::PE1_slot},
    {&Ui_ui_wassernetz_leitungen_alt::fPE2Edit, 51, &CWasserNetz_leitungen_alt_widget::PE2_slot},
    {&Ui_ui_wassernetz_leitungen_alt::fPE3Edit, 52, &CWasserNetz_leitungen_alt_widget::PE3_slot},
    {&Ui_ui_wassernetz_leitungen_alt::fPE4Edit, 85, &CWasserNetz_leitungen_alt_widget::PE4_slot},
    {&Ui_ui_wassernetz_leitungen_alt::fGuss1Edit, 41, &CWasserNetz_leitungen_alt_widget::Guss1_slot},
    {&Ui_ui_wassernetz_leitungen_alt::fGuss2Edit, 42, &CWasserNetz_leitungen_alt_widget::Guss2_slot},
    {&Ui_ui_wassernetz_leitungen_alt::fGuss3Edit, 43, &CWasserNetz_leitungen_alt_widget::Guss3_slot},
    {&Ui_ui_wassernetz_leitungen_alt::fGuss4Edit, 82, &CWasserNetz_leitungen_alt_widget::Guss4_slot},
    {&Ui_ui_wassernetz_leitungen_alt::fPVC1Edit, 53, &CWasserNetz_leitungen_alt_widget::PVC1_slot},
    {&Ui_ui_wassernetz_leitungen_alt::fPVC2Edit, 54, &CWasserNetz_leitungen_alt_widget::PVC2_slot},
    {&Ui_ui_wassernetz_leitungen_alt::fPVC3Edit, 55, &CWasserNetz_leitungen_alt_widget::PVC3_slot},
    {&Ui_ui_wassernetz_leitungen_alt::fPVC4Edit, 86, &CWasserNetz_leitungen_alt_widget::PVC4_slot},
    {&Ui_ui_wassernetz_leitungen_alt::fDN1Edit, 44, &CWasserNetz_leitungen_alt_widget::DN1_slot},
    {&Ui_ui_wassernetz_leitungen_alt::fDN2Edit, 45, &CWasserNetz_leitungen_alt_widget::DN2_slot},
    {&Ui_ui_wassernetz_leitungen_alt::fDN3Edit, 46, &CWasserNetz_leitungen_alt_widget::DN3_slot},
    {&Ui_ui_wassernetz_leitungen_alt::fDN4Edit, 83, &CWasserNetz_leitungen_alt_widget::DN4_slot},
    {&Ui_ui_wassernetz_leitungen_alt::fFz1Edit, 56, &CWasserNetz_leitungen_alt_widget::Fz1_slot},
    {&Ui_ui_wassernetz_leitungen_alt::fFz2Edit, 57, &CWasserNetz_leitungen_alt_widget::Fz2_slot},
    {&Ui_ui_wassernetz_leitungen_alt::fFz3Edit, 58, &CWasserNetz_leitungen_alt_widget::Fz3_slot},
    {&Ui_ui_wassernetz_leitungen_alt::fFz4Edit, 87, &CWasserNetz_leitungen_alt_widget::Fz4_slot},
    {&Ui_ui_wassernetz_leitungen_alt::fSb1Edit, 59, &CWasserNetz_leitungen_alt_widget::Sb1_slot},
    {&Ui_ui_wassernetz_leitungen_alt::fSb2Edit, 60, &CWasserNetz_leitungen_alt_widget::Sb2_slot},
    {&Ui_ui_wassernetz_leitungen_alt::fSb3Edit, 61, &CWasserNetz_leitungen_alt_widget::Sb3_slot},
    {&Ui_ui_wassernetz_leitungen_alt::fGFK1Edit, 88, &CWasserNetz_leitungen_alt_widget::GFK1_slot},
    {&Ui_ui_wassernetz_leitungen_alt::fGFK2Edit, 89, &CWasserNetz_leitungen_alt_widget::GFK2_slot},
    {&Ui_ui_wassernetz_leitungen_alt::fGFK3Edit, 90, &CWasserNetz_leitungen_alt_widget::GFK3_slot},
    {&Ui_ui_wassernetz_leitungen_alt::fGFK4Edit, 91, &CWasserNetz_leitungen_alt_widget::GFK4_slot},
};

} // namespace

// The form object is created in the initialiser list, but its line edits exist only after setupUi;
// both the wiring and the slots rely on that.
CWasserNetz_leitungen_alt_widget::CWasserNetz_leitungen_alt_widget(QWidget* eltern, const char*, bool, Qt::WindowFlags)
    : CWasserLeitungsseite(eltern), fui(std::make_unique<Ui_ui_wassernetz_leitungen_alt>())
{
    fui->setupUi(this);
    blockiere_signale(true);
    // Goes through the same table that setze_netz uses, so a field added to the form needs a row
    // in kFelder as well as a slot before it takes part in showing and storing.
    verbinde_wasser_leitungsfelder(this, *fui, kFelder);
    blockiere_signale(false);
}

// Defaulted here and not in the header because the unique_ptr must see the complete form class to
// delete it, and the header only declares that class.
CWasserNetz_leitungen_alt_widget::~CWasserNetz_leitungen_alt_widget() = default;

void CWasserNetz_leitungen_alt_widget::setze_netz(CWasserNetz* netz)
{
    // The base class does the binding and the filling; this page only contributes its form and its
    // table. The result of zeige_netz is not needed, since nothing is derived from the fields
    // afterwards.
    zeige_netz(netz, *fui, kFelder);
}

// The column stands both here and in the field's kFelder row, and the two must agree: with 47
// there and another number here, the field would be listed for one column and stored in another.
// The same holds for every slot below.
void CWasserNetz_leitungen_alt_widget::Stahl1_slot() { speichere(fui->fStahl1Edit, 47); }
void CWasserNetz_leitungen_alt_widget::Stahl2_slot() { speichere(fui->fStahl2Edit, 48); }
void CWasserNetz_leitungen_alt_widget::Stahl3_slot() { speichere(fui->fStahl3Edit, 49); }
// The fourth class does not follow on from the first three: columns 47 to 49 are followed by 84,
// because 50 already belongs to PE1. The other materials with columns below 62 jump in the same
// way.
void CWasserNetz_leitungen_alt_widget::Stahl4_slot() { speichere(fui->fStahl4Edit, 84); }
void CWasserNetz_leitungen_alt_widget::PE1_slot() { speichere(fui->fPE1Edit, 50); }
void CWasserNetz_leitungen_alt_widget::PE2_slot() { speichere(fui->fPE2Edit, 51); }
void CWasserNetz_leitungen_alt_widget::PE3_slot() { speichere(fui->fPE3Edit, 52); }
void CWasserNetz_leitungen_alt_widget::PE4_slot() { speichere(fui->fPE4Edit, 85); }
// Guss holds the lowest columns, 41 to 43, although it comes third in the table; the column order
// and the order of the rows are independent.
void CWasserNetz_leitungen_alt_widget::Guss1_slot() { speichere(fui->fGuss1Edit, 41); }
void CWasserNetz_leitungen_alt_widget::Guss2_slot() { speichere(fui->fGuss2Edit, 42); }
void CWasserNetz_leitungen_alt_widget::Guss3_slot() { speichere(fui->fGuss3Edit, 43); }
void CWasserNetz_leitungen_alt_widget::Guss4_slot() { speichere(fui->fGuss4Edit, 82); }
void CWasserNetz_leitungen_alt_widget::PVC1_slot() { speichere(fui->fPVC1Edit, 53); }
void CWasserNetz_leitungen_alt_widget::PVC2_slot() { speichere(fui->fPVC2Edit, 54); }
void CWasserNetz_leitungen_alt_widget::PVC3_slot() { speichere(fui->fPVC3Edit, 55); }
void CWasserNetz_leitungen_alt_widget::PVC4_slot() { speichere(fui->fPVC4Edit, 86); }
void CWasserNetz_leitungen_alt_widget::DN1_slot() { speichere(fui->fDN1Edit, 44); }
void CWasserNetz_leitungen_alt_widget::DN2_slot() { speichere(fui->fDN2Edit, 45); }
void CWasserNetz_leitungen_alt_widget::DN3_slot() { speichere(fui->fDN3Edit, 46); }
void CWasserNetz_leitungen_alt_widget::DN4_slot() { speichere(fui->fDN4Edit, 83); }
void CWasserNetz_leitungen_alt_widget::Fz1_slot() { speichere(fui->fFz1Edit, 56); }
void CWasserNetz_leitungen_alt_widget::Fz2_slot() { speichere(fui->fFz2Edit, 57); }
void CWasserNetz_leitungen_alt_widget::Fz3_slot() { speichere(fui->fFz3Edit, 58); }
void CWasserNetz_leitungen_alt_widget::Fz4_slot() { speichere(fui->fFz4Edit, 87); }
// GFK is the one material whose four columns are consecutive, 88 to 91, directly after the
// fourth-class columns 82 to 87 of the others.
void CWasserNetz_leitungen_alt_widget::GFK1_slot() { speichere(fui->fGFK1Edit, 88); }
void CWasserNetz_leitungen_alt_widget::GFK2_slot() { speichere(fui->fGFK2Edit, 89); }
void CWasserNetz_leitungen_alt_widget::GFK3_slot() { speichere(fui->fGFK3Edit, 90); }
void CWasserNetz_leitungen_alt_widget::GFK4_slot() { speichere(fui->fGFK4Edit, 91); }
// Sb has three fields only, which is why the page has 31 fields and not 32 for its eight
// materials.
void CWasserNetz_leitungen_alt_widget::Sb1_slot() { speichere(fui->fSb1Edit, 59); }
void CWasserNetz_leitungen_alt_widget::Sb2_slot() { speichere(fui->fSb2Edit, 60); }
void CWasserNetz_leitungen_alt_widget::Sb3_slot() { speichere(fui->fSb3Edit, 61); }
