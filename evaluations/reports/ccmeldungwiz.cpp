/*
 * Runs the common part of the report wizards: it fills and reads the year list, steers which pages
 * and rows appear, asks for the output file and ends the run with a result. User actions arrive in
 * the slots, which update the shared fields and then call a virtual hook where the sector wizard
 * continues. The flags for Next and Finish are kept here and reported by the pages, so a change
 * must go through erlaube_weiter or erlaube_fertig. Page removal changes which page is last, and
 * with it which of the two flags a page reports.
 */
#include "evaluations/reports/ccmeldungwiz.h"

#include "evaluations/chilfesystem.h"
#include "foundation/core/fangen.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/ccombobox.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDate>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// "Ja" and "Nein", "Nein" default and escape; true for "Ja".
bool frage_ja(QWidget* eltern, const QString& titel, const QString& text)
{
    QMessageBox box(QMessageBox::Question, titel, text, QMessageBox::NoButton, eltern);
    QPushButton* ja = box.addButton(QCoreApplication::translate("CCMeldungWiz", "Ja"), QMessageBox::YesRole);
    QPushButton* nein = box.addButton(QCoreApplication::translate("CCMeldungWiz", "Nein"), QMessageBox::NoRole);
    box.setDefaultButton(nein);
    box.setEscapeButton(nein);
    box.exec();
    // The buttons are custom ones, for which the return value of exec() is not a standard button
    // code; the clicked pointer is compared instead.
    return box.clickedButton() == ja;
}

void warne(QWidget* eltern, const QString& titel, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, titel, text, QMessageBox::NoButton, eltern);
    box.addButton(QCoreApplication::translate("CCMeldungWiz", "Ok"), QMessageBox::AcceptRole);
    box.exec();
}

// The codes for which the two "Alle" check boxes count in gib_jahr and gib_netzbetreiber; for
// other codes a checked box has no effect.
bool ist_alle_art(int art) { return art == 13 || art == 14; }

}  // namespace

CCMeldungWiz::CCMeldungWiz(QWidget* eltern, Qt::WindowFlags flags, int art)
    : QWizard(eltern, flags), fart(art)
{
    ui.setupUi(this);
    for (int seite : {ui_meldungwiz::SEITE_JAHR, ui_meldungwiz::SEITE_BNETZA, ui_meldungwiz::SEITE_DATEI}) {
        // The flags and the last page are looked up at each call, not captured, so the answer
        // follows a later removePage. The last page answers for Finish, the others for Next.
        static_cast<CMeldungWizSeite*>(gib_seite_fuer(seite))->setze_vollstaendigkeit([this, seite]() {
            return ist_letzte_seite(seite) ? ffertig_erlaubt : fweiter_erlaubt;
        });
    }
    fhilfe_button = button(QWizard::HelpButton);
    fhilfe_button->hide();
    // The button pointers must be set before initialisiere(), which already switches both buttons
    // through them.
    ffertig_button = button(QWizard::FinishButton);
    fweiter_button = button(QWizard::NextButton);
    // initialisiere() returns true here, so fabbruch starts as false. A sector wizard can still
    // set it, and pageselected_slot then ends the run at the first page shown.
    fabbruch = !initialisiere();

    // The wizard's own Finish and Cancel connections go: the slots below end
    // the run, each click once.
    QAbstractButton* abbrechen = button(QWizard::CancelButton);
    disconnect(ffertig_button, nullptr, this, nullptr);
    disconnect(abbrechen, nullptr, this, nullptr);

    connect(ffertig_button, &QAbstractButton::clicked, this, &CCMeldungWiz::finishButton_clicked_slot);
    connect(abbrechen, &QAbstractButton::clicked, this, &CCMeldungWiz::cancelButton_clicked_slot);
    connect(this, &QWizard::currentIdChanged, this, &CCMeldungWiz::pageselected_slot);
    connect(ui.pushButton, &QPushButton::clicked, this, &CCMeldungWiz::changefile_slot);
    // textActivated comes only from a choice by the user, so filling the lists in code does not
    // run these slots. valueChanged of the spin box does fire for changes made in code, which is
    // why setze_jahr stores fjahr first.
    connect(ui.fjahrCombo, &QComboBox::textActivated, this, &CCMeldungWiz::jahrgewaehlt_slot);
    connect(ui.fjahrSpinn, QOverload<int>::of(&QSpinBox::valueChanged), this, &CCMeldungWiz::jahrgewaehlt_slot);
    connect(ui.AlleJahrecheckBox, &QCheckBox::clicked, this, &CCMeldungWiz::jahrgewaehlt_slot);
    connect(ui.fEVUCombo, &QComboBox::textActivated, this, &CCMeldungWiz::netzbetreiber_slot);
    connect(ui.AlleNBcheckBox, &QCheckBox::clicked, this, &CCMeldungWiz::netzbetreiber_slot);
    connect(ui.fnetznrCombo, &QComboBox::textActivated, this, &CCMeldungWiz::netznr_slot);
    // The fourth group is read with the others, so it triggers the check too.
    for (QAbstractButton* knopf : std::initializer_list<QAbstractButton*>{
             ui.radioButton1_1, ui.radioButton1_2, ui.NDcheckBox1, ui.radioButton2_1, ui.radioButton2_2,
             ui.NDcheckBox2, ui.radioButton3_1, ui.radioButton3_2, ui.NDcheckBox3, ui.radioButton4_1,
             ui.radioButton4_2, ui.NDcheckBox4})
        connect(knopf, &QAbstractButton::clicked, this, &CCMeldungWiz::netzauswahl_slot);
    connect(fhilfe_button, &QAbstractButton::clicked, this, &CCMeldungWiz::HilfeSlot);
}

