// Sewage fault commands: new, copy, delete, export and the two fault imports.
#include "abwasser/cux_aw.h"

#include "abwasser/aw_formular_dienste.h"
#include "abwasser/cawjobs.h"
#include "abwasser/db/cawdatabase.h"
#include "abwasser/model/aw_bezeichner.h"
#include "abwasser/model/cawdokument.h"
#include "abwasser/model/cawnetz.h"
#include "abwasser/model/cawnetze.h"
#include "abwasser/model/cawschluessel.h"
#include "abwasser/model/cawstoerung.h"
#include "abwasser/model/registrierung_abwasser.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cfiledialog.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/czeitvdn.h"

#include <QFile>
#include <QMessageBox>
#include <QPushButton>

#include <memory>

namespace {

void info_box(const QString& titel, const QString& text)
{
    QMessageBox box(QMessageBox::Information, titel, text, QMessageBox::NoButton, gib_hauptwidget());
    box.addButton(CUX_AW::tr("&Ok"), QMessageBox::AcceptRole);
    box.exec();
}

void fehler_mit_box(const CQString& meldung)
{
    CQCat::gib_instanz()->error(meldung);
    zeige_protokollfenster();
    CQMessageBox::critical(gib_hauptwidget(), gib_programmname(), meldung);
}

CQString nicht_verbunden() { return CQString(CUX_AW::tr("Datenbank ist nicht verbunden !")); }

}  // namespace

void CUX_AW::SlotNeueStoerungsDaten()
{
    if (!ist_aw_datenbank_verbunden(true)) return;
    const FAWNeueStoerungDialog& dialog = gib_aw_neue_stoerung_dialog();
    if (!dialog) {
        melde_aw_nicht_verfuegbar(tr("Neue Störung"));
        return;
    }
    fschluessel->setze_netz_nr(CQString());
    SAWNeueStoerungErgebnis ergebnis = dialog(gib_hauptwidget(), *fschluessel, nullptr);
    if (!ergebnis.angenommen || !ergebnis.stoerung) return;
    CAWStoerung* stoerung = ergebnis.stoerung.get();
    CAWDataBase* db = gib_aw_datenbank();
    const CQString fehler = db ? db->create_in_db(*stoerung) : nicht_verbunden();
    if (!fehler.isEmpty()) {
        fehler_mit_box(CQString(tr("Fehler beim Erzeugen der Störung %1 in Datenbank: %2")
                                    .arg(stoerung->gib_bezeichnung(), fehler)));
        return;
    }
    ergebnis.stoerung.release();
    CAWStoerung::fuege_stoerung_an(stoerung);
    stoerung->setze_daten_gelesen(true);
    // The dialog accepted only a user who may write faults of that network.
    stoerung->setze_darf_schreiben(true);
    stoerung->setze_schreibschutz(false);
    zeige_stoerung(stoerung, true);
    if (fdock) fdock->fuege_stoerung_ein(stoerung, true);
}

