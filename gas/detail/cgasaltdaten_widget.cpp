/*
 * Builds a form page for the cause, damage and result fields of a gas fault and ties its inputs to
 * the columns of one CGasStoerung. setupUi makes the widgets, the constructor connects them and
 * prepares the pick lists, and setze_stoerung loads a record. After that, user input goes through
 * the slots straight into the record, without a separate save step. fblockiert and blocked signals
 * keep loading and writing from setting each other off. The destructor takes the page's inputs out
 * of the record again.
 */
#include "gas/detail/cgasaltdaten_widget.h"

#include "gas/forms/gas_katalogauswahl.h"
#include "gas/detail/gasstoerungsmeldung_dienste.h"
#include "gas/detail/gasweiterleitung_dienste.h"
#include "gas/detail/gasweiterleitung_form.h"
#include "gas/forms/cgasstoerungerfassungwidget.h"
#include "gas/model/cgasinfobasis.h"
#include "gas/model/cgasschaden.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"

#include "evaluations/cpopupauswahl.h"
#include "evaluations/cpopupauswahlinterface.h"
#include "foundation/core/cfehler.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/ccombobox.h"
#include "users/rechte/cmitarbeiter.h"
#include "sektor/sektor_dienste.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>

namespace {

QLabel* fette_beschriftung(QWidget* seite, const char* name) { return erzeuge_formularlabel(seite, name, true); }

// The pick list brings its own layout of line edit and button.
CPopupAuswahl* auswahl(QWidget* seite, const char* name)
{
    auto* feld = new CPopupAuswahl(seite, CQString());
    feld->setObjectName(QString::fromLatin1(name));
    return feld;
}

CComboBox* liste(QWidget* seite, const char* name, bool editierbar)
{
    auto* box = new CComboBox(seite, CQString());
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(editierbar);
    return box;
}

// The entries of the list kind; empty while no subsystem supplies them.
std::list<CQString> schadenmeldung_liste(int art)
{
    const auto& dienst = gib_gas_meldungsseiten_dienste().gib_liste;
    return dienst ? dienst(art) : std::list<CQString>();
}

}  // namespace

