/*
 * Runs the dialog that edits one supply interruption stage of a fault. The constructor copies the
 * stage, then builds a container and an edit mode that fits the fault, and offers the extra
 * controls according to write protection and stage number. Edits go straight into the stage;
 * closing does not undo them but logs differences against the copy where required and refreshes
 * the views of the container that opened the dialog. Two check box states live in function
 * statics, so other code can query them without a dialog pointer. The dialog is reached through a
 * service hook, which must be registered first.
 */
#include "zevav/entry/cunterbr_einzel.h"

#include "zevav/entry/cunterbrechungmodus.h"
#include "zevav/entry/cvu_widget.h"
#include "zevav/entry/unterbrechung_item.h"
#include "zevav/entry/vu_seitenwerte.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/infobasis_einstellungen.h"

#include "foundation/einstellungen/einstellungsoptionen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/einstellungswerte.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>

#include <algorithm>

namespace {

// One value for the whole program, not one per dialog. It outlives the dialog and holds the last
// choice until the next constructor clears it.
bool& ohne_endzeit()
{
    static bool wert = false;
    return wert;
}

bool& mit_zeiten()
{
    static bool wert = false;
    return wert;
}

QString tr_form(const char* text) { return QCoreApplication::translate("Unterbr_Einzel", text); }

}  // namespace

