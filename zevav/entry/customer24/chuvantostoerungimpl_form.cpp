/*
 * Builds the widgets of the mail tab and of the municipality dialog, and gives the dialog its
 * closing behaviour. Small helpers create a widget with its parent and object name, the two
 * setupUi functions place the widgets in a grid, and each ends with retranslateUi, which fills in
 * the texts and so needs the widgets to exist. The dialog's constructor runs setupUi first and
 * then swaps the plain table for a CQTableView in the same cell. The one signal connected here is
 * the dialog's cancel button; the tab's buttons are created without connections.
 */
#include "zevav/entry/customer24/chuvantostoerungimpl.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>

namespace {

// The context "ui_huvanto" must match the one in the translation files, otherwise Qt returns the
// German source text. Qt reads that text as UTF-8, so the umlauts depend on this file keeping that
// encoding.
QString tr_huvanto(const char* text) { return QCoreApplication::translate("ui_huvanto", text); }
// A separate context lets the same German word be translated differently in the dialog and in the
// tab.
QString tr_liste(const char* text) { return QCoreApplication::translate("ui_liste_mit_filter", text); }

// Works for types that can be constructed from a parent alone. CDatumLineEdit2 and CPopupAuswahl
// are given further arguments and therefore have their own helpers below. The parent takes
// ownership, so the returned pointer must not be deleted as well.
template <class T>
T* element(QWidget* seite, const char* name)
{
    auto* w = new T(seite);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QLabel* fett(QWidget* seite, const char* name)
{
    auto* label = element<QLabel>(seite, name);
    // font() gives read access only, so the change is made on a copy and set back; family and size
    // stay as they were.
    QFont schrift = label->font();
    schrift.setBold(true);
    label->setFont(schrift);
    return label;
}

QPushButton* sendeknopf(QWidget* seite, const char* name)
{
    auto* knopf = element<QPushButton>(seite, name);
    // A common lower bound for the four send buttons; a longer translated text can still widen a
    // button.
    knopf->setMinimumWidth(155);
    return knopf;
}

CDatumLineEdit2* zeitfeld(QWidget* seite, const char* name)
{
    auto* feld = new CDatumLineEdit2(seite, CQString());
    feld->setObjectName(QString::fromLatin1(name));
    feld->setMinimumWidth(150);
    // Caps the height at 20 pixels or at the size hint if that is larger: a hint of 17 gives 20, a
    // hint of 26 gives 26, so a large font isn't cut off. The hint is read once here, so a font
    // set later doesn't raise the cap.
    feld->setMaximumHeight(qMax(20, feld->sizeHint().height()));
    return feld;
}

CPopupAuswahl* auswahl(QWidget* seite, const char* name)
{
    auto* feld = new CPopupAuswahl(seite, CQString(), Qt::WindowFlags());
    feld->setObjectName(QString::fromLatin1(name));
    feld->setMinimumWidth(400);
    // Same rule as in zeitfeld with 30 as the floor: a hint of 24 gives 30, a hint of 36 gives 36.
    feld->setMaximumHeight(qMax(30, feld->sizeHint().height()));
    // Lets the field take the focus by Tab key as well as by mouse click.
    feld->setFocusPolicy(Qt::StrongFocus);
    return feld;
}

}  // namespace

// Lays the page out in ten rows and six columns. Row 2 sets the column pattern with label, field
// and button for the begin and the same again for the end; wider items span columns to fit it.
// Qt's default tab order follows the order of creation, so moving a creation line also changes how
// the Tab key walks through the page.
void ui_huvanto::setupUi(QWidget* seite)
{
    // A name given by the caller is kept; the default applies to an unnamed page only.
    if (seite->objectName().isEmpty()) seite->setObjectName(QStringLiteral("ui_huvanto"));
    seite->resize(754, 395);
    gridLayout = new QGridLayout(seite);
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);

    // A nested grid keeps the widths of the send buttons and status labels from dictating the six
    // columns below. It has no parent until addLayout hands it to the page grid. Begin takes
    // columns 0 and 1, end columns 2 and 3; internal is row 0, external row 1.
    auto* knoepfe = new QGridLayout();
    knoepfe->setSpacing(6);
    SendeBeginn = sendeknopf(seite, "SendeBeginn");
    textBeginngesendet = element<QLabel>(seite, "textBeginngesendet");
    SendeBeginnExt = sendeknopf(seite, "SendeBeginnExt");
    textBeginngesendetExt = element<QLabel>(seite, "textBeginngesendetExt");
    SendeEnde = sendeknopf(seite, "SendeEnde");
    textEndegesendet = element<QLabel>(seite, "textEndegesendet");
    SendeEndeExt = sendeknopf(seite, "SendeEndeExt");
    textEndegesendetExt = element<QLabel>(seite, "textEndegesendetExt");
    knoepfe->addWidget(SendeBeginn, 0, 0);
    knoepfe->addWidget(textBeginngesendet, 0, 1);
    knoepfe->addWidget(SendeBeginnExt, 1, 0);
    knoepfe->addWidget(textBeginngesendetExt, 1, 1);
    knoepfe->addWidget(SendeEnde, 0, 2);
    knoepfe->addWidget(textEndegesendet, 0, 3);
    knoepfe->addWidget(SendeEndeExt, 1, 2);
    knoepfe->addWidget(textEndegesendetExt, 1, 3);
    gridLayout->addLayout(knoepfe, 0, 0, 1, 6);