// An outer grid holds the pick lists in row 0, the dividing line in row 1 and the combo boxes in
// row 2. The spacers in column 1 and row 3 take the spare room, so the fields stay together at the
// top left.
void ui_GasAltdaten::setupUi(QWidget* seite)
{
    if (seite->objectName().isEmpty()) seite->setObjectName(QStringLiteral("GasAltdaten"));
    seite->resize(680, 348);
    gridLayout_3 = new QGridLayout(seite);
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    gridLayout_3->setSpacing(3);
    gridLayout_3->setContentsMargins(3, 3, 3, 3);

    gridLayout = erzeuge_formulargrid("gridLayout");
    // Label in column 0, the input from column 1 over spalten columns.
    auto oben = [&](int nr, QLabel*& label, const char* lname, QWidget* feld, int spalten) {
        // label refers to the member pointer itself, so this assignment also stores the new widget
        // in the form.
        label = fette_beschriftung(seite, lname);
        gridLayout->addWidget(label, nr, 0);
        gridLayout->addWidget(feld, nr, 1, 1, spalten);
    };
    fSUAuswahl = auswahl(seite, "fSUAuswahl");
    oben(0, LSU, "LSU", fSUAuswahl, 2);
    lineEditVerursacher = new QLineEdit(seite);
    lineEditVerursacher->setObjectName(QStringLiteral("lineEditVerursacher"));
    lineEditVerursacher->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    oben(1, LVerursacher, "LVerursacher", lineEditVerursacher, 1);
    fURMAuswahl = auswahl(seite, "fURMAuswahl");
    oben(2, LURM, "LURM", fURMAuswahl, 2);
    fUNWAuswahl = auswahl(seite, "fUNWAuswahl");
    oben(3, LUNW, "LUNW", fUNWAuswahl, 2);
    fUAuswahl = auswahl(seite, "fUAuswahl");
    oben(4, fULabel_VADRO, "fULabel_VADRO", fUAuswahl, 1);
    for (CPopupAuswahl* p : {fSUAuswahl, fURMAuswahl, fUNWAuswahl}) p->setMinimumWidth(400);
    gridLayout_3->addLayout(gridLayout, 0, 0);
    gridLayout_3->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);

    line_VADRO = erzeuge_trennlinie(seite, "line_VADRO");
    gridLayout_3->addWidget(line_VADRO, 1, 0);

    gridLayout_2 = erzeuge_formulargrid("gridLayout_2");
    // The rows refer to the member pointers, so the loop both makes the widgets and stores them in
    // the form. The position in the table is the grid row: LStoerung gets row 0 and LErgebnis row
    // 3. The HAE line below has row 4 written out, so a new entry here means moving that line too.
    const struct {
        QLabel*& label;
        const char* lname;
        CComboBox*& box;
        const char* bname;
    } zeilen[] = {{LStoerung, "LStoerung", fStoerungCombo, "fStoerungCombo"},
                  {LUrsache, "LUrsache", fUrsacheCombo, "fUrsacheCombo"},
                  {LGetroffeneMassnahme, "LGetroffeneMassnahme", fMassnahmeCombo, "fMassnahmeCombo"},
                  {LErgebnis, "LErgebnis", fErgebnisCombo, "fErgebnisCombo"}};
    int zeile = 0;
    for (const auto& z : zeilen) {
        z.label = fette_beschriftung(seite, z.lname);
        gridLayout_2->addWidget(z.label, zeile, 0);
        z.box = liste(seite, z.bname, true);
        gridLayout_2->addWidget(z.box, zeile, 1, 1, 2);
        ++zeile;
    }
    LHAE = fette_beschriftung(seite, "LHAE");
    gridLayout_2->addWidget(LHAE, 4, 0);
    // Not editable, unlike the four boxes above: only list entries can be chosen, so the
    // constructor connects just activated for it.
    fHAECombo = liste(seite, "fHAECombo", false);
    fHAECombo->setFixedWidth(70);
    gridLayout_2->addWidget(fHAECombo, 4, 1);
    gridLayout_2->addItem(new QSpacerItem(391, 17, QSizePolicy::Expanding, QSizePolicy::Minimum), 4, 2);
    gridLayout_3->addLayout(gridLayout_2, 2, 0);
    gridLayout_3->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding), 3, 0);

    QWidget::setTabOrder(fSUAuswahl, lineEditVerursacher);
    QWidget::setTabOrder(lineEditVerursacher, fURMAuswahl);
    QWidget::setTabOrder(fURMAuswahl, fUNWAuswahl);
    // Has to come after all widgets are made, since it writes to each label.
    retranslateUi(seite);
}

void ui_GasAltdaten::retranslateUi(QWidget* seite)
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("GasAltdaten", text); };
    seite->setWindowTitle(tr("CGasAltdaten"));
    LStoerung->setText(tr("Störung"));
    LUrsache->setText(tr("Ursache"));
    LGetroffeneMassnahme->setText(tr("Getroffene Maßnahme"));
    LErgebnis->setText(tr("Ergebnis"));
    LHAE->setText(tr("HAE in Betrieb"));
    fULabel_VADRO->setText(tr("Unfall/Schäden US"));
    LSU->setText(tr("Schadensursache SU"));
    LURM->setText(tr("Rohrmaterial URM"));
    LUNW->setText(tr("Nennweite UNW"));
    LVerursacher->setText(tr("Verursacher"));
}

