/*
 * Runs the two pages of an evaluation wizard and ends it through done(), with 1 for start and 0
 * otherwise. On page 1 a new year, operator, file or check box state leads to pruefe_eingaben_1,
 * which sets feingaben_ok; on page 2 moving entries between the two lists leads to
 * pruefe_eingaben_2, which sets fauswahl_vorhanden. The pages' completeness callbacks read these
 * two flags, so a flag must be set before the page is told of a change. The data check, operator
 * list, job file reading and entry actions are virtual and do nothing here.
 */
#include "evaluations/auto/ccautoauswertwiz.h"

#include "evaluations/auto/auswertungseinstellungen.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/guihilfen.h"
#include "foundation/widgets/pixmaps.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Looks the text up in the "QObject" context, not in the wizard's own, so translations of these
// messages must be kept there.
QString tr_o(const char* text) { return QCoreApplication::translate("QObject", text); }

// The constructor turns the result into the presets: with either number the check box starts
// ticked and fnetzbetreiber_geprueft starts false.
bool ist_kundenversion_9_oder_79()
{
    const unsigned version = gib_ovmisc_kundenversion();
    return version == 9 || version == 79;
}

// "Ja"/"Nein" box, "Nein" default and escape; true only for "Ja".
bool frage_ja(QWidget* eltern, const QString& text)
{
    QMessageBox box(QMessageBox::Question, gib_programmname(), text, QMessageBox::NoButton, eltern);
    QPushButton* ja = box.addButton(QCoreApplication::translate("CCAutoAuswertWiz", "Ja"), QMessageBox::YesRole);
    QPushButton* nein = box.addButton(QCoreApplication::translate("CCAutoAuswertWiz", "Nein"), QMessageBox::NoRole);
    box.setDefaultButton(nein);
    box.setEscapeButton(nein);
    // With buttons added by text, the return value of exec() is not a standard button code, so the
    // answer is read from clickedButton() instead.
    box.exec();
    return box.clickedButton() == ja;
}

void melde(QWidget* eltern, QMessageBox::Icon icon, const QString& titel, const QString& text)
{
    QMessageBox box(icon, titel, text, QMessageBox::NoButton, eltern);
    box.addButton(QCoreApplication::translate("CCAutoAuswertWiz", "Ok"), QMessageBox::AcceptRole);
    box.exec();
}

void sortiere(QListWidget* liste) { liste->sortItems(Qt::AscendingOrder); }

}  // namespace