CCMeldungWiz::~CCMeldungWiz() = default;

bool CCMeldungWiz::initialisiere()
{
    // Codes from 100 on keep the network number row visible.
    if (fart < 100) zeige_netznr(false);
    erlaube_weiter(false);
    erlaube_fertig(false);
    zeige_meldung(CQString(), 0);
    zeige_jahreingabe(false);
    zeige_alle_netzbetreiber(false);
    zeige_alle_jahre(false);
    setze_hinweis(ui_meldungwiz::SEITE_JAHR,
                  tr("Eingabe des Berichtsjahres, für das die Auswertung durchgeführt werden soll."));
    // Must come before the hint of the file page: schritt_nummer looks at fmit_bnetza_seite, and
    // the hint text is built once and not renewed.
    if (fart != 11) entferne_bnetza_seite();
    setze_hinweis(ui_meldungwiz::SEITE_DATEI, tr("Auswahl der Datei für den Datenexport."));
    return true;
}

QWizardPage* CCMeldungWiz::gib_seite_fuer(int seite) const
{
    switch (seite) {
    case ui_meldungwiz::SEITE_JAHR: return ui.wizardPage1;
    case ui_meldungwiz::SEITE_BNETZA: return ui.wizardPage2;
    case ui_meldungwiz::SEITE_DATEI: return ui.wizardPage3;
    default: return nullptr;
    }
}

bool CCMeldungWiz::ist_letzte_seite(int seite) const
{
    const QList<int> ids = pageIds();
    // pageIds() is sorted in ascending order and holds only the pages still in the wizard, so
    // after entferne_dateiseite the page before it becomes the last.
    return !ids.isEmpty() && ids.last() == seite;
}

void CCMeldungWiz::melde_seiten_aenderung()
{
    // All three pages are told, also one already removed: removePage takes a page out of the
    // wizard without deleting it, so the pointers stay valid.
    ui.wizardPage1->melde_aenderung();
    ui.wizardPage2->melde_aenderung();
    ui.wizardPage3->melde_aenderung();
}

int CCMeldungWiz::schritt_nummer(int seite) const
{
    // Without the BNetzA page the file page moves up by one step, while its page id stays the
    // same.
    return (seite == ui_meldungwiz::SEITE_DATEI && !fmit_bnetza_seite) ? seite - 1 : seite;
}

int CCMeldungWiz::gib_jahr() const
{
    // 0 stands for all years. Without that choice the result is -1 until a year has been set.
    if (ist_alle_art(fart) && ui.AlleJahrecheckBox->isChecked()) return 0;
    return fjahr;
}

CQString CCMeldungWiz::gib_netzbetreiber() const
{
    if (ist_alle_art(fart) && ui.AlleNBcheckBox->isChecked()) return CQString();
    // "1234 Stadtwerke" gives "1234"; a text without a blank is returned whole.
    const int blank = fnetzbetreiber.indexOf(QLatin1Char(' '));
    return blank < 0 ? fnetzbetreiber : fnetzbetreiber.mid(0, blank);
}