CGasAltdaten_widget::CGasAltdaten_widget(QWidget* parent, const CQString& name, bool flag, Qt::WindowFlags fl)
    : CWidget(parent, name, fl)
{
    (void)flag;
    form.setupUi(this);
    // Null is a permitted state; auswahl_geandert_slot tests for it before use.
    ferfassungswidget = nullptr;
    // Filling the pick lists below must not reach the slots as if the user had chosen something.
    blockiere_signale(true);
    ui_GasAltdaten& f = form;
    using W = CGasAltdaten_widget;
    const struct {
        CComboBox* box;
        void (W::*slot)();
    } listen[] = {{f.fStoerungCombo, &W::StoerungSlot},
                  {f.fUrsacheCombo, &W::UrsacheSlot},
                  {f.fMassnahmeCombo, &W::MassnahmeSlot},
                  {f.fErgebnisCombo, &W::ErgebnisSlot}};
    // Choosing an entry sends activated, typing sends editTextChanged. Both go to the same slot,
    // which takes no argument and reads the text from the box itself, so two signals for one
    // change just write the same column twice.
    for (const auto& l : listen) {
        connect(l.box, QOverload<int>::of(&QComboBox::activated), this, l.slot);
        connect(l.box, &QComboBox::editTextChanged, this, l.slot);
    }
    connect(f.fHAECombo, QOverload<int>::of(&QComboBox::activated), this, &W::HAESlot);
    // Only customer version 1 works with the pick lists and the causer text. In other versions
    // these fields are hidden and stay unconnected, so auswahl_geandert_slot and
    // Verursachertext_slot are not called by them.
    if (gib_ovmisc_kundenversion() == 1) {
        for (CPopupAuswahl* p : {f.fUAuswahl, f.fSUAuswahl, f.fURMAuswahl, f.fUNWAuswahl})
            connect(p, &CPopupAuswahl::auswahl_geandert_signal, this, &W::auswahl_geandert_slot);
        connect(f.lineEditVerursacher, &QLineEdit::textChanged, this, &W::Verursachertext_slot);
        const struct {
            CPopupAuswahl* feld;
            const char* katalog;
            const char* titel;
        } auswahlen[] = {{f.fUAuswahl, "Unfall/Schaden", QT_TR_NOOP("- Bitte Auswahl Unfall/Schäden -")},
                         {f.fURMAuswahl, "Rohrmaterial", QT_TR_NOOP("- Bitte Auswahl Rohrmaterial -")},
                         {f.fUNWAuswahl, "Nennweite", QT_TR_NOOP("- Bitte Auswahl Nennweite -")},
                         {f.fSUAuswahl, "Schadensursache", QT_TR_NOOP("- Bitte Auswahl Schadensursache -")}};
        for (const auto& a : auswahlen) {
            a.feld->leere_menue();
            // A catalogue that is not found leaves the pick list without entries from it; the
            // prompt text is set all the same.
            if (CGasInfoBasis* k = CGasInfoBasis::finde_katalog(CQString(a.katalog))) a.feld->setze_infobasis(k);
            // The table only marks the titles for translation; the lookup happens here, at run
            // time.
            a.feld->setze_beschreibung(CQString(tr(a.titel)));
        }
        f.line_VADRO->show();
    } else {
        for (QWidget* w : std::initializer_list<QWidget*>{f.fULabel_VADRO, f.fUAuswahl, f.LVerursacher,
                                                          f.lineEditVerursacher, f.LURM, f.fURMAuswahl, f.LUNW,
                                                          f.fUNWAuswahl, f.LSU, f.fSUAuswahl})
            w->hide();
    }
    blockiere_signale(false);
}

CGasAltdaten_widget::~CGasAltdaten_widget()
{
    // A closed form is deleted later and its record may be gone by then:
    // only a record still loaded is touched.
    if (!fstoerung || !CGasStoerung::ist_geladen(fstoerung)) return;
    // The record holds pointers to the input interfaces of this page's pick lists, which go away
    // with the page. The list is wider than what setze_stoerung registers: e_gs_s_a and
    // e_gs_s_stoerort, for example, are reset too.
    for (unsigned spalte : {e_gs_s_a, e_gs_s_stoerort, e_gs_s_re, e_gs_s_us, e_gs_s_eursache, e_gs_s_uo, e_gs_s_ua,
                            e_gs_s_uav, e_gs_s_uus, e_gs_s_uar, e_gs_s_urm, e_gs_s_unw})
        fstoerung->setze_eingabe(static_cast<int>(spalte), nullptr);
    // su is a column of the damage, but its input was registered with the fault and is therefore
    // removed there.
    fstoerung->setze_eingabe(static_cast<int>(e_go_s_su), nullptr);
}

