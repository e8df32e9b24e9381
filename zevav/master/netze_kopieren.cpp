/*
 * Copies the networks of one year into the next and reports the outcome. The import class does the
 * copying and returns counts, log texts and an error text in one result; CopyNetz turns these into
 * lines of an optional job log and into message entries. The interactive command determines the
 * possible target years, asks the user, runs the same function without a log and shows the result
 * in a closing box.
 */
#include "zevav/master/netze_kopieren.h"

#include "zevav/master/ciauswahljahr.h"

#include "zevav/app/befehle2_anbindung.h"
#include "zevav/model/netzliste.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/ccombobox.h"

#include <QLabel>

#include <set>

namespace {

void eintrag(int typ, const CQString& text)
{
    protokolliere_meldung(typ, nullptr, CQString("CopyNetz"), text);
}

}  // namespace

SNetzKopie CopyNetz(CQLogBase* log, unsigned zieljahr, bool ueberschreiben)
{
    // There is no guard object here, so each return below has to switch the wait cursor off
    // itself.
    setze_wartecursor(true);
    if (log) log->setze_offen_halten();
    // The copy is finished before the first log line is written; everything after this call only
    // reports it.
    SNetzKopie kopie = CImport::kopiere_netze_ins_jahr(zieljahr, ueberschreiben);
    // The year is unsigned: 0 - 1 would wrap to a huge number, so the source year of 0 is kept at
    // 0.
    const unsigned quelljahr = zieljahr > 0 ? zieljahr - 1 : 0;
    auto zeile = [log](const CQString& text) {
        if (log) log->neue_textzeile(text, 0);
    };
    // Failed before any network was found, or no valid target year. Finding none without an error
    // is no failure and is reported as information below.
    if (zieljahr == 0 || (kopie.gefunden == 0 && !kopie.fehler.isEmpty())) {
        eintrag(E_SYNTAXFEHLER, kopie.fehler);
        setze_wartecursor(false);
        return kopie;
    }
    if (kopie.gefunden == 0) {
        eintrag(E_INFO, CQString("Keine Netze im Jahr %1 gefunden !").arg(quelljahr));
        setze_wartecursor(false);
        return kopie;
    }
    if (log) log->setze_gesamtschritte(static_cast<unsigned>(kopie.gefunden));
    zeile(CQString("Kopiere %1 Netz(e) von %2 nach %3").arg(kopie.gefunden).arg(quelljahr).arg(zieljahr));
    if (kopie.virtuell_gefunden > 0)
        zeile(CQString("Kopiere %1 virtuelle(s) Netz(e) von %2 nach %3")
                  .arg(kopie.virtuell_gefunden)
                  .arg(quelljahr)
                  .arg(zieljahr));
    zeile(CQString("..."));
    for (const CQString& text : kopie.zeilen) zeile(text);
    // Progress jumps to the total in one step, for example 12 of 12, because the work is already
    // done.
    if (log) log->setze_fortschritt(static_cast<unsigned>(kopie.gefunden));
    zeile(CQString("..."));
    if (!kopie.fehler.isEmpty() && kopie.kopiert == 0) {
        // Nothing was stored: the target year is as it was.
        eintrag(E_SYNTAXFEHLER, kopie.fehler);
        eintrag(E_SYNTAXFEHLER, CQString("Fehler beim Schreiben in DB"));
        eintrag(E_INFO, CQString("0 Netz(e) von %1 nach %2 kopiert").arg(quelljahr).arg(zieljahr));
        setze_wartecursor(false);
        return kopie;
    }
    // Stored networks whose rights could not be committed.
    if (!kopie.fehler.isEmpty()) eintrag(E_SYNTAXFEHLER, kopie.fehler);
    eintrag(E_INFO, CQString("%1 Netz(e) von %2 nach %3 kopiert").arg(kopie.kopiert).arg(quelljahr).arg(zieljahr));
    if (kopie.virtuell_kopiert > 0)
        eintrag(E_INFO, CQString("%1 virtuelle(s) Netz(e) von %2 nach %3 kopiert")
                            .arg(kopie.virtuell_kopiert)
                            .arg(quelljahr)
                            .arg(zieljahr));
    if (kopie.uebersprungen > 0)
        eintrag(E_INFO, CQString("%1 Netz(e) nicht kopiert").arg(kopie.uebersprungen));
    setze_wartecursor(false);
    return kopie;
}

void kopiere_netze_befehl(QWidget* eltern)
{
    std::set<unsigned> jahre;
    // The set removes duplicates and sorts: networks in 2022, 2023 and again 2023 offer the target
    // years 2023 and 2024. Virtual networks alone do not make a year available.
    for (const CNetzZeiger& netz : gib_netzliste())
        if (netz && !netz->ist_virtuell()) jahre.insert(netz->gib_schluessel_wert().jahr + 1);
    if (jahre.empty()) {
        zeige_ok_hinweis(CQString("Netze kopieren"), CQString("Es sind keine Berichtjahre vorhanden"));
        return;
    }
    CIAuswahlJahr dialog(eltern, CQString());
    dialog.setWindowTitle(QStringLiteral("Netze kopieren"));
    dialog.textLabel1->setText(QStringLiteral("Bitte wählen Sie ein Berichtsjahr aus."));
    dialog.textLabel2->hide();
    for (unsigned jahr : jahre) dialog.comboJahr->addItem(QString::number(jahr));
    // The years were added in ascending order, so the last index preselects the latest one.
    dialog.comboJahr->setCurrentIndex(dialog.comboJahr->count() - 1);
    if (dialog.exec() != QDialog::Accepted) return;
    bool ok = false;
    const unsigned jahr = dialog.comboJahr->currentText().toUInt(&ok);
    if (!ok) return;
    // Answering no does not cancel the command; the copy still runs, with ueberschreiben set to
    // false.
    const bool ueberschreiben =
        frage_ja_nein(CQString("Netze kopieren"), CQString("Vorhandene Netze im Jahr %1 überschreiben?").arg(jahr));
    const SNetzKopie kopie = CopyNetz(nullptr, jahr, ueberschreiben);
    // An error text replaces the count, even if some networks were stored; the exact counts are
    // then found in the message entries.
    CQString text = kopie.fehler.isEmpty()
                        ? CQString(CQString("%1 Netz(e) von %2 nach %3 kopiert").arg(kopie.kopiert).arg(jahr - 1).arg(jahr))
                        : kopie.fehler;
    if (kopie.fehler.isEmpty() && kopie.uebersprungen > 0)
        text += CQString("\n%1 Netz(e) nicht kopiert").arg(kopie.uebersprungen);
    zeige_ok_hinweis(CQString("Netze kopieren"), text);
}
