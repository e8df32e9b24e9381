// The gas fault form: conversion between message and fault, the check
// report, the record reports, work records and the DVGW functions.
#include "gas/forms/cgasstoerungerfassungwidget.h"

#include "gas/cux_gas.h"
#include "gas/model/cgasdatenbankzugriff.h"
#include "gas/forms/gasstoerungsformular_intern.h"
#include "gas/gas_registrierung.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/registrierung_gas.h"

#include "evaluations/cgbrowser.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqhtml.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/sprachcode.h"
#include "foundation/steuer/verzeichnisse.h"
#include "sektor/sektor_dienste.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

using namespace gasstoerungsformular;
using S = EGasStoerungsseite;

namespace {

// The net of the key: equal key, or the same year, operator, pressure level
// and net number.
CGasNetz* netz_zu_schluessel(const CGasSchluessel& schluessel)
{
    // Linear scan in list order; the first net that agrees in all four parts wins. A null result
    // is an expected outcome, which erzeugeStoer_slot reports to the user before it has changed
    // the fault's net or key.
    for (CGasNetz* netz : CGasNetze::gib_netzliste()) {
        const CGasSchluessel& k = netz->gib_schluessel();
        if (k.gib_jahr() == schluessel.gib_jahr() && k.gib_evunummer() == schluessel.gib_evunummer() &&
            k.gib_druckstufe() == schluessel.gib_druckstufe() && k.gib_netznummer() == schluessel.gib_netznummer())
            return netz;
    }
    return nullptr;
}

// Stores operator and net as last used, then rebuilds the dock's trees, the window state and the
// message list. The settings are written before the module check, so they are kept even without a
// module. erzeugeStoer_slot reads the same two settings back to preset the key for its dialog.
void aktualisiere_modul(const CQString& evu, const CQString& netz)
{
    gib_sv_gas_evu_zuletzt_verwendet().setze_qwert(evu);
    gib_sv_gas_netz_zuletzt_verwendet().setze_qwert(netz);
    CUX_Gas* modul = gib_gas_modul();
    if (!modul) return;
    if (CGasDatenDock* dock = modul->gib_datendock()) dock->fuelle_baeume();
    modul->aktualisiere_fensterzustand();
    modul->SlotAktualisiereMeldungsliste();
}

// Copies a support picture into the working folder; a failure is logged.
void kopiere_bild(const QString& name, bool nur_wenn_fehlt)
{
    const QString ziel = COVmisc::gib_instanz()->gib_arbeitsverzeichnis().filePath(name);
    if (nur_wenn_fehlt && QFileInfo::exists(ziel)) return;
    const QString quelle = gib_support_dir(true).filePath(name);
    // QFile::copy refuses to overwrite an existing target, so the old picture has to go first.
    // Without this line every repeated copy would fail and be logged as an error.
    QFile::remove(ziel);
    if (!QFile::copy(quelle, ziel))
        protokolliere_fehler(QCoreApplication::translate("CGasStoerungErfassungWidget",
                                                         "Fehler beim Kopieren von '%1' nach '%2'")
                                 .arg(quelle, ziel));
}

}  // namespace