// Blocks the page's own signals and those of the four pick lists. The combo boxes and the line
// edit still send theirs: Verursachertext_slot asks fblockiert for that reason, while the combo
// slots do not. Calls are not counted, so one call with false lifts the block however often it was
// set.
void CGasAltdaten_widget::blockiere_signale(bool ablockSignals)
{
    fblockiert = ablockSignals;
    blockSignals(ablockSignals);
    for (CPopupAuswahl* p : {form.fUAuswahl, form.fSUAuswahl, form.fURMAuswahl, form.fUNWAuswahl})
        p->blockSignals(ablockSignals);
}

void CGasAltdaten_widget::setze_stoerung(CGasStoerung* astoerung)
{
    // Null does not clear the page; it keeps showing and writing the former record.
    if (!astoerung) return;
    // Set before the boxes are filled, because their slots run during the filling and would
    // otherwise write the new texts into the former record.
    fstoerung = astoerung;
    blockiere_signale(true);
    ui_GasAltdaten& f = form;
    const bool vadro = gib_ovmisc_kundenversion() == 1;
    auto verbinde = [&](unsigned spalte, CPopupAuswahl* feld) {
        astoerung->setze_eingabe(static_cast<int>(spalte), feld->gib_eingabeinterface());
    };
    // us is tied to its pick list in every customer version, even where that list is hidden; the
    // other three only in version 1.
    verbinde(e_gs_s_us, f.fUAuswahl);
    if (vadro) {
        verbinde(e_gs_s_urm, f.fURMAuswahl);
        verbinde(e_gs_s_unw, f.fUNWAuswahl);
        verbinde(e_go_s_su, f.fSUAuswahl);
    }
    CGasStoerung::setze_schreibschalter(true);
    // art selects the entries that the service supplies and spalte the column shown:
    // fStoerungCombo offers list 5 and edits e_gs_s_stoerung. A wrong pair would offer the entries
    // of another field.
    const struct {
        CComboBox* box;
        int art;
        unsigned spalte;
    } listen[] = {{f.fStoerungCombo, 5, e_gs_s_stoerung},
                  {f.fUrsacheCombo, 6, e_gs_s_ursache},
                  {f.fMassnahmeCombo, 3, e_gs_s_massnahme},
                  {f.fErgebnisCombo, 1, e_gs_s_ergebnis},
                  {f.fHAECombo, 2, e_gs_s_HAE}};
    for (const auto& l : listen) {
        // Read before the filling, as the column may change during it. With "Leck" stored,
        // emptying the box could write "" through the slot; this copy then brings "Leck" back.
        const CQString wert = astoerung->gib_string(l.spalte);
        fuelle_combobox(l.box, schadenmeldung_liste(l.art), wert, true, true);
        // Filling passes its intermediate texts through the slots; the
        // column keeps the value it had.
        astoerung->setze_string(l.spalte, wert);
    }
    if (vadro) {
        zeige_gas_katalogcode(f.fUAuswahl, CQString("Unfall/Schaden"), astoerung->gib_string(e_gs_s_us));
        // The cause of damage belongs to a damage record, so a fault without one gets its first
        // here, before the damage fields are shown. Merely displaying such a fault in customer
        // version 1 therefore changes it.
        if (!astoerung->gib_ersten_schaden()) astoerung->neuer_schaden(false);
        zeige_gas_katalogcode(f.fURMAuswahl, CQString("Rohrmaterial"), astoerung->gib_string(e_gs_s_urm));
        zeige_gas_katalogcode(f.fUNWAuswahl, CQString("Nennweite"), astoerung->gib_string(e_gs_s_unw));
        if (CGasSchaden* schaden = astoerung->gib_ersten_schaden())
            zeige_gas_katalogcode(f.fSUAuswahl, CQString("Schadensursache"), schaden->gib_string(e_go_s_su));
    }
    // The line edit itself is not blocked; its signal reaches Verursachertext_slot, which returns
    // because fblockiert is still true. Moved below the next line, this would write the text back
    // into the record.
    f.lineEditVerursacher->setText(astoerung->gib_string(e_gs_s_verursacher));
    blockiere_signale(false);
}