CCAutoAuswertWiz::CCAutoAuswertWiz(QWidget* eltern, Qt::WindowFlags flags, const CQString& sparte)
    : QWizard(eltern, flags)
{
    setWindowIcon(gib_standard_icon(CQString("wizard")));
    // Creates the widgets. The reference members such as falleAuswListBox and error_text are bound
    // to the form's pointers and become usable only from here on.
    fform.setupUi(this);
    // The lower-case form is the key under which both file names are read below and written back
    // in finishButton_clicked_slot.
    fsparte = CQString(sparte.toLower());
    fpruefung_vorgabe = ist_kundenversion_9_oder_79();
    fnetzbetreiber_geprueft = !fpruefung_vorgabe;
    if (QAbstractButton* hilfe = button(QWizard::HelpButton)) hilfe->hide();
    // Both buttons are fetched before the first setze_fertig and setze_weiter calls, which use
    // these pointers.
    ffertig_button = button(QWizard::FinishButton);
    fweiter_button = button(QWizard::NextButton);
    // The lambdas read the flags at the moment they are called, so later changes need no new
    // assignment.
    fform.wizardPage1->fvollstaendig = [this] { return feingaben_ok; };
    fform.wizardPage2->fvollstaendig = [this] { return fauswahl_vorhanden; };

    fform.wizardPage1->setSubTitle(tr("Eingabe des Berichtsjahres und des Netzbetreibers für den/die die "
                                      "Auswertungen durchgeführt werden sollen."));
    fform.wizardPage2->setSubTitle(tr("Auswahl der Einzel-Auswertungen."));

    fexcel_datei = gib_excelbook(fsparte);
    fform.textExcelBook->setText(fexcel_datei);
    fjob_datei = gib_auswertejob(fsparte);
    fform.textAuswset->setText(fjob_datei);

    fform.fjahrCombo->clear();
    falleAuswListBox->clear();
    setze_fertig(false);
    setze_weiter(false);
    error_text->hide();
    error_text->clear();
    fform.checkBoxerr->setChecked(fpruefung_vorgabe);

    // Signals are connected last, so the presets and clearing above run none of the slots.
    connect(ffertig_button, &QAbstractButton::clicked, this, &CCAutoAuswertWiz::finishButton_clicked_slot);
    connect(button(QWizard::CancelButton), &QAbstractButton::clicked, this,
            &CCAutoAuswertWiz::cancelButton_clicked_slot);
    connect(fform.pushButtonExcel, &QPushButton::clicked, this, &CCAutoAuswertWiz::pushButtonExcel_slot);
    connect(fform.pushButtonJob, &QPushButton::clicked, this, &CCAutoAuswertWiz::pushButtonJob_slot);
    connect(fform.pushButtonCheck, &QPushButton::clicked, this, &CCAutoAuswertWiz::pushButtonCheck_slot);
    connect(fform.checkBoxerr, &QCheckBox::clicked, this, &CCAutoAuswertWiz::pruefe_eingaben_1_slot);
    connect(fform.fplusButton, &QPushButton::clicked, this, &CCAutoAuswertWiz::plusbutton_clicked_slot);
    connect(fform.fminusButton, &QPushButton::clicked, this, &CCAutoAuswertWiz::minusbutton_clicked_slot);
    connect(this, &QWizard::currentIdChanged, this, &CCAutoAuswertWiz::pageselected_slot);
    connect(fform.falleButton, &QPushButton::released, this, &CCAutoAuswertWiz::alleButton_clicked_slot);
    connect(fform.fkeineButton, &QPushButton::released, this, &CCAutoAuswertWiz::keineButton_clicked_slot);
    connect(fform.fshowButton, &QPushButton::released, this, &CCAutoAuswertWiz::zeigeButton_clicked_slot);
    connect(fform.fdeleteButton, &QPushButton::released, this, &CCAutoAuswertWiz::deleteButton_clicked_slot);
    // textActivated fires only on a user's choice; code that sets the year itself has to call
    // jahrgewaehlt_slot.
    connect(fform.fjahrCombo, &QComboBox::textActivated, this, &CCAutoAuswertWiz::jahrgewaehlt_slot);
    connect(fEVUCombo, &QComboBox::textActivated, this, &CCAutoAuswertWiz::evugewaehlt_slot);
}

CCAutoAuswertWiz::~CCAutoAuswertWiz() = default;

// Next and Finish follow the pages' completeness, which QWizard asks for on
// every page change; the flags decide it.
void CCAutoAuswertWiz::setze_weiter(bool aktiv)
{
    // feingaben_ok must already hold its new value here, because the page's completeness is
    // derived from it.
    fform.wizardPage1->melde_aenderung();
    if (fweiter_button) fweiter_button->setEnabled(aktiv);
}

void CCAutoAuswertWiz::setze_fertig(bool aktiv)
{
    // Works like setze_weiter, but depends on fauswahl_vorhanden.
    fform.wizardPage2->melde_aenderung();
    if (ffertig_button) ffertig_button->setEnabled(aktiv);
}

void CCAutoAuswertWiz::zeige_fehlertext(const QString& text)
{
    error_text->setText(text);
    error_text->show();
}

// The years are added to what the combo already holds. With 2021, 2022 and 2023 the combo shows
// 2023 and stays enabled; with 2023 alone it is locked, as there is nothing to choose.
bool CCAutoAuswertWiz::setze_berichtsjahre(const QList<int>& jahre)
{
    for (int jahr : jahre) fform.fjahrCombo->fuege_eintrag_ein(CQString(QString::number(jahr)));
    if (jahre.isEmpty()) {
        melde(this, QMessageBox::Warning, tr("Warnung"), tr("Es sind keine Berichtjahre bekannt"));
        return false;
    }
    fform.fjahrCombo->setze_aktuellen_text(CQString(QString::number(jahre.last())));
    // Setting the text in code emits no textActivated, so the year is applied by hand. This also
    // revalidates page 1 and refills the operators if the year is new.
    jahrgewaehlt_slot(fform.fjahrCombo->currentText());
    fform.fjahrCombo->setEnabled(jahre.size() != 1);
    return true;
}

