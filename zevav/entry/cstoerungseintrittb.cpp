/*
 * Runs an entry page on which one fault record is shown, edited and written back field by field.
 * setze_stoerung takes the record and lets lade_werte choose catalogues, show or hide fields by
 * year, entry mode and customer version, and then fill in the values. From then on each change
 * signal leads to a slot that checks fladend and ist_editierbar, writes to the fault and refreshes
 * whatever depends on the new value. The shared state is fstoerung, fladend, feditierbar and the
 * signal blocking; together they keep values set by the program from being written back as if a
 * user had typed them. The page has to be built, given a fault and made editable before its slots
 * store anything.
 */
#include "zevav/entry/cstoerungseintrittb.h"

#include "zevav/entry/cstoerungseintritt_droenmel.h"
#include "zevav/entry/cstoerungseintritt_energiequessa.h"
#include "zevav/entry/cstoerungseintritt_murvask.h"
#include "zevav/entry/cstoerungseintritt_plondrek.h"
#include "zevav/entry/cstoerungseintritt_saltrevin.h"
#include "zevav/entry/cstoerungseintritt_trasvel.h"
#include "zevav/entry/cstoerungserfassungwidgetimpl.h"
#include "zevav/entry/eintritt_b_hilfen.h"
#include "zevav/entry/eintritt_logik.h"

#include "evaluations/causwahl_mitfilter.h"
#include "evaluations/cpopupauswahl.h"
#include "users/db/cbvdatabase.h"
#include "users/verwaltung/benannte_bilder.h"
#include "zevav/model/ceingabeinterface.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/stoerungscodes.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/formularhilfen.h"
#include "foundation/shell/caction.h"
#include "foundation/shell/ccombobutton.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/cvalidatoren.h"
#include "foundation/widgets/guihilfen.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTextCursor>
#include <QTextEdit>
#include <QtDebug>

#include <initializer_list>

namespace {

// Marks a number as not given, for int keys and for the double earth-fault values alike. The value
// is exactly representable as a double, so comparing with == is reliable.
constexpr int NICHT_GESETZT = 99999999;

// Looks the text up in the context CStoerungseintrittB, so the translation entries must stay under
// that class name even though this is a free function.
QString tr_b(const char* text) { return QCoreApplication::translate("CStoerungseintrittB", text); }

QColor pflichtfarbe() { return gib_sv_farbe_pflichteintrag().gib_qcolor(); }
QColor nichtvdn_farbe() { return gib_sv_farbe_nichtvdn().gib_qcolor(); }

// Null entries are skipped, so callers may pass a widget that does not exist yet, such as
// fnbbutton before ersetze_nblabel has run.
void zeige(std::initializer_list<QWidget*> widgets, bool an)
{
    for (QWidget* w : widgets)
        if (w) w->setVisible(an);
}

CInfoBasis* katalog(const char* name) { return finde_infobasis(CQString(name)); }

// Keys cross between Qt strings and std::string as UTF-8 in both directions. Both helpers must
// keep the same encoding, or keys with umlauts would no longer match.
std::string als_std(const CQString& text) { return text.toUtf8().toStdString(); }
CQString als_cq(const std::string& text) { return CQString(QString::fromUtf8(text.c_str())); }

// Internal cause number of a cause key; 99999999 when unknown.
int anlass_nr(const std::string& text)
{
    // An unknown key is turned from an exception into a number, so callers can compare directly.
    // With 99999999 a test such as nr == 49 simply fails and the general case applies.
    try {
        return gib_vdn_stoerungsanlass(text);
    } catch (CFehlerBasis&) {
        return NICHT_GESETZT;
    }
}

}  // namespace

// Builds the form, then adds at most one customer page chosen by customer version, and wires
// everything in initialisiere. The customer page is created first, but it receives its fault
// later, in lade_kundenfelder or after a change of the fault type.
CStoerungseintrittB::CStoerungseintrittB(QWidget* eltern, const CQString& name)
    : CWidget(eltern, name, Qt::WindowFlags())
{
    form.setupUi(this);
    // The grid is found through the parent of a label in it, not by name. If that layout is no
    // QGridLayout, the cast gives null and the page works on without a customer page.
    auto* gitter = form.fstoerendeLabel2->parentWidget() ? form.fstoerendeLabel2->parentWidget()->layout() : nullptr;
    fseitengitter = qobject_cast<QGridLayout*>(gitter);
    if (!fseitengitter) {
        qDebug() << "Layout ist kein GridLayout";
    } else {
        QWidget* kundenseite = nullptr;
        switch (gib_ovmisc_kundenversion()) {
        case 29:
            // The double assignment keeps two views of one object: the typed member for later
            // calls such as setze_stoerung, and the plain QWidget pointer for the grid code below
            // the switch.
            kundenseite = fquessa =
                new CStoerungseintritt_EnergieQuessa(this, CQString("CStoerungseintritt_EnergieQuessa"));
            break;
        case 11:
            kundenseite = fsaltrevin = new CStoerungseintritt_Saltrevin(this, CQString("CStoerungseintritt_Saltrevin"));
            break;
        case 10:
            kundenseite = ftrasvel = new CStoerungseintritt_Trasvel(this, CQString("CStoerungseintritt_Trasvel"));
            break;
        case 3:
            kundenseite = fdroenmel = new CStoerungseintritt_DROENMEL(this, CQString("CStoerungseintritt_DROENMEL"));
            break;
        case 36:
            kundenseite = fplondrek = new CStoerungseintritt_PLONDREK(this, CQString("CStoerungseintritt_PLONDREK"));
            break;
        case 2:
            kundenseite = fmurvask = new CStoerungseintritt_Murvask(this, CQString("CStoerungseintritt_Murvask"));
            break;
        default:
            break;
        }
        if (kundenseite) {
            // A name that the page's own constructor has set is kept; the class name is just the
            // fallback.
            if (kundenseite->objectName().isEmpty()) kundenseite->setObjectName(kundenseite->metaObject()->className());
            // Cell row 1, column 0 of the grid is where the customer page goes, so the form must
            // leave that cell free.
            fseitengitter->addWidget(kundenseite, 1, 0, 1, 1, Qt::Alignment());
        }
    }
    initialisiere();
}

CStoerungseintrittB::~CStoerungseintrittB() = default;

