/*
 * Builds the form and keeps one record, fsatz, in step with its fields: each edit goes through a
 * slot that copies the field into fsatz and ends in geaendert(), which sets fgeaendert and
 * relabels the close button. That flag decides whether the button saves before closing and whether
 * closing asks a question. The constructor loads the file named by the setting; initialisiere then
 * replaces file and operator number and reads again, discarding edits, so it belongs before any
 * input. Saving goes through speichere, which clears the flag only once the file is written.
 */
#include "gas/bna/cgasbnazusatzdaten.h"

#include "evaluations/chilfesystem.h"
#include "foundation/core/fangen.h"
#include "foundation/widgets/textplatz.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextEdit>

namespace {

// Form texts are looked up under the name of the form class, texts set by the dialog's own code
// (tr_d) under that of the dialog class; a text moved from one function to the other no longer
// finds its translation.
QString tr_f(const char* text) { return QCoreApplication::translate("GasBNAZusatzdaten", text); }
QString tr_d(const char* text) { return QCoreApplication::translate("CGasBNAZusatzdaten", text); }

QLineEdit* zeilenfeld(QWidget* eltern, const char* name)
{
    auto* e = new QLineEdit(eltern);
    e->setObjectName(QLatin1String(name));
    // Wider than kGasBNAMaxAnsprechpartner (100) and kGasBNAMaxKontakt (50), so the field itself
    // does not keep to those limits.
    e->setMaxLength(256);
    e->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return e;
}

QLabel* beschriftung(QWidget* eltern, const char* name, int mindestbreite)
{
    auto* l = new QLabel(eltern);
    l->setObjectName(QLatin1String(name));
    l->setMinimumWidth(mindestbreite);
    return l;
}

}  // namespace