// Fills the year list and returns the year to start with. It does not store it in fjahr, so the
// caller has to do that. The range needs von <= bis, as qBound expects.
int CCMeldungWiz::setze_jahre(const std::set<int>& jahre, int von, int bis)
{
    const int heute = QDate::currentDate().year();
    bool vorjahr_da = false;
    for (int jahr : jahre) {
        // Years outside the range do not reach the list, but the tests for an empty set and for a
        // single year below still count the whole set.
        if (jahr < von || jahr > bis) continue;
        ui.fjahrCombo->addItem(QString::number(jahr));
        if (jahr == heute - 1) vorjahr_da = true;
    }
    if (jahre.empty()) {
        warne(this, tr("Warnung"), tr("Es sind keine Berichtjahre vorhanden"));
        return -1;
    }
    ui.fjahrCombo->setze_aktuellen_text(QString::number(*jahre.rbegin()));
    ui.fjahrCombo->setEnabled(jahre.size() != 1);

    // 0 means no preference. qBound below lifts it to von, so with the range 2015 to 2022 and 2023
    // as the missing previous year the preselection is 2015.
    int vorwahl = vorjahr_da ? heute - 1 : 0;
    if (fart == 11) {
        vorwahl = heute - 3;
        // Code 11 needs three full years: in 2024 the range must cover 2021 to 2023, and 2021 is
        // preselected. After this test qBound changes nothing for code 11.
        if (heute - 3 < von || heute - 1 > bis) {
            warne(this, tr("BNetzA-Daten"),
                  tr("Abbruch") + "<BR>" +
                      tr("Für %1 bis %2 sind keine Daten vorhanden").arg(heute - 3).arg(heute - 1));
            return -1;
        }
    }
    vorwahl = qBound(von, vorwahl, bis);
    ui.fjahrCombo->setze_aktuellen_text(QString::number(vorwahl));

    switch (fart) {
    case 0: case 1: case 2: case 8: case 9: case 10: case 11: case 13: case 14: case 100:
        // The year goes in by reference, so the hook may change it, and the changed value is what
        // this method returns.
        fuelle_netzbetreiber(vorwahl);
        break;
    default:
        break;
    }
    return vorwahl;
}

bool CCMeldungWiz::setze_alle_jahre(const std::set<int>& jahre)
{
    for (int jahr : jahre) ui.fjahrCombo->addItem(QString::number(jahr));
    if (jahre.empty()) {
        warne(this, tr("Warnung"), tr("Es sind keine Berichtjahre bekannt"));
        return false;
    }
    ui.fjahrCombo->setze_aktuellen_text(QString::number(*jahre.rbegin()));
    // Setting the list in code does not send textActivated, so the slot is called by hand. It
    // stores the year and runs jahr_geaendert, so the sector wizard must be ready for that hook
    // before it calls this method.
    jahrgewaehlt_slot();
    ui.fjahrCombo->setEnabled(jahre.size() != 1);
    return true;
}

void CCMeldungWiz::entferne_bnetza_seite()
{
    removePage(ui_meldungwiz::SEITE_BNETZA);
    fmit_bnetza_seite = false;
    ui.wizardPage3->setTitle(tr("Schritt 2"));
    // Another page may be the last one now, so the pages have to report their completeness again.
    melde_seiten_aenderung();
}

void CCMeldungWiz::entferne_dateiseite()
{
    // Tells accept() to skip the checks on the output file; the run then ends with result 1.
    fohne_datei = true;
    removePage(ui_meldungwiz::SEITE_DATEI);
    melde_seiten_aenderung();
}

void CCMeldungWiz::zeige_alle_netzbetreiber(bool an)
{
    ui.AlleNBLabel->setVisible(an);
    ui.AlleNBcheckBox->setVisible(an);
}

void CCMeldungWiz::zeige_alle_jahre(bool an)
{
    ui.AlleJahreLabel->setVisible(an);
    ui.AlleJahrecheckBox->setVisible(an);
}

void CCMeldungWiz::zeige_netzbetreiber(bool an)
{
    ui.fEVULabel->setVisible(an);
    ui.fEVUCombo->setVisible(an);
}

void CCMeldungWiz::zeige_netznr(bool an)
{
    ui.fnetznrLabel->setVisible(an);
    ui.fnetznrCombo->setVisible(an);
}

