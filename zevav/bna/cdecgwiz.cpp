/*
 * Steers the export wizard by the kind number fart, which decides the page texts, the checks and
 * the file name. The constructor prepares the pages; later changes of year or operator run through
 * pruefe_auswahl, which reads the operator and checks the data, then setze_dateiname, which builds
 * the proposal, and pruefe_fertig, which releases the finish button. That order matters, because
 * the check takes the operator from the list and setze_dateiname may then replace it by "0000" for
 * all operators. After acceptance gib_exportauswahl hands out the chosen values.
 */
#include "zevav/bna/cdecgwiz.h"

#include "foundation/shell/camisc.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/verzeichnisse.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/stromglobal.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <set>

namespace {

QString tr_wiz(const char* text) { return QCoreApplication::translate("CdEcgWiz", text); }

// Kinds that offer all years and all operators; a change of year skips the data checks for them,
// and their file names are fixed.
bool ist_alle_art(int art) { return art == 13 || art == 14; }
bool ist_formatart(int art) { return art == 1 || art == 2 || art == 9 || art == 10; }

// Gets the operator number back from a list entry built as "number text": "0123 Stadtwerk" gives
// "0123". Leading spaces are skipped. This relies on the number itself containing no space.
QString erstes_wort(const QString& text) { return text.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty); }

// Reads the setting anew on each call, so a number just stored by slot_ecanummer takes effect at
// once.
CQString vuv_nummer()
{
    return CQString(QString::fromStdString(gib_sv_orvesta_zevav_vuv_netzbetreibernummer().gib_wert()));
}

}  // namespace

