/*
 * Connects the gas forwarding page to one fault: times, names and the remark are shown from the
 * fault, and each edit goes straight back into it. Two tables, built once in the constructor, tie
 * the fields to columns of the fault; the many small slots only pass a row number to shared
 * methods that work on the table. The constructor also shapes the page by customer number and
 * Austrian variant. A fault has to be set with setze_stoerung before entries can be stored, and
 * signals are blocked while the page is filled so that showing a value does not count as an edit.
 */
#include "gas/detail/gasweiterleitung_widget.h"

#include "gas/detail/gasweiterleitung_dienste.h"
#include "gas/forms/cgasstoerungerfassungwidget.h"
#include "gas/gas_formular_dienste.h"
#include "gas/gas_registrierung.h"
#include "gas/cux_gas.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasxml.h"
#include "gas/model/cssgasinterface.h"
#include "gas/model/gas_bezeichner.h"

#include "evaluations/cawauswahlliste.h"
#include "foundation/core/fangen.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/gui/cmitarbeiterauswahl.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/formularhilfen.h"
#include "foundation/shell/einstellung.h"
#include "foundation/shell/widgethilfen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/shell/camisc.h"
#include "foundation/widgets/czeitvdn.h"
#include "foundation/widgets/pixmaps.h"
#include "users/db/cbvdatabase.h"
#include "users/rechte/cmitarbeiter.h"

#include <QCheckBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace {

// Number 0 stands for a step without an employee list and is answered here before the lookup is
// asked. The answer decides whether a step works with its combo box or its line edit, so showing,
// loading and storing a name all have to ask this same function.
bool hat_liste(unsigned nummer) { return nummer != 0 && ist_mitarbeiterliste(nummer); }

}  // namespace