void CCMeldungWiz::zeige_jahrauswahl(bool an)
{
    ui.fberichtsjahrLabel->setVisible(an);
    ui.fjahrCombo->setVisible(an);
}

void CCMeldungWiz::zeige_jahreingabe(bool an)
{
    ui.fberichtsjahrLabel1->setVisible(an);
    ui.fjahrSpinn->setVisible(an);
}

void CCMeldungWiz::setze_jahr(int jahr)
{
    fjahr = jahr;
    ui.fjahrSpinn->setValue(jahr);
}

void CCMeldungWiz::zeige_dateiname()
{
    ui.LfileName->setText(fdateiname);
}

void CCMeldungWiz::erlaube_weiter(bool an)
{
    // The flag is set before the pages report, since they read it while doing so. Setting only the
    // button would hold until the next page change.
    fweiter_erlaubt = an;
    fweiter_button->setEnabled(an);
    // The wizard sets its buttons again on every page change; the pages
    // report this state so that it holds.
    melde_seiten_aenderung();
}

void CCMeldungWiz::erlaube_fertig(bool an)
{
    ffertig_erlaubt = an;
    ffertig_button->setEnabled(an);
    melde_seiten_aenderung();
}

void CCMeldungWiz::zeige_meldung(const CQString& text, int art)
{
    if (art == 0) {
        ui.error_text->hide();
        return;
    }
    ui.error_text->setText(text);
    // Only these kinds change the colour, and it stays in the palette: a later kind 3 after a red
    // message is still red.
    if (art == 1 || art == 2) {
        QPalette palette = ui.error_text->palette();
        palette.setColor(QPalette::WindowText, art == 1 ? QColor(Qt::blue) : QColor(Qt::red));
        ui.error_text->setPalette(palette);
    }
    ui.error_text->show();
}

void CCMeldungWiz::setze_untertitel(int seite, const CQString& text)
{
    if (QWizardPage* p = gib_seite_fuer(seite)) p->setSubTitle(text);
}

void CCMeldungWiz::setze_hinweis(int seite, const CQString& text)
{
    QWizardPage* p = gib_seite_fuer(seite);
    if (!p) return;
    const QString hinweis = tr("Schritt %1:").arg(schritt_nummer(seite)) + "<br>" + text;
    p->setToolTip(hinweis);
    p->setWhatsThis(hinweis);
}

void CCMeldungWiz::setze_bild(const CQString& datei)
{
    // A file that cannot be loaded gives a null pixmap, and the page then has no watermark.
    const QPixmap bild(gib_support_dir(false).filePath(datei));
    ui.wizardPage1->setPixmap(QWizard::WatermarkPixmap, bild);
}

// Ends the run with 1 for success or 0 when the sector wizard has not set ffertig_ok. With an
// unconfirmed existing file the user is asked first; "Nein" or a failed delete returns without
// done(), so the wizard stays open and another name can be chosen.
void CCMeldungWiz::accept()
{
    int ergebnis = 1;
    if (!fohne_datei) {
        if (!ffertig_ok) {
            ergebnis = 0;
        } else if (!fdateiname.isEmpty() && QFileInfo::exists(fdateiname) && !fdatei_bestaetigt) {
            if (!frage_ja(this, tr("Export"),
                          tr("Die Datei %1 ist bereits vorhanden !").arg(fdateiname) + "<BR>" +
                              tr("Überschreiben ?")))
                return;
            // The old file is deleted before the export starts, so a locked file shows up here and
            // not in the middle of writing. A name confirmed in changefile_slot skips both the
            // question and the delete.
            QFile datei(fdateiname);
            if (!datei.remove()) {
                QMessageBox::critical(this, tr("Export"),
                                      tr("Datei %1 kann nicht gelöscht werden!").arg(fdateiname) + "<BR>" +
                                          datei.errorString(),
                                      QMessageBox::Ok);
                return;
            }
        }
    }
    // Also called with result 0, but not on Cancel, which goes straight to done(0).
    merke_ausgabedatei();
    done(ergebnis);
}

void CCMeldungWiz::cancelButton_clicked_slot()
{
    done(0);
}

void CCMeldungWiz::finishButton_clicked_slot()
{
    accept();
}