CQString gib_dateiteil_netzbetreiber(const CQString& evunummer)
{
    QString teil;
    // Replaces character by character, so the length stays the same and an empty number stays
    // empty. Umlauts are replaced too. Different numbers can meet in one result: "12/3" and "12 3"
    // both become "12-3".
    for (const QChar c : QString(evunummer)) {
        const bool erlaubt = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                             (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                             (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-');
        teil += erlaubt ? c : QLatin1Char('-');
    }
    return CQString(teil);
}

int pruefe_stoerungen_fuer_export(int jahr, const CQString& evunummer, int umfang)
{
    // Scope 10 looks at the same networks as scope 1; it differs only in the filter on the single
    // faults below.
    const int netzumfang = umfang == 10 ? 1 : umfang;
    int anzahl = 0;
    for (const std::shared_ptr<CGGDatensatz>& netz : gib_netze_des_jahres(static_cast<uint32_t>(jahr))) {
        if (!netz) continue;
        if (!evunummer.isEmpty() && netz->schluessel.evunummer != evunummer) continue;
        const bool oe = netz->ist_oe_schema();
        if (!(netzumfang < 0 || (netzumfang == 0 && !oe) || (netzumfang == 1 && oe))) continue;
        for (CStoerung* stoerung : netz->gib_stoerungen(58)) {
            if (!stoerung || !stoerung->ist_vdnrelevant(true)) continue;
            // Under scope 10, faults of capture modes 2 and 3 count only if they are RAE. Faults
            // of other modes pass this line and are counted as usual.
            if (umfang == 10 && stoerung->ist_erfassungsmodus_2_oder_3() && !stoerung->ist_rae()) continue;
            // Tested after the filters, so a faulty fault that is not part of the export does not
            // block it. The return drops the count so far, which keeps -1 distinct from 0 for
            // "nothing to export".
            if (stoerung->gib_pruefstatus_vdn() == 2) return -1;
            ++anzahl;
        }
    }
    return anzahl;
}

CdEcgWiz::CdEcgWiz(QWidget* eltern, Qt::WindowFlags flags, int art) : CCMeldungWiz(eltern, flags, art)
{
    // Accepts 0 to 99. A number in that range without a case of its own still gets a wizard, but
    // no title, no data check and no proposed file name. Outside the range the pages are not set
    // up and fabbruch tells the caller to give up.
    if (art >= 100 || art < 0) {
        CQCat::gib_instanz()->error(CQString(tr("%1: ungültige Art-Kennziffer (%2)! Zulässig (%3 - %4)")
                                                 .arg(QStringLiteral("CdEcgWiz"))
                                                 .arg(art)
                                                 .arg(0)
                                                 .arg(99)));
        fabbruch = true;
        return;
    }
    // The base class may have cancelled already, in which case the pages are left alone.
    if (!fabbruch && !richte_seiten_ein()) fabbruch = true;
}

CdEcgWiz::~CdEcgWiz() = default;

// For kind 0 the check box for all years is relabelled and means "only RAE events", so its state
// may be read this way for that kind only.
bool CdEcgWiz::ist_nur_rae() const { return fart == 0 && ui.AlleJahrecheckBox->isChecked(); }

CQString CdEcgWiz::gib_vuv_netzbetreibernummer() const { return vuv_nummer(); }

bool CdEcgWiz::richte_seiten_ein()
{
    entferne_bnetza_seite();
    setze_bild(CQString("mastbild.png"));
    const QString text_a = tr("Eingabe des Berichtsjahres und des Netzbetreibers, für den der Export durchgeführt werden soll.");
    const QString text_b = tr("Eingabe des Berichtsjahres und des Netzbetreibers für den der Export durchgeführt werden soll.");
    const bool alle_nb = ist_kundenversion_9_oder_79();
    switch (fart) {
    case 0:
        setWindowTitle(tr("Erhebung der VUV Ausfall- und Störungsdaten"));
        ui.fnetznrLabel->setText(tr("E-Control-Nr."));
        ui.fnetznrLabel->show();
        zeige_alle_jahre(true);
        ui.AlleJahreLabel->setText(tr("Nur RAE Ereignisse"));
        ui.AlleJahreLabel->setToolTip(tr("Für die unterjährige Meldung Regionaler außergewöhnlicher Ereignisse (RAE)"));
        fvuv_nummer = new QLineEdit(this);
        fvuv_nummer->setObjectName(QStringLiteral("fvuvnummerEdit"));
        ui.gridLayout->addWidget(fvuv_nummer, 3, 2, 1, 1);
        fvuv_nummer->setToolTip(tr("dreistellige VUV-Netzbetreibernummer mit führenden Nullern"));
        // Filling the field here does not run the check: textEdited is emitted for input by the
        // user, not for setText. In the same way clicked on the check box ignores changes made by
        // code.
        fvuv_nummer->setText(vuv_nummer());
        connect(fvuv_nummer, &QLineEdit::textEdited, this, &CdEcgWiz::slot_ecanummer);
        connect(ui.AlleJahrecheckBox, &QCheckBox::clicked, this, &CdEcgWiz::slot_nureca);
        break;
    case 1: setWindowTitle(tr("Netzdaten-Export (FNN-Format)")); break;
    case 2: setWindowTitle(tr("Störungsdaten-Export (FNN-Format)")); break;
    case 9: setWindowTitle(tr("Netzdaten-Export (OE-Format)")); break;
    case 10: setWindowTitle(tr("Störungsdaten-Export (OE-Format)")); break;
    case 13: setWindowTitle(tr("Netzdaten-Export (Zel-Format)")); break;
    case 14: setWindowTitle(tr("Störungsdaten-Export (Zel-Tauschformat)")); break;
    default: break;
    }
    if (fart == 9 || fart == 10)
        setze_untertitel(ui_meldungwiz::SEITE_JAHR, CQString(text_b));
    else if (fart != 0)
        setze_untertitel(ui_meldungwiz::SEITE_JAHR, CQString(text_a));
    if (ist_formatart(fart)) zeige_alle_netzbetreiber(alle_nb);
    if (ist_alle_art(fart)) {
        zeige_alle_jahre(true);
        zeige_alle_netzbetreiber(true);
    }

    // Only the FNN kinds are barred by this flag. The message appears while the constructor is
    // still running, and the false result sets fabbruch.
    if ((fart == 1 || fart == 2) && ist_dso_auswertung()) {
        QMessageBox box(QMessageBox::Warning, tr("Export"),
                        tr("Abbruch") + QStringLiteral("<BR>") +
                            tr("ACHTUNG: Funktion unzulässig, wenn Flag 'DSO-Auswertung' gesetzt ist."),
                        QMessageBox::NoButton, this);
        box.addButton(tr("Ok"), QMessageBox::AcceptRole);
        box.exec();
        return false;
    }

    std::set<int> jahre;
    // The start values lie outside any real year, so the first network sets both ends. Networks of
    // 2019 and 2021 give the range 2019 to 2021 with only these two years in the set. Without
    // networks the set is empty and the range stays 9999 to 0; a negative answer of setze_jahre
    // then cancels the wizard.
    int von = 9999;
    int bis = 0;
    for (const CNetzZeiger& netz : gib_netzliste()) {
        if (!netz) continue;
        const int jahr = static_cast<int>(netz->schluessel.jahr);
        jahre.insert(jahr);
        von = std::min(von, jahr);
        bis = std::max(bis, jahr);
    }
    if (setze_jahre(jahre, von, bis) < 0) return false;

    // setze_dateiname builds no name for kind 0, so its path is settled here: the one stored by
    // merke_ausgabedatei, or else the configured file name in the working directory.
    if (fart == 0) {
        QString pfad = QString::fromStdString(gib_sv_privat_dirs_expecg().gib_wert());
        if (pfad.isEmpty())
            pfad = gib_arbeitsverzeichnis_global_dir().absolutePath() + QLatin1Char('/') +
                   gib_settings_wert(CQString("VUV/ExcelDatei")).toString();
        fdateiname = CQString(pfad);
    }
    zeige_dateiname();
    return true;
}

void CdEcgWiz::fuelle_netzbetreiber(int& jahr)
{
    ui.fEVUCombo->clear();
    // The set removes the duplicates that arise when an operator has several networks in the year,
    // and sorts the numbers as text, which is also the order of the list.
    std::set<QString> nummern;
    for (const CNetzZeiger& netz : gib_netzliste())
        if (netz && static_cast<int>(netz->schluessel.jahr) == jahr) nummern.insert(netz->schluessel.evunummer);
    const QString zuletzt = gib_evu_zuletzt_verwendet();
    // Stays 0 if the operator used last has no network in this year, so the first entry is
    // preselected.
    int position = 0;
    int i = 0;
    for (const QString& nummer : nummern) {
        ui.fEVUCombo->addItem(QStringLiteral("%1 %2").arg(nummer, QString(gib_katalogtext(CQString(nummer)))));
        if (nummer == zuletzt) position = i;
        ++i;
    }
    if (nummern.empty()) {
        fnetzbetreiber = CQString();
        return;
    }
    ui.fEVUCombo->setCurrentIndex(position);
    fnetzbetreiber = CQString(erstes_wort(ui.fEVUCombo->currentText()));
    // With a single operator there is nothing to choose and the list is locked.
    ui.fEVUCombo->setEnabled(nummern.size() > 1);
}

void CdEcgWiz::jahr_geaendert()
{
    fjahr_bearbeitet = true;
    fuelle_netzbetreiber(fjahr);
    // With an empty list the operator used last takes the place of the empty value left by
    // fuelle_netzbetreiber. This matters for kinds 13 and 14, which go on without the check; for
    // the others pruefe_auswahl refuses an empty list.
    fnetzbetreiber = ui.fEVUCombo->count() > 0 ? CQString(erstes_wort(ui.fEVUCombo->currentText()))
                                               : CQString(gib_evu_zuletzt_verwendet());
    if (!ist_alle_art(fart) && !pruefe_auswahl()) {
        erlaube_weiter(false);
        return;
    }
    setze_dateiname();
    erlaube_weiter(true);
    pruefe_fertig();
}

void CdEcgWiz::netzbetreiber_geaendert()
{
    if (!pruefe_auswahl()) {
        erlaube_weiter(false);
        return;
    }
    erlaube_weiter(true);
    // Has to come before pruefe_fertig, which releases the finish button only if there is a file
    // name.
    setze_dateiname();
    pruefe_fertig();
}

// Stores the operator and decides whether the wizard may go on. Messages with level 2 go with
// false, level 1 is a notice that still allows the export, and an empty text with level 0 clears
// an earlier message.
bool CdEcgWiz::pruefe_auswahl()
{
    const QString text = ui.fEVUCombo->currentText();
    if (text.isEmpty()) return false;
    fnetzbetreiber = CQString(erstes_wort(text));
    const bool nur_rae = ist_nur_rae();
    // Chooses the scope for both checks: 10 for the VUV survey with RAE only, 1 for the full
    // survey and the OE kinds, 0 for the FNN kinds. The remaining kinds have no data check and
    // pass.
    int umfang = 0;
    if (fart == 0)
        umfang = nur_rae ? 10 : 1;
    else if (fart == 9 || fart == 10)
        umfang = 1;
    else if (fart == 1 || fart == 2)
        umfang = 0;
    else {
        zeige_meldung(CQString(), 0);
        return true;
    }
    // "Alle Netzbetreiber" exports every operator, so every one is checked.
    const bool alle = ist_formatart(fart) && ui.AlleNBcheckBox->isChecked();
    // The checks understand an empty number as every operator, while the messages show "0000" for
    // it.
    const CQString pruef_evu = alle ? CQString() : fnetzbetreiber;
    const QString jahr = QString::number(fjahr);
    const QString evu = alle ? QStringLiteral("0000") : QString(fnetzbetreiber);
    if (fart == 0) {
        const QString nummer = vuv_nummer();
        bool ok = false;
        nummer.toInt(&ok, 10);
        // Both conditions are needed: "012" passes, "12" fails on its length and "1a2" on the
        // conversion.
        if (nummer.size() != 3 || !ok) {
            zeige_meldung(CQString(tr("Die dreistellige VUV-Netzbetreibernummer") + QStringLiteral("<BR>") +
                                   tr("(mit führenden Nullern) muss angegeben werden!")),
                          2);
            return false;
        }
    }
    // Kinds that export networks need at least one, and all of them correct. Kind 0 goes through
    // this check and the fault check, unless only RAE events are wanted; then the networks are
    // left out.
    if ((fart == 0 || fart == 1 || fart == 9) && !nur_rae) {
        const int netze = CGGDatensaetze::pruefe_netze(static_cast<uint32_t>(fjahr), pruef_evu, umfang);
        if (netze == -1) {
            zeige_meldung(CQString(tr("Im Jahr %1 des EVU %2 ist mindestens ein Netz fehlerhaft!").arg(jahr, evu) +
                                   QStringLiteral("<BR>") +
                                   tr("Export ist nur zulässig, wenn alle Netze korrekt sind!")),
                          2);
            return false;
        }
        if (netze == 0) {
            zeige_meldung(CQString(tr("Im Jahr %1 des EVU %2 sind keine relevanten Netz vorhanden!").arg(jahr, evu)), 2);
            return false;
        }
    }
    if (fart == 0 || fart == 2 || fart == 10) {
        const int stoerungen = pruefe_stoerungen_fuer_export(fjahr, pruef_evu, umfang);
        if (stoerungen == -1) {
            zeige_meldung(
                CQString(tr("Im Jahr %1 des EVU %2 ist mindestens eine Störung fehlerhaft!").arg(jahr, evu) +
                         QStringLiteral("<BR>") + tr("Export ist nur zulässig, wenn alle Störungen korrekt sind!")),
                2);
            return false;
        }
        // Unlike missing networks, a year without faults does not block the export. The early
        // return keeps the notice visible, since the end of the function would clear it.
        if (stoerungen == 0) {
            zeige_meldung(
                CQString(tr("Im Jahr %1 des EVU %2 sind keine relevanten Störungen vorhanden!").arg(jahr, evu)), 1);
            return true;
        }
    }
    zeige_meldung(CQString(), 0);
    return true;
}

void CdEcgWiz::setze_dateiname()
{
    const QString ordner = gib_arbeitsverzeichnis_global_dir().absolutePath();
    // The checks concern the listed operator; the export takes all.
    if (ist_formatart(fart) && ui.AlleNBcheckBox->isChecked()) fnetzbetreiber = CQString("0000");
    QString name;
    if (ist_formatart(fart)) {
        const QString wort = (fart == 1 || fart == 9) ? tr("netze") : tr("stoerungen");
        // With operator 0123, year 2021 and kind 9 this gives "0123_2021_netze.xml" when the word
        // is not translated. The word is filtered as well, because a translation may contain
        // umlauts or spaces. The filtered parts contain no "%", so the following arg calls cannot
        // replace anything inside them.
        name = QStringLiteral("%1_%2_%3.xml")
                   .arg(QString(gib_dateiteil_netzbetreiber(fnetzbetreiber)))
                   .arg(fjahr)
                   .arg(gib_dateiteil_netzbetreiber(CQString(wort)));
    } else if (fart == 13) {
        name = QStringLiteral("netze.xml");
    } else if (fart == 14) {
        name = QStringLiteral("stoerungen.xml");
    }
    // Kinds without a rule here, kind 0 among them, keep the file name they have.
    if (name.isEmpty()) return;
    fdateiname = CQString(ordner + QLatin1Char('/') + name);
    fdatei_bestaetigt = false;
    zeige_dateiname();
}

void CdEcgWiz::seite_gezeigt(int seite)
{
    if (seite == ui_meldungwiz::SEITE_JAHR) {
        jahrgewaehlt_slot();
    } else if (seite == ui_meldungwiz::SEITE_DATEI) {
        if (ffertig_button) setButtonText(QWizard::FinishButton, tr("Export"));
        pruefe_fertig();
    }
}

void CdEcgWiz::merke_ausgabedatei()
{
    // Only the VUV survey remembers its path; richte_seiten_ein proposes it again the next time.
    if (fart == 0) gib_sv_privat_dirs_expecg().setze_wert(QString(fdateiname).toStdString());
}

void CdEcgWiz::pruefe_fertig()
{
    // fjahr_bearbeitet is set by the first jahr_geaendert and stays set, so the button remains
    // locked until a year has been handled once.
    ffertig_ok = fjahr_bearbeitet && !fdateiname.isEmpty();
    erlaube_fertig(ffertig_ok);
}

void CdEcgWiz::slot_ecanummer(const QString& text)
{
    // Stored before the check, because pruefe_auswahl reads the number from the setting and not
    // from the field. This runs with each edit, so typing "01" blocks the wizard until the third
    // digit follows.
    gib_sv_orvesta_zevav_vuv_netzbetreibernummer().setze_wert(text.toStdString());
    netzbetreiber_geaendert();
}

void CdEcgWiz::slot_nureca()
{
    // Switching the box changes the scope between 1 and 10, so the data has to be checked again.
    if (fart == 0) netzbetreiber_geaendert();
}

SExportAuswahl gib_exportauswahl(const CdEcgWiz& wizard)
{
    SExportAuswahl a;
    // A negative year becomes 0 instead of wrapping to a huge unsigned number.
    a.jahr = static_cast<unsigned>(std::max(0, wizard.gib_jahr()));
    a.datei = wizard.gib_ausgabedatei();
    a.auswahl = wizard.gib_netzbetreiber();
    return a;
}
