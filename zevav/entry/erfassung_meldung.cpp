// Turning a report into a fault, the mail report and the customer forms.
#include "zevav/entry/cneuemeldung.h"
#include "zevav/entry/cstoerungserfassungwidgetimpl.h"
#include "zevav/entry/erfassung_berichte.h"
#include "zevav/entry/erfassung_intern.h"

#include "evaluations/cgbrowser.h"
#include "evaluations/cgmail.h"
#include "zevav/app/cux_zevav.h"
#include "zevav/db/stoerung_zugriff.h"
#include "zevav/evaluations/cixmlbericht.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cstoerung.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/sprachcode.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/ccombobox.h"

#include <QDir>
#include <QMessageBox>
#include <QTabWidget>
#include <QTextStream>

#include <algorithm>

namespace {

// Settings that remember the utility and network of the last converted report; erzeugeStoer_slot()
// reads them for its proposal and writes them after a successful save.
const char* const EVU_ZULETZT = "/Orvesta/evu_zuletzt_verwendet";
const char* const NETZ_ZULETZT = "/Orvesta/netz_zuletzt_verwendet";

// Modal notice with a single Ok button; exec() returns only when the user has closed it, so the
// caller's return comes after that.
void umwandlung_hinweis(QMessageBox::Icon art, const QString& text)
{
    QMessageBox box(art, erfassung::tr_form("in Störung umwandeln"), text, QMessageBox::NoButton, gib_hauptwidget());
    box.addButton(erfassung::tr_form("&Ok"), QMessageBox::AcceptRole);
    box.exec();
}

// The folder "system" below the program's root, with the language's
// sub-folder for languages other than "de".
QString gib_systemverzeichnis()
{
    QString pfad = gib_orvesta_root().absolutePath() + QStringLiteral("/system");
    const QString sprache = gib_sprache();
    // An empty language counts as "de". With "en" the path ends in "/system/en", with "de" in
    // "/system".
    if (!sprache.isEmpty() && sprache != QLatin1String("de")) pfad += QLatin1Char('/') + sprache;
    return pfad;
}

}  // namespace