// Reads the shown text as a decimal number: "2023" gives 2023, while an empty combo logs an error
// and gives -1, which jahrgewaehlt_slot ignores.
int CCAutoAuswertWiz::gib_gewaehltes_jahr()
{
    bool ok = false;
    const int jahr = fform.fjahrCombo->currentText().toInt(&ok, 10);
    if (!ok) {
        CQCat::gib_instanz()->error(
            CQString(tr_o("Fehler in %1").arg(QStringLiteral("CCAutoAuswertWiz::gib_gewaehltes_jahr"))));
        return -1;
    }
    return jahr;
}

CQString CCAutoAuswertWiz::gib_gewaehlten_netzbetreiber()
{
    // The combo position is the index into fnetzbetreiber_nummern, so both must be filled in the
    // same order. No selection, or a position past the list, gives an empty string.
    const int index = fEVUCombo->currentIndex();
    if (index < 0 || index >= fnetzbetreiber_nummern.size()) return CQString();
    return CQString(fnetzbetreiber_nummern.at(index));
}

void CCAutoAuswertWiz::pruefe_datenbasis() {}

// Withdraws the approval first, then tests in order: job file named, job file present, Excel file
// named, Excel path complete, data check done or not wanted. The first failure leaves Next
// disabled. The Excel file itself need not exist yet.
void CCAutoAuswertWiz::pruefe_eingaben_1()
{
    feingaben_ok = false;
    setze_weiter(false);
    // An unticked box waives the check; a ticked one demands fpruefung_ok.
    const bool pruefung_erfuellt = fpruefung_ok || !fform.checkBoxerr->isChecked();
    if (fjob_datei.isEmpty()) {
        zeige_fehlertext(tr_o("fehlende Angabe für Auswertejob."));
        return;
    }
    if (!QFileInfo::exists(fjob_datei)) {
        zeige_fehlertext(tr_o("Auswertejob existiert nicht."));
        return;
    }
    error_text->clear();
    if (fpruefung_ok) error_text->hide();
    if (fexcel_datei.isEmpty()) {
        zeige_fehlertext(tr_o("fehlende Angabe für Excel Datei."));
        return;
    }
    const QString absolut = QDir(fexcel_datei).absolutePath();
    qDebug().noquote() << QStringLiteral("Pfadname Excel:%1 (%2) = %3 (%4)")
                              .arg(absolut)
                              .arg(absolut.size())
                              .arg(fexcel_datei)
                              .arg(fexcel_datei.size());
    // A relative name grows when the working directory is put in front: "out.xls" has 7
    // characters, "/work/out.xls" has 13, so it is rejected. An absolute path such as
    // "/work/out.xls" keeps its length and passes.
    if (absolut.size() > fexcel_datei.size()) {
        zeige_fehlertext(tr_o("Die Angabe für Excel Datei muss einen Verzeichnispfad enthalten."));
        return;
    }
    error_text->clear();
    // A text left in fpruef_text takes precedence over the general request to run the check.
    if (!pruefung_erfuellt && !fstoerungen_geprueft)
        zeige_fehlertext(fpruef_text.isEmpty() ? tr_o("Bitte 'Prüfen'.") : QString(fpruef_text));
    if (pruefung_erfuellt) {
        // Set before setze_weiter, since the page asks for this flag as soon as it reports the
        // change.
        feingaben_ok = true;
        setze_weiter(true);
        if (fpruefung_ok) error_text->hide();
    }
}

void CCAutoAuswertWiz::pruefe_eingaben_2()
{
    fauswahl_vorhanden = fauswahlAuswListBox->count() > 0;
    setze_fertig(fauswahl_vorhanden);
}

void CCAutoAuswertWiz::fuelle_netzbetreiber() {}
void CCAutoAuswertWiz::lese_jobdatei() {}
// The false results matter to zeige_oder_loesche: a failed display sounds the signal tone, a
// failed deletion leaves the wizard open.
bool CCAutoAuswertWiz::zeige_auswertung(QListWidgetItem*) { return false; }
bool CCAutoAuswertWiz::loesche_auswertung(QListWidgetItem*) { return false; }