// One-time setup that does not depend on a fault: catalogues, colours, tab order, basic visibility
// and connections. Anything that depends on the year or entry mode belongs in lade_werte, which
// runs again for each fault.
void CStoerungseintrittB::initialisiere()
{
    const unsigned kv = gib_ovmisc_kundenversion();
    form.fstoeranlassAuswahl->setze_infobasis(katalog("Stoerungsanlass_B"));
    form.fstoeranlassAuswahlEDFS->setze_infobasis(katalog("Stoerungsanlass EDFS"));
    form.fstoerauswirkBAuswahl->setze_infobasis(katalog("Stoerungsauswirkung"));
    form.ffehlerartCAuswahl->setze_infobasis(katalog("Fehlerart"));
    form.feinbruchUEAuswahl->setze_infobasis(katalog("Spannungseinbruch"));
    form.fversorgunsuntREAuswahl->setze_infobasis(katalog("Versorgungsunterbrechung"));
    form.frueckwirkAuswahl->setze_infobasis(katalog("Rueckwirkung aus nicht betrachtetem Netz"));
    form.fHGAuswahl->setze_infobasis(katalog("Hoehere Gewalt"));
    // The input mode is switched off first and then fixed, so these two lists keep that state.
    for (CPopupAuswahl* frei : {form.feinbruchUEAuswahl, form.fversorgunsuntREAuswahl}) {
        frei->setze_eingabemodus(false);
        frei->fixiere_eingabemodus(true);
    }

    form.ftimeEdit2->setze_pflichtfarbe(pflichtfarbe());
    form.ftimeEdit2->setze_pflicht(true);
    // The arrival and announcement dates are mandatory in customer versions 2 and 20. For other
    // versions the same widgets exist but are hidden further down.
    if (kv == 2 || kv == 20) {
        for (CDatumLineEdit2* d : {form.fmurvask_eintreffenEdit2, form.fmurvask_zeitpunktEdit2}) {
            d->setze_normalfarbe(nichtvdn_farbe());
            d->setze_pflichtfarbe(pflichtfarbe());
            d->setze_pflicht(true);
        }
    }

    QWidget::setTabOrder(form.ftimeEdit2, form.fstoeranlassAuswahl);
    QWidget::setTabOrder(form.fendeEdit2, form.fstoeranlassAuswahl);
    const QWidget* kette[] = {form.fstoeranlassAuswahl,      form.fstoeranlassAuswahlEDFS, form.fstoerauswirkBAuswahl,
                              form.ffehlerartCAuswahl,       form.fversorgunsuntREAuswahl, form.feinbruchUEAuswahl,
                              form.frueckwirkAuswahl,        form.fmurvask_eintreffenEdit2, form.cmurvask_bekanntgabe,
                              form.fmurvask_zeitpunktEdit2, form.lineEditAnmerkung,       form.lineEditNaturkat};
    // Links each widget to the one before it. The 12 entries give 11 calls, from i = 1 to i = 11;
    // Qt needs the pairs in chain order, because each call moves the second widget to just behind
    // the first.
    for (size_t i = 1; i < sizeof(kette) / sizeof(kette[0]); ++i)
        QWidget::setTabOrder(const_cast<QWidget*>(kette[i - 1]), const_cast<QWidget*>(kette[i]));

    // These fields start hidden. Later code shows those that the customer version or the fault
    // calls for, for example the end time through verwalte_eingabe_stoerungsbeginn.
    zeige({form.fstoerklassEDFSLabel, form.fstoeranlassAuswahlEDFS, form.fstoerendeLabel2, form.fendeEdit2,
           form.ftaetigkeitLabel, form.ftaetigkeitcomboBox, form.faggregatcB, form.fHGtextLabel, form.fHGAuswahl,
           form.fHGtextEdit, form.fHGVerwendetcB},
          false);

    if (kv == 2 || kv == 20) {
        if (kv == 20) {
            form.fmurvask_eintreffenLabel2->setText(tr_b("Meldungseingang"));
            zeige({form.fmurvask_eintreffen_vor_vuLabel, form.fmurvask_eintreffen_vor_vucheckBox}, false);
        }
        // The position in this list is what gets stored: murvask_bekanntgabe_slot saves
        // currentIndex and lade_kundenfelder selects by it again. A changed order of firmen()
        // would therefore make stored faults show another company.
        for (const auto& [nummer, name] : CNetzBetreiberData::firmen()) {
            (void)nummer;
            form.cmurvask_bekanntgabe->fuege_eintrag_ein(name);
        }
        setze_basisfarbe(form.cmurvask_bekanntgabe, pflichtfarbe());
    } else {
        zeige({form.fmurvask_eintreffenLabel2, form.fmurvask_eintreffenEdit2, form.fmurvask_gvuLabel,
               form.fmurvask_bekanntgabeLabel, form.cmurvask_bekanntgabe, form.fmurvask_zeitpunktLabel2,
               form.fmurvask_zeitpunktEdit2, form.fmurvask_eintreffen_vor_vuLabel,
               form.fmurvask_eintreffen_vor_vucheckBox},
              false);
    }

    if (kv == 1) {
        lade_taetigkeitBox();
        zeige({form.ftaetigkeitLabel, form.ftaetigkeitcomboBox, form.faggregatcB}, true);
    }

    // Has to run before a fault is shown, because fnbbutton is created here and stands in for the
    // label from then on.
    ersetze_nblabel();

    connect(form.ftimeEdit2, &CDatumLineEdit2::date_changed_signal, this, &CStoerungseintrittB::datetime_changed_slot);
    connect(form.fendeEdit2, &CDatumLineEdit2::date_changed_signal, this, &CStoerungseintrittB::endetime_changed_slot);
    connect(form.fmurvask_eintreffenEdit2, &CDatumLineEdit2::date_changed_signal, this,
            &CStoerungseintrittB::murvask_eintreffen_changed_slot);
    connect(form.fmurvask_zeitpunktEdit2, &CDatumLineEdit2::date_changed_signal, this,
            &CStoerungseintrittB::murvask_zeitpunkt_changed_slot);
    // activated is sent for a choice by the user, not for setCurrentIndex in code, so filling the
    // box while loading does not write to the fault.
    connect(form.cmurvask_bekanntgabe, QOverload<int>::of(&QComboBox::activated), this,
            &CStoerungseintrittB::murvask_bekanntgabe_slot);
    // All eight pick lists share one slot, which tells them apart by the pointer it receives. A
    // further list also needs its branches in auswahl_geandert_slot and gib_gespeicherten_code.
    for (CPopupAuswahl* a : {form.fstoeranlassAuswahl, form.fstoeranlassAuswahlEDFS, form.fstoerauswirkBAuswahl,
                             form.ffehlerartCAuswahl, form.feinbruchUEAuswahl, form.fversorgunsuntREAuswahl,
                             form.frueckwirkAuswahl, form.fHGAuswahl})
        connect(a, &CPopupAuswahl::auswahl_geandert_signal, this, &CStoerungseintrittB::auswahl_geandert_slot);
    connect(form.lineEditNaturkat, &QLineEdit::textChanged, this, &CStoerungseintrittB::naturkat_changed_slot);
    connect(form.lineEditAnmerkung, &QLineEdit::textChanged, this, &CStoerungseintrittB::anmerkung_changed_slot);
    connect(form.fkatastropheCheck, &QCheckBox::toggled, this, &CStoerungseintrittB::hoehereGewaltChanged_slot);
    connect(form.faggregatcB, &QCheckBox::toggled, this, &CStoerungseintrittB::aggregatChanged_slot);
    connect(form.fHGVerwendetcB, &QCheckBox::toggled, this, &CStoerungseintrittB::HGVerwendetChanged_slot);
    connect(form.ftaetigkeitcomboBox, QOverload<int>::of(&QComboBox::activated), this,
            &CStoerungseintrittB::taetigkeitSlot);
    connect(form.fmurvask_eintreffen_vor_vucheckBox, &QCheckBox::toggled, this,
            &CStoerungseintrittB::Mitabeiter_vor_VUSlot);
    connect(form.fanzMAspinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &CStoerungseintrittB::mitarbeiterbedarfSlot);
    connect(form.fHGtextEdit, &QTextEdit::textChanged, this, &CStoerungseintrittB::HGtext_slot);
    connect(form.lineEditVerursacher, &QLineEdit::textChanged, this, &CStoerungseintrittB::verursacher_slot);
    connect(form.HR_NBL, &QLineEdit::textChanged, this, &CStoerungseintrittB::HR_NBL_changed_slot);
    // Qt calls the slots in the order of connection: the text is first cut to its limit and then
    // counted. In the other order the counter would briefly use the overlong text.
    connect(form.fKommentarTextEdit, &QTextEdit::textChanged, this, &CStoerungseintrittB::kommentar_begrenzen);
    connect(form.fKommentarTextEdit, &QTextEdit::textChanged, this, &CStoerungseintrittB::kommentar_zaehlen);

    form.lineEditNaturkat->setze_normalfarbe(nichtvdn_farbe());
    // The field starts mute. aktualisiere_netzbetreiber_hr and setze_editierbar lift the block
    // when the operator may be edited, so values set before that cannot reach HR_NBL_changed_slot.
    form.HR_NBL->blockSignals(true);
}

void CStoerungseintrittB::lade_taetigkeitBox()
{
    // Clearing first keeps the entries from doubling if the list is loaded again.
    form.ftaetigkeitcomboBox->clear();
    for (const QString& name : eintritt_logik::gib_taetigkeitsliste_ms()) form.ftaetigkeitcomboBox->addItem(name);
}

void CStoerungseintrittB::ersetze_nblabel()
{
    QGridLayout* g = form.gridLayout;
    // Fallback cell for a label that is not in the grid: row 12, column 0, one row high and two
    // columns wide. If indexOf finds the label, getItemPosition overwrites all four values.
    int zeile = 12, spalte = 0, zeilen = 1, spalten = 2;
    const int index = g->indexOf(form.fNBNrLabel);
    if (index >= 0) g->getItemPosition(index, &zeile, &spalte, &zeilen, &spalten);
    // The text is taken from the label before it goes, so the button begins with the wording of
    // the form. setze_hr_knopftext may replace it later, depending on the fault location.
    const QString text = form.fNBNrLabel->text();
    form.fNBNrLabel->hide();
    g->removeWidget(form.fNBNrLabel);
    fnbbutton = new CComboButton(this, CQString(), 0, this);
    fnbbutton->setObjectName(QStringLiteral("nbbutton"));
    fnbbutton->setze_text(text);
    fnbbutton->show();
    g->addWidget(fnbbutton, zeile, spalte, zeilen, spalten);
    connect(fnbbutton, &CComboButton::rightButtonPressed, this, &CStoerungseintrittB::rm_NBbuttonSlot);
}

void CStoerungseintrittB::blockiere_signale(bool ablock)
{
    // A plain switch, not a counter: a call with false releases the signals even if an outer
    // caller had blocked them. Methods called between the two calls must therefore not use it
    // themselves.
    fblockiert = ablock;
    blockSignals(ablock);
    // Four input widgets are muted here and the date fields below through their own method. Pick
    // lists missing from this list, and the text fields, still send signals; while loading,
    // fladend in their slots holds back the writing.
    for (QObject* o : std::initializer_list<QObject*>{form.fstoeranlassAuswahl, form.frueckwirkAuswahl,
                                                     form.fkatastropheCheck, form.cmurvask_bekanntgabe})
        o->blockSignals(ablock);
    for (CDatumLineEdit2* d :
         {form.ftimeEdit2, form.fendeEdit2, form.fmurvask_eintreffenEdit2, form.fmurvask_zeitpunktEdit2})
        d->blockiere_signale(ablock);
}