// Turns the report shown in the form into a fault of a network. The user picks the key in a
// dialog, the network and the right to write are checked, the record is changed and then stored.
// Cancelling or failing a check leaves the report's key as it was, and a failed save puts key,
// network and mode back.
void CStoerungserfassungWidgetImpl::erzeugeStoer_slot()
{
    if (!fstoerung) return;
    uebernimm_texte();
    CStoerung& stoerung = *fstoerung;
    // Key and mode are copied before the first change, because the restoring steps below need the
    // old values.
    const CSchluessel bisher = stoerung.gib_schluessel();
    const int bisheriger_modus = stoerung.gib_erfassungsmodus();
    CSchluessel vorschlag = bisher;
    vorschlag.netz_nr = gib_text_einstellung(NETZ_ZULETZT);
    vorschlag.evunummer = gib_text_einstellung(EVU_ZULETZT);

    // The dialog is preset from the proposal; the report keeps its own key
    // unless it really becomes a fault.
    CSchluessel gewaehlt = vorschlag;
    CQString nummer;
    // The dialog gets the fault itself, so the proposal has to be in its key while the dialog is
    // open.
    stoerung.setze_schluessel(vorschlag);
    {
        CNeueMeldung dialog(gib_hauptwidget(), "ErzeugeStoerung", true);
        dialog.setObjectName(QStringLiteral("ErzeugeStoerung"));
        dialog.setze_stoerung(fstoerung, 2);
        const bool angenommen = dialog.exec() == QDialog::Accepted;
        // Put back before the answer is looked at, so a cancelled dialog and the failing checks
        // below need no restoring of their own.
        stoerung.setze_schluessel(bisher);
        if (!angenommen) return;
        dialog.results(&gewaehlt, nummer);
    }

    // The network is looked up from the chosen key. Until both checks have passed, nothing of the
    // record is changed.
    const CNetzZeiger netz = gib_netzdaten_zu_schluessel(gewaehlt);
    if (!netz) {
        umwandlung_hinweis(QMessageBox::Information, tr("Die ID des Netzes konnte nicht ermittelt werden !"));
        return;
    }
    if (!netz->ist_sschreibrechte()) {
        umwandlung_hinweis(QMessageBox::Warning,
                           tr("Sie haben keine Berechtigung zum Anlegen von Störungen in diesem Netz"));
        return;
    }

    stoerung.setze_gg(netz);
    // The entry mode follows the network's scheme and must be set before
    // ist_erfassungsmodus_normal() is asked below.
    stoerung.setze_erfassungsmodus_nr(static_cast<int>(netz->gib_schema()));
    const CSchluessel& netzschluessel = netz->gib_schluessel_wert();
    // The kind of network always comes from the network, not from the dialog. Earth-fault code and
    // star point do so only outside the normal mode; in the normal mode the values of the chosen
    // key stay.
    gewaehlt.netzart = netzschluessel.netzart;
    if (!stoerung.ist_erfassungsmodus_normal()) {
        gewaehlt.erdschluss = netzschluessel.erdschluss;
        gewaehlt.sternpunkt = netzschluessel.sternpunkt;
    }
    stoerung.setze_schluessel(gewaehlt);
    stoerung.setze_gg(netz);
    std::vector<CStoerung*>& alle = gib_alle_stoerungen();
    // The search keeps a record that is already in the list from being entered twice.
    if (std::find(alle.begin(), alle.end(), fstoerung) == alle.end()) alle.push_back(fstoerung);

    setze_wartecursor(true);
    // An empty text means success; otherwise it holds the reason that goes into the message.
    const CQString fehler = CImport::o2_client_SchreibeStoerung(stoerung, false, -1, true);
    setze_wartecursor(false);
    if (!fehler.isEmpty()) {
        const CQString text(
            tr("Fehler beim Speichern der Störung %1 in Datenbank: %2").arg(stoerung.gib_schluessel_text(), fehler));
        CQCat::gib_instanz()->error(text);
        zeige_protokollfenster();
        CQMessageBox::critical(gib_hauptwidget(), gib_programmname(), text);
        // Not stored: the record stays the report it was.
        stoerung.setze_schluessel(bisher);
        // A report has no network, so the pointer goes back to null along with the old key and
        // mode.
        stoerung.setze_gg(nullptr);
        stoerung.setze_erfassungsmodus_nr(bisheriger_modus);
        return;
    }

    // The record is a fault now, so the two report pages are taken out. The pointers are cleared
    // because other code of the form tests them to see whether a page exists.
    if (fweiterleitungsseite) {
        entferne_seite(fweiterleitungsseite->gib_widget());
        fweiterleitungsseite = nullptr;
    }
    if (fereignisseite) {
        entferne_seite(fereignisseite->gib_widget());
        fereignisseite = nullptr;
    }
    const bool ohne_meldung = true;
    // Rebuilds the display for the record in its new role, after the old pages are gone.
    zeige_stoerung(fstoerung, &ohne_meldung);
    // Reached only after a successful save, so a cancelled or failed attempt does not change the
    // next proposal.
    setze_einstellung_wert(EVU_ZULETZT, gewaehlt.evunummer);
    setze_einstellung_wert(NETZ_ZULETZT, gewaehlt.netz_nr);
    if (CUX_Zevav* modul = gib_zevav_modul()) modul->zeige_im_datenbaum(fstoerung);
    // The pointer was cleared above, so this jump takes place only if showing the fault has set an
    // event page again.
    if (fereignisseite) ftabWidget->setCurrentWidget(fereignisseite->gib_widget());
}

// Sends the report as a mail without showing it first. If the mail check fails, nothing is taken
// over from the form. The subject also serves as the report's name.
void CStoerungserfassungWidgetImpl::SlotMailbericht()
{
    if (!CGMail::pruefe_mailversand(true)) return;
    uebernimm_texte();
    zeigestoerbericht_slot(true, CIXmlBericht::gib_mailbetreff(fstoerung));
}

// Fills the template chosen in the combo box with the fault's values and shows the result. The
// check of fladen keeps a selection made while loading from opening a window.
void CStoerungserfassungWidgetImpl::formularSlot()
{
    if (!fstoerung || fladen || !fformularcombo) return;
    const CQString formular(fformularcombo->currentText());
    // The combo box shows a readable name; the template's file name is the extra information kept
    // with that entry.
    const QString vorlage = gib_auswahlinfo(formular);
    const QString pfad = QDir(gib_systemverzeichnis() + QLatin1Char('/') + vorlage).absolutePath();
    const auto& fuelle = gib_berichtsschreiber().fuelle_formular;
    // Tested before the window is created, so a missing filler leaves no empty window behind.
    if (!fuelle) {
        meldung_nicht_implementiert(QStringLiteral("fuelle_formular()"));
        return;
    }
    const CQString titel(tr("Abschaltformular"));
    auto* fenster = new CGBrowserDiag(gib_hauptwidget(), titel);
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    QString text;
    {
        QTextStream seite(&text, QIODevice::WriteOnly | QIODevice::Text);
        fuelle(seite, *fstoerung, pfad);
    }
    fenster->schreibe_ausgabedatei(text, titel);
    fenster->setWindowTitle(titel);
    fenster->show();
}