void CCMeldungWiz::changefile_slot()
{
    QString titel;
    QString filter;
    switch (fart) {
    case 0:
        titel = tr("VUV Export %1 - Dateiname zum Speichern vorgeben").arg(fjahr);
        filter = tr("Erhebungsblätter %1").arg(gib_settings_wert(CQString("VUV/ExcelTypen")).toString());
        break;
    case 1: case 9: case 13:
        titel = tr("Netzdaten Export %1 - Dateiname zum Speichern vorgeben").arg(fjahr);
        filter = tr("Netzdaten (*.xml)");
        break;
    case 2: case 10: case 14:
        titel = tr("Störungsdaten Export %1 - Dateiname zum Speichern vorgeben").arg(fjahr);
        filter = tr("Störungsdaten (*.xml)");
        break;
    case 11:
        titel = tr("Dateiauswahl Dialog");
        filter = tr("Excel Datei (*.xls *.xlsx)");
        break;
    // Other type codes have no file dialog, and the name stays as it was.
    default:
        return;
    }
    QString name = QFileDialog::getSaveFileName(this, titel, fdateiname, filter);
    if (name.isEmpty()) return;
    name = QFileInfo(name).absoluteFilePath();
    // The file dialog checks the name as typed. Once ".xlsx" has been added, "bericht" has become
    // "bericht.xlsx", a file the dialog did not ask about, so the question is put here.
    if (fart == 0 || fart == 11) {
        const QString klein = name.toLower();
        // Without an Excel ending the name gets the one the workbook is
        // written in (.xlsx; .xls can be read but not written).
        if (!klein.endsWith(QLatin1String(".xls")) && !klein.endsWith(QLatin1String(".xlsx")))
            name += QLatin1String(".xlsx");
        if (QFileInfo::exists(name) &&
            !frage_ja(this, gib_programmname(),
                      tr("Die Datei %1 ist bereits vorhanden !").arg(name) + "<BR>" + tr("Überschreiben ?")))
            return;
    }
    fdateiname = name;
    // Set only after all questions were answered with yes; accept() relies on it to ask no second
    // time.
    fdatei_bestaetigt = true;
    zeige_dateiname();
    merke_ausgabedatei();
    pruefe_fertig();
}

void CCMeldungWiz::pageselected_slot(int seite)
{
    // -1: the run ended and the wizard was reset; no page is shown.
    if (!gib_seite_fuer(seite)) return;
    if (fabbruch) {
        // Queued: the first page is shown inside show(), before the run's
        // event loop exists; ending there would leave the wizard open.
        QMetaObject::invokeMethod(this, [this]() { done(0); }, Qt::QueuedConnection);
        return;
    }
    seite_gezeigt(seite);
}

void CCMeldungWiz::jahrgewaehlt_slot()
{
    int jahr = -1;
    // The spin box's row counts while it is switched on, shown or not yet.
    if (!ui.fjahrSpinn->isHidden()) {
        jahr = ui.fjahrSpinn->value();
    } else {
        bool ok = false;
        const int wert = ui.fjahrCombo->currentText().toInt(&ok, 10);
        if (ok) jahr = wert;
    }
    // -1 means the text was no number. The same year again is ignored too, so jahr_geaendert runs
    // only for a real change and its lists are not rebuilt for nothing.
    if (jahr == -1 || jahr == fjahr) return;
    fjahr = jahr;
    jahr_geaendert();
}

void CCMeldungWiz::netzbetreiber_slot()
{
    // The old message goes before the hook runs, so a message the hook sets stays visible.
    // fnetzbetreiber is not set here; that is left to the hook.
    ui.error_text->clear();
    ui.error_text->hide();
    netzbetreiber_geaendert();
}

void CCMeldungWiz::netznr_slot()
{
    fnetznr = ui.fnetznrCombo->currentText();
    netznr_geaendert();
}

void CCMeldungWiz::netzauswahl_slot()
{
    netzauswahl_geaendert();
}

void CCMeldungWiz::HilfeSlot()
{
    const QString thema = fart == 11 ? QStringLiteral("BNetzA-Excel") : QString();
    QString seite;
    if (!thema.isEmpty()) {
        // Walks up to the outermost parent and puts each name in front: a wizard "W" in a window
        // "H" gives "H/W/BNetzA-Excel". Other type codes pass an empty page to the help system.
        for (const QWidget* w = this; w; w = w->parentWidget()) seite.prepend(w->objectName() + '/');
        seite += thema;
    }
    CQCat::gib_instanz()->debug(CQString(QStringLiteral("doc:%1").arg(seite)));
    CHilfeSystem::gib_hilfesystem()->hilfe_slot(seite);
}