CErfassungsform* CStoerungseintrittB::gib_erfassungsform() const
{
    // The form given at registration goes before the one handed to setze_stoerung. Both may be
    // null, so callers test the result.
    if (ferfassungsform) return ferfassungsform;
    return fform;
}

bool CStoerungseintrittB::ist_editierbar() const
{
    // Three conditions must hold together: the page is released, a fault is present and that fault
    // is not write-protected. Since the slots ask this before writing, it also protects them from
    // a null fstoerung.
    return feditierbar && fstoerung && !fstoerung->ist_schreibgeschuetzt();
}

// ---- loading ----

void CStoerungseintrittB::zeige_stoerung(CStoerung* astoerung)
{
    // The cast gives null if the form is of another type. gib_erfassungsform still finds the form
    // then, because it looks at ferfassungsform first.
    setze_stoerung(astoerung, dynamic_cast<CStoerungserfassungWidgetImpl*>(ferfassungsform));
}

void CStoerungseintrittB::setze_stoerung(CStoerung* astoerung, CStoerungserfassungWidgetImpl* aform)
{
    // A null fault is ignored and the page keeps showing the previous one; this call cannot be
    // used to empty the page.
    if (!astoerung) return;
    fstoerung = astoerung;
    fform = aform;
    // fladend must be set before the first widget changes. It makes the slots return early, so
    // neither old nor half-loaded contents are written into the new fault.
    fladend = true;
    blockiere_signale(true);
    lade_werte();
    blockiere_signale(false);
    fladend = false;
    // Brings the counter up to date even if an error ended the loading before the comment was set.
    kommentar_zaehlen();
}

// Works in a fixed order: catalogues, then visibility and mandatory fields, then the links from
// fault to input fields, and the values last. The values come last because their display relies on
// the catalogues and field states set before.
void CStoerungseintrittB::lade_werte()
{
    CStoerung& s = *fstoerung;
    const unsigned jahr = s.gib_jahr();
    const bool modus_2_3 = s.ist_erfassungsmodus_2_oder_3();
    const bool modus_4 = s.ist_schema_i();
    const unsigned kv = gib_ovmisc_kundenversion();

    form.fstoeranlassAuswahl->leere_auswahl();
    form.fstoeranlassAuswahl->setze_infobasis(s.gib_anlasskatalog());

    if (!modus_4) {
        // The pick lists take the new views before the old ones go.
        auto auswirkung = erzeuge_katalog_ohne(katalog("Stoerungsauswirkung"), {QStringLiteral("97")});
        auto fehlerart = erzeuge_katalog_ohne(katalog("Fehlerart"), {QStringLiteral("81")});
        // The list gets a bare pointer while the member owns the view, so fauswirkung_ohne and
        // ffehlerart_ohne must live as long as the lists show these catalogues.
        form.fstoerauswirkBAuswahl->setze_infobasis(auswirkung.get());
        form.fstoerauswirkBAuswahl->leere_auswahl();
        form.ffehlerartCAuswahl->setze_infobasis(fehlerart.get());
        form.ffehlerartCAuswahl->leere_auswahl();
        fauswirkung_ohne = std::move(auswirkung);
        ffehlerart_ohne = std::move(fehlerart);
    } else {
        form.fstoerauswirkBAuswahl->setze_infobasis(katalog("Stoerungsauswirkung"));
        form.ffehlerartCAuswahl->setze_infobasis(katalog("Fehlerart"));
    }

    zeige({fnbbutton, form.HR_NBL}, false);
    zeige({form.feinbruchLabel, form.feinbruchUEAuswahl}, modus_4);
    // Shows the button and field just hidden again if this fault needs them. Hiding first clears
    // away the state of the fault shown before.
    aktualisiere_netzbetreiber_hr();

    const bool hr_pflicht = eintritt_logik::ist_hr_nb_pflicht(s.gib_erfassungsmodus(), jahr);
    form.HR_NBL->setze_pflicht(hr_pflicht);
    if (hr_pflicht)
        form.HR_NBL->setze_fehlerfarbe(pflichtfarbe());
    else
        form.HR_NBL->setze_normalfarbe(nichtvdn_farbe());
    form.lineEditNaturkat->setze_fehlerfarbe(pflichtfarbe());

    if (!modus_2_3) {
        form.fnaturkattextLabel->setText(tr_b("Höhere Gewalt HG"));
        zeige({form.fanmerkungtextLabel, form.lineEditAnmerkung}, false);
    }

    zeige_verursacher();

    if (modus_2_3) {
        form.fkatastropheCheck->hide();
        form.fnaturkattextLabel->setText(tr_b("Reg. außerg. Ereignis"));
        form.fnaturkattextLabel->setToolTip(tr_b("Regional außergewöhnliches Ereignis (RAE)"));
        // Validators are created once and belong to the page, so showing further faults does not
        // pile up new ones. The upper bound of 9999999 lies below 99999999, which keeps valid
        // input apart from the mark for a missing value.
        for (QLineEdit* e : {form.fc40_dauer_eEdit, form.fc40_dauer_deEdit, form.fc40_zevav_deEdit}) {
            if (!e->validator()) e->setValidator(new CDoubleValidator(0, 9999999, 2, this));
        }
        // lade_werte runs for each fault shown. Without this flag every further fault would add a
        // connection, and one keystroke would run the slots several times.
        if (!ferdschluss_verbunden) {
            connect(form.fc40_dauer_eEdit, &QLineEdit::textChanged, this, &CStoerungseintrittB::c40_dauer_eSlot);
            connect(form.fc40_dauer_deEdit, &QLineEdit::textChanged, this, &CStoerungseintrittB::c40_dauer_deSlot);
            connect(form.fc40_zevav_deEdit, &QLineEdit::textChanged, this, &CStoerungseintrittB::c40_zevav_deSlot);
            ferdschluss_verbunden = true;
        }
        form.lineEditNaturkat->setze_pflicht(false);
        form.lineEditNaturkat->setze_normalfarbe(nichtvdn_farbe());
    } else if (jahr >= 2006) {
        if (s.gilt_modusregel(true)) {
            zeige({form.fnaturkattextLabel, form.lineEditNaturkat, form.fkatastropheCheck}, false);
            zeige({form.fHGtextLabel, form.fHGAuswahl, form.fHGtextEdit}, true);
        } else {
            form.lineEditNaturkat->setze_normalfarbe(Qt::white);
            form.lineEditNaturkat->setze_pflicht(true);
        }
    } else {
        zeige({form.fnaturkattextLabel, form.lineEditNaturkat, form.fkatastropheCheck}, false);
    }

    zeige({form.fanzMALabel, form.fanzMAspinBox}, false);

    // Stays true unless the begin is locked below; in that case the stored begin is not put into
    // the field either.
    bool beginn_editierbar = true;
    if (!s.ist_niederspannung() || modus_4) {
        form.ftimeEdit2->setze_jahr_text(CQString(QString::number(jahr)));
        form.ftimeEdit2->setze_jahrpruefung(true, true);
        // Decides whether the end field is visible for this fault. It does nothing unless the
        // customer version is 1 or 24.
        verwalte_eingabe_stoerungsbeginn(false);
    } else {
        beginn_editierbar = false;
        form.ftimeEdit2->setze_aktiv(false);
        form.ftimeEdit2->setze_sperre_aktiv(true);
        // These versions hide the begin and most pick lists here and use another catalogue of
        // causes. It depends on the year: 2005 gives Stoerungsanlass_DE_2005_A and 2006 gives
        // Stoerungsanlass_DE_A. It replaces the one set at the top, so the cause text must be set
        // after this point.
        if (kv == 1 || kv == 2 || kv == 17 || kv == 20 || kv == 36) {
            form.fstoeranlassAuswahl->leere_auswahl();
            form.fstoeranlassAuswahl->setze_infobasis(
                katalog(jahr < 2006 ? "Stoerungsanlass_DE_2005_A" : "Stoerungsanlass_DE_A"));
            zeige({form.fstoereintrittLabel2, form.ftimeEdit2, form.fstoerauswirkLabel, form.fstoerauswirkBAuswahl,
                   form.ffehlerartLabel, form.ffehlerartCAuswahl, form.fversorgunsuntLabel,
                   form.fversorgunsuntREAuswahl, form.frueckwirkLabel, form.frueckwirkAuswahl},
                  false);
        }
    }

    // The fault gets access to the input fields of this page. setze_versorgungsunterbrechung later
    // goes through feingabe_unterbrechung to mark the field, so these links must be renewed
    // whenever another fault is shown.
    s.feingabe_anlass = form.fstoeranlassAuswahl->gib_eingabeinterface();
    s.feingabe_auswirkung = form.fstoerauswirkBAuswahl->gib_eingabeinterface();
    s.feingabe_fehlerart = form.ffehlerartCAuswahl->gib_eingabeinterface();
    s.feingabe_unterbrechung = form.fversorgunsuntREAuswahl->gib_eingabeinterface();
    s.feingabe_spannungseinbruch = form.feinbruchUEAuswahl->gib_eingabeinterface();
    s.feingabe_rueckwirkung = form.frueckwirkAuswahl->gib_eingabeinterface();
    s.feingabe_hoehere_gewalt = form.fHGAuswahl->gib_eingabeinterface();

    // The first value that throws a CFehlerBasis ends the filling; fields after it are not set for
    // this fault. The error is reported and the method goes on behind the block.
    try {
        if (beginn_editierbar) form.ftimeEdit2->setze_wert(s.gib_ta().gib_qdatetime());
        form.fstoeranlassAuswahl->setze_text(als_cq(s.gib_anlass_text()));
        form.fstoerauswirkBAuswahl->setze_text(als_cq(s.gib_auswirkung_code()));
        form.ffehlerartCAuswahl->setze_text(als_cq(s.gib_fehlerart_code()));
        form.fversorgunsuntREAuswahl->setze_text(als_cq(s.gib_unterbrechung_code()));
        form.feinbruchUEAuswahl->setze_text(als_cq(s.gib_spannungseinbruch_code()));
        form.frueckwirkAuswahl->setze_text(als_cq(s.gib_hr_code()));
        form.fHGAuswahl->setze_text(als_cq(s.gib_hg_code()));
        // This sets off the comment slots. kommentar_begrenzen returns because of fladend, so an
        // overlong stored comment is shown whole and is not cut just by being opened.
        form.fKommentarTextEdit->setPlainText(s.gib_kommentar_ko());
        aktualisiere_hg_text(s.ist_hoehere_gewalt_zulaessig(), s.ist_hoehere_gewalt());
        lade_kundenfelder();

        if (modus_2_3) {
            form.lineEditAnmerkung->setText(s.gib_leitsystem());
            // The three duration fields belong to fault type 6 and are shown in modes 2 and 3
            // alone.
            const bool erdschluss = s.gib_fehlerart() == 6;
            zeige_erdschlussfelder(erdschluss);
            if (erdschluss) {
                // Turns the mark for a missing value into an empty field: 99999999 gives an empty
                // text, 12.5 gives 12.5. Precision -1 asks Qt for the shortest text that still
                // reads back as the same number.
                const auto text = [](double wert) {
                    return wert == NICHT_GESETZT ? QString() : QString::number(wert, 'g', -1);
                };
                form.fc40_dauer_eEdit->setText(text(s.gib_c40_dauer_e()));
                form.fc40_dauer_deEdit->setText(text(s.gib_c40_dauer_de()));
                form.fc40_zevav_deEdit->setText(text(s.gib_c40_zevav_de()));
            }
        } else {
            form.fkatastropheCheck->setChecked(s.ist_hoehere_gewalt());
            zeige_erdschlussfelder(false);
        }

        // If force majeure is admissible, the text is shown when it is claimed or in modes 2 and
        // 3, where it stays optional. If it is not admissible, field, box and mandatory state are
        // all reset on the page. The stored text is not touched, as the slots are idle while
        // loading.
        if (s.ist_hoehere_gewalt_zulaessig()) {
            if (s.ist_hoehere_gewalt() || modus_2_3) {
                form.lineEditNaturkat->setze_text(s.gib_naturkatastrophe());
                form.lineEditNaturkat->setze_pflicht(!modus_2_3);
            } else {
                form.lineEditNaturkat->setze_aktiv(false);
            }
        } else {
            form.lineEditNaturkat->setze_aktiv(false);
            form.fkatastropheCheck->setChecked(false);
            form.lineEditNaturkat->setze_pflicht(false);
            form.lineEditNaturkat->setze_text(CQString());
        }
    } catch (CFehlerBasis& fehler) {
        fang_melde(fehler);
    }

    // Stands outside the try block so that the comment fields get the right visibility for the
    // year even after a failed value.
    zeige({form.fKommentarEingabeZaehlerLabel, form.fKommentarLabel, form.fKommentarTextEdit},
          eintritt_logik::ist_kommentar_sichtbar(jahr));
}