void Ui_GasBNAZusatzdaten::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty()) dialog->setObjectName(QStringLiteral("GasBNAZusatzdaten"));
    dialog->resize(600, 434);
    dialog->setMinimumSize(600, 430);
    dialog->setSizeGripEnabled(true);
    gridLayout = new QGridLayout(dialog);
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);

    groupBox8 = new QGroupBox(dialog);
    groupBox8->setObjectName(QStringLiteral("groupBox8"));
    gridLayout1 = new QGridLayout(groupBox8);
    gridLayout1->setSpacing(6);
    gridLayout1->setContentsMargins(11, 11, 11, 11);

    iBNABetriebsnr = beschriftung(groupBox8, "iBNABetriebsnr", 80);
    iBNABetriebsnr->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    gridLayout1->addWidget(iBNABetriebsnr, 0, 0);
    eBNABetriebsnr = zeilenfeld(groupBox8, "eBNABetriebsnr");
    // Display only: the number comes from initialisiere, no signal of this field is connected, and
    // fsatz gets it directly.
    eBNABetriebsnr->setEnabled(false);
    eBNABetriebsnr->setReadOnly(true);
    gridLayout1->addWidget(eBNABetriebsnr, 0, 1);
    spacer1 = new QSpacerItem(400, 40, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout1->addItem(spacer1, 0, 2, 3, 1);

    lArtNB = beschriftung(groupBox8, "lArtNB", 50);
    gridLayout1->addWidget(lArtNB, 2, 0);
    comboArtNB = new QComboBox(groupBox8);
    comboArtNB->setObjectName(QStringLiteral("comboArtNB"));
    // Both entries are added empty because retranslateUi fills them by index. Their order is
    // fixed: index 0 stands for Vug_NB_Art 1 and index 1 for 2, as fuelle_form and art_nb_slot
    // convert them.
    comboArtNB->addItem(QString());
    comboArtNB->addItem(QString());
    gridLayout1->addWidget(comboArtNB, 2, 1);

    iBNAMassnahmen = beschriftung(groupBox8, "iBNAMassnahmen", 50);
    iBNAMassnahmen->setWordWrap(true);
    iBNAMassnahmen->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    gridLayout1->addWidget(iBNAMassnahmen, 3, 0);
    eBNAMassnahmen = new QTextEdit(groupBox8);
    eBNAMassnahmen->setObjectName(QStringLiteral("eBNAMassnahmen"));
    eBNAMassnahmen->setAcceptRichText(false);
    gridLayout1->addWidget(eBNAMassnahmen, 3, 1, 1, 2);

    iBNAKommentar = beschriftung(groupBox8, "iBNAKommentar", 50);
    gridLayout1->addWidget(iBNAKommentar, 4, 0);
    eBNAKommentar = new QTextEdit(groupBox8);
    eBNAKommentar->setObjectName(QStringLiteral("eBNAKommentar"));
    eBNAKommentar->setAcceptRichText(false);
    gridLayout1->addWidget(eBNAKommentar, 4, 1, 1, 2);

    labAnsprechparner = beschriftung(groupBox8, "labAnsprechparner", 50);
    gridLayout1->addWidget(labAnsprechparner, 5, 0);
    eAnsprechparner = zeilenfeld(groupBox8, "eAnsprechparner");
    gridLayout1->addWidget(eAnsprechparner, 5, 1, 1, 2);

    labKontakt = beschriftung(groupBox8, "labKontakt", 50);
    gridLayout1->addWidget(labKontakt, 6, 0);
    eKontakt = zeilenfeld(groupBox8, "eKontakt");
    gridLayout1->addWidget(eKontakt, 6, 1, 1, 2);

    gridLayout->addWidget(groupBox8, 0, 0, 1, 4);
    buttonHelp = new QPushButton(dialog);
    buttonHelp->setObjectName(QStringLiteral("buttonHelp"));
    buttonHelp->setAutoDefault(true);
    gridLayout->addWidget(buttonHelp, 1, 0);
    spacer2 = new QSpacerItem(80, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout->addItem(spacer2, 1, 1);
    buttonOk = new QPushButton(dialog);
    buttonOk->setObjectName(QStringLiteral("buttonOk"));
    buttonOk->setAutoDefault(true);
    buttonOk->setDefault(true);
    gridLayout->addWidget(buttonOk, 1, 3);

    retranslateUi(dialog);
}

void Ui_GasBNAZusatzdaten::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(tr_f("Konfiguration BNA-Zusatzdatei"));
    groupBox8->setTitle(tr_f("BNetzA Zusatzangaben GAS"));
    iBNABetriebsnr->setText(tr_f("Betriebsnummer"));
    lArtNB->setText(tr_f("NB Art"));
    lArtNB->setToolTip(tr_f("Art des Netzbetreibers"));
    comboArtNB->setItemText(0, tr_f("Verteiler-NB"));
    comboArtNB->setItemText(1, tr_f("Fernleitungs-NB"));
    iBNAMassnahmen->setText(tr_f("Bericht nach\n\n§ 52 Satz 3"));
    eBNAMassnahmen->setToolTip(tr_f("Hier ist eine Angabe erforderlich !"));
    iBNAKommentar->setText(tr_f("Kommentar"));
    labAnsprechparner->setText(tr_f("Ansprechpartner\n\nRückfragen"));
    labKontakt->setText(tr_f("Telefonnummer\n\n/ Email"));
    // Every line of the two-part labels in full height.
    for (QLabel* l : {labAnsprechparner, labKontakt})
        l->setMinimumHeight(l->fontMetrics().height() * (l->text().count(QLatin1Char('\n')) + 1));
    // setText derives a shortcut from the '&' and overwrites an existing one, so an explicit
    // shortcut has to follow the text.
    buttonHelp->setText(tr_f("&Hilfe"));
    buttonHelp->setShortcut(QKeySequence(tr_f("Alt+H")));
    buttonOk->setText(tr_f("&Schliessen"));
    buttonOk->setShortcut(QKeySequence(tr_f("Alt+S")));
}

