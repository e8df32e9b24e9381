/*
 * Leads the user through three pages that narrow the known networks down to years, one operator
 * and a set of municipalities, and keeps the result in members that outlive the dialog.
 * initialisiere has to run before the dialog is shown, because it fills the year boxes and through
 * them the operator box. A change of year clears the municipality lists and refills the operators;
 * entering page 2 looks up the municipalities for the current years and operator, and entering
 * page 3 checks that some were chosen. That check, held in feingaben_ok, drives the completeness
 * of page 3, the finish button and the dialog result.
 */
#include "zevav/evaluations/cvadro_konzessionwiz.h"

#include "evaluations/auto/autoauswertwiz_form.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/ccombobox.h"
#include "users/verwaltung/benannte_bilder.h"
#include "zevav/evaluations/gebietsanteile.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/stromglobal.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

#include <set>

using disqual_regional::SRegionalsatz;

namespace {

// Spaces around the number are dropped and the whole rest must be a decimal integer: " 2019 "
// gives 2019, while "2019a" and an empty text give -1.
int als_jahr(const QString& text)
{
    bool ok = false;
    const int jahr = text.trimmed().toInt(&ok, 10);
    return ok ? jahr : -1;
}

// Moves the selected entries (all with alle) from one list to the end of
// the other, in selection order, and sorts the target.
void verschiebe(QListWidget* von, QListWidget* nach, bool alle)
{
    // The entries are collected before the first move, since takeItem shifts the rows behind the
    // taken one. For the same reason each row is looked up afresh with row(e).
    QList<QListWidgetItem*> eintraege;
    if (alle) {
        for (int i = 0; i < von->count(); ++i) eintraege.append(von->item(i));
    } else {
        eintraege = von->selectedItems();
    }
    if (eintraege.isEmpty()) return;
    for (QListWidgetItem* e : eintraege) {
        // takeItem gives up the ownership of the entry and addItem hands it to the target list, so
        // an entry taken out must be added again or it leaks.
        QListWidgetItem* raus = von->takeItem(von->row(e));
        if (!raus) continue;
        raus->setSelected(false);
        nach->addItem(raus);
    }
    nach->sortItems(Qt::AscendingOrder);
}

}  // namespace

// setupUi has to come first, since the pages, boxes and push buttons used below exist only after
// it.
CVADRO_KonzessionWiz::CVADRO_KonzessionWiz(QWidget* eltern, const CQString& name, bool modal,
                                           Qt::WindowFlags flags)
    : QWizard(eltern, flags)
{
    Q_UNUSED(name)
    Q_UNUSED(modal)
    fform.setupUi(this);
    setWindowIcon(QIcon(gib_pixmap(CQString("wizard"), 0)));
    // setupUi switches the help button on; here it is hidden and the option taken back.
    if (QAbstractButton* hilfe = button(QWizard::HelpButton)) hilfe->hide();
    setOption(QWizard::HaveHelpButton, false);
    ffinishButton = button(QWizard::FinishButton);
    if (ffinishButton) ffinishButton->setEnabled(false);
    // Page 3 is complete while the input check holds; QWizard asks it on
    // every button update.
    fform.wizardPage3->fvollstaendig = [this] { return feingaben_ok; };

    connect(ffinishButton, &QAbstractButton::clicked, this, &CVADRO_KonzessionWiz::finishButton_clicked_slot);
    connect(button(QWizard::CancelButton), &QAbstractButton::clicked, this,
            &CVADRO_KonzessionWiz::cancelButton_clicked_slot);
    connect(fform.fplusButton, &QPushButton::clicked, this, &CVADRO_KonzessionWiz::plusbutton_clicked_slot);
    connect(fform.fminusButton, &QPushButton::clicked, this, &CVADRO_KonzessionWiz::minusbutton_clicked_slot);
    connect(this, &QWizard::currentIdChanged, this, &CVADRO_KonzessionWiz::pageselected_slot);
    connect(fform.falleButton, &QPushButton::released, this, &CVADRO_KonzessionWiz::alleButton_clicked_slot);
    connect(fform.fZeitbereichcheckBox, &QCheckBox::toggled, this, &CVADRO_KonzessionWiz::zeitbereich_toggled);
    // textActivated comes only from a choice by the user, not from setting a text or index in
    // code. That is why initialisiere and fuelle_evu_combobox call a slot by hand after presetting
    // a box.
    connect(fform.fvonjahrCombo, &QComboBox::textActivated, this, &CVADRO_KonzessionWiz::vonjahrgewaehlt_slot);
    connect(fform.fbisjahrCombo, &QComboBox::textActivated, this, &CVADRO_KonzessionWiz::bisjahrgewaehlt_slot);
    connect(fform.fEVUCombo, &QComboBox::textActivated, this, &CVADRO_KonzessionWiz::evugewaehlt_slot);
}