void CStoerungseintrittB::lade_kundenfelder()
{
    CStoerung& s = *fstoerung;
    const unsigned kv = gib_ovmisc_kundenversion();
    const unsigned jahr = s.gib_jahr();
    if (kv == 2 || kv == 20) {
        if (kv == 2) {
            // The customer page is tested although the version matches: it is missing if the
            // constructor found no grid to put it in.
            if (fmurvask) fmurvask->setze_stoerung(&s);
            form.fmurvask_eintreffen_vor_vucheckBox->setChecked(s.ist_murvask_eintreffen_vor_vu());
        }
        // Arrival: the report year and the next; announcement: the year
        // before and the report year.
        form.fmurvask_eintreffenEdit2->setze_jahr_text(CQString(QString::number(jahr)));
        form.fmurvask_zeitpunktEdit2->setze_jahr_text(CQString(QString::number(jahr - 1)));
        form.fmurvask_eintreffenEdit2->setze_wert(s.gib_murvask_eintreffen(), CZeitVDN(), true);
        form.fmurvask_zeitpunktEdit2->setze_wert(s.gib_murvask_bekanntgabe(), CZeitVDN(), true);
        // A stored index is used if the list has it, otherwise nothing is selected. With five
        // companies, 4 selects the last one, while 5 or 99999999 gives -1.
        const int durch = s.gib_murvask_cbekanntgabe();
        form.cmurvask_bekanntgabe->setCurrentIndex(durch >= 0 && durch < form.cmurvask_bekanntgabe->count() ? durch
                                                                                                            : -1);
        // Must follow the selection, because the colour depends on the text now shown in the box.
        faerbe_bekanntgabe();
        const int nr = anlass_nr(s.gib_anlass_text());
        if (s.pruefe_anlass_kategorie()) {
            // Cause 49 hides the announcement, cause 48 does so unless gilt_modusregel holds. For
            // any other number, including 99999999 for an unknown key, it is shown.
            const bool verbergen = nr == 49 || (nr == 48 && !s.gilt_modusregel(true));
            zeige_bekanntgabe(!verbergen);
            zeige_eintreffen(false, true);
        } else {
            zeige_bekanntgabe(false);
            // Version 20 passes false here, so the box for arrival before the operator keeps the
            // hidden state it got in initialisiere.
            zeige_eintreffen(true, kv == 2);
            if (kv == 2 && !s.ist_niederspannung() && fmurvask) {
                fmurvask->zeige_holding();
                if (s.ist_anlass_kategorie_m()) fmurvask->zeige_fehlbedienung();
            }
        }
    } else if (kv == 10) {
        if (ftrasvel) ftrasvel->setze_stoerung(&s);
    } else if (kv == 33) {
        s.feingabe_anlass_edfs = form.fstoeranlassAuswahlEDFS->gib_eingabeinterface();
        form.fstoeranlassAuswahlEDFS->setze_text(als_cq(s.gib_anlass_edfs()));
        if (!eintritt_logik::ist_edfs_anlass(s.gib_anlass_text()))
            zeige({form.fstoerklassEDFSLabel, form.fstoeranlassAuswahlEDFS}, true);
    } else if (kv == 3) {
        if (fdroenmel) fdroenmel->setze_stoerung(&s);
    } else if (kv == 1) {
        verwalte_eingabe_stoerungsbeginn(true);
        // The activity is kept in the fault's bemerkung2; taetigkeitSlot writes to the same place,
        // so the two must be changed together.
        form.ftaetigkeitcomboBox->setze_aktuellen_text(s.gib_bemerkung2());
        form.faggregatcB->setChecked(s.ist_aggregateinsatz());
        if (s.gilt_modusregel(true)) form.fHGVerwendetcB->show();
        form.fHGVerwendetcB->setChecked(s.ist_hg_verwendet());
    } else if (kv == 24) {
        form.fendeEdit2->setze_wert(s.gib_te().gib_qdatetime());
    } else if (kv == 29) {
        if (fquessa) fquessa->setze_stoerung(&s);
    } else if (kv == 11) {
        if (fsaltrevin) fsaltrevin->setze_stoerung(&s);
    } else if (kv == 36) {
        if (fplondrek) fplondrek->setze_stoerung(&s);
    }
}

void CStoerungseintrittB::zeige_verursacher()
{
    // Works without a fault as well and then hides the field. It is called on loading and after
    // each change of cause, since the cause category decides whether someone can be named.
    const bool e = fstoerung && fstoerung->ist_anlass_kategorie_e();
    zeige({form.fVerursacherLabel, form.lineEditVerursacher}, e);
    if (!e) return;
    form.lineEditVerursacher->setze_pflicht(false);
    form.lineEditVerursacher->setze_normalfarbe(nichtvdn_farbe());
    form.lineEditVerursacher->setze_text(fstoerung->gib_verursacher());
}

void CStoerungseintrittB::zeige_bekanntgabe(bool azeigen)
{
    zeige({form.fmurvask_zeitpunktLabel2, form.fmurvask_zeitpunktEdit2, form.fmurvask_gvuLabel,
           form.fmurvask_bekanntgabeLabel, form.cmurvask_bekanntgabe},
          azeigen);
}