void CUX_AW::SlotKopiereStoerungsDaten()
{
    if (!ist_aw_datenbank_verbunden(true)) return;
    const QString titel = tr("Störung kopieren");
    CAWStoerung* quelle = gib_aktive_stoerung();
    if (!quelle) {
        info_box(titel, tr("Es ist keine Störung geöffnet"));
        return;
    }
    if (!quelle->ist_schreibgeschuetzt()) {
        info_box(titel, tr("Die Störung wird gerade bearbeitet und kann daher nicht kopiert werden !"));
        return;
    }
    const FAWNeueStoerungDialog& dialog = gib_aw_neue_stoerung_dialog();
    if (!dialog) {
        melde_aw_nicht_verfuegbar(titel);
        return;
    }
    fschluessel->setze_netz_nr(CQString());
    const SAWNeueStoerungErgebnis ergebnis = dialog(gib_hauptwidget(), *fschluessel, quelle);
    if (!ergebnis.angenommen) return;
    if (!quelle->gib_netz()) fschluessel->setze_netz_nr(CQString(" Meldung"));

    auto* kopie = new CAWStoerung(*quelle);
    kopie->setze_schluessel(*fschluessel);
    kopie->setze_nummer(CQString(ergebnis.nummer));
    kopie->setze_string(e_as_s_nummer, ergebnis.nummer);
    kopie->setze_uint(e_as_i_jahr, fschluessel->gib_jahr());
    if (quelle->gib_netz())
        if (CAWNetz* netz =
                CAWNetze::suche_netz(fschluessel->gib_jahr(), fschluessel->gib_evunr(), fschluessel->gib_netz_nr()))
            kopie->setze_netz(netz);
    kopie->setze_schreibschutz(false);
    const CQString anwender = gib_anwender();
    CZeitVDN jetzt;
    jetzt.setze_jetzt();
    kopie->setze_string(e_as_s_ersteller, anwender);
    kopie->setze_string(e_as_s_aktuellanwender, anwender);
    kopie->setze_zeit(e_as_v_erstelldatum, jetzt);
    kopie->setze_zeit(e_as_v_aktuelldatum, jetzt);
    CAWStoerung::fuege_stoerung_an(kopie);

    CAWDataBase* db = gib_aw_datenbank();
    const CQString fehler = db ? db->create_in_db(*kopie) : nicht_verbunden();
    if (!fehler.isEmpty()) {
        fehler_mit_box(CQString(
            tr("Fehler beim Speichern der Störung %1 in Datenbank: %2").arg(kopie->gib_bezeichnung(), fehler)));
        delete kopie;
        return;
    }
    kopie->setze_schreibschutz(false);
    const CQString gesichert = db->save_in_db(*kopie, false);
    if (!gesichert.isEmpty()) {
        CQCat::gib_instanz()->error(CQString(
            tr("Fehler beim Sichern von Störung %1 in Datenbank: %2").arg(kopie->gib_bezeichnung(), gesichert)));
        zeige_protokollfenster();
    }
    const CQString dokumente = quelle->gib_dokumente().kopiere_dokumente(*kopie);
    if (!dokumente.isEmpty()) {
        CQMessageBox::critical(gib_hauptwidget(), CQString(tr("Fehler beim Kopieren der Störung")), dokumente);
        CQCat::gib_instanz()->error(
            CQString(tr("Fehler beim Kopieren der Dokumente zur Störung '%1'").arg(kopie->gib_bezeichnung())));
    }
    if (fdock) {
        fdock->leere_stoerungsbaum();
        fdock->fuelle_stoerungsbaum();
    }
    zeige_stoerung(kopie, true);
    aktualisiere_aktionen();
}

void CUX_AW::SlotStoerungsdatenLoeschen()
{
    if (!ist_aw_datenbank_verbunden(true)) return;
    const QString titel = tr("Störung löschen");
    CAWStoerung* stoerung = gib_aktive_stoerung();
    if (!stoerung) {
        info_box(titel, tr("Es ist keine Störung geöffnet"));
        return;
    }
    if (!stoerung->darf_schreiben()) {
        info_box(titel, tr("Keine Rechte zum Löschen der Störung !"));
        return;
    }
    if (!stoerung->ist_schreibgeschuetzt()) {
        info_box(titel, tr("Die Störung wird gerade bearbeitet und kann daher nicht gelöscht werden !"));
        return;
    }
    QMessageBox frage(QMessageBox::Question, gib_programmname(), tr("Störung endgültig löschen?"),
                      QMessageBox::NoButton, gib_hauptwidget());
    QPushButton* ja = frage.addButton(tr("Ja"), QMessageBox::YesRole);
    QPushButton* nein = frage.addButton(tr("Nein"), QMessageBox::NoRole);
    frage.setDefaultButton(ja);
    frage.setEscapeButton(nein);
    frage.exec();
    if (frage.clickedButton() != ja) return;
    entsorge_aktives_fenster();
    loesche_stoerung(stoerung);
}