// Works in both directions, and the net decides which: without a net the object is a message and
// becomes a fault, with a net it is rolled back to a message. The same object is changed in place
// and then handed to setze_stoerung again. Every early return leaves net, key and pages as they
// were, but the form entries have already been taken over into the object by then.
void CGasStoerungErfassungWidget::erzeugeStoer_slot()
{
    if (!fstoerung) return;
    CGasStoerung* s = fstoerung;
    uebernehme_eingaben();
    if (!darf_stoerungen_schreiben()) {
        melde_kritisch(this, tr("Sie haben keine Berechtigung zum Schreiben von Störungen."));
        return;
    }
    const bool meldungen = einstellung_bool("/Privat/Meldungen", true);
    // Read before net and key are replaced, so that the choice of pages further down rests on the
    // state the object had on entry.
    const bool g410a = s->ist_ab_g410a();
    const bool oe = ist_oesterreich_variante();

    if (s->gib_netz() == nullptr) {
        const FGasNeueStoerungDialog& dialog = gib_gas_neue_stoerung_dialog();
        if (!dialog) {
            melde_nicht_verfuegbar(tr("in Störung umwandeln"));
            return;
        }
        // The preset combines the last used operator and net with the year of the message itself.
        // The same key object goes through the dialog and is then looked up among the nets.
        CGasSchluessel schluessel(99, gib_sv_gas_evu_zuletzt_verwendet().gib_qwert(),
                                  gib_sv_gas_netz_zuletzt_verwendet().gib_qwert(), s->gib_schluessel().gib_jahr());
        // For customer version 1 an operator number already entered in the message takes
        // precedence over the last used one; an empty entry leaves the preset alone.
        if (gib_ovmisc_kundenversion() == 1 && !s->gib_string(e_gs_s_evunummer).isEmpty())
            schluessel.setze_evunummer(s->gib_string(e_gs_s_evunummer));
        const SGasNeueStoerungErgebnis ergebnis = dialog(gib_hauptwidget(), 2, schluessel, s);
        if (!ergebnis.angenommen) return;
        CGasNetz* netz = netz_zu_schluessel(schluessel);
        if (!netz) {
            QMessageBox box(QMessageBox::Critical, tr("in Störung umwandeln"),
                            tr("Die ID des Netzes konnte nicht ermittelt werden !"), QMessageBox::NoButton, this);
            box.addButton(tr("&Ok"), QMessageBox::AcceptRole);
            box.exec();
            return;
        }
        // Second permission check: the one at the top covers writing faults in general, this one
        // the net just found. It can only be made once the net is known.
        if (!netz->hat_stoerung_schreibrecht()) {
            QMessageBox box(QMessageBox::Warning, tr("in Störung umwandeln"),
                            tr("Sie haben keine Berechtigung zum Anlegen von Störungen in diesem Netz"),
                            QMessageBox::NoButton, this);
            box.addButton(tr("&Ok"), QMessageBox::AcceptRole);
            box.exec();
            return;
        }
        // Net, key, net id and operator number describe the same assignment and have to change
        // together. They are set before the save, because save_in_db_netzid is given this object.
        s->setze_netz(netz);
        s->setze_schluessel(schluessel);
        s->setze_uint(e_gs_g_netzid, netz->gib_id());
        s->setze_string(e_gs_s_evunummer, schluessel.gib_evunummer());
        if (CGasDatenbankZugriff* db = gib_gas_datenbank_zugriff()) {
            const CQString fehler = db->save_in_db_netzid(*s, static_cast<unsigned>(netz->gib_id()));
            // The save returns an error text, and an empty one means success. A failure is logged
            // and shown, after which the form is still rebuilt for the converted object.
            if (!fehler.isEmpty()) {
                const QString text = tr("Fehler beim Speichern der Störung %1 in Datenbank: %2").arg(s->gib_name(), fehler);
                protokolliere_fehler(text);
                melde_kritisch(this, text);
            }
        }
        // These pages come out before setze_stoerung is called for the object in its new role. The
        // removals after that call settle which pages stay out, which is why some pages appear in
        // both places.
        nimm_seite_heraus(fbemerkungsseite);
        nimm_seite_heraus(fdokumente);
        for (S art : {S::schadensmeldung, S::weiterleitung, S::ereignis}) nimm_seite_heraus(gib_seite(art));
        setze_stoerung(s, true, true, false);
        aktualisiere_modul(schluessel.gib_evunummer(), schluessel.gib_netznummer());
        // Three cases decide the pages after the conversion. With messages switched on and no
        // g410a, nothing more is removed and the matching entry page is brought to the front. With
        // messages on and g410a set, the last branch runs: weiterleitung and ereignis go, while
        // schadensmeldung stays.
        if (oe) {
            nimm_seite_heraus(gib_seite(S::altdaten));
            nimm_seite_heraus(gib_seite(S::schadensmeldung));
        } else if (meldungen && !g410a) {
            CGasStoerungsseite* e = gib_seite(s->ist_erfassungsmodus_a() ? S::eintritt_a : S::eintritt_b);
            // The page may not exist or may not be among the tabs, and QTabWidget can only select
            // a widget it contains.
            if (e && ist_tab(e->gib_widget())) ftabWidget->setCurrentWidget(e->gib_widget());
        } else {
            if (!g410a) nimm_seite_heraus(gib_seite(S::schadensmeldung));
            nimm_seite_heraus(gib_seite(S::weiterleitung));
            nimm_seite_heraus(gib_seite(S::ereignis));
        }
    } else {
        // Rolling a fault back is the administrator's.
        if (!pruefe_recht_b_admin()) {
            melde_kritisch(this, tr("Sie haben keine Berechtigung zum Rückabwickeln von Störungen."));
            return;
        }
        QMessageBox frage(QMessageBox::Question, gib_programmname(), tr("Rückabwickeln der Störung zu einer Meldung?"),
                          QMessageBox::NoButton, this);
        QPushButton* ja = frage.addButton(tr("Ja"), QMessageBox::YesRole);
        QPushButton* nein = frage.addButton(tr("Nein"), QMessageBox::NoRole);
        frage.setDefaultButton(ja);
        // Enter confirms, since Ja is the default button, while Escape counts as Nein. The test
        // below accepts nothing but a click on Ja, so closing the box also cancels.
        frage.setEscapeButton(nein);
        frage.exec();
        if (frage.clickedButton() != ja) return;
        // rueckabwickeln runs while net and key are still those of the fault; only afterwards are
        // they cleared.
        s->rueckabwickeln();
        s->setze_netz(nullptr);
        // The year is carried over from the old key, so a fault of 2023 becomes a message of 2023.
        // The leading blank in " Meldung" is part of the value, and the same text is passed to
        // aktualisiere_modul below.
        s->setze_schluessel(CGasSchluessel(99, CQString(), CQString(" Meldung"), s->gib_schluessel().gib_jahr()));
        // With g410a the DVGW mark is a field of the object and is cleared there; otherwise the
        // message type is reset through its page, provided that page exists.
        if (g410a) {
            s->setze_bool(e_gs_b_DVGWrelevant, false);
        } else if (CGasStoerungsseite* m = gib_seite(S::schadensmeldung)) {
            m->setze_meldungsart_zurueck();
        }
        nimm_seite_heraus(fbemerkungsseite);
        nimm_seite_heraus(fdokumente);
        for (S art : {S::schadensmeldung, S::weiterleitung, S::ereignis, S::unterbrechungen}) nimm_seite_heraus(gib_seite(art));
        if (g410a)
            for (S art : {S::hal, S::kundenanlage, S::gta, S::unfall}) nimm_seite_heraus(gib_seite(art));
        if (oe)
            for (S art : {S::schaden_oe, S::unfall_oe}) nimm_seite_heraus(gib_seite(art));
        setze_stoerung(s, true, true, false);
        aktualisiere_modul(CQString(), CQString(" Meldung"));
        // With messages switched off, the message pages are taken out again after setze_stoerung.
        // As in the conversion, schadensmeldung is spared when g410a is set.
        if (!meldungen) {
            if (!g410a) nimm_seite_heraus(gib_seite(S::schadensmeldung));
            nimm_seite_heraus(gib_seite(S::weiterleitung));
            nimm_seite_heraus(gib_seite(S::ereignis));
        }
    }
    aktualisiere_meldungshinweis();
}