// The order matters: the tables are needed by the blocking and the connections, the general hiding
// comes before the Austrian branch that shows some widgets again, and signals are released last.
GasWeiterleitung_widget::GasWeiterleitung_widget(QWidget* parent, const char* name, Qt::WindowFlags fl)
    : QWidget(parent, fl)
{
    (void)name;
    form.setupUi(this);
    ui_GasWeiterleitung& f = form;
    // The tables have to be filled before signals are blocked, because blockiere_signale walks
    // through them.
    baue_ziele();
    blockiere_signale(true);

    // Without the image the buttons keep their "aZ": a blank button gives
    // no hint of what it does.
    const QIcon uhr = gib_icon(CQString("common_uhr"), true);
    if (!uhr.pixmap(QSize(16, 16)).isNull()) {
        for (QPushButton* b : {f.fan1pB, f.fan2pB, f.fan3pB, f.fan4pB, f.fan5pB, f.fan6pB, f.fan7pB, f.fan8pB,
                               f.fan9pB, f.fan10pB, f.fabgeschlossenpB, f.fgefahrenabwehrpB, f.farbeit_erledigtpB,
                               f.fB_um13, f.fan12pB, f.fan13pB}) {
            b->setText(QString());
            b->setIcon(uhr);
        }
    }

    using W = GasWeiterleitung_widget;
    // The three slot arrays and the two button arrays below run parallel to fzeitziele. Index 10,
    // for example, is fum12 with um12_slot, uebernahme12Slot, clear12Slot, fan12pB and fan12C. A
    // new or moved row in fzeitziele needs the same change in all five arrays, otherwise a button
    // writes into another time's column.
    void (W::*zeitslots[])(bool) = {&W::um1_slot, &W::um2_slot, &W::um3_slot, &W::um4_slot,
                                    &W::um5_slot, &W::um6_slot, &W::um7_slot, &W::um8_slot,
                                    &W::um9_slot, &W::um10_slot, &W::um12_slot, &W::um13_slot,
                                    &W::abgeschlossen_slot, &W::gefahrenabwehr_slot, &W::arbeit_erledigt_slot,
                                    &W::f_um13_slot};
    void (W::*jetztslots[])() = {
        &W::uebernahme1Slot, &W::uebernahme2Slot, &W::uebernahme3Slot, &W::uebernahme4Slot,
        &W::uebernahme5Slot, &W::uebernahme6Slot, &W::uebernahme7Slot, &W::uebernahme8Slot,
        &W::uebernahme9Slot, &W::uebernahme10Slot, &W::uebernahme12Slot, &W::uebernahme13Slot,
        &W::uebernahmeabgeschlossenSlot, &W::uebernahmegefahrenabwehrSlot, &W::uebernahmearbeit_erledigtSlot,
        &W::uebernahme_um13Slot};
    void (W::*leerslots[])() = {&W::clear1Slot, &W::clear2Slot, &W::clear3Slot, &W::clear4Slot,
                                &W::clear5Slot, &W::clear6Slot, &W::clear7Slot, &W::clear8Slot,
                                &W::clear9Slot, &W::clear10Slot, &W::clear12Slot, &W::clear13Slot,
                                &W::clearabgeschlossenSlot, &W::cleargefahrenabwehrSlot,
                                &W::cleararbeit_erledigtSlot, &W::clear_um13Slot};
    QPushButton* jetztknoepfe[] = {f.fan1pB, f.fan2pB, f.fan3pB, f.fan4pB, f.fan5pB, f.fan6pB,
                                   f.fan7pB, f.fan8pB, f.fan9pB, f.fan10pB, f.fan12pB, f.fan13pB,
                                   f.fabgeschlossenpB, f.fgefahrenabwehrpB, f.farbeit_erledigtpB, f.fB_um13};
    QPushButton* leerknoepfe[] = {f.fan1C, f.fan2C, f.fan3C, f.fan4C, f.fan5C, f.fan6C,
                                  f.fan7C, f.fan8C, f.fan9C, f.fan10C, f.fan12C, f.fan13C,
                                  f.fabgeschlossenC, f.fgefahrenabwehrC, f.farbeit_erledigtC, f.fC_um13};
    // The table's size is the bound for all five arrays, so an array that is shorter than the
    // table would be read past its end.
    for (size_t i = 0; i < fzeitziele.size(); ++i) {
        connect(fzeitziele[i].feld, &CDatumLineEdit2::date_changed_signal, this, zeitslots[i]);
        connect(jetztknoepfe[i], &QPushButton::clicked, this, jetztslots[i]);
        connect(leerknoepfe[i], &QPushButton::clicked, this, leerslots[i]);
    }
    // Same order as fnamensziele: index 9 is step 10, not a second field of another step.
    void (W::*nameslots[])() = {&W::an1_slot, &W::an2_slot, &W::an3_slot, &W::an4_slot, &W::an5_slot,
                                &W::an6_slot, &W::an7_slot, &W::an8_slot, &W::an9_slot, &W::an10_slot};
    for (size_t i = 0; i < fnamensziele.size(); ++i) {
        const SNamensziel& n = fnamensziele[i];
        connect(n.name, &QLineEdit::textChanged, this, nameslots[i]);
        // Steps 5 to 7 have no combo box. For the others both signals lead to the same slot:
        // editTextChanged follows typing, while activated also comes when the user picks the entry
        // that is already shown. A double call only stores the same text again.
        if (n.liste) {
            connect(n.liste, &QComboBox::editTextChanged, this, nameslots[i]);
            connect(n.liste, QOverload<int>::of(&QComboBox::activated), this, nameslots[i]);
        }
    }
    connect(f.fMeldungstext, &QTextEdit::textChanged, this, &W::Meldungstext_slot);
    connect(f.cBKeineDaten, &QCheckBox::toggled, this, &W::keineDatenSlot);
    connect(f.ftextvorlagepB, &QPushButton::clicked, this, &W::textvorlageSlot);

    // Step 10 and the send states start hidden; the Austrian branch below shows step 10 again, and
    // customer 24 the send states as well.
    for (QWidget* w : std::initializer_list<QWidget*>{f.textLabel10, f.fan10, f.ean10, f.Lum10, f.fum10, f.fan10pB,
                                                      f.fan10C, f.textLabel11, f.textLabel91, f.textBeginngesendet,
                                                      f.textEndegesendet})
        w->hide();

    // The colour is only prepared here for steps 3 and 4. Whether they are mandatory is decided in
    // setze_pflicht, for customer 1 by the alarm level.
    const QColor pflichtfarbe = gib_sv_farbe_pflichteintrag().gib_qcolor();
    f.fan3->setze_fehlerfarbe(pflichtfarbe);
    f.fan4->setze_fehlerfarbe(pflichtfarbe);
    f.fum3->setze_pflichtfarbe(pflichtfarbe);
    f.fum4->setze_pflichtfarbe(pflichtfarbe);
    // An empty new edit counts as not yet checked: not mandatory, it keeps
    // its normal colour until the alarm level marks it.
    f.fan3->setze_pflicht(false);
    f.fan4->setze_pflicht(false);

    // Covers steps 1 to 9 and leaves one of the two name widgets visible. Step 10 is left out
    // because both of its widgets are hidden at this point; the Austrian branch makes the same
    // choice for it after showing them.
    for (size_t i = 0; i < 9; ++i) {
        const SNamensziel& n = fnamensziele[i];
        if (!n.liste) continue;
        if (hat_liste(n.mitarbeiterliste)) n.name->hide();
        else n.liste->hide();
    }

    // Some fields share a column: farbeit_erledigt with fum12, and f_um13 with fum13. The
    // conditions below keep them apart: fum12 and fum13 stay for customer 1 only, farbeit_erledigt
    // for 27 and 3, f_um13 for 3. Relaxing one of them could put two fields for the same value on
    // the page.
    const unsigned kunde = gib_ovmisc_kundenversion();
    auto verberge = [](std::initializer_list<QWidget*> widgets) {
        for (QWidget* w : widgets)
            if (w) w->hide();
    };
    if (kunde != 27 && kunde != 3)
        verberge({f.Larbeit_erledigt, f.farbeit_erledigt, f.farbeit_erledigtpB, f.farbeit_erledigtC});
    if (kunde != 3) verberge({f.Lum13, f.f_um13, f.fB_um13, f.fC_um13});
    if (kunde != 1)
        verberge({f.textLabel22, f.fum12, f.fan12pB, f.fan12C, f.textLabel32, f.fum13, f.fan13pB, f.fan13C,
                  f.ftextvorlagepB});

    // This branch comes first, so the captions for customers 1 and 3 further down apply only
    // outside the Austrian variant. Steps 1, 10, 2 and 9 remain here; step 10 takes the place of
    // step 3 and uses its columns for name and time.
    if (ist_oesterreich_variante()) {
        f.textLabel1->setText(tr("Weitergegeben an"));
        for (QWidget* w : std::initializer_list<QWidget*>{f.textLabel10, f.Lum10, f.fum10, f.fan10pB, f.fan10C,
                                                          f.fan10, f.ean10})
            w->show();
        // 3 is the employee list of step 10 in fnamensziele. Both name widgets were just shown, so
        // one has to be hidden again.
        if (hat_liste(3)) f.fan10->hide();
        else f.ean10->hide();
        verberge({f.textLabel3, f.Lum3, f.fum3, f.fan3pB, f.fan3C, f.fan3, f.ean3, f.textLabel4, f.Lum4, f.fum4,
                  f.fan4pB, f.fan4C, f.fan4, f.ean4, f.textLabel5, f.Lum5, f.fum5, f.fan5pB, f.fan5C, f.fan5,
                  f.textLabel6, f.Lum6, f.fum6, f.fan6pB, f.fan6C, f.fan6, f.textLabel7, f.Lum7, f.fum7, f.fan7pB,
                  f.fan7C, f.fan7, f.textLabel8, f.Lum8, f.fum8, f.fan8pB, f.fan8C, f.fan8, f.ean8});
        // For customer 24 this caption is replaced again below by a button with its own text.
        f.textLabel9->setText(kunde == 25 ? tr("Störfall behoben von") : tr("Schaden behoben von"));
        verberge({f.Lgefahrenabwehr, f.fgefahrenabwehr, f.fgefahrenabwehrpB, f.fgefahrenabwehrC, f.Labgeschlossen,
                  f.fabgeschlossen, f.fabgeschlossenpB, f.fabgeschlossenC, f.Lum13, f.f_um13, f.fB_um13, f.fC_um13,
                  f.Larbeit_erledigt, f.farbeit_erledigt, f.farbeit_erledigtpB, f.farbeit_erledigtC,
                  f.LMeldungstext, f.fMeldungstext});
        // For this customer the captions become buttons that pick an employee or send a mail. Each
        // caption's text is read before its label is replaced, so the text set above for step 1
        // carries over to the button. The form pointer is then set to null, so code that runs
        // later must not use these labels without a check.
        if (kunde == 24) {
            pBWeitergabe = ersetze_beschriftung(f.textLabel1, f.textLabel1->text());
            f.textLabel1 = nullptr;
            pBWeitergabe2 = ersetze_beschriftung(f.textLabel10, f.textLabel10->text());
            f.textLabel10 = nullptr;
            pBvorOrt = ersetze_beschriftung(f.textLabel2, f.textLabel2->text());
            f.textLabel2 = nullptr;
            pBSchadenbehoben = ersetze_beschriftung(f.textLabel9, tr("Einsatz beendet"));
            f.textLabel9 = nullptr;
            // These four fields receive the long text that weitergabe puts together from
            // organisation, name and mail address.
            for (CLineEdit* feld : {f.fan1, f.fan10, f.fan2, f.fan9}) {
                feld->setMinimumWidth(400);
                feld->setMaximumWidth(500);
            }
            for (QWidget* w : std::initializer_list<QWidget*>{f.textLabel11, f.textLabel91, f.textBeginngesendet,
                                                              f.textEndegesendet})
                w->show();
            pBSendenBeginn = ersetze_beschriftung(f.textLabel11, f.textLabel11->text());
            f.textLabel11 = nullptr;
            pBSendenEnde = ersetze_beschriftung(f.textLabel91, f.textLabel91->text());
            f.textLabel91 = nullptr;
            connect(pBWeitergabe, &QPushButton::clicked, this, &W::pBWeitergabeSlot);
            connect(pBWeitergabe2, &QPushButton::clicked, this, &W::pBWeitergabe2Slot);
            connect(pBvorOrt, &QPushButton::clicked, this, &W::pBpBvorOrtSlot);
            connect(pBSchadenbehoben, &QPushButton::clicked, this, &W::pBSchadenbehobenSlot);
            connect(pBSendenBeginn, &QPushButton::clicked, this, &W::pBSendenBeginnSlot);
            connect(pBSendenEnde, &QPushButton::clicked, this, &W::pBSendenEndeSlot);
            // Each object is tied to the label of its send state and belongs to the page. sende
            // hands it to the mail service as a plain pointer.
            fbeginn_status = std::make_unique<CSSGasInterface>(f.textBeginngesendet);
            fende_status = std::make_unique<CSSGasInterface>(f.textEndegesendet);
        }
    } else if (kunde == 1) {
        f.textLabel3->setText(tr("Verständigung Entstörungsdienst"));
        f.textLabel4->setText(tr("Verständigung Regiebereitschaft Gas"));
        verberge({f.Lgefahrenabwehr, f.fgefahrenabwehr, f.fgefahrenabwehrpB, f.fgefahrenabwehrC});
    } else if (kunde == 3) {
        // The captions come from the display names of the two columns. Without the table the
        // captions of the form stay.
        if (const CDBTabelle* t = gib_gas_tabelle(e_t_gasstoerungen)) {
            f.Lum13->setText(t->gib_gui_name(e_gs_v_wl_um13));
            f.Larbeit_erledigt->setText(t->gib_gui_name(e_gs_v_wl_um12));
        }
    }
    blockiere_signale(false);
}