void CStoerungseintrittB::zeige_eintreffen(bool azeigen, bool amit_vor_vu)
{
    zeige({form.fmurvask_eintreffenLabel2, form.fmurvask_eintreffenEdit2}, azeigen);
    // Hiding takes the box along in every case, showing does so on request. With (true, false) the
    // box and its label stay as they are.
    if (!azeigen || amit_vor_vu)
        zeige({form.fmurvask_eintreffen_vor_vuLabel, form.fmurvask_eintreffen_vor_vucheckBox}, azeigen);
}

void CStoerungseintrittB::faerbe_bekanntgabe()
{
    // An empty selection is marked as a missing mandatory entry; any chosen company gets the
    // normal colour.
    setze_basisfarbe(form.cmurvask_bekanntgabe,
                     form.cmurvask_bekanntgabe->currentText().isEmpty() ? pflichtfarbe() : nichtvdn_farbe());
}

void CStoerungseintrittB::zeige_erdschlussfelder(bool azeigen)
{
    zeige({form.Lc40_dauer_e, form.Lc40_dauer_de, form.Lc40_zevav_de, form.L2c40_dauer_e, form.L2c40_dauer_de,
           form.L2c40_zevav_de, form.fc40_dauer_eEdit, form.fc40_dauer_deEdit, form.fc40_zevav_deEdit},
          azeigen);
}

// ---- edit state ----

void CStoerungseintrittB::setze_editierbar(bool aeditierbar)
{
    // Stored first, because ist_netzbetreiber_hr_editierbar below asks ist_editierbar, which reads
    // this flag.
    feditierbar = aeditierbar;
    if (fnbbutton) fnbbutton->setEnabled(aeditierbar);
    if (!ist_administrator()) form.fHGVerwendetcB->setEnabled(false);
    if (aeditierbar) {
        const bool hr = ist_netzbetreiber_hr_editierbar();
        form.HR_NBL->setze_aktiv(hr);
        // Input and signals are released together: a locked operator field stays mute, an open one
        // reports its changes to HR_NBL_changed_slot.
        form.HR_NBL->blockSignals(!hr);
    } else {
        setze_eingaben_aktiv(this, false);
        form.lineEditNaturkat->setze_aktiv(false);
        form.fHGtextEdit->setEnabled(false);
    }
}

// Lets a caller set the state of the force majeure fields from outside. The wishes are limited by
// ist_editierbar, so true cannot open a field of a write-protected fault.
void CStoerungseintrittB::setze_hoehere_gewalt(bool edit_aktiv, bool box_aktiv, bool leeren)
{
    if (leeren) {
        // Clears the display without running naturkat_changed_slot, so the fault keeps its stored
        // text.
        const QSignalBlocker sperre(form.lineEditNaturkat);
        form.lineEditNaturkat->loesche_text();
    }
    const bool schreibbar = ist_editierbar();
    form.lineEditNaturkat->setze_aktiv(edit_aktiv && schreibbar);
    form.fkatastropheCheck->setEnabled(box_aktiv && schreibbar);
    form.fHGtextEdit->setEnabled(box_aktiv && schreibbar);
}

bool CStoerungseintrittB::tab_gewaehlt_pruefen()
{
    // Returns true if there is nothing to edit. For an editable fault it refreshes the operator
    // field, which depends on the fault location and may be out of date by the time the tab is
    // chosen, and returns false.
    if (!fstoerung || !ist_editierbar()) return true;
    aktualisiere_netzbetreiber_hr();
    return false;
}

// ---- begin and end ----

void CStoerungseintrittB::datetime_changed_slot(bool aisvalid)
{
    if (fladend || !ist_editierbar()) return;
    // An invalid begin is refused, and a locked one is not taken: the fault
    // keeps its begin.
    if (!aisvalid || !form.ftimeEdit2->isEnabled()) return;
    // Blocked until the end of the slot, because both the fault's checks and the adjusted end
    // below can change date fields, which would call the date slots again.
    blockiere_signale(true);
    const CZeitVDN beginn = form.ftimeEdit2->gib_zeit();
    fstoerung->setze_ta(beginn);
    merke_vorgabedatum(beginn);
    CQString meldungen;
    // The check is run for its effect on the fault; the collected messages are not used here.
    fstoerung->pruefe_plausibilitaet(meldungen, false);
    const unsigned kv = gib_ovmisc_kundenversion();
    // isVisibleTo asks whether the field would be shown inside this page. It also answers
    // correctly while the page itself lies on a hidden tab, where isVisible would be false.
    if ((kv == 1 || kv == 24) && form.fendeEdit2->isVisibleTo(this)) {
        // An end that is not set stays unset.
        const CZeitVDN ende = fstoerung->gib_te();
        if (!ende.ist_ungueltig()) {
            // A new begin can leave the old end out of step. The fitted end goes to the fault and
            // to the field, so both hold the same value.
            const CZeitVDN neu = eintritt_logik::passe_ende_an(beginn, ende);
            fstoerung->setze_te(neu);
            form.fendeEdit2->setze_wert(neu, beginn, false);
        }
    }
    blockiere_signale(false);
}

void CStoerungseintrittB::endetime_changed_slot(bool aisvalid)
{
    if (fladend || !ist_editierbar()) return;
    // An invalid end is not taken over and the fault keeps its former one.
    if (!aisvalid) return;
    blockiere_signale(true);
    fstoerung->setze_te(form.fendeEdit2->gib_zeit());
    CQString meldungen;
    fstoerung->pruefe_plausibilitaet(meldungen, false);
    blockiere_signale(false);
}

void CStoerungseintrittB::verwalte_eingabe_stoerungsbeginn(bool asetzen)
{
    (void)asetzen;
    const unsigned kv = gib_ovmisc_kundenversion();
    // Versions other than 1 and 24 leave the end field as it is, so callers need not check the
    // version themselves.
    if (!fstoerung || (kv != 1 && kv != 24)) return;
    // Reads the codes from the fault and not from the lists, so callers must store a changed code
    // before they call this.
    const bool gewollt =
        eintritt_logik::ist_ende_gewuenscht(fstoerung->gib_unterbrechung_code(), fstoerung->gib_auswirkung());
    // The end is shown for entry; no end time is made up for the fault.
    if (gewollt && !fstoerung->gib_te().ist_ungueltig()) {
        // The former blocking state is kept and restored. This method also runs while the page has
        // its date fields blocked, and a plain release would end that block too early.
        const bool alt = form.fendeEdit2->blockiere_signale(true);
        form.fendeEdit2->setze_wert(fstoerung->gib_te().gib_qdatetime());
        form.fendeEdit2->blockiere_signale(alt);
    }
    zeige({form.fstoerendeLabel2, form.fendeEdit2}, gewollt);
}

// ---- pick lists ----

void CStoerungseintrittB::auswahl_geandert_slot(CPopupAuswahl* aauswahl)
{
    // Changes made by the program while loading end here. The null check on the fault must come
    // before ist_editierbar, since the read-only branch below reads the stored key from the fault.
    if (!fstoerung || !aauswahl || fladend) return;
    if (!ist_editierbar()) {
        blockiere_signale(true);
        // A read-only fault keeps its key; the pick list shows it again.
        aauswahl->setze_text(gib_gespeicherten_code(aauswahl));
        blockiere_signale(false);
        return;
    }
    // Held until the end of the slot, as the branches below set other widgets whose signals would
    // otherwise lead to further writes.
    blockiere_signale(true);
    const CQString code = aauswahl->gib_text();
    const std::string text = als_std(code);
    CStoerung& s = *fstoerung;
    try {
        if (aauswahl == form.fstoeranlassAuswahl) {
            // The fault must know the new cause first: anlass_geaendert asks it for category,
            // admissibility and stored texts.
            s.setze_anlass(text, false);
            anlass_geaendert(code);
        } else if (aauswahl == form.fstoeranlassAuswahlEDFS) {
            s.setze_anlass_edfs(text);
        } else if (aauswahl == form.fstoerauswirkBAuswahl) {
            s.setze_auswirkung_code(text, false);
            // The effect code is one of the two values that decide on the end field, so its
            // visibility is worked out anew after the write.
            verwalte_eingabe_stoerungsbeginn(true);
            if (CErfassungsform* f = gib_erfassungsform()) f->aktualisiere_eintritt();
        } else if (aauswahl == form.ffehlerartCAuswahl) {
            // Read before the new code is stored, because afterwards the old fault type is gone.
            // Changing from 6 to another type resets the three durations; changing from one other
            // type to another leaves them alone.
            const bool war_erdschluss = s.gib_fehlerart() == 6;
            s.setze_fehlerart_code(text, false);
            if (gib_ovmisc_kundenversion() == 29 && fquessa) fquessa->setze_stoerung(&s);
            if (s.ist_erfassungsmodus_2_oder_3()) {
                const bool erdschluss = s.gib_fehlerart() == 6;
                zeige_erdschlussfelder(erdschluss);
                // Values of another fault type are no longer given.
                if (war_erdschluss && !erdschluss) {
                    s.setze_c40_dauer_e(NICHT_GESETZT);
                    s.setze_c40_dauer_de(NICHT_GESETZT);
                    s.setze_c40_zevav_de(NICHT_GESETZT);
                }
            }
        } else if (aauswahl == form.fversorgunsuntREAuswahl) {
            s.setze_unterbrechung_code(text, false);
            verwalte_eingabe_stoerungsbeginn(true);
        } else if (aauswahl == form.feinbruchUEAuswahl) {
            s.setze_spannungseinbruch_code(text, false);
        } else if (aauswahl == form.frueckwirkAuswahl) {
            s.setze_hr_code(text, false);
        } else if (aauswahl == form.fHGAuswahl) {
            // An empty key and 0 pass even where force majeure is not admissible, so an existing
            // claim can still be taken back. Any other key is refused and the list returns to the
            // stored one.
            if (!s.ist_hoehere_gewalt_zulaessig() && !code.isEmpty() && code != QLatin1String("0")) {
                // Force majeure is not admissible for this fault.
                aauswahl->setze_text(gib_gespeicherten_code(aauswahl));
            } else {
                s.setze_hg_code(text, false);
                s.setze_texthg_mod(true);
                aktualisiere_hg_text(s.ist_hoehere_gewalt(), true);
            }
        } else {
            // Reached by a list that is connected to this slot but has no branch here. Nothing is
            // stored; the log entry points to the missing branch.
            CQCat* kategorie = CQCat::erzeuge("Orvesta.CStoerungseintrittB");
            kategorie->error(
                CQString(QStringLiteral("CStoerungseintrittB.auswahl_geandert_slot line: %1").arg(__LINE__)));
            delete kategorie;
        }
    } catch (CFehlerBasis& fehler) {
        // The setters may refuse a key by throwing. The handler receives the list, the refused key
        // and a function that empties the list.
        fang_auswahl(
            fehler, aauswahl, code, [aauswahl] { aauswahl->setze_text(CQString()); }, "CStoerungseintrittB",
            __LINE__, FANG_DEBUG);
    }
    // Also reached after a handled error, so that a refused key does not leave the page mute.
    blockiere_signale(false);
}