void CGasStoerungErfassungWidget::pruefen_slot()
{
    if (!fstoerung) return;
    QString bericht;
    // The check fills the report text through the pointer. Check display and traffic light are
    // refreshed even when the text is empty; only the report window is then left out.
    fuehre_pruefung_aus(&bericht);
    aktualisiere_pruefanzeige();
    AktualisiereAmpel_slot();
    if (bericht.isEmpty()) return;
    // Only the report text is passed through the HTML replacement. The heading is added outside
    // it, since its tags must keep working as markup.
    const CQString seite = CQString("<center><h1>") + tr("Prüfbericht") + CQString("</h1></center>") +
                           CQHtml::ersetze_html_zeichen(CQString(bericht));
    auto* browser = new CGBrowserDiag(gib_hauptwidget(), CQString("Report"));
    // The window is shown without blocking and no pointer to it is kept, so it has to delete
    // itself on closing.
    browser->setAttribute(Qt::WA_DeleteOnClose);
    browser->schreibe_ausgabedatei(seite, CQString("pruefbericht"));
    browser->setWindowTitle(tr("Prüfbericht"));
    browser->show();
}

// Hands the report to the registered service, or tells the user that it is not available. The
// fault is not checked here, so callers must make sure that one is set.
void CGasStoerungErfassungWidget::zeige_bericht(const QString& xsl, const QString& titel)
{
    const auto& bericht = gib_gas_stoerungsformular_dienste().zeige_stoerungsbericht;
    if (!bericht) {
        melde_nicht_verfuegbar(titel.isEmpty() ? tr("Bericht") : titel);
        return;
    }
    bericht(gib_mdi_bereich(), fstoerung, xsl, titel, aktueller_anwender());
}

void CGasStoerungErfassungWidget::bericht_slot()
{
    if (!fstoerung) return;
    uebernehme_eingaben();
    // An object with a net is a fault and passes an empty stylesheet name to the service; a
    // message names its own stylesheet.
    if (fstoerung->gib_netz())
        zeige_bericht(QString(), QString());
    else
        zeige_bericht(QStringLiteral("gasmeldung.xsl"), QString());
}