void CCAutoAuswertWiz::jahrgewaehlt_slot(const QString&)
{
    const int jahr = gib_gewaehltes_jahr();
    // Choosing the same year again, or an unreadable one, returns before the resets, so a check
    // already passed stays valid.
    if (jahr == fjahr || jahr == -1) return;
    fjahr = jahr;
    // A check result belongs to one year and operator, so a new year discards it; evugewaehlt_slot
    // does the same for a new operator.
    fstoerungen_geprueft = false;
    fpruefung_ok = false;
    error_text->clear();
    pruefe_eingaben_1();
    fuelle_netzbetreiber();
}

void CCAutoAuswertWiz::evugewaehlt_slot(const QString&)
{
    fstoerungen_geprueft = false;
    fpruefung_ok = false;
    error_text->clear();
    pruefe_eingaben_1();
}

void CCAutoAuswertWiz::pruefe_eingaben_1_slot() { pruefe_eingaben_1(); }

void CCAutoAuswertWiz::pageselected_slot(int seite)
{
    if (seite == 1) {
        pruefe_eingaben_1();
        return;
    }
    if (seite != 2) return;
    // The job file is read on the first visit only. Going back to page 1 and forward again keeps
    // the user's selection.
    if (fseite2_neu) {
        fseite2_neu = false;
        falleAuswListBox->clear();
        fauswahlAuswListBox->clear();
        lese_jobdatei();
        sortiere(falleAuswListBox);
        // Starts with all evaluations chosen; the user then removes those not wanted.
        alleButton_clicked_slot();
    }
    if (ffertig_button) ffertig_button->setText(tr("Auswertungen starten"));
    // Set on the wizard as well as on the button, because QWizard manages the button texts itself.
    setButtonText(QWizard::FinishButton, tr("Auswertungen starten"));
    // Needed even after alleButton_clicked_slot, which returns without validating when the job
    // file gave no entries.
    pruefe_eingaben_2();
}

// takeItem hands the entry over without deleting it and addItem gives it to ziel, so the same
// object moves. With A, B, C and B current, B leaves row 1 and C, now in row 1, is selected. After
// moving the last row there is no entry at that row to select.
void CCAutoAuswertWiz::verschiebe_aktuellen(QListWidget* quelle, QListWidget* ziel)
{
    const int zeile = quelle->currentRow();
    if (zeile < 0 || !quelle->currentItem()) return;
    ziel->addItem(quelle->takeItem(zeile));
    if (QListWidgetItem* naechster = quelle->item(zeile)) naechster->setSelected(true);
    sortiere(ziel);
}

// Takes row 0 until quelle is empty and sorts once at the end.
void CCAutoAuswertWiz::verschiebe_alle(QListWidget* quelle, QListWidget* ziel)
{
    while (quelle->count() > 0) ziel->addItem(quelle->takeItem(0));
    sortiere(ziel);
}

void CCAutoAuswertWiz::plusbutton_clicked_slot()
{
    if (!falleAuswListBox->currentItem()) return;
    verschiebe_aktuellen(falleAuswListBox, fauswahlAuswListBox);
    pruefe_eingaben_2();
}

void CCAutoAuswertWiz::minusbutton_clicked_slot()
{
    if (!fauswahlAuswListBox->currentItem()) return;
    verschiebe_aktuellen(fauswahlAuswListBox, falleAuswListBox);
    pruefe_eingaben_2();
}

void CCAutoAuswertWiz::alleButton_clicked_slot()
{
    if (falleAuswListBox->count() == 0) return;
    verschiebe_alle(falleAuswListBox, fauswahlAuswListBox);
    pruefe_eingaben_2();
}

void CCAutoAuswertWiz::keineButton_clicked_slot()
{
    if (fauswahlAuswListBox->count() == 0) return;
    verschiebe_alle(fauswahlAuswListBox, falleAuswListBox);
    pruefe_eingaben_2();
}