// Defined here, where CSSGasInterface is a complete type; a unique_ptr can only delete its object
// where that is the case.
GasWeiterleitung_widget::~GasWeiterleitung_widget() = default;

// Builds the two tables that the shared methods work on. A row's position is its number: the slots
// pass it as a constant, and zeitziel in a name row refers to a time row. Inserting a row in the
// middle therefore shifts the slots, the connections and these references.
void GasWeiterleitung_widget::baue_ziele()
{
    ui_GasWeiterleitung& f = form;
    // The masks are read by folge: R checks the fault, M refreshes the message list, T updates the
    // Ampel of the entry form. Each time row has separate masks for a typed change, the take-over
    // of the current time and clearing.
    const unsigned RM = R | M, RMT = R | M | T;
    // The row of fum10 writes the column of step 3, matching the name row of fan10 below. The last
    // two rows have their flag set, so uebernimm_jetzt handles them with signals blocked and
    // without follow-up actions.
    fzeitziele = {
        {f.fum1, e_gs_v_wl_um1, RM, RM, RM, false},
        {f.fum2, e_gs_v_wl_um2, RMT, RMT, RMT, false},
        {f.fum3, e_gs_v_wl_um3, R, R, keine, false},
        {f.fum4, e_gs_v_wl_um4, R, R, keine, false},
        {f.fum5, e_gs_v_wl_um5, keine, keine, keine, false},
        {f.fum6, e_gs_v_wl_um6, keine, keine, keine, false},
        {f.fum7, e_gs_v_wl_um7, keine, keine, keine, false},
        {f.fum8, e_gs_v_wl_um8, keine, keine, keine, false},
        {f.fum9, e_gs_v_wl_um9, RMT, R, RMT, false},
        {f.fum10, e_gs_v_wl_um3, keine, keine, keine, false},
        {f.fum12, e_gs_v_wl_um12, RMT, RMT, RMT, false},
        {f.fum13, e_gs_v_wl_um13, keine, keine, keine, false},
        {f.fabgeschlossen, e_gs_v_wl_um10, RM, RM, RM, false},
        {f.fgefahrenabwehr, e_gs_v_wl_um11, keine, keine, keine, false},
        {f.farbeit_erledigt, e_gs_v_wl_um12, keine, keine, keine, true},
        {f.f_um13, e_gs_v_wl_um13, keine, keine, keine, true},
    };
    // A row ties the line edit and combo box to the number of the employee list, the name column
    // and the time row of the same step. The last flag says whether a changed name leads to a
    // check of the fault: yes for steps 1 to 4 and 9, no for 5 to 8 and 10.
    fnamensziele = {
        {f.fan1, f.ean1, 1, e_gs_s_wl_an1, 0, true},   {f.fan2, f.ean2, 2, e_gs_s_wl_an2, 1, true},
        {f.fan3, f.ean3, 3, e_gs_s_wl_an3, 2, true},   {f.fan4, f.ean4, 4, e_gs_s_wl_an4, 3, true},
        {f.fan5, nullptr, 0, e_gs_s_wl_an5, 4, false}, {f.fan6, nullptr, 0, e_gs_s_wl_an6, 5, false},
        {f.fan7, nullptr, 0, e_gs_s_wl_an7, 6, false}, {f.fan8, f.ean8, 8, e_gs_s_wl_an8, 7, false},
        {f.fan9, f.ean9, 9, e_gs_s_wl_an9, 8, true},   {f.fan10, f.ean10, 3, e_gs_s_wl_an3, 9, false},
    };
}

