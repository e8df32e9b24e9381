// The fault report, the switch-off forms and the work sheets of the form.
#include "zevav/entry/cstoerungserfassungwidgetimpl.h"
#include "zevav/entry/erfassung_berichte.h"
#include "zevav/entry/erfassung_intern.h"

#include "evaluations/cgbrowser.h"
#include "evaluations/cgmail.h"
#include "zevav/app/cux_zevav.h"
#include "zevav/evaluations/cixmlbericht.h"
#include "zevav/model/cstoerung.h"

#include "foundation/core/fangen.h"
#include "foundation/core/io/csystemallg.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QPushButton>
#include <QTextStream>

// Puts the current fault out as HTML or XML documents: the fault report, the switch-off form, the
// notification and the work sheets. The HTML outputs call writer functions from the one set held
// here, and an empty function ends in a not-implemented message. Each slot needs a current fault
// and runs uebernimm_texte() before it reads anything from it; after that the customer version or
// the presence of a template picks the output. XML generators are kept in fausgabe, while the HTML
// windows are freed on closing or once their mail has ended.
SBerichtsschreiber& gib_berichtsschreiber()
{
    // Built on the first call, so a registration during start-up does not depend on the
    // initialisation order of other files. Callers get a reference to this one object, and a later
    // registration replaces the earlier function.
    static SBerichtsschreiber schreiber;
    return schreiber;
}

namespace {

// The name printed and reported as the reporting person.
CQString gib_berichtsperson()
{
    // Customer version 3 reports under the department name from the settings instead of the user.
    if (gib_ovmisc_kundenversion() == 3) return gib_text_einstellung("/Orvesta/Abteilungsbezeichnung");
    return gib_anwender();
}

// checkbox_aus.jpg of the support folder into the working directory; a
// failure is logged, the work sheet comes all the same.
void kopiere_kontrollkaestchen()
{
    const QString name = QStringLiteral("checkbox_aus.jpg");
    const QString quelle = gib_support_dir(true).absolutePath() + QLatin1Char('/') + name;
    const QString ziel = gib_arbeitsverzeichnis_dir().absolutePath() + QLatin1Char('/') + name;
    if (CSystemAllg::kopiere_datei(quelle.toStdString(), ziel.toStdString())) return;
    CQCat::gib_instanz()->error(
        CQString(erfassung::tr_form("Fehler beim Kopieren von '%1' nach '%2'").arg(quelle, ziel)));
    zeige_protokollfenster();
}

// An HTML page of the viewer under the name, shown, not modal.
void zeige_html_formular(const CQString& name, bool zweiseitig, const QString& seite)
{
    auto* fenster = new CGBrowserDiag(gib_hauptwidget(), name, false, {}, zweiseitig);
    // Nobody keeps the pointer; the window frees itself when the user closes it.
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    fenster->schreibe_ausgabedatei(seite, name);
    fenster->setWindowTitle(name);
    fenster->show();
}

// Work sheet 1 or 2 of customer version 27; the generator goes into ausgabe.
void zeige_arbeitsnachweis(std::unique_ptr<QObject>& ausgabe, CStoerung* stoerung, int nummer)
{
    // The picture has to be in the working directory before the sheet is generated.
    kopiere_kontrollkaestchen();
    const QString n = QString::number(nummer);
    const CQString name(nummer == 1 ? erfassung::tr_form("Arbeitsnachweis1") : erfassung::tr_form("Arbeitsnachweis2"));
    auto bericht = std::make_unique<CIXmlBericht>(gib_hauptwidget(), name);
    CIXmlBericht* b = bericht.get();
    // The generator moves into ausgabe before it runs, so it outlives this function, and a
    // generator kept there before is destroyed. The raw pointer b stays valid because only the
    // ownership changes.
    ausgabe = std::move(bericht);
    // The number goes into both names: 2 gives the template "arbeitsbericht_zevav2.xsl" and the
    // title "Arbeitsnachweis Zevav 2".
    b->erzeuge_arbeitsnachweis(stoerung, CQString(QStringLiteral("arbeitsbericht_zevav%1.xsl").arg(n)),
                               CQString(QStringLiteral("Arbeitsnachweis Zevav %1").arg(n)));
}

// The page of the writer shown under the name; without the writer the
// output is not there.
void zeige_formular(const std::function<void(QTextStream&, CStoerung&)>& schreibe, const char* schreiber,
                    CStoerung& stoerung, const CQString& name)
{
    // Calling an empty std::function would throw, so a writer that was not registered is reported
    // by its name instead.
    if (!schreibe) {
        meldung_nicht_implementiert(QString::fromLatin1(schreiber));
        return;
    }
    QString text;
    {
        // The stream lives only in this block, so it has let go of the text before the page is
        // handed to the window.
        QTextStream seite(&text, QIODevice::WriteOnly | QIODevice::Text);
        schreibe(seite, stoerung);
    }
    zeige_html_formular(name, false, text);
}

}  // namespace