void CGasStoerungErfassungWidget::arbeitsnachweis_slot()
{
    if (!fstoerung) return;
    uebernehme_eingaben();
    kopiere_bild(QStringLiteral("checkbox_aus.jpg"), false);
    // The customer version selects the stylesheet: 27 distinguishes critical messages from the
    // rest, 25 needs a second checkbox picture as well. For other numbers no report is opened.
    const unsigned kunde = gib_ovmisc_kundenversion();
    if (kunde == 27) {
        if (fstoerung->ist_kritische_meldung())
            zeige_bericht(QStringLiteral("arbeitsbericht_gasstoerung.xsl"), tr("Arbeitsnachweis Gasstörung"));
        else
            zeige_bericht(QStringLiteral("arbeitsbericht_gasnetz.xsl"), tr("Arbeitsnachweis Gasnetz"));
    } else if (kunde == 25) {
        kopiere_bild(QStringLiteral("checkbox_ein.jpg"), false);
        zeige_bericht(QStringLiteral("gasmeldung_zobrel.xsl"), tr("Störfallmeldung"));
    }
}

void CGasStoerungErfassungWidget::arbeitsnachweis2_slot()
{
    if (!fstoerung) return;
    uebernehme_eingaben();
    kopiere_bild(QStringLiteral("checkbox_aus.jpg"), false);
    zeige_bericht(QStringLiteral("arbeitsbericht_gasvu.xsl"), tr("Arbeitsnachweis Gas-VU"));
}

namespace {

void oeffne_pdf(const QString& ordner, const QString& name)
{
    const QString pfad = QDir(gib_orvesta_root().filePath(ordner)).filePath(QStringLiteral("pdf/") + name);
    // openUrl is tried only if the file exists, and both failures end in the same log entry. For
    // example, the folder "hilfe" leads to hilfe/pdf/ below the root directory.
    if (!QFileInfo::exists(pfad) || !QDesktopServices::openUrl(QUrl::fromLocalFile(pfad)))
        protokolliere_fehler(QCoreApplication::translate("CGasStoerungErfassungWidget", "Der PDF Viewer") +
                             QStringLiteral(" ") + pfad + QStringLiteral(" ") +
                             QCoreApplication::translate("CGasStoerungErfassungWidget", "konnte nicht gestartet werden !"));
}

}  // namespace

void CGasStoerungErfassungWidget::arbeitsnachweis3_slot()
{
    const QString sprache = gib_sprache();
    // German and an unset language share the folder without a suffix; "en", for example, gives
    // hilfe_en.
    const QString hilfe = sprache.isEmpty() || sprache == QLatin1String("de") ? QStringLiteral("hilfe")
                                                                               : QStringLiteral("hilfe_") + sprache;
    oeffne_pdf(hilfe, QStringLiteral("arbeitsnachweis_dvgw.pdf"));
}

void CGasStoerungErfassungWidget::schnellinfo_slot()
{
    if (!fstoerung) return;
    uebernehme_eingaben();
    // The Austrian variant opens a PDF form and returns, so the sending service below is not
    // reached.
    if (ist_oesterreich_variante()) {
        oeffne_pdf(QStringLiteral("hilfe"), QStringLiteral("oevgw_u_formular.pdf"));
        return;
    }
    const auto& senden = gib_gas_stoerungsformular_dienste().sende_dvgw_ereignis;
    if (!senden) {
        melde_nicht_verfuegbar(tr("DVGW-Meldung"));
        return;
    }
    senden(fstoerung);
    // Refreshed after sending, so that the display reflects the state the service leaves behind.
    aktualisiere_pruefanzeige();
}

void CGasStoerungErfassungWidget::zeigedvgw_slot()
{
    if (!fstoerung) return;
    // Here an existing picture is kept, unlike the checkbox pictures, which are replaced on each
    // call.
    kopiere_bild(QStringLiteral("dvgw.jpg"), true);
    const auto& zeigen = gib_gas_stoerungsformular_dienste().zeige_dvgw_ereignis;
    if (!zeigen) {
        melde_nicht_verfuegbar(tr("Zeige DVGW"));
        return;
    }
    zeigen(fstoerung, false);
}

void CGasStoerungErfassungWidget::statistikmeldung_slot()
{
    if (!fstoerung) return;
    const auto& formular = gib_gas_stoerungsformular_dienste().erzeuge_aufsichtsformular;
    if (!formular) {
        melde_nicht_verfuegbar(tr("Energieaufsicht"));
        return;
    }
    formular(fstoerung);
}