// The fixed value that leere_zeit writes into the fault, so that cleared times are stored in one
// common form.
CZeitVDN GasWeiterleitung_widget::gib_leere_zeit()
{
    CZeitVDN zeit;
    zeit.setze_werte(0, 0, 3001, 0, 0, 0, 0);
    return zeit;
}

// Puts a button in the label's place. The button's object name is the label's name with an ending,
// for example "a" becomes "a_knopf"; it is read before the replacement, after which the label
// should no longer be touched. The caller has to clear its own pointer to the label.
QPushButton* GasWeiterleitung_widget::ersetze_beschriftung(QLabel* label, const QString& text)
{
    auto* knopf = new QPushButton(text, this);
    knopf->setObjectName(label->objectName() + QStringLiteral("_knopf"));
    ersetze_widget(label, knopf);
    return knopf;
}

// A plain switch, not a counter: after two calls with true, a single false releases everything.
// Code that may run while the page is already blocked has to remember fladen and restore it, as
// setze_schreibberechtigung does.
void GasWeiterleitung_widget::blockiere_signale(bool ablockSignals)
{
    fladen = ablockSignals;
    blockSignals(ablockSignals);
    // Relies on the table order: rows 0 to 9 are the times of steps 1 to 10. The two closing times
    // are named separately because they stand further down in the table.
    for (size_t i = 0; i < 10; ++i) fzeitziele[i].feld->blockiere_signale(ablockSignals);
    form.fabgeschlossen->blockiere_signale(ablockSignals);
    form.fgefahrenabwehr->blockiere_signale(ablockSignals);
    for (const SNamensziel& n : fnamensziele) {
        n.name->blockSignals(ablockSignals);
        if (n.liste) n.liste->blockSignals(ablockSignals);
    }
    form.fMeldungstext->blockSignals(ablockSignals);
    form.cBKeineDaten->blockSignals(ablockSignals);
}

