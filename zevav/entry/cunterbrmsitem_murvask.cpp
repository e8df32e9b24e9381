/*
 * Builds the row that edits the station, transformer and operator data of one medium-voltage
 * stage, and the modal dialog that picks a station for it. setze_unterbrechung binds the row to a
 * stage, and lese_werte_neu copies the stage into the line edits without firing their signals.
 * From then on each edit's textChanged slot asks darf_schreiben, writes its value to the stage and
 * runs the plausibility check. stat_auswahlSlot opens the dialog, stat_auswahlCB mirrors the
 * picked station into the dialog's labels while it is open, and uebernimm_station writes those
 * label texts to the stage after it is accepted.
 */
#include "zevav/entry/cunterbrmsitem_murvask.h"

#include "zevav/entry/cfehlerorteitem_murvask.h"
#include "zevav/entry/cstoerungserfassungwidgetimpl.h"
#include "zevav/entry/cunterbrmsitem.h"
#include "zevav/entry/unterbrechung_regeln.h"

#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/formularhilfen.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/cpushbutton.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>

namespace R = unterbrechung_regeln;

namespace {

// The context string is the lookup key of the translation catalogue. If it changes, the row's
// texts are no longer found and appear as their source strings.
QString tr_zeile(const char* text)
{
    return QCoreApplication::translate("CUnterbrMSItem_Murvask", text, nullptr);
}

// The dialog class has no Q_OBJECT, so its own tr() would look in a base class's context. Its
// texts therefore name their context here.
QString tr_dialog(const char* text)
{
    return QCoreApplication::translate("ui_murvask_stationsauswahl", text, nullptr);
}

// Returns the pointer with its concrete type, so a widget can be created, named and assigned in
// one expression. The name has to be Latin-1.
template <class T>
T* benenne(T* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QLabel* beschriftung(QWidget* eltern, const char* name, const QString& text)
{
    auto* l = benenne(new QLabel(text, eltern), name);
    l->setWordWrap(false);
    return l;
}

// A display label without frame that keeps at least its text's width.
QLabel* anzeige(QWidget* eltern, const char* name, const QString& text, int hoechstens)
{
    QLabel* l = beschriftung(eltern, name, text);
    l->setFrameShape(QFrame::NoFrame);
    l->setMaximumWidth(hoechstens);
    return l;
}

// A max of 0 or less sets no upper width: trafokennungE passes 120 and 0 and may grow, while
// trafoklasseE passes 60 and 100 and stays between them.
QLineEdit* eingabe(QWidget* eltern, const char* name, int min, int max)
{
    auto* e = benenne(new QLineEdit(eltern), name);
    e->setMinimumWidth(min);
    if (max > 0) e->setMaximumWidth(max);
    return e;
}

// Shows a stage value without starting the textChanged slot, which would write it back to the
// stage and run the check. Equal text returns early, so the cursor and selection stay put during a
// reload. The former block state is restored instead of false, so an outer block stays in force.
void setze_still(QLineEdit* e, const QString& text)
{
    if (e->text() == text) return;
    const bool alt = e->blockSignals(true);
    e->setText(text);
    e->blockSignals(alt);
}

}  // namespace

// ---- station-selection dialog ----

Cmurvask_stationsauswahl::Cmurvask_stationsauswahl(QWidget* eltern, const CQString& name)
    : CDialog(nullptr, CQString())
{
    (void)eltern;
    (void)name;
    setObjectName(QStringLiteral("ui_murvask_stationsauswahl"));
    setWindowTitle(tr_dialog("Stationsauswahl"));
    resize(794, 369);

    gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);

    netzLabel = beschriftung(this, "netzLabel", tr_dialog("Netz"));
    // The size hint is taken from the translated text, so a long translation raises the limit: a
    // hint of 60 gives 100, a hint of 130 gives 130.
    netzLabel->setMaximumWidth(qMax(100, netzLabel->sizeHint().width()));
    gridLayout->addWidget(netzLabel, 0, 0);
    netzanzeigeLabel = beschriftung(this, "netzanzeigeLabel", tr_dialog("netzanzeige"));
    netzanzeigeLabel->setMaximumWidth(150);
    gridLayout->addWidget(netzanzeigeLabel, 0, 1);
    fnetznameLabel = anzeige(this, "fnetznameLabel", tr_dialog("Netz-Name"), 1000);
    gridLayout->addWidget(fnetznameLabel, 0, 2, 1, 2);