// Brings everything that depends on the cause into line with it. It expects the new cause to be
// stored already and the signals to be blocked, as auswahl_geandert_slot does.
void CStoerungseintrittB::anlass_geaendert(const CQString& acode)
{
    CStoerung& s = *fstoerung;
    const unsigned kv = gib_ovmisc_kundenversion();
    if (kv == 2 || kv == 20) {
        const int nr = anlass_nr(als_std(acode));
        const bool ns = s.ist_niederspannung();
        if (s.pruefe_anlass_kategorie()) {
            if (nr == 49 || (nr == 48 && !s.gilt_modusregel(true))) {
                leere_bekanntgabe();
                zeige_bekanntgabe(false);
            }
            // Causes in this category have no arrival time: the value is removed from the fault,
            // the field goes back to the start of the year and is hidden. Hiding alone would leave
            // an old time stored.
            s.setze_murvask_eintreffen(CZeitVDN(), false);
            form.fmurvask_eintreffenEdit2->setze_jahresanfang();
            zeige_eintreffen(false, true);
            if (!ns) {
                s.setze_murvask_meldung(NICHT_GESETZT);
                s.setze_murvask_zwangslage(NICHT_GESETZT);
                if (kv == 2 && fmurvask) fmurvask->verberge_holding();
            }
        } else {
            // In the other category it is the reverse: the announcement is emptied and hidden, and
            // the arrival fields appear.
            leere_bekanntgabe();
            zeige_bekanntgabe(false);
            zeige_eintreffen(true, kv == 2);
            if (kv == 2) {
                if (!ns && fmurvask) fmurvask->zeige_holding();
                if (s.ist_anlass_kategorie_m() && !ns) {
                    if (fmurvask) fmurvask->zeige_fehlbedienung();
                    // Cause 63 keeps its text on operating errors, while other causes of category
                    // M start with an empty one.
                    if (!s.ist_anlass_63()) s.setze_murvask_fehlbedienung_text(CQString());
                } else {
                    // Outside category M, or at low voltage, there is no operating error to
                    // describe, so all three values are reset along with the hidden fields.
                    if (fmurvask) fmurvask->verberge_fehlbedienung();
                    s.setze_murvask_fehlbedienung_leitst(NICHT_GESETZT);
                    s.setze_murvask_fehlbedienung_kunde(NICHT_GESETZT);
                    s.setze_murvask_fehlbedienung_text(CQString());
                }
            }
        }
    }
    aktualisiere_hg_text(s.ist_hoehere_gewalt(), s.ist_hoehere_gewalt_zulaessig());
    if (kv == 24) pruefe_vdn_relevanz();
    if (kv == 36 && fplondrek) fplondrek->aktualisiere_anzeige();
    if (s.ist_anlass_44_oder_86()) {
        zeige({fnbbutton, form.HR_NBL}, true);
        // The text comes from the fault; without the block HR_NBL_changed_slot would send it
        // straight back.
        const QSignalBlocker sperre(form.HR_NBL);
        form.HR_NBL->setze_text(s.gib_hr_nb_text());
    } else {
        zeige({fnbbutton, form.HR_NBL}, false);
    }
    zeige_verursacher();
    if (kv == 33) {
        // Both widgets are hidden first and shown again just for the class EDFS_G, where the user
        // has a choice to make. For other classes the derived key is set without being shown.
        zeige({form.fstoeranlassAuswahlEDFS, form.fstoerklassEDFSLabel}, false);
        const CQString klasse = als_cq(eintritt_logik::gib_edfs_klasse(als_std(acode)));
        form.fstoeranlassAuswahlEDFS->setze_text(klasse);
        if (klasse == QLatin1String("EDFS_G")) zeige({form.fstoeranlassAuswahlEDFS, form.fstoerklassEDFSLabel}, true);
        // The key is read back from the list and not taken from klasse, so the fault stores what
        // the list really holds.
        s.setze_anlass_edfs(als_std(form.fstoeranlassAuswahlEDFS->gib_text()));
    }
    // Comes last, so that the surrounding form refreshes itself from a fault whose dependent
    // values are already settled.
    if (CErfassungsform* f = gib_erfassungsform()) f->aktualisiere_eintritt();
}

void CStoerungseintrittB::leere_bekanntgabe()
{
    // Removes the announcement from the fault and resets its two widgets. Company and time go
    // together, so that neither stays behind without the other.
    fstoerung->setze_murvask_cbekanntgabe_text(CQString());
    fstoerung->setze_murvask_bekanntgabe(CZeitVDN(), false);
    form.fmurvask_zeitpunktEdit2->setze_jahresanfang();
    // With three or more entries index 2 is selected, with fewer none. setCurrentIndex does not
    // send activated, so murvask_bekanntgabe_slot does not run and the fault keeps what was set
    // above.
    form.cmurvask_bekanntgabe->setCurrentIndex(2 < form.cmurvask_bekanntgabe->count() ? 2 : -1);
}

CQString CStoerungseintrittB::gib_gespeicherten_code(CPopupAuswahl* aauswahl) const
{
    // Counterpart to the branches in auswahl_geandert_slot: the same lists, read instead of
    // written. It needs a fault, and gives an empty key for a list it does not know.
    const CStoerung& s = *fstoerung;
    std::string code;
    if (aauswahl == form.fstoeranlassAuswahl) code = s.gib_anlass_text();
    else if (aauswahl == form.fstoeranlassAuswahlEDFS) code = s.gib_anlass_edfs();
    else if (aauswahl == form.fstoerauswirkBAuswahl) code = s.gib_auswirkung_code();
    else if (aauswahl == form.ffehlerartCAuswahl) code = s.gib_fehlerart_code();
    else if (aauswahl == form.fversorgunsuntREAuswahl) code = s.gib_unterbrechung_code();
    else if (aauswahl == form.feinbruchUEAuswahl) code = s.gib_spannungseinbruch_code();
    else if (aauswahl == form.frueckwirkAuswahl) code = s.gib_hr_code();
    else if (aauswahl == form.fHGAuswahl) code = s.gib_hg_code();
    return als_cq(code);
}

// ---- force majeure ----

void CStoerungseintrittB::setze_naturkat_text(const CQString& atext)
{
    // Does nothing while loading. aktualisiere_hg_text can thus empty the fields for display
    // without wiping the text stored in the fault.
    if (!fladend && fstoerung) fstoerung->setze_naturkatastrophe(atext);
}