    line1 = element<QFrame>(seite, "line1");
    line1->setFrameShape(QFrame::HLine);
    line1->setFrameShadow(QFrame::Sunken);
    gridLayout->addWidget(line1, 1, 0, 1, 6);

    fstoereintrittLabel2 = fett(seite, "fstoereintrittLabel2");
    fTAEdit = zeitfeld(seite, "fTAEdit");
    aktzeitButton = element<QPushButton>(seite, "aktzeitButton");
    aktzeitButton->setMinimumWidth(24);
    // The fixed policy holds the button at its hinted size, so spare width goes to the date field.
    // The button gets a tooltip but no text, hence the explicit minimum width above.
    aktzeitButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    fstoerendeLabel2 = fett(seite, "fstoerendeLabel2");
    fendeEdit2 = zeitfeld(seite, "fendeEdit2");
    aktendeButton = element<QPushButton>(seite, "aktendeButton");
    aktendeButton->setMinimumWidth(24);
    aktendeButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    gridLayout->addWidget(fstoereintrittLabel2, 2, 0);
    gridLayout->addWidget(fTAEdit, 2, 1);
    gridLayout->addWidget(aktzeitButton, 2, 2);
    gridLayout->addWidget(fstoerendeLabel2, 2, 3);
    gridLayout->addWidget(fendeEdit2, 2, 4);
    gridLayout->addWidget(aktendeButton, 2, 5);

    fstoerklassLabel = fett(seite, "fstoerklassLabel");
    fanlassAuswahl = auswahl(seite, "fanlassAuswahl");
    gridLayout->addWidget(fstoerklassLabel, 3, 0);
    // Starts in column 1 and spans five columns, which ends at the page's right edge (1 + 5 = 6).
    gridLayout->addWidget(fanlassAuswahl, 3, 1, 1, 5);
    fstoerauswirkLabel = fett(seite, "fstoerauswirkLabel");
    fstoerauswirkBAuswahl = auswahl(seite, "fstoerauswirkBAuswahl");
    gridLayout->addWidget(fstoerauswirkLabel, 4, 0);
    gridLayout->addWidget(fstoerauswirkBAuswahl, 4, 1, 1, 5);

    fmitarbeiterLabel = fett(seite, "fmitarbeiterLabel");
    LVerantwortlicher = element<QLabel>(seite, "LVerantwortlicher");
    LVerantwortlicher->setMinimumWidth(200);
    pBVerantwortlicher = element<QPushButton>(seite, "pBVerantwortlicher");
    gridLayout->addWidget(fmitarbeiterLabel, 5, 0);
    gridLayout->addWidget(LVerantwortlicher, 5, 1, 1, 3);
    gridLayout->addWidget(pBVerantwortlicher, 5, 4);

    lineLabel = fett(seite, "lineLabel");
    addlineButton = element<QPushButton>(seite, "addlineButton");
    textBezirk = element<QLabel>(seite, "textBezirk");
    gridLayout->addWidget(lineLabel, 6, 0);
    gridLayout->addWidget(addlineButton, 6, 1);
    gridLayout->addWidget(textBezirk, 6, 2, 1, 4);

    tableView = element<QTableView>(seite, "tableView");
    // The low cap on the table leaves additional page height to the remark field, which may grow
    // to 500.
    tableView->setMaximumHeight(100);
    gridLayout->addWidget(tableView, 7, 0, 1, 6);

    textLabel1 = fett(seite, "textLabel1");
    textLabel1->setMaximumHeight(qMax(30, textLabel1->sizeHint().height()));
    gridLayout->addWidget(textLabel1, 8, 0, 1, 6);
    ftextEdit = element<QTextEdit>(seite, "ftextEdit");
    ftextEdit->setMaximumHeight(500);
    gridLayout->addWidget(ftextEdit, 9, 0, 1, 6);
    // Has to come last, because it dereferences the pointers assigned above.
    retranslateUi(seite);
}