    groupBox2 = benenne(new QGroupBox(tr_dialog("Stationsauswahl"), this), "groupBox2");
    groupBox2->setMinimumSize(765, 150);
    groupBox2->setMaximumWidth(1000);
    gridLayout1 = new QGridLayout(groupBox2);
    gridLayout1->setObjectName(QStringLiteral("gridLayout1"));
    gridLayout1->setSpacing(6);
    // The margins are read first so that only the top one is replaced and the other three keep the
    // style's values.
    QMargins r = gridLayout1->contentsMargins();
    r.setTop(11);
    gridLayout1->setContentsMargins(r);
    // This empty label takes cell 0,0, the cell into which stat_auswahlSlot later also puts the
    // selection widget.
    label = beschriftung(groupBox2, "label", QString());
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    gridLayout1->addWidget(label, 0, 0);
    gridLayout->addWidget(groupBox2, 1, 0, 1, 5);

    gridLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1);

    groupBox1 = benenne(new QGroupBox(tr_dialog("Übernehmen"), this), "groupBox1");
    gridLayout2 = new QGridLayout(groupBox1);
    gridLayout2->setObjectName(QStringLiteral("gridLayout2"));
    gridLayout2->setSpacing(6);
    gridLayout2->setContentsMargins(11, 11, 11, 11);
    stkLabel = beschriftung(groupBox1, "stkLabel", tr_dialog("Stationskennung"));
    stkLabel->setMaximumWidth(qMax(220, stkLabel->sizeHint().width()));
    gridLayout2->addWidget(stkLabel, 0, 0);
    // The texts given to the display labels here are placeholders. stat_auswahlSlot overwrites
    // them, or hides ftrafoart, before the dialog is shown.
    stat_anzeige = anzeige(groupBox1, "stat_anzeige", tr_dialog("stationsanzeige"), 1000);
    gridLayout2->addWidget(stat_anzeige, 0, 1);
    stknamLabel = beschriftung(groupBox1, "stknamLabel", tr_dialog("Stationsname"));
    gridLayout2->addWidget(stknamLabel, 1, 0);
    statnam_anzeige = anzeige(groupBox1, "statnam_anzeige", tr_dialog("anzeigestationsname"), 1000);
    gridLayout2->addWidget(statnam_anzeige, 1, 1);
    srLabel = beschriftung(groupBox1, "srLabel", tr_dialog("Installierte Bemessungsscheinleistung [MVA]"));
    gridLayout2->addWidget(srLabel, 2, 0);
    sr_anzeige = anzeige(groupBox1, "sr_anzeige", tr_dialog("anzeigeleistung"), 200);
    gridLayout2->addWidget(sr_anzeige, 2, 1);
    ftrafoart = beschriftung(groupBox1, "ftrafoart", tr_dialog("ftrafoart"));
    ftrafoart->setMaximumWidth(qMax(220, ftrafoart->sizeHint().width()));
    gridLayout2->addWidget(ftrafoart, 3, 0);
    gridLayout->addWidget(groupBox1, 3, 0, 1, 5);

    gridLayout->addItem(new QSpacerItem(251, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 4, 0, 1, 3);
    pokButton = benenne(new QPushButton(tr_dialog("Übernehmen"), this), "pokButton");
    pokButton->setMaximumWidth(qMax(150, pokButton->sizeHint().width()));
    gridLayout->addWidget(pokButton, 4, 3);
    pbreakButton = benenne(new QPushButton(tr_dialog("Abbrechen"), this), "pbreakButton");
    pbreakButton->setMaximumWidth(qMax(150, pbreakButton->sizeHint().width()));
    gridLayout->addWidget(pbreakButton, 4, 4);
    QWidget::setTabOrder(pokButton, pbreakButton);

    // The buttons only end exec() with Accepted or Rejected. The dialog itself writes nothing to a
    // stage; the caller does that after Accepted.
    connect(pokButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(pbreakButton, &QPushButton::clicked, this, &QDialog::reject);
}

Cmurvask_stationsauswahl::~Cmurvask_stationsauswahl() = default;

// ---- customer sub-row ----

CUnterbrMSItem_Murvask::CUnterbrMSItem_Murvask(CUnterbrMSItem* besitzer, QWidget* eltern, const CQString& name)
    : CWidget(eltern, name), fbesitzer(besitzer)
{
    // The edits and the button are null until the form is built, so this must come before the
    // connects.
    baue_form();
    connect(fstnameButton, &QPushButton::clicked, this, &CUnterbrMSItem_Murvask::stat_auswahlSlot);
    // textChanged also fires when code calls setText, unlike textEdited. uebernimm_station relies
    // on that to store the station, and lese_werte_neu has to use setze_still because of it.
    connect(stkennungE, &QLineEdit::textChanged, this, &CUnterbrMSItem_Murvask::stkennung_text_geandert);
    connect(sttextE, &QLineEdit::textChanged, this, &CUnterbrMSItem_Murvask::sttext_text_geandert);
    connect(trafokennungE, &QLineEdit::textChanged, this, &CUnterbrMSItem_Murvask::trafokennung_text_geaendert);
    connect(trafoklasseE, &QLineEdit::textChanged, this, &CUnterbrMSItem_Murvask::trafoklasse_text_geaendert);
    connect(NBNameE, &QLineEdit::textChanged, this, &CUnterbrMSItem_Murvask::NB_Name_geaendert);
    connect(NBNummerE, &QLineEdit::textChanged, this, &CUnterbrMSItem_Murvask::NB_Nummer_geaendert);
}

CUnterbrMSItem_Murvask::~CUnterbrMSItem_Murvask() = default;

void CUnterbrMSItem_Murvask::baue_form()
{
    setObjectName(QStringLiteral("CUnterbrMSItem_Murvask"));
    setWindowTitle(tr_zeile("CUnterbrMSItem_Murvask"));
    resize(1002, 55);
    auto* aussen = new QGridLayout(this);
    aussen->setObjectName(QStringLiteral("gridLayout_3"));
    aussen->setSpacing(6);
    aussen->setContentsMargins(3, 0, 3, 0);
    auto* oben = new QGridLayout();
    oben->setObjectName(QStringLiteral("gridLayout"));
    oben->setSpacing(6);
    aussen->addLayout(oben, 0, 0);
    // The spacer pushes only the upper grid to the left; the lower grid is laid across both
    // columns and uses the full width.
    aussen->addItem(new QSpacerItem(412, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    auto* unten = new QGridLayout();
    unten->setObjectName(QStringLiteral("gridLayout_2"));
    unten->setSpacing(6);
    aussen->addLayout(unten, 1, 0, 1, 2);

    fstnameButton = new CPushButton(this, CQString("fstnameButton"));
    fstnameButton->setObjectName(QStringLiteral("fstnameButton"));
    fstnameButton->setText(tr_zeile("Stationsname"));
    fstnameButton->setToolTip(tr_zeile("Stationsauswahl"));
    oben->addWidget(fstnameButton, 0, 0);
    sttextE = eingabe(this, "sttextE", 320, 500);
    sttextE->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    oben->addWidget(sttextE, 0, 1);
    fstkennungLabel = beschriftung(this, "fstkennungLabel", tr_zeile("Stationskennung"));
    oben->addWidget(fstkennungLabel, 0, 2);
    stkennungE = eingabe(this, "stkennungE", 120, 256);
    stkennungE->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    oben->addWidget(stkennungE, 0, 3);

    LTrafokennung = beschriftung(this, "LTrafokennung", tr_zeile("Trafokennung"));
    unten->addWidget(LTrafokennung, 0, 0);
    trafokennungE = eingabe(this, "trafokennungE", 120, 0);
    unten->addWidget(trafokennungE, 0, 1);
    LTrafoklasse = beschriftung(this, "LTrafoklasse", tr_zeile("Trafoklasse"));
    unten->addWidget(LTrafoklasse, 0, 2);
    trafoklasseE = eingabe(this, "trafoklasseE", 60, 100);
    unten->addWidget(trafoklasseE, 0, 3);
    LNBName = beschriftung(this, "LNBName", tr_zeile("NB-Name"));
    unten->addWidget(LNBName, 0, 4);
    NBNameE = eingabe(this, "NBNameE", 40, 100);
    unten->addWidget(NBNameE, 0, 5);
    LNBKennung = beschriftung(this, "LNBKennung", tr_zeile("NB-Nummer"));
    unten->addWidget(LNBKennung, 0, 6);
    NBNummerE = eingabe(this, "NBNummerE", 40, 100);
    unten->addWidget(NBNummerE, 0, 7);

    // The tab key goes from the button to the station id and then to the name, although the name
    // edit stands to the left of the id.
    QWidget::setTabOrder(fstnameButton, stkennungE);
    QWidget::setTabOrder(stkennungE, sttextE);
}

// The slots use fstufe directly once this returns true, so the rule has to refuse a null stage as
// well as a row that is not editable.
bool CUnterbrMSItem_Murvask::darf_schreiben() const { return R::ist_schreibbar(fstufe, feditierbar); }

// The message text is collected in a local string and dropped on return, so nothing from it is
// shown here. Without a stage or a fault there is nothing to check.
void CUnterbrMSItem_Murvask::pruefe()
{
    if (CStoerung* st = fstufe ? fstufe->gib_stoerung() : nullptr) {
        CQString meldungen;
        st->pruefe_plausibilitaet(meldungen, false);
    }
}

// open() returns at once and leaves the box on screen. The box must therefore live on the heap and
// delete itself when closed; a local object would vanish with the return.
void CUnterbrMSItem_Murvask::melde(const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::Information, gib_programmname(), text, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("keineStationsauswahl"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

// The fault's write protection wins over the caller: true on a protected fault still gives
// feditierbar = false. Without a stage or a fault only the argument counts.
void CUnterbrMSItem_Murvask::aktiviere(bool aktiv)
{
    const CStoerung* st = fstufe ? fstufe->gib_stoerung() : nullptr;
    feditierbar = aktiv && !(st && st->ist_schreibgeschuetzt());
    setze_eingaben_aktiv(this, feditierbar);
}

// Binds the row to a stage and may be called again for another one. The row keeps plain pointers
// to the stage and the form and deletes neither, so both must outlive their use here.
void CUnterbrMSItem_Murvask::setze_unterbrechung(CVersorgungsstufen* aversorgungsstufen, QWidget* astoeerf)
{
    // Thrown before a field is set, so a failed call leaves the former binding intact.
    if (!aversorgungsstufen)
        throw CFehler(E_PROGRAMMIERFEHLER, "CUnterbrMSItem_Murvask::setze_unterbrechung: keine Stufe");
    fstufe = aversorgungsstufen;
    fstoeerf = astoeerf;
    const CStoerung* st = fstufe->gib_stoerung();
    // Without a fault the transformer and operator fields are shown. The same flag goes into the
    // relevance protection below.
    const bool zaehlt = !st || st->ist_gemeindeschluessel_angegeben();
    for (QWidget* w : std::initializer_list<QWidget*>{LTrafokennung, LTrafoklasse, LNBName, LNBKennung, trafokennungE,
                                                      trafoklasseE, NBNameE, NBNummerE})
        w->setVisible(zaehlt);
    lese_werte_neu();
    aktiviere(!(st && st->ist_schreibgeschuetzt()));
    // The protection is taken once, from the class and the relevance the stage has when it is
    // bound. Later typing does not recompute it, so trafoklasse_text_geaendert keeps judging
    // against the state found at binding.
    fschutz = R::trafoklasse_schutz(zaehlt, fstufe->gib_kundenname(), fstufe->ist_vdnrelevant());
}

// The fields of the stage carry other names than the edits: the operator number is kept in abgang,
// the transformer id in gemeindeschluessel, the transformer class in kundenname. The write slots
// below must use the same pairs, or a typed value would come back in another field after a reload.
void CUnterbrMSItem_Murvask::lese_werte_neu()
{
    if (!fstufe) return;
    setze_still(stkennungE, fstufe->gib_stkennung());
    setze_still(sttextE, fstufe->gib_sttext());
    setze_still(NBNummerE, fstufe->gib_abgang());
    setze_still(trafokennungE, fstufe->gib_gemeindeschluessel());
    setze_still(trafoklasseE, fstufe->gib_kundenname());
    setze_still(NBNameE, fstufe->gib_droenmel_station_text());
}

// Runs on every change of the text, so each keystroke reaches the stage and is followed by a
// check. The other text slots work the same way.
void CUnterbrMSItem_Murvask::stkennung_text_geandert()
{
    if (!darf_schreiben()) return;
    fstufe->setze_stkennung(CQString(stkennungE->text()));
    pruefe();
}

void CUnterbrMSItem_Murvask::sttext_text_geandert()
{
    if (!darf_schreiben()) return;
    fstufe->setze_sttext(CQString(sttextE->text()));
    pruefe();
}

void CUnterbrMSItem_Murvask::trafokennung_text_geaendert()
{
    if (!darf_schreiben()) return;
    fstufe->setze_gemeindeschluessel(CQString(trafokennungE->text()));
    pruefe();
}

void CUnterbrMSItem_Murvask::NB_Name_geaendert()
{
    if (!darf_schreiben()) return;
    fstufe->setze_droenmel_station_text(CQString(NBNameE->text()));
    pruefe();
}

void CUnterbrMSItem_Murvask::NB_Nummer_geaendert()
{
    if (!darf_schreiben()) return;
    fstufe->setze_abgang(CQString(NBNummerE->text()));
    pruefe();
}

// Stores the class and then lets the rule decide whether the stage's relevance follows from it.
void CUnterbrMSItem_Murvask::trafoklasse_text_geaendert()
{
    if (!darf_schreiben()) return;
    const QString klasse = trafoklasseE->text();
    fstufe->setze_kundenname(CQString(klasse));
    // The variable enters the rule with the stage's present relevance and carries the new one out.
    // It is written back only if the rule returns true.
    bool relevant = fstufe->ist_vdnrelevant();
    if (R::trafoklasse_relevanz(klasse, fschutz, relevant)) {
        fstufe->setze_vdnrelevant(relevant);
        // The relevance was changed from outside the owning row, so that row has to reload. A row
        // without an owner skips this.
        if (fbesitzer) fbesitzer->lese_werte_neu();
    }
    pruefe();
}

// Runs one station selection from start to end: fill the dialog from the stage, embed the
// selection widget, wait in exec(), take the result over, clean up. An fdialog that is already set
// means a selection is open, and a second one is refused.
void CUnterbrMSItem_Murvask::stat_auswahlSlot()
{
    if (!darf_schreiben() || fdialog) return;
    CStoerung* st = fstufe->gib_stoerung();
    // The cast gives null for a missing form and for a form of another type; the button then does
    // nothing.
    auto* form = dynamic_cast<CStoerungserfassungWidgetImpl*>(fstoeerf);
    if (!form) return;
    if (!form->gib_fe_ms()) {
        melde(tr_zeile("Die Stationsliste des Netzes ist nicht geladen."));
        return;
    }
    // exec() runs its own event loop, in which the dialog may be destroyed. The QPointer turns
    // null in that case, so the code after exec() can tell.
    QPointer<Cmurvask_stationsauswahl> dialog = new Cmurvask_stationsauswahl(nullptr, CQString());
    fdialog = dialog;
    dialog->netzanzeigeLabel->setText(st ? QString(st->gib_schluessel().netz_nr) : QString());
    const CGGDatensatzBasis* netz = st ? st->gib_netz_adresse() : nullptr;
    dialog->fnetznameLabel->setText(netz ? QString(netz->gib_beschreibung()) : QString());
    dialog->stat_anzeige->setText(fstufe->gib_stkennung());
    dialog->statnam_anzeige->setText(fstufe->gib_sttext());
    const double sr = fstufe->gib_unterbr_scheinleistung();
    // An unset power is shown as empty text, and uebernimm_station reads empty text as "leave the
    // stage's power alone".
    dialog->sr_anzeige->setText(sr == R::NICHT_GESETZT_WERT ? QString() : QStringLiteral("%1").arg(sr, 0, 'g'));
    // The transformer kind is shown from 2006 on: a fault of 2005 hides the label, one of 2006
    // fills it. Without a fault it is filled too.
    if (st && st->gib_jahr() <= 2005)
        dialog->ftrafoart->hide();
    else
        dialog->ftrafoart->setText(fstufe->ist_netztrafo_stufe() ? tr_zeile("Netztransformator")
                                                                 : tr_zeile("Kundentransformator"));
    // groupBox2 is the parent, so the selection widget is deleted together with the dialog and
    // needs no delete of its own.
    fauswahl = new CFehlerorteItem_murvask(dialog->groupBox2);
    fauswahl->setObjectName(QStringLiteral("CFehlerorteItem_murvask"));
    dialog->gridLayout1->addWidget(fauswahl, 0, 0);
    fauswahl->setze_fe_ms(form->gib_fe_ms());
    fauswahl->setze_versorgungsstufe(fstufe);
    // Connected after the stage is loaded, so signals sent while loading cannot replace the label
    // texts just taken from the stage.
    connect(fauswahl, &CFehlerorteItem_murvask::wert_geandert_signal, this, &CUnterbrMSItem_Murvask::stat_auswahlCB);
    const int ergebnis = dialog->exec();
    if (dialog && ergebnis == QDialog::Accepted)
        uebernimm_station(dialog->stat_anzeige->text(), dialog->statnam_anzeige->text(), dialog->sr_anzeige->text());
    // Both pointers are cleared before the delete, so a late stat_auswahlCB returns early and the
    // next click can open a new dialog. Deleting a null pointer does nothing if the dialog is
    // already gone.
    fauswahl = nullptr;
    fdialog = nullptr;
    delete dialog.data();
}

void CUnterbrMSItem_Murvask::uebernimm_station(const QString& kennung, const QString& name, const QString& leistung)
{
    if (!darf_schreiben()) return;
    // The two texts reach the stage through the edits' textChanged slots, each with its check, and
    // not by a direct call.
    stkennungE->setText(kennung);
    sttextE->setText(name);
    // Empty text keeps the stage's power. Text that yields the unset mark is stored as 0.0, and a
    // value equal to the stored one is not written again.
    if (!leistung.isEmpty()) {
        double wert = R::lies_zahl(leistung);
        if (wert == R::NICHT_GESETZT_WERT) wert = 0.0;
        if (wert != fstufe->gib_unterbr_scheinleistung()) fstufe->setze_unterbr_scheinleistung(wert, false);
    }
    // Picking a station sets the number of interrupted stations to one, whatever it was before.
    fstufe->setze_anz_unterbr_stationen(1, false);
    const CStoerung* st = fstufe->gib_stoerung();
    // The type follows the station id only for years after 2005, the limit that also governs the
    // transformer label: 2005 keeps the type, 2006 derives it from the id and the present type.
    if (st && st->gib_jahr() > 2005) fstufe->setze_vutyp(R::vutyp_aus_stationskennung(kennung, fstufe->gib_vutyp()));
    // Power, station count and type were written past the edits, so the owning row is told to
    // reload.
    if (fbesitzer) fbesitzer->lese_werte_neu();
}

// Copies the picked station into the dialog's labels. The stage is not touched, so "Abbrechen"
// discards the pick. Outside an open selection both pointers are null and the call returns.
void CUnterbrMSItem_Murvask::stat_auswahlCB()
{
    if (!fdialog || !fauswahl) return;
    const QString kennung = fauswahl->fundstatEdit->gib_text();
    fdialog->stat_anzeige->setText(kennung);
    fdialog->statnam_anzeige->setText(fauswahl->fzwischenstatEdit->gib_text());
    // The power stays text as the box shows it; uebernimm_station turns it into a number after the
    // dialog is accepted.
    fdialog->sr_anzeige->setText(fauswahl->csrBox->currentText());
    fdialog->ftrafoart->setText(tr_zeile(R::trafoart_aus_stationskennung(kennung)));
}