CVADRO_KonzessionWiz::~CVADRO_KonzessionWiz() = default;

bool CVADRO_KonzessionWiz::initialisiere()
{
    fform.wizardPage1->setPixmap(QWizard::WatermarkPixmap,
                                 QPixmap(gib_support_dir(false).absoluteFilePath(QStringLiteral("mastbild.png"))));
    const QString saetze[] = {
        tr("Eingabe des Berichtsjahres bzw. des Zeitbereichs und des Netzbetreibers für die die Auswertung "
           "durchgeführt werden soll."),
        tr("Auswahl der Gemeinden, für die die Auswertung durchgeführt werden soll."),
        tr("Einstellen der Parameter der DISQUAL Auswertung.")};
    QWizardPage* seiten[] = {fform.wizardPage1, fform.wizardPage2, fform.wizardPage3};
    const QString koepfe[] = {tr("Schritt %1:").arg(1), tr("Schritt %2:").arg(2), tr("Schritt %3:").arg(3)};
    for (int i = 0; i < 3; ++i) {
        const QString text = koepfe[i] + QStringLiteral("<br>") + saetze[i];
        seiten[i]->setToolTip(text);
        seiten[i]->setWhatsThis(text);
    }
    fevu = CQString();
    fform.fZeitbereichcheckBox->setChecked(fzeitbereich);

    // Several networks can share a year, so the set keeps each year once and in ascending order;
    // its last element is the newest year, which is preselected below.
    std::set<uint32_t> jahre;
    for (const CNetzZeiger& netz : gib_netzliste())
        if (netz) jahre.insert(netz->gib_schluessel_wert().jahr);
    for (uint32_t jahr : jahre) {
        fform.fvonjahrCombo->fuege_eintrag_ein(CQString(QString::number(jahr)), -1);
        fform.fbisjahrCombo->fuege_eintrag_ein(CQString(QString::number(jahr)), -1);
    }
    // The early return also keeps rbegin below from being dereferenced on an empty set.
    if (jahre.empty()) {
        QMessageBox box(QMessageBox::Warning, tr("Warnung"), tr("Es sind keine Berichtjahre bekannt"),
                        QMessageBox::NoButton, this);
        box.addButton(tr("Ok"), QMessageBox::AcceptRole);
        box.exec();
        return false;
    }
    const CQString letztes(QString::number(*jahre.rbegin()));
    fform.fvonjahrCombo->setze_aktuellen_text(letztes);
    fform.fbisjahrCombo->setze_aktuellen_text(letztes);
    // The boxes must show a year before this call, because it reads them. On the first run
    // fvonjahr is still -1, so the year counts as changed and the operator box gets filled.
    vonjahrgewaehlt_slot();
    fvonjahr = fbisjahr = static_cast<int>(*jahre.rbegin());
    fform.fvonjahrCombo->setEnabled(jahre.size() != 1);
    fform.fbisjahrCombo->setEnabled(false);
    return true;
}

// Reads the box and not the member, so that a caller can compare the two and notice a change. The
// to-year is checked against fvonjahr, which must be up to date: with fvonjahr 2020 and a chosen
// 2018 the box is set to 2020 and 2020 is returned.
int CVADRO_KonzessionWiz::gib_gewaehltes_jahr(bool von)
{
    const int jahr = als_jahr(von ? fform.fvonjahrCombo->currentText() : fform.fbisjahrCombo->currentText());
    if (jahr == -1) {
        // The boxes hold only years: anything else is a programming error.
        CQCat::gib_instanz()->fatal(CQString(tr("Fehler in") + QStringLiteral(" CVADRO_KonzessionWiz::gib_gewaehltes_jahr")));
        return -1;
    }
    if (von) return jahr;
    if (jahr < fvonjahr) {
        fform.fbisjahrCombo->setze_aktuellen_text(CQString(QString::number(fvonjahr)));
        return fvonjahr;
    }
    return jahr;
}