CGasBNAZusatzdaten::CGasBNAZusatzdaten(QWidget* eltern, const CQString& name, Qt::WindowFlags flags)
    : CDialog(eltern, name, flags)
{
    setupUi(this);
    lass_texte_wachsen(this);
    connect(eBNAKommentar, &QTextEdit::textChanged, this, &CGasBNAZusatzdaten::text_BNAKommentar_slot);
    connect(eBNAMassnahmen, &QTextEdit::textChanged, this, &CGasBNAZusatzdaten::text_BNAMassnahmen_slot);
    connect(eAnsprechparner, &QLineEdit::textChanged, this, &CGasBNAZusatzdaten::text_Ansprech_slot);
    connect(eKontakt, &QLineEdit::textChanged, this, &CGasBNAZusatzdaten::text_Kontakt_slot);
    // activated reports choices by the user only, so setCurrentIndex in fuelle_form does not run
    // art_nb_slot. It also fires when the user picks the entry already shown, which then counts as
    // a change.
    connect(comboArtNB, QOverload<int>::of(&QComboBox::activated), this, &CGasBNAZusatzdaten::art_nb_slot);
    connect(buttonOk, &QPushButton::clicked, this, &CGasBNAZusatzdaten::schreibe_BNAZusatzDatei);
    connect(buttonHelp, &QPushButton::released, this, &CGasBNAZusatzdaten::HilfeSlot);

    const CQString datei = gib_bna_gas_datei();
    if (!datei.isEmpty()) {
        fsatz = lese_BNADatei(datei);
        // fbetriebsnummer is still empty here, so a number read from the file is dropped until
        // initialisiere supplies one.
        fsatz.Betriebsnummer = fbetriebsnummer;
        fuelle_form();
    }
    // Filling has run the text slots, which relabel the button as if there were changes; with
    // fgeaendert restored, this puts the closing text back.
    aktualisiere_knopf();
}

CGasBNAZusatzdaten::~CGasBNAZusatzdaten() = default;

// Starts afresh for another file: unsaved edits are discarded and the closing question may be
// asked again. From now on speichere writes to datei, and if that is empty it writes nothing
// rather than falling back to the file of the setting.
void CGasBNAZusatzdaten::initialisiere(const CQString& datei, const CQString& betriebsnummer)
{
    fgeaendert = false;
    fgefragt = false;
    fdatei_uebergeben = true;
    fdatei = datei;
    fbetriebsnummer = betriebsnummer;
    eBNABetriebsnr->setText(betriebsnummer);
    fsatz = lese_BNADatei(datei);
    fsatz.Betriebsnummer = betriebsnummer;
    fuelle_form();
    fgeaendert = false;
    aktualisiere_knopf();
}

// setPlainText and setText run the text slots at once, and these write the field back into fsatz
// and set fgeaendert. Hence the work on a copy and the restoring of both at the end. This also
// keeps what a field cannot show: a contact of 300 characters appears cut to 256, but fsatz holds
// all 300 until that field is edited.
void CGasBNAZusatzdaten::fuelle_form()
{
    // The record is taken as it is: filling is no change.
    const CGasBNAZusatz satz = fsatz;
    const bool vorher = fgeaendert;
    eBNAKommentar->setPlainText(satz.vug_kommentar_text);
    eBNAMassnahmen->setPlainText(satz.vug_Bericht_Text);
    eAnsprechparner->setText(satz.vug_ANSPRECH);
    eKontakt->setText(satz.vug_Kontakt);
    // Type 1 gives index 0 and type 2 gives index 1; a type of 0 would give -1, which leaves the
    // box without a selection.
    comboArtNB->setCurrentIndex(satz.Vug_NB_Art - 1);
    fsatz = satz;
    fgeaendert = vorher;
}

void CGasBNAZusatzdaten::aktualisiere_knopf()
{
    // The return value is not used; the label depends on fgeaendert alone.
    gib_bna_gas_datei();
    buttonOk->setText(fgeaendert ? tr_d("Schreibe Zusatzangaben") : tr_d("Schliessen"));
}