bool CUX_AW::loesche_stoerung(CAWStoerung* stoerung)
{
    if (!stoerung) return false;
    const CQString text = stoerung->gib_bezeichnung();
    CAWDataBase* db = gib_aw_datenbank();
    const CQString fehler = db ? db->delete_from_db(*stoerung) : nicht_verbunden();
    if (!fehler.isEmpty()) {
        CQMessageBox::critical(gib_hauptwidget(), CQString(tr("Fehler beim Löschen der Störung aus DB")), fehler);
        CQCat::gib_instanz()->error(CQString(tr("Fehler beim Löschen der Störung '%1' aus DB").arg(text)));
        zeige_stoerung(stoerung, false);
        return false;
    }
    const CQString dokumente = stoerung->gib_dokumente().loesche_dokumente();
    if (!dokumente.isEmpty()) {
        CQMessageBox::critical(gib_hauptwidget(), CQString(tr("Fehler beim Löschen der Störung")), dokumente);
        CQCat::gib_instanz()->error(CQString(tr("Fehler beim Löschen der Dokumente der Störung '%1'").arg(text)));
    }
    if (fdock) fdock->entferne_stoerung(stoerung);
    delete stoerung;
    aktualisiere_aktionen();
    CQCat::gib_instanz()->info(CQString(tr("Störung '%1' gelöscht").arg(text)));
    return true;
}

void CUX_AW::SlotExpStoerungenZEL()
{
    const QString datei = CFileDialog::waehle_datei(
        gib_hauptwidget(), &gib_sv_abwasser_dirs_expstoexml(), tr("ZEL Abwasser-Störungsdaten"),
        QStringLiteral("abwasserstoerungen"), QStringLiteral(".xml"), tr("Dateiname zum Speichern vorgeben"), true, true);
    if (datei.isEmpty()) return;
    CQCat::gib_instanz()->info(CQString(tr("Exportiere Abwasserstoerungen in %1").arg(datei)));
    schliesse_alle_fenster();
    try {
        exp_stoerung_dialog(datei, 0, true, CQString());
    } catch (CFehlerBasis& fehler) {
        CQCat::gib_instanz()->error(CQString(tr("Fehler beim Export der Störungsdaten")));
        fehler.melde(true);
    }
    for (CAWStoerung* s : CAWStoerung::gib_stoerungsliste()) {
        if (s && s->gib_pruefstatus() == 2) {
            CQMessageBox::information(gib_hauptwidget(), gib_programmname(),
                                      CQString(tr("XML-Export: Mindestens eine exportierte Störung ist fehlerhaft!")));
            break;
        }
    }
}

void CUX_AW::importiere_stoerungen_xml(const QString& datei, bool datei_loeschen)
{
    try {
        schliesse_alle_fenster();
        if (fdock) fdock->leere_stoerungsbaum();
        imp_stoerung_xml_dialog(datei);
        if (datei_loeschen) QFile::remove(datei);
        if (fdock) fdock->fuelle_stoerungsbaum();
        aktualisiere_aktionen();
    } catch (CFehlerBasis& fehler) {
        CQCat::gib_instanz()->error(CQString(tr("Fehler beim Import")));
        fehler.melde(true);
    }
}

void CUX_AW::importiere_stoerungen_excel(const QString& datei)
{
    try {
        schliesse_alle_fenster();
        if (fdock) fdock->leere_stoerungsbaum();
        imp_stoerung_excel_dialog(datei);
        if (fdock) fdock->fuelle_stoerungsbaum();
        aktualisiere_aktionen();
    } catch (CFehlerBasis& fehler) {
        CQCat::gib_instanz()->error(CQString(tr("Fehler beim Import")));
        fehler.melde(true);
    }
}