// Offers the operators that have a network in the chosen years, each once however many of the
// years match. Index entries without a network are passed over.
void CVADRO_KonzessionWiz::fuelle_evu_combobox()
{
    const int y1 = gib_gewaehltes_jahr(true);
    int y2 = y1;
    if (fzeitbereich) y2 = gib_gewaehltes_jahr(false);
    const CQString zuletzt(gib_evu_zuletzt_verwendet());
    std::set<CQString> nummern;
    for (const auto& [schluessel, netz] : gib_netz_index()) {
        if (!netz) continue;
        // With 2018 and 2020 chosen and the range on, networks of 2018, 2019 and 2020 pass; with
        // the range off only those of 2018 do.
        const int jahr = static_cast<int>(schluessel.jahr);
        // With the time range: the years from the from-year to the to-year,
        // as the municipality lookup and the report take them.
        const bool passt = fzeitbereich ? (jahr >= y1 && jahr <= std::max(y1, y2)) : jahr == y1;
        if (passt) nummern.insert(schluessel.evunummer);
    }
    // fevu_nummern runs parallel to the box: entry i shows the number at index i. Both are cleared
    // and filled together, and gib_gewaehlte_evu relies on it.
    fevu_nummern.clear();
    fform.fEVUCombo->clear();
    // The operator used last is preselected when it is among the numbers; otherwise the first one
    // is. With no number at all the box index becomes -1 and fevu ends up empty.
    int aktuell = 0;
    for (const CQString& nummer : nummern) {
        if (nummer == zuletzt) aktuell = static_cast<int>(fevu_nummern.size());
        fform.fEVUCombo->fuege_eintrag_ein(CQString(QStringLiteral("%1 %2").arg(nummer, gib_katalogtext(nummer))), -1);
        fevu_nummern.push_back(nummer);
    }
    fform.fEVUCombo->setCurrentIndex(fevu_nummern.empty() ? -1 : aktuell);
    fform.fEVUCombo->setEnabled(fevu_nummern.size() != 1);
    evugewaehlt_slot();
}

// Empties both lists, because municipalities looked up for other years no longer fit. fgemeinden
// is left alone; anzeigeGemeinde_slot rebuilds it.
void CVADRO_KonzessionWiz::leere_gemeindelisten()
{
    fform.falleGemeindeListBox->clear();
    fform.fauswahlGemeindeListBox->clear();
}

// The lists are cleared even when the same year is picked again, but the operators are reloaded
// only for a real change. fvonjahr is set before fuelle_evu_combobox, because the to-year may be
// compared with it there.
void CVADRO_KonzessionWiz::vonjahrgewaehlt_slot()
{
    const int jahr = gib_gewaehltes_jahr(true);
    leere_gemeindelisten();
    if (jahr != fvonjahr && jahr != -1) {
        fvonjahr = jahr;
        fuelle_evu_combobox();
    }
}

// gib_gewaehltes_jahr may already have raised the year to fvonjahr, so fbisjahr takes the
// corrected value and not the one clicked.
void CVADRO_KonzessionWiz::bisjahrgewaehlt_slot()
{
    const int jahr = gib_gewaehltes_jahr(false);
    leere_gemeindelisten();
    if (jahr != fbisjahr && jahr != -1) {
        fbisjahr = jahr;
        fuelle_evu_combobox();
    }
}

void CVADRO_KonzessionWiz::zeitbereich_toggled(bool atoggled)
{
    Q_UNUSED(atoggled)
    fzeitbereich = fform.fZeitbereichcheckBox->isChecked();
    fform.fbisjahrCombo->setEnabled(fzeitbereich);
}

void CVADRO_KonzessionWiz::evugewaehlt_slot() { fevu = gib_gewaehlte_evu(); }

CQString CVADRO_KonzessionWiz::gib_gewaehlte_evu() const
{
    const int i = fform.fEVUCombo->currentIndex();
    if (i < 0 || i >= static_cast<int>(fevu_nummern.size())) return CQString();
    return fevu_nummern[static_cast<size_t>(i)];
}