// Three outcomes: without b, the fields are emptied and locked and the box is cleared; with a and
// b, the stored text is shown for editing; with b alone, the fields are emptied and locked but the
// box keeps its state.
void CStoerungseintrittB::aktualisiere_hg_text(bool a, bool b)
{
    const bool modus_2_3 = fstoerung->ist_erfassungsmodus_2_oder_3();
    // Both text fields write to the same value of the fault. Blocking them keeps the one set first
    // from overwriting the text before the other is filled.
    const QSignalBlocker sperre_zeile(form.lineEditNaturkat);
    const QSignalBlocker sperre_text(form.fHGtextEdit);
    if (!b) {
        form.lineEditNaturkat->setze_aktiv(false);
        {
            const QSignalBlocker sperre(form.fkatastropheCheck);
            form.fkatastropheCheck->setChecked(false);
        }
        form.lineEditNaturkat->setze_pflicht(false);
        form.lineEditNaturkat->loesche_text();
        form.fHGtextEdit->setEnabled(false);
        form.fHGtextEdit->clear();
        // The blocked fields cannot report their clearing, so the stored text is emptied directly.
        setze_naturkat_text(CQString());
    } else if (a) {
        const CQString text = fstoerung->gib_naturkatastrophe();
        form.lineEditNaturkat->setze_text(text);
        form.lineEditNaturkat->setze_aktiv(true);
        form.lineEditNaturkat->setze_pflicht(!modus_2_3);
        form.fHGtextEdit->setEnabled(true);
        CQString hgtext = text;
        // The prefix of postcode and place goes into the large field alone; the single line shows
        // the text as stored. Since signals are blocked, the prefix enters the fault once the user
        // edits the field, because HGtext_slot saves its whole content.
        if (eintritt_logik::gilt_plz_praefix(gib_ovmisc_kundenversion(), fstoerung->gib_jahr(),
                                             fstoerung->gib_erster_fehlerort() != nullptr)) {
            CQString plz, ort;
            eintritt_logik::gib_plz_und_ort(*fstoerung, plz, ort);
            hgtext = eintritt_logik::setze_plz_praefix(text, plz, ort);
        }
        form.fHGtextEdit->setPlainText(hgtext);
    } else {
        form.lineEditNaturkat->setze_aktiv(false);
        form.lineEditNaturkat->loesche_text();
        form.fHGtextEdit->setEnabled(false);
        form.fHGtextEdit->clear();
        setze_naturkat_text(CQString());
    }
}

void CStoerungseintrittB::hoehereGewaltChanged_slot(bool avalid)
{
    if (fladend || !ist_editierbar()) return;
    blockiere_signale(true);
    CStoerung& s = *fstoerung;
    // The box may be enabled where force majeure is not admissible: the
    // fault decides.
    const bool an = avalid && form.fkatastropheCheck->isChecked() && s.ist_hoehere_gewalt_zulaessig();
    // Takes a refused tick back. The box is muted by blockiere_signale, so this does not call the
    // slot again.
    if (!an && form.fkatastropheCheck->isChecked()) form.fkatastropheCheck->setChecked(false);
    s.setze_hg(an ? 1 : 0);
    s.setze_texthg_mod(true);
    // Asks the fault again instead of using an, so the fields follow what was really stored.
    if (s.ist_hoehere_gewalt()) {
        form.lineEditNaturkat->setze_aktiv(true);
        form.lineEditNaturkat->setze_pflicht(true);
    } else {
        form.lineEditNaturkat->setze_aktiv(false);
        form.lineEditNaturkat->setze_pflicht(false);
        form.lineEditNaturkat->setze_text(CQString());
    }
    // Runs after all fields are settled, so that the check sees the final state.
    s.pruefe_vdn();
    blockiere_signale(false);
}

void CStoerungseintrittB::naturkat_changed_slot()
{
    if (fladend || !ist_editierbar()) return;
    const CQString text = form.lineEditNaturkat->gib_text();
    // Text is refused where force majeure is not admissible, but an empty text passes, so
    // leftovers can still be removed. HGtext_slot keeps to the same rule for the large field.
    if (!text.isEmpty() && !fstoerung->ist_hoehere_gewalt_zulaessig()) return;
    fstoerung->setze_naturkatastrophe(text);
    if (!fstoerung->ist_erfassungsmodus_2_oder_3()) fstoerung->pruefe_vdn();
}

void CStoerungseintrittB::HGtext_slot()
{
    if (fladend || !ist_editierbar()) return;
    const CQString text(form.fHGtextEdit->toPlainText());
    if (!text.isEmpty() && !fstoerung->ist_hoehere_gewalt_zulaessig()) return;
    // The same value that naturkat_changed_slot writes: whichever of the two fields was edited
    // last determines the stored text.
    fstoerung->setze_naturkatastrophe(text);
    if (!fstoerung->ist_erfassungsmodus_2_oder_3()) fstoerung->pruefe_vdn();
}

// ---- network operator HR ----

bool CStoerungseintrittB::setze_hr_knopftext()
{
    // Returns whether the operator button is needed and sets its wording on the way. Causes
    // outside category R do not need it; outside modes 2 and 3 causes 44 and 86 decide.
    CStoerung& s = *fstoerung;
    if (!s.ist_anlass_kategorie_r()) return false;
    if (!s.ist_erfassungsmodus_2_oder_3()) return s.ist_anlass_44_oder_86();
    const CVDNFehlerort* ort = s.gib_fehlerort_nr(1);
    // Without a first fault location the kind cannot be read, so the button stays away.
    if (!ort) return false;
    const int art = ort->gib_ltg();
    const char* text = nullptr;
    if (art == 25 || art == 26) text = "Netzbetreiber HR";
    else if (art == 27) text = "Netzbetreiber/Kunde HR";
    else if (art == 28) text = "Kraftwerk HR";
    // A kind other than 25 to 28 leaves the wording unchanged and falls back to the rule for
    // causes 44 and 86. Kind 27, for instance, gives Netzbetreiber/Kunde HR and returns true.
    if (!text) return s.ist_anlass_44_oder_86();
    if (fnbbutton) fnbbutton->setze_text(tr_b(text));
    return true;
}

bool CStoerungseintrittB::ist_netzbetreiber_hr_editierbar() const
{
    if (!ist_editierbar()) return false;
    if (fstoerung->ist_erfassungsmodus_2_oder_3()) {
        const CVDNFehlerort* ort = fstoerung->gib_fehlerort_nr(1);
        // Without a location the kind becomes 99999999 and the field stays locked. Kinds 25 and 26
        // do show the button, but the operator can be edited for 27 and 28 only.
        const int art = ort ? ort->gib_ltg() : NICHT_GESETZT;
        return art == 27 || art == 28;
    }
    return fstoerung->ist_schema_i();
}

void CStoerungseintrittB::aktualisiere_netzbetreiber_hr()
{
    if (!fstoerung) return;
    if (setze_hr_knopftext()) {
        zeige({fnbbutton, form.HR_NBL}, true);
        const bool aktiv = ist_netzbetreiber_hr_editierbar();
        form.HR_NBL->setze_aktiv(aktiv);
        // Blocked while the stored text is set, then released just for an editable field.
        // Releasing it earlier would write the text back to the fault.
        form.HR_NBL->blockSignals(true);
        form.HR_NBL->setze_text(fstoerung->gib_hr_nb_text());
        form.HR_NBL->blockSignals(!aktiv);
    } else {
        zeige({fnbbutton, form.HR_NBL}, false);
    }
}

QString CStoerungseintrittB::gib_eigener_netzbetreiber() const
{
    // Without a fault the result is an empty string, so callers need no check of their own.
    return fstoerung ? QString(fstoerung->gib_schluessel().evunummer) : QString();
}

void CStoerungseintrittB::starte_auswahl(unsigned anummer)
{
    (void)anummer;
    if (!ist_editierbar()) return;
    // Prepares the rows and the preselected one from the operator stored so far, the own operator
    // and the list of names.
    const eintritt_logik::SNetzbetreiberAuswahl auswahl = eintritt_logik::gib_netzbetreiber_auswahl(
        fstoerung->gib_hr_NB(), gib_eigener_netzbetreiber(), CNetzBetreiberData::namen());

    CAuswahl_mitFilter dialog(this, CQString("Netzbetreiberauswahl"), true);
    dialog.zeige_spalte(1);
    dialog.zeige_filter(false);
    dialog.setze_ueberschrift(CQString(tr_b("Nummer")), 0, 100);
    dialog.setze_ueberschrift(CQString(tr_b("Netzbetreibername")), 1, 400);
    dialog.setze_vorauswahl(auswahl.vorauswahl);
    dialog.setze_daten(auswahl.eintraege);
    dialog.exec();
    const CQString wert = dialog.gib_schluessel();
    // An empty key means nothing was chosen, and the fault stays as it is. The edit state is asked
    // again because exec runs an event loop, during which the fault or its lock may have changed.
    if (wert.isEmpty() || !ist_editierbar()) return;
    fstoerung->setze_hr_nb(wert, false);
    const QSignalBlocker sperre(form.HR_NBL);
    // Shows the text the fault forms for the new operator and not the raw key. The block keeps
    // this display text from being stored as a key by HR_NBL_changed_slot.
    form.HR_NBL->setze_text(fstoerung->gib_hr_nb_text());
}