// The fault and the stage are borrowed, while the copy, the mode and the container are freed in
// the destructor. Without a fault no mode is built and only the close button is shown.
CUnterbr_Einzel::CUnterbr_Einzel(QWidget* eltern, const CQString& titel, bool modal, Qt::WindowFlags flags,
                                 CStoerung* astoerung, CVersorgungsstufen* astufe,
                                 CUnterbrechContainerWidget* abesitzer, QWidget* aform, bool aneu)
    : CDialog(eltern, titel, Qt::WindowFlags()), fstoerung(astoerung), fstufe(astufe), fbesitzer(abesitzer),
      fform(aform), fneu(aneu)
{
    (void)modal;
    (void)flags;
    // The dialog may already be gone when exec() returns, so a caller must hold it through a
    // QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    if (objectName().isEmpty()) setObjectName(QStringLiteral("Unterbr_Einzel"));
    resize(808, 227);
    setMinimumSize(400, 180);
    setMaximumSize(32767, 32767);
    setSizeGripEnabled(false);

    gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);
    frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    gridLayout->addWidget(frame, 0, 0, 1, 5);
    beginnButton = new QPushButton(this);
    beginnButton->setObjectName(QStringLiteral("beginnButton"));
    gridLayout->addWidget(beginnButton, 1, 0);
    endzeitBox = new QCheckBox(this);
    endzeitBox->setObjectName(QStringLiteral("endzeitBox"));
    gridLayout->addWidget(endzeitBox, 1, 1);
    ohneEndzeitBox = new QCheckBox(this);
    ohneEndzeitBox->setObjectName(QStringLiteral("ohneEndzeitBox"));
    gridLayout->addWidget(ohneEndzeitBox, 1, 2);
    mitZeitenBox = new QCheckBox(this);
    mitZeitenBox->setObjectName(QStringLiteral("mitZeitenBox"));
    gridLayout->addWidget(mitZeitenBox, 1, 3);
    gridLayout->addItem(new QSpacerItem(480, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 4);
    buttonCancel = new QPushButton(this);
    buttonCancel->setObjectName(QStringLiteral("buttonCancel"));
    buttonCancel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    buttonCancel->setMinimumSize(80, 25);
    buttonCancel->setMaximumSize(80, 25);
    buttonCancel->setAutoDefault(true);
    buttonCancel->setDefault(true);
    gridLayout->addWidget(buttonCancel, 1, 5);

    setWindowTitle(tr_form("Versorgungsunterbrechung modifizieren"));
    beginnButton->setText(tr_form("Störungsbeginn übernehmen"));
    endzeitBox->setText(tr_form("Automatisches Mitnehmen des VU-Endes"));
    endzeitBox->setToolTip(tr_form("Beim Verändern des Beginns automatisches Mitnehmen des Endes (konstante "
                                   "VU-Dauer)\nSiehe Einstellungen"));
    ohneEndzeitBox->setText(tr_form("Endzeit NICHT übernehmen"));
    ohneEndzeitBox->setToolTip(tr_form("In diesem Fall bleibt bei den modifizierten VU-Stufen die Endzeit erhalten, "
                                       "bzw. wird automatisch korrigiert (Dauer bleibt erhalten)"));
    mitZeitenBox->setText(tr_form("Zeiten übernehmen"));
    mitZeitenBox->setToolTip(tr_form("In diesem Fall werden die Zeiten (Anfang und Ende) modifiziert."));
    buttonCancel->setText(tr_form("&Schließen"));
    buttonCancel->setShortcut(QKeySequence(tr_form("Alt+S")));

    // The copy has to be taken before the mode can change the stage, because beende() compares the
    // two to find the changes.
    if (fstufe) fkopie = new CVersorgungsstufen(fstufe->gib_eigentuemer(), *fstufe);
    // Both statics may still hold the choice from an earlier dialog; clearing them matches the
    // unchecked boxes.
    ohne_endzeit() = false;
    mit_zeiten() = false;

    auto* rahmen = new QGridLayout(frame);
    fcontainer = new CUnterbrechContainerWidget(frame, CQString("CUnterbrechcontainerwidget"), Qt::WindowFlags(),
                                                fstoerung, true);
    if (fstoerung) {
        // The kind of interruption read from the fault decides which mode fills the frame. The
        // mode and the container then refer to each other, and fmodus stays usable only while this
        // dialog lives.
        fmodus = erzeuge_unterbrechungsmodus(gib_unterbrechungsart(*fstoerung), rahmen, frame, fcontainer);
        fmodus->setze_stoerung(fstoerung, fstufe, fform);
        fcontainer->setze_modus(fmodus);
        fmodus->setze_stufendialog(this);
        // A read-only fault's stage accepts no edit.
        fmodus->setze_editierbar(!fstoerung->ist_schreibgeschuetzt());
    }

    buttonCancel->setEnabled(true);
    // Everything optional starts hidden, so a read-only fault is left with the close button alone.
    for (QWidget* w : std::initializer_list<QWidget*>{beginnButton, endzeitBox, ohneEndzeitBox, mitZeitenBox})
        w->hide();
    if (fstoerung && !fstoerung->ist_schreibgeschuetzt()) {
        // Only a stage numbered below 1 may take over the start of the fault: 0 shows these three
        // controls, 1 does not.
        if (vu_seite::gib_stufennummer(*fstoerung, fstufe) < 1) {
            beginnButton->show();
            ohneEndzeitBox->show();
            mitZeitenBox->show();
            connect(beginnButton, &QPushButton::clicked, this, &CUnterbr_Einzel::beginnButtonSlot);
            connect(ohneEndzeitBox, &QCheckBox::stateChanged, this, &CUnterbr_Einzel::ohneEndzeitBoxSlot);
            connect(mitZeitenBox, &QCheckBox::stateChanged, this, &CUnterbr_Einzel::mitZeitenBoxSlot);
        }
        endzeitBox->show();
        endzeitBox->setEnabled(true);
        // Any setting other than E_NEIN counts as on. The values 2 and 0 equal Qt::Checked and
        // Qt::Unchecked, the same numbers stateChanged delivers later.
        fendzeit_status = gib_ebool_einstellung("/Orvesta/Auto_VUEnde") != E_NEIN ? 2 : 0;
        setze_auto_vu_ende(fendzeit_status == 2);
        // Set before the connect below, so that this initial state does not run EndzeitBoxSlot.
        endzeitBox->setCheckState(fendzeit_status == 2 ? Qt::Checked : Qt::Unchecked);
        connect(endzeitBox, &QCheckBox::stateChanged, this, &CUnterbr_Einzel::EndzeitBoxSlot);
    }
    connect(buttonCancel, &QPushButton::clicked, this, &CUnterbr_Einzel::SchliessenSlot);
}

CUnterbr_Einzel::~CUnterbr_Einzel()
{
    // The mode goes before the container it was built on. Deleting the container here also takes
    // it out of the frame's children, so Qt does not delete it a second time.
    delete fmodus;
    fmodus = nullptr;
    delete fcontainer;
    fcontainer = nullptr;
    delete fkopie;
}

bool CUnterbr_Einzel::ist_ohne_endzeit() { return ohne_endzeit(); }
bool CUnterbr_Einzel::ist_mit_zeiten() { return mit_zeiten(); }

// The first match wins, so the order matters: customer version 1 with a fault that is not low
// voltage gets 950 x 280 even in capture mode 2 or 3. A low voltage fault that matches no rule
// keeps the size passed in.
QSize CUnterbr_Einzel::gib_vorgabegroesse(const CStoerung& st, const QSize& eigene)
{
    const unsigned kv = gib_kundenversion();
    if (kv == 1 && !st.ist_niederspannung()) return QSize(950, 280);
    if (kv == 24 && (st.pruefe_anlass_kategorie() || st.ist_anlass_90())) return QSize(880, 280);
    if (st.ist_erfassungsmodus_2_oder_3()) return QSize(900, 370);
    if (!st.ist_niederspannung()) return QSize(920, 250);
    return eigene;
}