void CGasBNAZusatzdaten::geaendert()
{
    fgeaendert = true;
    aktualisiere_knopf();
}

void CGasBNAZusatzdaten::SlotExit() { close(); }

void CGasBNAZusatzdaten::text_BNAKommentar_slot()
{
    fsatz.vug_kommentar_text = eBNAKommentar->toPlainText();
    geaendert();
}

void CGasBNAZusatzdaten::text_BNAMassnahmen_slot()
{
    fsatz.vug_Bericht_Text = eBNAMassnahmen->toPlainText();
    geaendert();
}

void CGasBNAZusatzdaten::text_Ansprech_slot(const QString& text)
{
    fsatz.vug_ANSPRECH = text;
    geaendert();
}

void CGasBNAZusatzdaten::text_Kontakt_slot(const QString& text)
{
    fsatz.vug_Kontakt = text;
    geaendert();
}

void CGasBNAZusatzdaten::art_nb_slot(int index)
{
    fsatz.Vug_NB_Art = index + 1;
    geaendert();
}

// On an empty target or a failed write fgeaendert stays true and fsatz keeps the edits, so the
// button goes on offering to save.
bool CGasBNAZusatzdaten::speichere()
{
    const CQString ziel = fdatei_uebergeben ? fdatei : gib_bna_gas_datei();
    if (ziel.isEmpty()) return false;
    if (!schreibe_BNADatei(ziel, fsatz)) return false;
    fgeaendert = false;
    aktualisiere_knopf();
    return true;
}

// Without changes the file is left untouched and the dialog closes. With changes it closes only
// after a successful write; by then fgeaendert is false, so closeEvent asks nothing.
void CGasBNAZusatzdaten::schreibe_BNAZusatzDatei()
{
    if (!fgeaendert || speichere()) SlotExit();
}

void CGasBNAZusatzdaten::HilfeSlot()
{
    if (CHilfeSystem* hilfe = CHilfeSystem::gib_hilfesystem()) hilfe->hilfe_slot(CQString("bna_konvert_gas"));
}

// Both reject and closeEvent come here, and the close handling of QDialog can itself call reject;
// fgefragt keeps the user from being asked twice. Only initialisiere resets it.
void CGasBNAZusatzdaten::frage_beim_schliessen()
{
    if (!fgeaendert || fgefragt) return;
    fgefragt = true;
    QMessageBox frage(QMessageBox::Question, gib_programmname(), tr_d("Sollen Ihre Änderungen gespeichert werden?"),
                      QMessageBox::NoButton, this);
    QPushButton* ja = frage.addButton(tr_d("Ja"), QMessageBox::YesRole);
    QPushButton* nein = frage.addButton(tr_d("Nein"), QMessageBox::NoRole);
    frage.setDefaultButton(ja);
    // Escape or closing the box counts as no, so the edits are not written.
    frage.setEscapeButton(nein);
    frage.exec();
    if (frage.clickedButton() == ja) speichere();
}

void CGasBNAZusatzdaten::reject()
{
    frage_beim_schliessen();
    CDialog::reject();
}

void CGasBNAZusatzdaten::showEvent(QShowEvent* ereignis)
{
    // The form's size is a minimum: the texts grown to the font get room.
    gridLayout1->invalidate();
    gridLayout->invalidate();
    // Takes the larger value in each direction: a layout minimum of 640 x 410 gives 640 x 430. The
    // layouts have to be invalidated first, or they could answer with a cached size.
    setMinimumSize(QSize(600, 430).expandedTo(gridLayout->minimumSize()));
    resize(size().expandedTo(minimumSize()));
    CDialog::showEvent(ereignis);
}

void CGasBNAZusatzdaten::closeEvent(QCloseEvent* ereignis)
{
    frage_beim_schliessen();
    CDialog::closeEvent(ereignis);
    // Comes after the base class, which may have left the event ignored, so that the close goes
    // through.
    ereignis->accept();
}