void GasWeiterleitung_widget::zeige_zeit(CDatumLineEdit2* feld, const CZeitVDN& wert)
{
    // Both tests are needed: a time can be marked as unset, or hold parts that make no valid Qt
    // date. Either way it is shown as unset.
    if (!wert.ist_ungueltig() && wert.gib_qdatetime().isValid()) {
        feld->setze_wert(wert.gib_qdatetime());
        return;
    }
    // Unset: the field stands on the first moment of its year, without a
    // value, and reports nothing.
    const bool gesperrt = feld->blockiere_signale(true);
    feld->setze_wert(QDateTime(QDate(feld->gib_jahr(), 1, 1), QTime(0, 0)));
    feld->setze_wert(QDateTime());
    feld->blockiere_signale(gesperrt);
}

// Shows a fault on the page. Null is ignored and the former fault stays. Only the pointer is kept
// and later edits write through it, so the fault has to live as long as the page works with it.
void GasWeiterleitung_widget::setze_stoerung(CGasStoerung* astoerung)
{
    if (!astoerung) return;
    fstoerung = astoerung;
    blockiere_signale(true);
    // Comes before the times: it gives the fields the year of the fault's key, and zeige_zeit uses
    // a field's year to place an unset time.
    setze_pflicht(astoerung);
    form.cBKeineDaten->setChecked(astoerung->gib_bool(e_gs_b_wl_keineDaten));
    for (const SZeitziel& z : fzeitziele) zeige_zeit(z.feld, astoerung->gib_zeit(z.spalte));
    // Fields with a shared column get the same value: fan3 and fan10 both show the name of step 3,
    // and the constructor has left only one of them visible.
    for (const SNamensziel& n : fnamensziele) {
        const CQString name = astoerung->gib_string(n.spalte);
        // The same choice as in the constructor, so the value goes into the widget the user sees,
        // and name_geaendert reads it from there.
        if (n.liste && hat_liste(n.mitarbeiterliste)) {
            fuelle_combobox(n.liste, gib_mitarbeiterliste(n.mitarbeiterliste), name, true, true);
        } else {
            n.name->setze_text(name);
            // A long name then shows its beginning instead of its end.
            n.name->setCursorPosition(0);
        }
    }
    // As plain text: a remark that looks like markup stays as it was typed
    // (shown as rich text, the field's plain text would lose the tags).
    form.fMeldungstext->setPlainText(astoerung->gib_bemerkung_30minuten());
    if (gib_ovmisc_kundenversion() == 24) {
        const CQString beginn = astoerung->gib_string(e_gs_s_email_beginn);
        if (!beginn.isEmpty()) form.textBeginngesendet->setText(beginn);
        const CQString ende = astoerung->gib_string(e_gs_s_email_ende);
        if (!ende.isEmpty()) form.textEndegesendet->setText(ende);
    }
    blockiere_signale(false);
}

// Entries are open only with write permission and without the "no data" mark. With permission and
// the mark set, the entries are locked but the check box stays usable, since otherwise the mark
// could not be taken back. Without permission the check box is locked too.
void GasWeiterleitung_widget::setze_schreibberechtigung(bool berechtigung)
{
    // The page may be in the middle of a load, so the former blocking is restored instead of
    // simply released.
    const bool vorher = fladen;
    blockiere_signale(true);
    const bool keine_daten = fstoerung && fstoerung->gib_bool(e_gs_b_wl_keineDaten);
    setze_eingaben_aktiv(this, berechtigung && !keine_daten);
    form.cBKeineDaten->setEnabled(berechtigung);
    blockiere_signale(vorher);
}

void GasWeiterleitung_widget::keineDatenSlot(bool atoggle)
{
    if (!darf_schreiben()) return;
    fstoerung->setze_bool(e_gs_b_wl_keineDaten, atoggle);
    // Locks or opens the entries but erases nothing: times and names already stored stay in the
    // fault. The check box is enabled again right after, so that the user can undo the mark.
    setze_eingaben_aktiv(this, !atoggle);
    form.cBKeineDaten->setEnabled(true);
}

// Sets the mandatory marks of steps 3 and 4 for customer 1, and for every customer the year in the
// time fields. Null is ignored.
void GasWeiterleitung_widget::setze_pflicht(CGasStoerung* astoerung)
{
    if (!astoerung) return;
    ui_GasWeiterleitung& f = form;
    if (gib_ovmisc_kundenversion() == 1) {
        bool zahl = false;
        // The level is stored as text. " 2 " is read as 2 after trimming; text that is no number
        // counts as 0.
        int stufe = QString(astoerung->gib_string(e_gs_s_meld_alarmstufe)).trimmed().toInt(&zahl, 10);
        if (!zahl) stufe = 0;
        if (astoerung->gib_string(e_gs_s_wl_an3).isEmpty()) f.fan3->setze_text(CQString());
        if (astoerung->gib_string(e_gs_s_wl_an4).isEmpty()) f.fan4->setze_text(CQString());
        // Level 1 makes neither step mandatory, level 2 makes step 3 mandatory, and level 3 makes
        // steps 3 and 4 mandatory, each with its name and time together.
        if (stufe >= 1 && stufe <= 3) {
            const bool drei = stufe >= 2, vier = stufe == 3;
            f.fum3->setze_pflicht(drei);
            f.fan3->setze_pflicht(drei);
            f.fum4->setze_pflicht(vier);
            f.fan4->setze_pflicht(vier);
        }
    }
    // The year comes from the fault's key, not from today's date, so an older fault opened in a
    // later year keeps its own year.
    const CQString jahr(QString::number(astoerung->gib_schluessel().gib_jahr()));
    for (CDatumLineEdit2* feld : {f.fum1, f.fum2, f.fum3, f.fum4, f.fum5, f.fum6, f.fum7, f.fum8, f.fum9, f.fum10,
                                  f.fum12, f.fum13, f.fgefahrenabwehr, f.fabgeschlossen, f.farbeit_erledigt})
        feld->setze_jahr_text(jahr);
}