// Runs on each entry to page 2, so coming back from page 3 looks the municipalities up again and
// drops the earlier choice.
void CVADRO_KonzessionWiz::anzeigeGemeinde_slot()
{
    // Without the range the to-year follows the from-year. With it, a from-year raised later can
    // lie above fbisjahr: 2020 and 2018 give a lookup for 2020 alone.
    if (!fzeitbereich) fbisjahr = fvonjahr;
    const int bis = fbisjahr < fvonjahr ? fvonjahr : fbisjahr;
    const std::vector<SRegionalsatz> saetze = gebietsanteile::gib_gemeinden_mit_stoerungen(fvonjahr, bis, fevu);
    leere_gemeindelisten();
    fgemeinden.clear();
    for (const SRegionalsatz& satz : saetze) {
        // This text is also the key under which gib_gewaehlte_gemeinden finds the record again.
        // The number in it keeps two municipalities of the same name apart.
        const CQString text(QStringLiteral("%1 (%2)").arg(satz.bezeichnung, satz.nummer));
        fform.falleGemeindeListBox->addItem(text);
        fgemeinden[text] = satz;
        fform.falleGemeindeListBox->sortItems(Qt::AscendingOrder);
    }
    if (saetze.empty())
        CQCat::gib_instanz()->info(CQString(tr("Keine Gemeinde mit Störungen der Jahre %1 bis %2 (Netzbetreiber '%3')")
                                                .arg(fvonjahr)
                                                .arg(bis)
                                                .arg(QString(fevu))));
}

void CVADRO_KonzessionWiz::plusbutton_clicked_slot()
{
    verschiebe(fform.falleGemeindeListBox, fform.fauswahlGemeindeListBox, false);
}

void CVADRO_KonzessionWiz::minusbutton_clicked_slot()
{
    verschiebe(fform.fauswahlGemeindeListBox, fform.falleGemeindeListBox, false);
}

void CVADRO_KonzessionWiz::alleButton_clicked_slot()
{
    verschiebe(fform.falleGemeindeListBox, fform.fauswahlGemeindeListBox, true);
}

// Looks each chosen entry up by its text, so the texts in the list must stay equal to the keys of
// fgemeinden; an entry without a record is left out.
std::vector<SRegionalsatz> CVADRO_KonzessionWiz::gib_gewaehlte_gemeinden() const
{
    std::vector<SRegionalsatz> r;
    for (int i = 0; i < fform.fauswahlGemeindeListBox->count(); ++i) {
        const auto it = fgemeinden.find(CQString(fform.fauswahlGemeindeListBox->item(i)->text()));
        if (it != fgemeinden.end()) r.push_back(it->second);
    }
    return r;
}

bool CVADRO_KonzessionWiz::gib_hoehere_gewalt() const { return fform.fkatastropheBox->isChecked(); }
bool CVADRO_KonzessionWiz::gib_pseudolasten() const { return fform.fPseudolastBox->isChecked(); }
bool CVADRO_KonzessionWiz::gib_auto_ablage() const { return fform.fAutoAblagecheckBox->isChecked(); }

// The ids are those given to the pages in setupUi. Force majeure is ticked on each entry to page
// 3, so a box the user cleared is ticked again after going back and returning.
void CVADRO_KonzessionWiz::pageselected_slot(int aid)
{
    if (aid == 2) {
        anzeigeGemeinde_slot();
    } else if (aid == 3) {
        fform.fkatastropheBox->setChecked(true);
        pruefe_eingaben_slot();
    }
}

// The chosen list can change only from pages 1 and 2, so one check on entering page 3 is enough.
// feingaben_ok has to be set before melde_aenderung, as the page reads it through fvollstaendig.
void CVADRO_KonzessionWiz::pruefe_eingaben_slot()
{
    feingaben_ok = !gib_gewaehlte_gemeinden().empty();
    fform.wizardPage3->melde_aenderung();
    if (ffinishButton) ffinishButton->setEnabled(feingaben_ok);
}

// 1 and 0 are the values of QDialog::Accepted and QDialog::Rejected, so the dialog result tells
// whether at least one municipality was chosen.
void CVADRO_KonzessionWiz::finishButton_clicked_slot() { done(feingaben_ok ? 1 : 0); }

void CVADRO_KonzessionWiz::cancelButton_clicked_slot() { done(0); }