void CStoerungseintrittB::rm_NBbuttonSlot(CComboButton* aobj)
{
    if (!ist_editierbar() || !aobj) return;
    // popup returns at once, so the menu cannot live on the stack. It deletes itself on closing
    // and takes the action with it as its child.
    auto* menue = new CQMenu(aobj);
    menue->setAttribute(Qt::WA_DeleteOnClose);
    auto* loeschen = new CAction(gib_icon_minicross(), tr_b("Löschen"), menue);
    const QString tipp = QCoreApplication::translate("QObject", "Lösche ausgewählten Netzbetreiber");
    loeschen->setStatusTip(tipp);
    loeschen->setToolTip(tipp);
    menue->addAction(loeschen);
    connect(loeschen, &QAction::triggered, this, &CStoerungseintrittB::deleteNBSlot);
    menue->popup(aobj->mapToGlobal(aobj->gib_kontextposition()));
}

void CStoerungseintrittB::deleteNBSlot()
{
    if (!ist_editierbar()) return;
    {
        // The block ends with the inner scope. The clearing is then stored once, by the call
        // below, and not a second time through the text slot.
        const QSignalBlocker sperre(form.HR_NBL);
        form.HR_NBL->setze_text(CQString());
    }
    fstoerung->setze_hr_nb(CQString(), false);
}

void CStoerungseintrittB::HR_NBL_changed_slot()
{
    // A locked field is ignored even if its text changes, since such a change can only come from
    // the program.
    if (fladend || !ist_editierbar() || !form.HR_NBL->isEnabled()) return;
    fstoerung->setze_hr_nb(form.HR_NBL->gib_text(), false);
}

// ---- earth-fault values, arrival, announcement, simple fields ----

void CStoerungseintrittB::schreibe_erdschluss(QLineEdit* aedit, void (CStoerung::*asetze)(const double&))
{
    // Shared by the three duration slots, which pass their field and the matching setter. Text
    // that is not a number, an empty field included, is stored as 99999999; 12.5 is stored as
    // 12.5. lade_werte turns the mark back into an empty field.
    if (fladend || !ist_editierbar()) return;
    bool ok = false;
    const double wert = CQString(aedit->text()).toDouble(&ok);
    (fstoerung->*asetze)(ok ? wert : NICHT_GESETZT);
}

void CStoerungseintrittB::c40_dauer_eSlot()
{
    schreibe_erdschluss(form.fc40_dauer_eEdit, &CStoerung::setze_c40_dauer_e);
}
void CStoerungseintrittB::c40_dauer_deSlot()
{
    schreibe_erdschluss(form.fc40_dauer_deEdit, &CStoerung::setze_c40_dauer_de);
}
void CStoerungseintrittB::c40_zevav_deSlot()
{
    schreibe_erdschluss(form.fc40_zevav_deEdit, &CStoerung::setze_c40_zevav_de);
}

void CStoerungseintrittB::murvask_eintreffen_changed_slot(bool aisvalid)
{
    // An incomplete or invalid date is not stored, so the last valid arrival remains while the
    // user is still typing.
    if (fladend || !ist_editierbar() || !aisvalid) return;
    fstoerung->setze_murvask_eintreffen(form.fmurvask_eintreffenEdit2->gib_zeit(), false);
}

void CStoerungseintrittB::murvask_zeitpunkt_changed_slot(bool aisvalid)
{
    if (fladend || !ist_editierbar() || !aisvalid) return;
    fstoerung->setze_murvask_bekanntgabe(form.fmurvask_zeitpunktEdit2->gib_zeit(), false);
}

void CStoerungseintrittB::murvask_bekanntgabe_slot()
{
    if (fladend || !ist_editierbar()) return;
    // Stores the position in the list and not the name; lade_kundenfelder relies on the same order
    // when it selects the entry again.
    fstoerung->setze_murvask_cbekanntgabe(form.cmurvask_bekanntgabe->currentIndex(), false);
    faerbe_bekanntgabe();
}

void CStoerungseintrittB::Mitabeiter_vor_VUSlot()
{
    if (fladend || !ist_editierbar()) return;
    fstoerung->setze_murvask_eintreffen_vor_vu(form.fmurvask_eintreffen_vor_vucheckBox->isChecked());
    CQString meldungen;
    fstoerung->pruefe_plausibilitaet(meldungen, false);
}

void CStoerungseintrittB::anmerkung_changed_slot()
{
    // The remark is stored as leitsystem, and lade_werte fills the field from there in modes 2 and
    // 3. The same condition here keeps the value untouched in other modes.
    if (fladend || !ist_editierbar() || !fstoerung->ist_erfassungsmodus_2_oder_3()) return;
    fstoerung->setze_leitsystem(CQString(form.lineEditAnmerkung->text()));
}

void CStoerungseintrittB::aggregatChanged_slot(bool avalid)
{
    if (fladend || !ist_editierbar()) return;
    fstoerung->setze_aggregateinsatz(avalid && form.faggregatcB->isChecked());
}

void CStoerungseintrittB::HGVerwendetChanged_slot(bool avalid)
{
    if (fladend || !ist_editierbar()) return;
    // Only an administrator decides the use for the Q element.
    if (!eintritt_logik::darf_hg_verwendet_aendern()) {
        // Puts the box back to the stored state. The block is needed because setChecked would
        // otherwise send toggled and enter this slot again.
        const QSignalBlocker sperre(form.fHGVerwendetcB);
        form.fHGVerwendetcB->setChecked(fstoerung->ist_hg_verwendet());
        return;
    }
    fstoerung->setze_hg_verwendet(avalid && form.fHGVerwendetcB->isChecked());
}

void CStoerungseintrittB::taetigkeitSlot()
{
    if (fladend || !ist_editierbar()) return;
    fstoerung->setze_bemerkung2(CQString(form.ftaetigkeitcomboBox->currentText()));
}

void CStoerungseintrittB::mitarbeiterbedarfSlot()
{
    // The fault record keeps no staff need; the field stays hidden.
}

void CStoerungseintrittB::verursacher_slot()
{
    if (fladend || !ist_editierbar()) return;
    fstoerung->setze_verursacher(form.lineEditVerursacher->gib_text());
}

// ---- comment ----

void CStoerungseintrittB::kommentar_begrenzen()
{
    if (fladend) return;
    if (!ist_editierbar()) return;
    const QString text = form.fKommentarTextEdit->toPlainText();
    if (text.size() > eintritt_logik::MAX_KOMMENTARLAENGE) {
        // Setting the shortened text would send textChanged and call this slot once more, so it is
        // blocked. The counter misses that signal too and is updated by hand.
        const QSignalBlocker sperre(form.fKommentarTextEdit);
        form.fKommentarTextEdit->setPlainText(eintritt_logik::begrenze_kommentar(text));
        // setPlainText moves the cursor to the start; without this step the next typed character
        // would land in front of the text.
        form.fKommentarTextEdit->moveCursor(QTextCursor::End);
        kommentar_zaehlen();
    }
    // Reads the field again, because text still holds the uncut version after a shortening.
    fstoerung->setze_kommentar_ko(form.fKommentarTextEdit->toPlainText());
}

void CStoerungseintrittB::kommentar_zaehlen()
{
    // Has no check for loading or edit state, so that the counter is also right for faults that
    // are just being viewed.
    form.fKommentarEingabeZaehlerLabel->setText(
        eintritt_logik::gib_kommentarzaehler(form.fKommentarTextEdit->toPlainText().size()));
}

// ---- supply interruption and VDN relevance ----

void CStoerungseintrittB::setze_versorgungsunterbrechung(bool aunterbrechung)
{
    if (!ist_editierbar()) return;
    // Marks the input field if the fault is linked to one. The code is stored below in either
    // case, so the fault does not depend on the display.
    if (CEingabeInterface* eingabe = fstoerung->feingabe_unterbrechung)
        eingabe->setze_pflichteintrag(aunterbrechung ? 2612u : 2611u, CQString(aunterbrechung ? "1" : "0"));
    fstoerung->setze_unterbrechung_code(aunterbrechung ? "1" : "0", false);
    // Follows the write, because the visibility of the end is derived from the stored interruption
    // code.
    verwalte_eingabe_stoerungsbeginn(true);
}

void CStoerungseintrittB::pruefe_vdn_relevanz()
{
    CErfassungsform* f = gib_erfassungsform();
    // Both the form and the rule for this customer version and cause 90 are needed; otherwise the
    // relevance stays as it is. It can be switched off here but not on.
    if (!f || !eintritt_logik::schaltet_vdn_relevanz_ab(gib_ovmisc_kundenversion(), fstoerung->ist_anlass_90()))
        return;
    bool aus = false;
    f->setze_vdnrelevant(aus);
}

// Has to be called before a page of kind B is requested. It stores just a function; the page is
// created each time that function is called.
void registriere_eintrittsseite_b()
{
    registriere_eintrittsseite(EEintrittsseite::B, [](QWidget* eltern, CErfassungsform* aform) -> CEintrittsseite* {
        auto* seite = new CStoerungseintrittB(eltern, CQString("fviewStoereintritt"));
        // Set after construction, so the constructor and initialisiere cannot count on the form
        // being there. The page is handed out with the form in place, before zeige_stoerung needs
        // it.
        seite->ferfassungsform = aform;
        return seite;
    });
}