// Does not ask fblockiert, so it also runs while setze_stoerung fills the boxes; that function has
// to restore the columns for this reason. Before a record is loaded, input is dropped.
void CGasAltdaten_widget::schreibe_combo(CComboBox* box, unsigned spalte)
{
    if (!fstoerung) return;
    // Should writing the column change the box in turn, the box sends no second signal. The former
    // state is restored instead of plain false, so a box that was blocked before stays blocked.
    const bool vorher = box->blockSignals(true);
    fstoerung->setze_string(spalte, CQString(box->currentText()));
    box->blockSignals(vorher);
}

void CGasAltdaten_widget::StoerungSlot() { schreibe_combo(form.fStoerungCombo, e_gs_s_stoerung); }
void CGasAltdaten_widget::UrsacheSlot() { schreibe_combo(form.fUrsacheCombo, e_gs_s_ursache); }
void CGasAltdaten_widget::MassnahmeSlot() { schreibe_combo(form.fMassnahmeCombo, e_gs_s_massnahme); }
void CGasAltdaten_widget::ErgebnisSlot() { schreibe_combo(form.fErgebnisCombo, e_gs_s_ergebnis); }
void CGasAltdaten_widget::HAESlot() { schreibe_combo(form.fHAECombo, e_gs_s_HAE); }

void CGasAltdaten_widget::Verursachertext_slot()
{
    // The flag tells a text set by setze_stoerung from one typed by the user; only the latter is
    // written.
    if (!fstoerung || fblockiert) return;
    fstoerung->setze_string(e_gs_s_verursacher, CQString(form.lineEditVerursacher->text()));
}

void CGasAltdaten_widget::auswahl_geandert_slot(CPopupAuswahl* aauswahl)
{
    if (!fstoerung || !aauswahl) return;
    // Changes made to the pick lists from here on, such as the cleared text in the error branch,
    // must not call this slot again.
    blockiere_signale(true);
    const CQString key = aauswahl->gib_schluessel();
    try {
        if (aauswahl == form.fUAuswahl) {
            // Has to be asked before us is written, since only the first choice counts. From empty
            // to "3" marks the fault as relevant; from "3" to "5" leaves the mark alone, and so
            // does choosing "0".
            if (ferfassungswidget && key != QLatin1String("0") && fstoerung->gib_string(e_gs_s_us).isEmpty())
                ferfassungswidget->setze_dvgw_relevant(true);
            fstoerung->setze_string(e_gs_s_us, key);
        } else if (aauswahl == form.fURMAuswahl) {
            fstoerung->setze_rohrmaterial(key, false);
        } else if (aauswahl == form.fUNWAuswahl) {
            fstoerung->setze_nennweite(key, false);
        } else if (aauswahl == form.fSUAuswahl) {
            // Without a first damage the choice is not stored. setze_stoerung asks for one in
            // customer version 1, the version in which this slot is connected.
            if (CGasSchaden* schaden = fstoerung->gib_ersten_schaden()) schaden->setze_schadensursache(key, false);
        }
    } catch (CFehlerBasis& fehler) {
        // Gives the log line this place in the handler, not the place where the exception was
        // thrown.
        const int zeile = __LINE__;
        CQMessageBox::warning(aauswahl, CQString(tr("Fehler in Auswahl")),
                              CQString(tr("%1 ist keine gültige Kennziffer!").arg(key)));
        // Takes the refused entry out of the display, so the field does not show a key that was
        // reported as invalid.
        aauswahl->setze_text(CQString());
        CQCat::gib_instanz()->error(
            CQString(QStringLiteral("Exception in CGasAltdaten_widget. line:%1").arg(zeile)));
        fehler.melde(true);
    }
    // Runs after a refused key as well, because the handler does not leave the function; the
    // signals are released only when the check is done.
    pruefe_gas_stoerung(fstoerung);
    blockiere_signale(false);
}