QString GasWeiterleitung_widget::gib_meldungstext() const { return form.fMeldungstext->toPlainText(); }

// The Austrian variant hides the remark field, and Meldungstext_slot ignores it there as well.
// Both have to stay in step with the constructor.
bool GasWeiterleitung_widget::hat_meldungstext() const { return !ist_oesterreich_variante(); }

// ---- time and name actions

void GasWeiterleitung_widget::folge(unsigned folgen)
{
    if (folgen & R) pruefe_gas_stoerung(fstoerung);
    if (folgen & M)
        if (CUX_Gas* modul = gib_gas_modul()) modul->SlotAktualisiereMeldungsliste();
    if (folgen & T)
        if (ferfassungswidget) ferfassungswidget->AktualisiereAmpel_slot();
}

// Takes over a time the user has changed in the field. ziel is the row in fzeitziele and is not
// checked against the table's size.
void GasWeiterleitung_widget::zeit_geaendert(int ziel)
{
    // fstoerung is used below without a check of its own, so this gate also has to hold back a
    // page without a fault. The same goes for the methods after it.
    if (!darf_schreiben()) return;
    const SZeitziel& z = fzeitziele[static_cast<size_t>(ziel)];
    fstoerung->setze_zeit(z.spalte, z.feld->gib_zeit());
    folge(z.nach_aenderung);
}

void GasWeiterleitung_widget::uebernimm_jetzt(int ziel)
{
    if (!darf_schreiben()) return;
    const SZeitziel& z = fzeitziele[static_cast<size_t>(ziel)];
    // The moment is taken once and used for both the field and the fault, so the two cannot differ
    // by a second.
    CZeitVDN jetzt;
    jetzt.setze_jetzt();
    // For the two rows with this flag, the current time is shown and stored while the page is
    // blocked, and no follow-up runs. The block has to be released before the return, or the page
    // would ignore later entries.
    if (z.jetzt_gesperrt) blockiere_signale(true);
    z.feld->setze_wert(jetzt.gib_qdatetime());
    fstoerung->setze_zeit(z.spalte, jetzt);
    if (z.jetzt_gesperrt) {
        blockiere_signale(false);
        return;
    }
    folge(z.nach_jetzt);
}

void GasWeiterleitung_widget::leere_zeit(int ziel)
{
    if (!darf_schreiben()) return;
    const SZeitziel& z = fzeitziele[static_cast<size_t>(ziel)];
    // The fault is written after the field. Should the field report its move to the start of the
    // year, zeit_geaendert would store that moment, and the empty time written next replaces it.
    z.feld->setze_jahresanfang();
    fstoerung->setze_zeit(z.spalte, gib_leere_zeit());
    folge(z.nach_leeren);
}

// Stores a changed name and, if the step has no time yet, gives its time field a starting day.
// schritt is the row in fnamensziele, so step 1 is row 0.
void GasWeiterleitung_widget::name_geaendert(int schritt)
{
    if (!darf_schreiben()) return;
    const SNamensziel& n = fnamensziele[static_cast<size_t>(schritt)];
    const CQString name = n.liste && hat_liste(n.mitarbeiterliste) ? CQString(n.liste->currentText()) : n.name->gib_text();
    fstoerung->setze_string(n.spalte, name);
    // The time belonging to the name is found through its row number: step 10 refers to row 9,
    // fum10, which uses the same column as step 3.
    const SZeitziel& z = fzeitziele[static_cast<size_t>(n.zeitziel)];
    // A time that is already set is never overwritten. For a report of 5 March at 14:30 the field
    // gets 5 March at 00:00, so the user only has to enter the time of day.
    if (fstoerung->gib_zeit(z.spalte).ist_ungueltig() && !n.name->gib_text().isEmpty()) {
        // The day of the report at 00:00; without a report time no day.
        const CZeitVDN meldezeit = fstoerung->gib_zeit(e_gs_v_meld_zeit);
        QDateTime tag;
        if (!meldezeit.ist_ungueltig())
            tag = QDateTime(QDate(meldezeit.gib_jahr(), meldezeit.gib_monat(), meldezeit.gib_tag()), QTime(0, 0));
        z.feld->setze_wert(tag);
    }
    if (n.pruefen) folge(R);
}