void ui_huvanto::retranslateUi(QWidget* seite)
{
    seite->setWindowTitle(tr_huvanto("HUVANTO"));
    SendeBeginn->setText(tr_huvanto("Beginn intern senden"));
    SendeBeginnExt->setText(tr_huvanto("Beginn extern senden"));
    SendeEnde->setText(tr_huvanto("Ende intern senden"));
    SendeEndeExt->setText(tr_huvanto("Ende extern senden"));
    // Writes the initial status regardless of what has been sent; this function knows nothing of
    // the fault.
    for (QLabel* status : {textBeginngesendet, textBeginngesendetExt, textEndegesendet, textEndegesendetExt})
        status->setText(tr_huvanto("noch nicht gesendet"));
    fstoereintrittLabel2->setText(tr_huvanto("Beginn TA"));
    aktzeitButton->setToolTip(tr_huvanto("aktuelle Zeit übernehmen"));
    fstoerendeLabel2->setText(tr_huvanto("Ende"));
    aktendeButton->setToolTip(tr_huvanto("aktuelle Zeit übernehmen"));
    fstoerklassLabel->setText(tr_huvanto("Anlass A"));
    fstoerauswirkLabel->setText(tr_huvanto("Auswirkung B"));
    fmitarbeiterLabel->setText(tr_huvanto("Verantwortliche(r)"));
    fmitarbeiterLabel->setToolTip(tr_huvanto("Abteilung/Techniker für Mail 'Störungsbeginn' und 'Störungsende'"));
    LVerantwortlicher->setText(tr_huvanto("LVerantwortlicher"));
    pBVerantwortlicher->setText(tr_huvanto("Auswahl"));
    lineLabel->setText(tr_huvanto("Netzgemeinden"));
    addlineButton->setText(tr_huvanto("+ Hinzufügen"));
    addlineButton->setToolTip(tr_huvanto("Gemeinde zur Liste hinzufügen"));
    textBezirk->setText(tr_huvanto("Bezirk:"));
    textLabel1->setText(tr_huvanto("Bemerkungen"));
}

void ui_liste_mit_filter::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty()) dialog->setObjectName(QStringLiteral("ui_liste_mit_filter"));
    dialog->resize(693, 443);
    gridLayout = new QGridLayout(dialog);
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);
    ffilterLabel = new QLabel(dialog);
    ffilterLabel->setObjectName(QStringLiteral("ffilterLabel"));
    ffilterLabel->setMinimumWidth(80);
    ffilterLabel->setFrameShape(QFrame::NoFrame);
    gridLayout->addWidget(ffilterLabel, 0, 0);
    cfilterBox = new CComboBox(false, dialog);
    cfilterBox->setObjectName(QStringLiteral("cfilterBox"));
    cfilterBox->setMinimumWidth(150);
    cfilterBox->setMaximumWidth(350);
    cfilterBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    gridLayout->addWidget(cfilterBox, 0, 1, 1, 3);
    tableView = new QTableView(dialog);
    tableView->setObjectName(QStringLiteral("tableView"));
    gridLayout->addWidget(tableView, 1, 0, 1, 4);
    // The expanding spacer fills columns 0 and 1 and pushes the two buttons to the right. The
    // layout takes ownership of it.
    gridLayout->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 0, 1, 2);
    pokButton = new QPushButton(dialog);
    pokButton->setObjectName(QStringLiteral("pokButton"));
    pokButton->setMinimumWidth(100);
    gridLayout->addWidget(pokButton, 2, 2);
    pbreakButton = new QPushButton(dialog);
    pbreakButton->setObjectName(QStringLiteral("pbreakButton"));
    pbreakButton->setMinimumWidth(100);
    gridLayout->addWidget(pbreakButton, 2, 3);
    retranslateUi(dialog);
}

void ui_liste_mit_filter::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(tr_liste("VU-Liste"));
    ffilterLabel->setText(tr_liste("Filter:"));
    pokButton->setText(tr_liste("Übernehmen"));
    pokButton->setToolTip(tr_liste("Markierte Stationen für VU übernehmen"));
    pbreakButton->setText(tr_liste("Abbrechen"));
}

CHUVANTOAuswahlListe::CHUVANTOAuswahlListe(QWidget* eltern, const CQString& name, Qt::WindowFlags flags)
    : CDialog(eltern, name, flags)
{
    form.setupUi(this);
    // removeWidget takes the table out of the layout but leaves it a child of the dialog, so
    // without hide() it would still be drawn over the other widgets.
    form.tableView->hide();
    form.gridLayout->removeWidget(form.tableView);
    ftabelle = new CQTableView(this, 0);
    ftabelle->setObjectName(QStringLiteral("ftabelle"));
    // Same position and span as the removed table: row 1, across the four columns.
    form.gridLayout->addWidget(ftabelle, 1, 0, 1, 4);
    ftabelle->setze_spaltenbreiten();
    // Only cancelling is wired up here; the click on pokButton has to be connected by the code
    // that uses the dialog.
    connect(form.pbreakButton, &QPushButton::clicked, this, &CHUVANTOAuswahlListe::abbrechen_slot);
}

// Runs before the base class deletes its children. A deleted child signs off from its parent, so
// the table isn't deleted twice.
CHUVANTOAuswahlListe::~CHUVANTOAuswahlListe() { delete ftabelle; }

void CHUVANTOAuswahlListe::abbrechen_slot()
{
    // Listeners hear of the cancel while the dialog is still open; close() then leads to
    // closeEvent, which emits the signal again.
    emit windowclose_signal();
    close();
}

void CHUVANTOAuswahlListe::closeEvent(QCloseEvent* ereignis)
{
    // Covers closing by the window frame, which doesn't pass through abbrechen_slot. Being emitted
    // before the base class handles the event, it reaches listeners even if the event is then
    // refused.
    emit windowclose_signal();
    CDialog::closeEvent(ereignis);
}