void CUnterbr_Einzel::beginnButtonSlot()
{
    if (!fstoerung || !fstufe || fstoerung->ist_schreibgeschuetzt()) return;
    // The stage is changed first; item 0 then rereads its values, or it would go on showing the
    // old start.
    fstufe->setze_beginn(fstoerung->gib_vu_beginn(0, 0), true, false);
    if (fmodus)
        if (CUnterbrechungItem* item = fmodus->gib_item(0)) item->lese_werte_neu();
}

// Only 2, Qt::Checked, switches the flag on; 0 and the partial state 1 switch it off.
void CUnterbr_Einzel::ohneEndzeitBoxSlot(int aval) { ohne_endzeit() = aval == 2; }

void CUnterbr_Einzel::mitZeitenBoxSlot(int aval) { mit_zeiten() = aval == 2; }

void CUnterbr_Einzel::EndzeitBoxSlot(int aval)
{
    fendzeit_status = aval;
    setze_auto_vu_ende(aval == 2);
}

// Does the closing work once, whichever way of closing comes first; fbeendet stops a second run
// from logging the changes twice.
void CUnterbr_Einzel::beende()
{
    if (!fstoerung || fbeendet) return;
    fbeendet = true;
    const auto& stufen = fstoerung->gib_versorgungsstufen();
    // The stage may have been removed from the fault while the dialog was open. The search
    // compares pointers only, so fstufe is not dereferenced until it is found in the list.
    if (fstufe && std::find(stufen.begin(), stufen.end(), fstufe) != stufen.end()) {
        // A new stage has no earlier state worth comparing, so only existing ones are logged, and
        // only for customer version 2.
        if (!fneu && gib_kundenversion() == 2 && fkopie) fstufe->protokolliere_aenderungen(*fkopie);
    } else {
        // The list hook below then receives null instead of a pointer to a stage the fault no
        // longer holds.
        fstufe = nullptr;
    }
    CUnterbrechungModus* besitzer = fbesitzer ? fbesitzer->gib_modus() : nullptr;
    if (besitzer && besitzer->gib_vu_liste()) {
        const auto& hook = gib_unterbrechungsdienste().aktualisiere_vu_liste;
        if (hook) hook(besitzer->gib_vu_liste(), fstufe);
    }
    // The list above is refreshed even for a read-only fault; the widget's values are reread only
    // when the fault could be edited.
    if (!fstoerung->ist_schreibgeschuetzt() && besitzer && besitzer->gib_vu_widget() && besitzer->gib_stoerung())
        besitzer->gib_vu_widget()->lese_werte_neu();
}

// The closing work runs before accept(), while the dialog, its mode and the copy still exist.
void CUnterbr_Einzel::SchliessenSlot()
{
    beende();
    accept();
}

// Covers closing by the window frame, which does not pass through SchliessenSlot.
void CUnterbr_Einzel::closeEvent(QCloseEvent* ereignis)
{
    beende();
    CDialog::closeEvent(ereignis);
}

// Installs the function that other code calls to open the dialog. It blocks until the dialog
// closes and returns true if it was accepted, which the close button does; a null fault or stage
// returns false before anything is created.
void registriere_stufendialog()
{
    gib_unterbrechungsdienste().zeige_stufendialog = [](QWidget* eltern, const QString& titel, CStoerung* stoerung,
                                                        CVersorgungsstufen* stufe, QWidget* container, QWidget* form,
                                                        bool neu) {
        if (!stoerung || !stufe) return false;
        QPointer<CUnterbr_Einzel> dialog =
            new CUnterbr_Einzel(eltern, CQString(titel), true, Qt::WindowFlags(), stoerung, stufe,
                                qobject_cast<CUnterbrechContainerWidget*>(container), form, neu);
        // Takes the larger value for each dimension: a default of 920 x 250 with a minimum hint of
        // 950 x 240 gives 950 x 250.
        dialog->resize(CUnterbr_Einzel::gib_vorgabegroesse(*stoerung, dialog->size()).expandedTo(dialog->minimumSizeHint()));
        const bool angenommen = dialog->exec() == QDialog::Accepted;
        // If exec() has already destroyed the dialog, the QPointer is null and this delete does
        // nothing.
        delete dialog.data();
        return angenommen;
    };
}