// The numbers in these slots and the two groups after it are rows of fzeitziele, not step numbers:
// step 1 is row 0, and um12_slot passes 10. The signal's bool is not used, since the value is read
// from the field.
void GasWeiterleitung_widget::um1_slot(bool) { zeit_geaendert(0); }
void GasWeiterleitung_widget::um2_slot(bool) { zeit_geaendert(1); }
void GasWeiterleitung_widget::um3_slot(bool) { zeit_geaendert(2); }
void GasWeiterleitung_widget::um4_slot(bool) { zeit_geaendert(3); }
void GasWeiterleitung_widget::um5_slot(bool) { zeit_geaendert(4); }
void GasWeiterleitung_widget::um6_slot(bool) { zeit_geaendert(5); }
void GasWeiterleitung_widget::um7_slot(bool) { zeit_geaendert(6); }
void GasWeiterleitung_widget::um8_slot(bool) { zeit_geaendert(7); }
void GasWeiterleitung_widget::um9_slot(bool) { zeit_geaendert(8); }
void GasWeiterleitung_widget::um10_slot(bool) { zeit_geaendert(9); }
void GasWeiterleitung_widget::um12_slot(bool) { zeit_geaendert(10); }
void GasWeiterleitung_widget::um13_slot(bool) { zeit_geaendert(11); }
void GasWeiterleitung_widget::abgeschlossen_slot(bool) { zeit_geaendert(12); }
void GasWeiterleitung_widget::gefahrenabwehr_slot(bool) { zeit_geaendert(13); }
void GasWeiterleitung_widget::arbeit_erledigt_slot(bool) { zeit_geaendert(14); }
void GasWeiterleitung_widget::f_um13_slot(bool) { zeit_geaendert(15); }

// Same row numbers as the change slots, so the two slots of a field write the same column.
void GasWeiterleitung_widget::uebernahme1Slot() { uebernimm_jetzt(0); }
void GasWeiterleitung_widget::uebernahme2Slot() { uebernimm_jetzt(1); }
void GasWeiterleitung_widget::uebernahme3Slot() { uebernimm_jetzt(2); }
void GasWeiterleitung_widget::uebernahme4Slot() { uebernimm_jetzt(3); }
void GasWeiterleitung_widget::uebernahme5Slot() { uebernimm_jetzt(4); }
void GasWeiterleitung_widget::uebernahme6Slot() { uebernimm_jetzt(5); }
void GasWeiterleitung_widget::uebernahme7Slot() { uebernimm_jetzt(6); }
void GasWeiterleitung_widget::uebernahme8Slot() { uebernimm_jetzt(7); }
void GasWeiterleitung_widget::uebernahme9Slot() { uebernimm_jetzt(8); }
void GasWeiterleitung_widget::uebernahme10Slot() { uebernimm_jetzt(9); }
void GasWeiterleitung_widget::uebernahme12Slot() { uebernimm_jetzt(10); }
void GasWeiterleitung_widget::uebernahme13Slot() { uebernimm_jetzt(11); }
void GasWeiterleitung_widget::uebernahmeabgeschlossenSlot() { uebernimm_jetzt(12); }
void GasWeiterleitung_widget::uebernahmegefahrenabwehrSlot() { uebernimm_jetzt(13); }
void GasWeiterleitung_widget::uebernahmearbeit_erledigtSlot() { uebernimm_jetzt(14); }
void GasWeiterleitung_widget::uebernahme_um13Slot() { uebernimm_jetzt(15); }

// Same row numbers again; clearing and typing thus lead to the same column of the fault.
void GasWeiterleitung_widget::clear1Slot() { leere_zeit(0); }
void GasWeiterleitung_widget::clear2Slot() { leere_zeit(1); }
void GasWeiterleitung_widget::clear3Slot() { leere_zeit(2); }
void GasWeiterleitung_widget::clear4Slot() { leere_zeit(3); }
void GasWeiterleitung_widget::clear5Slot() { leere_zeit(4); }
void GasWeiterleitung_widget::clear6Slot() { leere_zeit(5); }
void GasWeiterleitung_widget::clear7Slot() { leere_zeit(6); }
void GasWeiterleitung_widget::clear8Slot() { leere_zeit(7); }
void GasWeiterleitung_widget::clear9Slot() { leere_zeit(8); }
void GasWeiterleitung_widget::clear10Slot() { leere_zeit(9); }
void GasWeiterleitung_widget::clear12Slot() { leere_zeit(10); }
void GasWeiterleitung_widget::clear13Slot() { leere_zeit(11); }
void GasWeiterleitung_widget::clearabgeschlossenSlot() { leere_zeit(12); }
void GasWeiterleitung_widget::cleargefahrenabwehrSlot() { leere_zeit(13); }
void GasWeiterleitung_widget::cleararbeit_erledigtSlot() { leere_zeit(14); }
void GasWeiterleitung_widget::clear_um13Slot() { leere_zeit(15); }

// Here the numbers are rows of fnamensziele, each one less than the step in the slot's name.
void GasWeiterleitung_widget::an1_slot() { name_geaendert(0); }
void GasWeiterleitung_widget::an2_slot() { name_geaendert(1); }
void GasWeiterleitung_widget::an3_slot() { name_geaendert(2); }
void GasWeiterleitung_widget::an4_slot() { name_geaendert(3); }
void GasWeiterleitung_widget::an5_slot() { name_geaendert(4); }
void GasWeiterleitung_widget::an6_slot() { name_geaendert(5); }
void GasWeiterleitung_widget::an7_slot() { name_geaendert(6); }
void GasWeiterleitung_widget::an8_slot() { name_geaendert(7); }
void GasWeiterleitung_widget::an9_slot() { name_geaendert(8); }
void GasWeiterleitung_widget::an10_slot() { name_geaendert(9); }

// ---- remark, templates, pass-on and send

void GasWeiterleitung_widget::Meldungstext_slot()
{
    if (ist_oesterreich_variante() || !darf_schreiben()) return;
    const CQString text(form.fMeldungstext->toPlainText());
    fstoerung->setze_bemerkung_30minuten(text);
    pruefe_gas_stoerung(fstoerung);
    if (ferfassungswidget && ferfassungswidget->fkritMeldungshinweis)
        ferfassungswidget->fkritMeldungshinweis->setVisible(text.isEmpty());
}