void CCAutoAuswertWiz::pushButtonExcel_slot()
{
    QString name = QFileDialog::getSaveFileName(this, tr("Dateiname für Exceldatei vorgeben"), fexcel_datei,
                                                tr("Excel Datei (*.xls *.xlsx)"), nullptr, QFileDialog::Options());
    if (name.isEmpty()) return;
    // An absolute path is what the length test in pruefe_eingaben_1 requires.
    name = QDir(name).absolutePath();
    const QString klein = name.toLower();
    // "bericht" becomes "bericht.xls", while "Bericht.XLSX" stays as it is because the comparison
    // ignores case.
    if (!klein.endsWith(QLatin1String(".xls")) && !klein.endsWith(QLatin1String(".xlsx")))
        name += QLatin1String(".xls");
    // Asked about the final name, which may differ from the one the file dialog saw once the
    // ending is added. "Nein" keeps the previous file.
    if (QFileInfo::exists(name) &&
        !frage_ja(this, tr("Die Datei %1 ist bereits vorhanden !").arg(name) + QStringLiteral("<BR>") +
                            tr("Tabellenblatt wird überschieben !") + QStringLiteral("<BR>") +
                            tr("(falls vorhanden)")))
        return;
    fexcel_datei = CQString(name);
    fform.textExcelBook->setText(fexcel_datei);
    pruefe_eingaben_1();
}

void CCAutoAuswertWiz::pushButtonJob_slot()
{
    QString name = QFileDialog::getSaveFileName(this, tr("Dateiname für Jobdatei auswählen"), fjob_datei,
                                                tr("Job Datei (*.inf)"), nullptr, QFileDialog::Options());
    if (name.isEmpty()) return;
    name = QDir(name).absolutePath();
    if (!name.toLower().endsWith(QLatin1String(".inf"))) name += QLatin1String(".inf");
    // Unlike the Excel file, the job file must exist; otherwise the previous choice stays in
    // force.
    if (!QFileInfo::exists(name)) {
        melde(this, QMessageBox::Information, gib_programmname(),
              tr("Die Job Datei %1 ist NICHT vorhanden !").arg(name));
        return;
    }
    fjob_datei = CQString(name);
    fform.textAuswset->setText(fjob_datei);
    pruefe_eingaben_1();
}

void CCAutoAuswertWiz::pushButtonCheck_slot() { pruefe_datenbasis(); }

void CCAutoAuswertWiz::zeige_oder_loesche(bool loeschen)
{
    // If both lists have a current entry, the one in falleAuswListBox wins.
    QListWidget* liste = falleAuswListBox->currentItem() ? falleAuswListBox
                         : fauswahlAuswListBox->currentItem() ? fauswahlAuswListBox
                                                               : nullptr;
    if (!liste) {
        signalton();
        return;
    }
    QListWidgetItem* eintrag = liste->currentItem();
    if (QListWidgetItem* markiert = liste->item(liste->currentRow())) markiert->setSelected(false);
    if (!loeschen) {
        if (!zeige_auswertung(eintrag)) signalton();
        return;
    }
    // A successful deletion closes the wizard with the same result as cancelling.
    if (loesche_auswertung(eintrag)) done(0);
}

void CCAutoAuswertWiz::zeigeButton_clicked_slot() { zeige_oder_loesche(false); }
void CCAutoAuswertWiz::deleteButton_clicked_slot() { zeige_oder_loesche(true); }

void CCAutoAuswertWiz::finishButton_clicked_slot()
{
    int ergebnis = 0;
    if (fauswahl_vorhanden && feingaben_ok) {
        // Both names are stored before the question below, so they are kept even if the user
        // answers "Nein".
        setze_excelbook(fexcel_datei, fsparte);
        setze_auswertejob(fjob_datei, fsparte);
        if (fpruefung_ok) {
            ergebnis = 1;
        } else {
            // Reached when no check has passed, for example with the check box unticked; starting
            // then needs an explicit "Ja".
            QString frage = tr("Auswertung ohne Prüfung bzw. mit fehlerhafter Datenbasis ?");
            if (!fohne_filter) frage += QStringLiteral("<BR>") + tr("ACHTUNG Filterung ist aktiviert!");
            if (frage_ja(this, frage)) ergebnis = 1;
        }
    }
    // Closes the wizard in either case; only a passed check or a confirmed question gives 1.
    done(ergebnis);
}

void CCAutoAuswertWiz::cancelButton_clicked_slot() { done(0); }