// Shows the report, or with absofort starts sending it at once. XML is preferred and the
// registered HTML writer is the fallback. A non-empty abetreff replaces the default name
// "Bericht".
void CStoerungserfassungWidgetImpl::zeigestoerbericht_slot(bool absofort, CQString abetreff)
{
    if (!fstoerung) return;
    uebernimm_texte();
    const CQString name = abetreff.isEmpty() ? CQString(tr("Bericht")) : abetreff;
    const CQString person = gib_berichtsperson();

    // The search is for stoerung.xsl even when meldung.xsl is used further down; finding it
    // decides for the XML way.
    if (!suche_support_datei(QStringLiteral("stoerung.xsl"), ist_xml_stoerungsbericht(), true).isEmpty()) {
        auto bericht = std::make_unique<CIXmlBericht>(gib_hauptwidget(), name);
        CIXmlBericht* b = bericht.get();
        fausgabe = std::move(bericht);
        b->setze_bearbeiter(person);
        CBerichtParameter parameter;
        // On the XML way sending is not done here, it is requested from the generator through this
        // parameter.
        if (absofort) parameter[CQString("automatische_aktion")] = CQString("senden_an");
        // A record without a network is still a report and gets meldung.xsl, one with a network
        // gets stoerung.xsl.
        const CQString vorlage(fstoerung->gib_netz() ? "stoerung.xsl" : "meldung.xsl");
        b->erzeuge_stoerungsbericht(fstoerung, parameter, vorlage, CQString(), CQString());
        return;
    }

    const SBerichtsschreiber& schreiber = gib_berichtsschreiber();
    if (!schreiber.schreibe_stoerbericht_html) {
        meldung_nicht_implementiert(QStringLiteral("schreibe_stoerbericht_html()"));
        return;
    }
    auto* fenster = new CGBrowserDiag(gib_hauptwidget(), name, false, {}, true);
    QString text1, text2;
    {
        QTextStream seite1(&text1, QIODevice::WriteOnly | QIODevice::Text);
        QTextStream seite2(&text2, QIODevice::WriteOnly | QIODevice::Text);
        schreiber.schreibe_stoerbericht_html(seite1, seite2, *fstoerung);
    }
    CGBrowser* browser = fenster->gib_browser();
    // Asked for only after the writer has run, because the list names the files the writer used.
    if (schreiber.gib_dateiliste) browser->setze_anlagen(schreiber.gib_dateiliste());
    browser->setze_stoerungsmeldung();
    browser->setze_kopfzelle(person);
    browser->setze_betreff(CIXmlBericht::gib_mailbetreff(fstoerung));
    const CQString ausgabe("stoerungsbericht");
    fenster->schreibe_ausgabedatei(text1, ausgabe);
    // Customer version 2 gets the second page only for low-voltage faults; for its other faults
    // the window is set to one page. The other versions get both pages.
    if (gib_ovmisc_kundenversion() != 2 || fstoerung->ist_niederspannung())
        fenster->schreibe_ausgabedatei(text2, ausgabe, true);
    else
        fenster->setze_einseitig();
    if (absofort) {
        browser->sende_mail();
        CGMail* mail = browser->gib_mail();
        // The hidden window keeps the mail until the mailer has ended.
        if (!mail || mail->gib_fehler()) delete fenster;
        else QObject::connect(mail, &CGMail::mailrelay_signal, fenster, &QObject::deleteLater);
        return;
    }
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    fenster->setWindowTitle(tr("Störungsbericht"));
    fenster->show();
}

void CStoerungserfassungWidgetImpl::zeigeabschaltformular()
{
    if (!fstoerung) return;
    uebernimm_texte();
    // Versions 2, 3 and 27 have an output of their own and leave here; the rest, 36 included,
    // share the HTML form and differ only in its title.
    switch (gib_ovmisc_kundenversion()) {
    case 2:
        if (CUX_Zevav* modul = gib_zevav_modul()) modul->oeffne_kurzmeldungsfenster(fstoerung, QVariant(0));
        return;
    case 3:
        if (CUX_Zevav* modul = gib_zevav_modul()) modul->oeffne_tickerfenster(fstoerung);
        return;
    case 27:
        zeige_arbeitsnachweis(fausgabe, fstoerung, 1);
        return;
    default:
        break;
    }
    zeige_formular(gib_berichtsschreiber().schreibe_abschaltformular_html, "schreibe_abschaltformular_html()",
                   *fstoerung,
                   CQString(gib_ovmisc_kundenversion() == 36 ? tr("Schaltformular") : tr("Abschaltformular")));
}

void CStoerungserfassungWidgetImpl::zeigeabschaltformular_2()
{
    if (!fstoerung) return;
    uebernimm_texte();
    // Version 27 prints its second work sheet in place of the notification.
    if (gib_ovmisc_kundenversion() == 27) {
        zeige_arbeitsnachweis(fausgabe, fstoerung, 2);
        return;
    }
    zeige_formular(gib_berichtsschreiber().schreibe_benachrichtigung_html, "schreibe_benachrichtigung_html()",
                   *fstoerung, CQString(tr("Benachrichtigung")));
}