void GasWeiterleitung_widget::textvorlageSlot()
{
    // The templates come from a service that can be left unset; the user then gets a message
    // instead of an empty list.
    const auto& vorlagen = gib_gas_weiterleitung_dienste().vorlagetexte;
    if (!vorlagen) {
        melde_nicht_verfuegbar(tr("Auswahl Vorlagetext"));
        return;
    }
    CAwAuswahlliste liste(gib_hauptwidget(), CQString("PopupView"), true);
    liste.resize(liste.minimumSizeHint().expandedTo(QSize(260, 150)));
    liste.setWindowTitle(tr("Auswahl Vorlagetext"));
    liste.neue_spalte(CQString(tr("Vorlagetext")));
    for (const QString& text : vorlagen(7)) liste.neue_zeile({text}, false);
    // The wait cursor is off while the user chooses and on while the text is inserted. The call at
    // the end of the method switches it off on both paths, also when the dialog was cancelled.
    setze_wartecursor(false);
    if (liste.exec() == QDialog::Accepted) {
        setze_wartecursor(true);
        const QList<int> auswahl = liste.gib_auswahl();
        if (!auswahl.isEmpty()) {
            const QString vorlage = liste.gib_wert(auswahl.first(), 0).toString();
            // The template goes in front of the existing remark without a separator: "AB" before
            // "cd" gives "ABcd". The slot is then called directly, so storing the text does not
            // depend on the field's signal.
            form.fMeldungstext->setPlainText(vorlage + form.fMeldungstext->toPlainText());
            Meldungstext_slot();
        }
    }
    setze_wartecursor(false);
}

// Lets the user pick an employee and enters that person in the given field and column. The setting
// supplies the starting selection, with a fixed text when it is empty. A cancelled dialog or a
// missing choice leaves the field and the fault as they were.
void GasWeiterleitung_widget::weitergabe(const char* einstellung, CLineEdit* feld, unsigned spalte)
{
    if (!fstoerung) return;
    QString firma = gib_einstellung(CQString(einstellung), true).toString();
    if (firma.isEmpty()) firma = QStringLiteral("Erdgas");
    CMitarbeiterauswahl auswahl(this, CQString("CMitarbeiterauswahl"), CQString(firma));
    if (auswahl.exec() != QDialog::Accepted) return;
    const CMitarbeiter* m = auswahl.gib_gewaehlten_mitarbeiter();
    if (!m) return;
    // Gives "Organisation / Vorname Nachname (Email)". The separators are added even when a part
    // is empty.
    const QString text = m->gib_string(ei_mt_s_organisation) + QStringLiteral(" / ") + m->gib_string(ei_mt_s_vorname) +
                         QLatin1Char(' ') + m->gib_string(ei_mt_s_nachname) + QStringLiteral(" (") +
                         m->gib_string(ei_mt_s_email) + QLatin1Char(')');
    feld->setze_text(CQString(text));
    feld->setCursorPosition(0);
    // The text is read back from the field, so the fault holds what the field really took over.
    fstoerung->setze_string(spalte, feld->gib_text());
}

// Each button has its own setting for the selection. The field and column of a call have to match
// the row in fnamensziele; the second button therefore pairs fan10 with the name column of step 3.
void GasWeiterleitung_widget::pBWeitergabeSlot() { weitergabe("/HUVANTO/Bereichsauswahl_5", form.fan1, e_gs_s_wl_an1); }
void GasWeiterleitung_widget::pBWeitergabe2Slot() { weitergabe("/HUVANTO/Bereichsauswahl_6", form.fan10, e_gs_s_wl_an3); }
void GasWeiterleitung_widget::pBpBvorOrtSlot() { weitergabe("/HUVANTO/Bereichsauswahl_7", form.fan2, e_gs_s_wl_an2); }
void GasWeiterleitung_widget::pBSchadenbehobenSlot() { weitergabe("/HUVANTO/Bereichsauswahl_8", form.fan9, e_gs_s_wl_an9); }

// Sends the mail for the beginn (art 0) or the end (art 1) through a service that may be unset.
// The service reports by text: an empty result means success, anything else is logged and shown to
// the user.
void GasWeiterleitung_widget::sende(int art, CSSGasInterface* handle)
{
    if (!fstoerung) return;
    const QString titel = art == 0 ? tr("Beginn senden") : tr("Ende senden");
    const auto& senden = gib_gas_weiterleitung_dienste().sende_statusmail;
    if (!senden) {
        melde_nicht_verfuegbar(titel);
        return;
    }
    const QString fehler = senden(fstoerung, art, handle);
    if (fehler.isEmpty()) return;
    // The page's entries stay in the fault; only the mail is missing.
    CQCat::gib_instanz()->error(CQString(fehler));
    CQMessageBox::critical(this, gib_programmname(), CQString(fehler));
}

// The status objects exist only for customer 24, as do the buttons connected to these slots.
// Calling the slots from elsewhere would pass a null handle for other customers.
void GasWeiterleitung_widget::pBSendenBeginnSlot() { sende(0, fbeginn_status.get()); }
void GasWeiterleitung_widget::pBSendenEndeSlot() { sende(1, fende_status.get()); }
