/*
 * Publishes a ticker page about a fault and mails it. zeige_stoerung fills the form, erzeuge_tags
 * turns the form's contents into named tags, and fuehre_tickerlauf_aus makes HTML of them and,
 * depending on the tag automatische_aktion, stores the page, mails it or opens it in a viewer.
 * Sending keeps a fixed order: store the page, update the web directory, mail to the press, and
 * after that mail has ended send the second one from a timer slot. fmailversand_aktiv bars closing
 * the window while the second mail is still waiting.
 */
#include "zevav/entry/droenmel_ticker.h"

#include "zevav/entry/kundenfenster.h"

#include "evaluations/cgbrowser.h"
#include "evaluations/cgmail.h"
#include "zevav/app/czevaveinstellungen.h"
#include "zevav/evaluations/cixmlbericht.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/stoerung_xmltext.h"
#include "zevav/model/stoerungscodes.h"
#include "zevav/model/vdncodes.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/cprozess.h"
#include "foundation/gui/cprozessthread.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/cxmlschreiber.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimeEdit>
#include <QTimer>

namespace {

// Marks a power or duration without a value. It has to be compared before display, otherwise the
// number itself would appear in the form.
constexpr double NICHT_GESETZT = 99999999.0;
const char* const AKTION = "automatische_aktion";
const char* const VORLAGE = "tickerbericht.xsl";

QString zahl(double wert)
{
    return QString::number(wert, 'g', 6);
}

CQString fehlerarttext(const CStoerung& s)
{
    return xml_katalogtext("Fehlerart", CQString(s.gib_fehlerart_code()));
}

void melde_fehler(QWidget* eltern, const QString& text)
{
    CQCat::gib_instanz()->error(CQString(text));
    CQMessageBox::critical(eltern, gib_programmname(), CQString(text));
}

// The HTML of the document; empty with the reason in fehler.
QString transformiere_ticker(const CTickerTags& tags, QString& fehler)
{
    const QString vorlage = suche_support_datei(QString::fromLatin1(VORLAGE), true, true);
    if (vorlage.isEmpty()) {
        fehler = CIXmlBericht::tr("Konnte XSL-Vorlage '%1' nicht generieren.").arg(QString::fromLatin1(VORLAGE));
        return QString();
    }
    // The folder and ticker.xml in it are deleted when this function returns, so the
    // transformation has to finish here and its result is handed back as text.
    QTemporaryDir ordner;
    const QString xml = ordner.filePath(QStringLiteral("ticker.xml"));
    QSaveFile datei(xml);
    const unsigned methode = gib_uint_einstellung("/Privat/MethodeXmlBericht");
    // The checks run left to right and stop at the first failure. commit comes last because
    // QSaveFile puts the file under its final name only then, and the transformation reads it by
    // that name.
    if (!ordner.isValid() || !datei.open(QIODevice::WriteOnly) ||
        datei.write(schreibe_ticker_xml(tags, methode == 2 || methode == 3)) < 0 || !datei.commit()) {
        fehler = CIXmlBericht::tr("Konnte XML-Bericht '%1' nicht generieren.").arg(xml);
        return QString();
    }
    const CBerichtParameter parameter{{CQString("titel"), CQString(CIXmlBericht::tr("Störungsbericht"))}};
    return CIXmlBericht::transformiere(xml, vorlage, parameter, fehler);
}

// Stores the page; false with the reason in fehler.
bool speichere_seite(const QString& html, const QString& pfad, QString& fehler)
{
    // QSaveFile writes to a temporary file first, so a failed write leaves a page already stored
    // under this path as it was. An empty path counts as a failure.
    QSaveFile datei(pfad);
    if (pfad.isEmpty() || !datei.open(QIODevice::WriteOnly) || datei.write(html.toUtf8()) < 0 || !datei.commit()) {
        fehler = CIXmlBericht::tr("Fehler beim Export in %1").arg(pfad);
        return false;
    }
    return true;
}

}  // namespace

// Runs one ticker: transform first, then act on automatische_aktion. Without that tag the page
// opens in a viewer. afehler receives the reason when transforming or storing fails, and the
// caller then has to report it; without afehler the message appears here. The later failures,
// output file and mail, return false without filling afehler.
bool fuehre_tickerlauf_aus(QWidget* eltern, const CTickerTags& tags, const CQString& betreff, const CQString& name,
                           QString* afehler)
{
    QString fehler;
    const QString html = transformiere_ticker(tags, fehler);
    const auto aktion = tags.find(CQString(AKTION));
    const CQString art = aktion == tags.end() ? CQString() : aktion->second;
    if (fehler.isEmpty() && art == CQString("kopieren")) {
        const auto ort = tags.find(CQString("speicherort"));
        // A missing speicherort gives an empty path, which speichere_seite rejects, so the run
        // ends in the error branch below.
        speichere_seite(html, ort == tags.end() ? QString() : QString(ort->second), fehler);
        if (fehler.isEmpty()) return true;
    }
    if (!fehler.isEmpty()) {
        if (afehler)
            *afehler = fehler;
        else
            melde_fehler(eltern, fehler);
        return false;
    }
    // The viewer outlives the ticker window that asked for it.
    auto* fenster = new CGBrowserDiag(gib_hauptwidget(), name);
    CGBrowser* browser = fenster->gib_browser();
    browser->setze_betreff(betreff);
    if (!fenster->schreibe_ausgabedatei(html, CQString("ticker"))) {
        delete fenster;
        return false;
    }
    if (art == CQString("senden_an_presse") || art == CQString("senden_an_dulvem")) {
        browser->sende_mail();
        CGMail* mail = browser->gib_mail();
        // The mail object can be judged only after sende_mail. On failure the window was never
        // shown and nobody else holds it, so it is deleted here before the warning.
        if (!mail || mail->gib_fehler()) {
            delete fenster;
            CQMessageBox::warning(eltern, gib_programmname(),
                                  CQString(CGBrowser::tr("Mailversand fehlgeschlagen: %1").arg(QString(betreff))));
            return false;
        }
        // The hidden window keeps the mail until the mailer has ended.
        QObject::connect(mail, &CGMail::mailrelay_signal, fenster, &QObject::deleteLater);
        return true;
    }
    // erzeuge_tags sets this tag only for interruption code "0"; if it is absent, the viewer keeps
    // its own mail setting.
    const auto senden_an = tags.find(CQString("senden_an"));
    if (senden_an != tags.end() && senden_an->second == CQString("nein")) fenster->setze_mail_sichtbar(false);
    // No pointer to the viewer is kept after this function, so it has to free itself when the user
    // closes it.
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    fenster->setWindowTitle(CIXmlBericht::tr("Störungsbericht"));
    fenster->show();
    return true;
}

CDROENMELTickerWidgetImpl::CDROENMELTickerWidgetImpl(QWidget* eltern, const CQString& name) : CWidget(eltern, name)
{
    form.setupUi(this);
    verbinde_signale();
    // Stays hidden until entscheide_dulvem_alarm finds an alarm and supplies the text.
    form.fDULVEMmeldungstext->hide();
    fmailtimer = new QTimer(this);
    fmailversand_aktiv = false;
}

CDROENMELTickerWidgetImpl::~CDROENMELTickerWidgetImpl()
{
    // The pick-list interfaces of the fault belong to the entry form; the
    // window registered none, so it withdraws none.
    delete fmailtimer;
    fmailtimer = nullptr;
}

void CDROENMELTickerWidgetImpl::verbinde_signale()
{
    finitialisierung = true;
    blockiere_signale(true);
    connect(form.fberichtButton, &QPushButton::clicked, this, &CDROENMELTickerWidgetImpl::bericht_slot);
    connect(form.fsendenButton, &QPushButton::clicked, this, &CDROENMELTickerWidgetImpl::senden_slot);
    connect(form.fpresseanfragentextEdit, &QTextEdit::textChanged, this,
            &CDROENMELTickerWidgetImpl::presseanfragen_slot);
    finitialisierung = false;
    blockiere_signale(false);
}

void CDROENMELTickerWidgetImpl::blockiere_signale(bool ablockieren)
{
    fsignale_blockiert = ablockieren;
    // This silences the signals of the window itself, not those of its child widgets. Changes in
    // the press text still reach presseanfragen_slot, which finitialisierung has to hold back.
    blockSignals(ablockieren);
}

// Fills the form from the fault and keeps the pointer, which the slots read again later, so the
// fault has to outlive its use in this window. A null fault is logged and leaves the form as it
// was.
void CDROENMELTickerWidgetImpl::zeige_stoerung(CStoerung* astoerung)
{
    if (!astoerung) {
        CQCat::gib_instanz()->fatal(
            CQString(QStringLiteral("CDROENMELTickerWidgetImpl:: astoerung == NULL \t\tline:%1").arg(110)));
        return;
    }
    setze_wartecursor(false);
    fstoerung = astoerung;
    setze_wartecursor(true);
    // Setting the press text below emits textChanged. While this flag is set, presseanfragen_slot
    // returns at once, so loading does not write the remark back into the fault.
    finitialisierung = true;
    CStoerung& s = *astoerung;
    const ESpannungsgruppe gruppe = s.schluessel().spgruppe;

    form.fdatum->setDate(s.gib_ta().gib_qdatetime().date());
    form.fstbeginn->setTime(s.gib_vu_beginn(0, 0).gib_qdatetime().time());
    form.fstende->setTime(s.gib_vu_ende_netto(0, 0).gib_qdatetime().time());
    form.fkriterium->setText(tr("Störung Drönmel %1 kV").arg(QString(gib_spannung_text(gruppe))));
    form.fbereich->setText(s.gib_droenmel_betriebsstelle());
    form.fleitung->clear();
    form.ffehlerart->setText(fehlerarttext(s));
    const CInfoBasis* anlaesse = s.gib_anlasskatalog();
    form.fgrund->setText(anlaesse ? QString(anlaesse->gib_kurztext(CQString(gib_vdn_stoerungsanlass(s.gib_anlass()))))
                                  : QString());
    form.fmassnahmen->clear();

    QString orte;
    // Counts the entries that are not null, so a null entry leaves no gap: A, null, B gives "1. A"
    // and "2. B" on separate lines.
    int nummer = 0;
    for (CVDNFehlerort* fe : s.gib_fehlerorte()) {
        if (!fe) continue;
        ++nummer;
        const QString klartext = fe->gib_betriebsmittelname();
        if (nummer == 1) {
            // Read for the first location only, to tell an empty one from one that merely lacks a
            // name. A code that cannot be formed counts as empty; without code and name the list
            // ends here and the field stays blank.
            std::string code;
            try {
                code = fe->gib_vdn_code();
            } catch (CFehlerBasis&) {
                code.clear();
            }
            if (code.empty() && klartext.isEmpty()) break;
        } else {
            orte += QLatin1Char('\n');
        }
        orte += QStringLiteral("%1. ").arg(nummer) + klartext;
    }
    form.ffehlerorttextEdit->setPlainText(orte);
    form.fortetextEdit->setPlainText(gib_orte_text(s));

    form.fleistungMVA->clear();
    form.fleistungMW->clear();
    // For medium voltage both fields can be filled: MVA from the sum, MW derived from the voltage
    // group and gib_ausgef_zevav. Other faults get MW alone. Values that are not set leave the
    // cleared field blank.
    if (s.ist_mittelspannung()) {
        const double summe = s.gib_vu_summe(0, 0);
        if (summe != NICHT_GESETZT) form.fleistungMVA->setText(zahl(summe));
        const double mw = gib_leistung_mw(gruppe, s.gib_ausgef_zevav());
        if (mw != NICHT_GESETZT) form.fleistungMW->setText(zahl(mw));
    } else {
        const double leistung = s.gib_vu_wirkleistung(0, 0);
        if (leistung != NICHT_GESETZT) form.fleistungMW->setText(zahl(leistung));
    }
    form.fbesonderheitentextEdit->clear();
    form.fpresseanfragentextEdit->setPlainText(s.gib_bemerkung2());
    // The last editor is shown, or the creator when no later change has recorded a user.
    const CQString bearbeiter = s.gib_userletzteaenderung();
    form.fbearbeiter->setText(bearbeiter.isEmpty() ? s.gib_userersteaenderung() : bearbeiter);
    entscheide_dulvem_alarm();
    setze_wartecursor(false);
    finitialisierung = false;
}

// Shows the alarm text when power and duration meet the alarm rule. It reads fstoerung unchecked,
// so zeige_stoerung has to set it first.
void CDROENMELTickerWidgetImpl::entscheide_dulvem_alarm()
{
    if (!fstoerung->ist_hochspannung() || !ist_dulvem_stoerung(*fstoerung)) return;
    const unsigned sekunden = fstoerung->gib_vu_gesamtdauer(0, 0);
    // Seconds become minutes, so 5400 gives 90. The unset mark is carried over undivided; divided
    // by 60 it would pass for a real duration.
    const double dauer = sekunden == 99999999u ? NICHT_GESETZT : sekunden / 60.0;
    const double leistung = fstoerung->gib_vu_wirkleistung(0, 0);
    double schwelle_leistung = 0;
    double schwelle_dauer = 0;
    // The call also fills both thresholds by reference, so it has to come before the comparison.
    const CQString text = gib_dulvem_vu_alarm(schwelle_leistung, schwelle_dauer);
    if (!::ist_dulvem_alarm(leistung, dauer, schwelle_leistung, schwelle_dauer)) return;
    fdulvem_alarm = true;
    form.fDULVEMmeldungstext->setText(text);
    form.fDULVEMmeldungstext->show();
}

CQString CDROENMELTickerWidgetImpl::gib_dulvem_vu_alarm(double& leistung, double& dauer)
{
    // The leading :: picks the free function of the same name; an unqualified name would find this
    // member instead.
    return ::gib_dulvem_vu_alarm(leistung, dauer).text;
}

void CDROENMELTickerWidgetImpl::presseanfragen_slot()
{
    // A read-only fault keeps its remark; the text still goes into the ticker.
    if (finitialisierung || !fstoerung || fstoerung->ist_schreibgeschuetzt()) return;
    // Changes the fault object at every edit of the text; this slot does not save the fault.
    fstoerung->setze_bemerkung2(CQString(form.fpresseanfragentextEdit->toPlainText()));
}

// Serves as mail subject and as the base of the file name. The time comes from gib_ta and is
// written without a colon: 14:07 becomes "14 Uhr 07".
CQString CDROENMELTickerWidgetImpl::gib_ticker_titel() const
{
    if (!fstoerung) return CQString();
    const QDateTime beginn = fstoerung->gib_ta().gib_qdatetime();
    const std::shared_ptr<CGGDatensatzBasis> netz = fstoerung->gib_netz();
    const QString spannung = QString(gib_spannung_text_kv(fstoerung->schluessel().spgruppe)).trimmed();
    // The strings go into one arg call, which replaces all places in a single pass; a network name
    // containing "%6" would therefore not be taken for a placeholder.
    return CQString(QStringLiteral("%1 %2 Uhr %3 %4 %5, %6")
                        .arg(beginn.toString(QStringLiteral("dd-MM-yyyy")), beginn.toString(QStringLiteral("hh")),
                             beginn.toString(QStringLiteral("mm")), spannung,
                             netz ? QString(netz->gib_beschreibung()) : QString(), QString(fehlerarttext(*fstoerung))));
}

QDir CDROENMELTickerWidgetImpl::gib_tickerverzeichnis() const
{
    return CZevavEinstellungen::gib_ticker_verzeichnis();
}

// Reads the form rather than the fault for the page's texts, so what the user typed reaches the
// ticker. It sets no automatische_aktion; callers that want to store or mail add it to the result.
CTickerTags CDROENMELTickerWidgetImpl::erzeuge_tags()
{
    CTickerTags tags;
    auto setze = [&tags](const char* name, const QString& wert) { tags[CQString(name)] = CQString(wert); };
    setze("bearbeiter", form.fbearbeiter->text());
    setze("bereich", form.fbereich->text());
    setze("besonderheiten", als_itemliste(form.fbesonderheitentextEdit->toPlainText()));
    setze("bis", form.fstende->time().toString(QStringLiteral("h:mm")));
    setze("datum", QLocale::system().toString(form.fdatum->date(), QStringLiteral("dddd, dd. MMMM yyyy")));
    setze("fehlerart", form.ffehlerart->text());
    setze("fehlerort", als_itemliste(form.ffehlerorttextEdit->toPlainText()));
    setze("grund", form.fgrund->text());
    setze("kriterium", form.fkriterium->text());
    setze("leistungMVA", form.fleistungMVA->text());
    setze("leistungMW", form.fleistungMW->text());
    setze("leitung", form.fleitung->text());
    setze("massnahmen", form.fmassnahmen->text());
    if (fdulvem_alarm) {
        double leistung = 0;
        double dauer = 0;
        // Only the text is needed here, the two thresholds are dropped. Line breaks become blanks
        // so that the message is one line in the page.
        setze("meldung_dulvem_vu_alarm",
              QString(gib_dulvem_vu_alarm(leistung, dauer)).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    }
    setze("orte", form.fortetextEdit->toPlainText());
    setze("presseanfragen", als_itemliste(form.fpresseanfragentextEdit->toPlainText()));
    if (fstoerung && fstoerung->gib_unterbrechung_code() == "0") setze("senden_an", QStringLiteral("nein"));
    const QString name = gib_ticker_dateiname(gib_ticker_titel());
    // The full path of the page, used only by the action "kopieren". The name is built from the
    // title, so it changes with the fault's start, voltage, network or fault type.
    setze("speicherort", gib_tickerverzeichnis().path() + QDir::separator() + name);
    setze("von", form.fstbeginn->time().toString(QStringLiteral("h:mm")));
    return tags;
}

// Without an action tag the run ends in the viewer: nothing is stored in the ticker directory and
// no mail is sent.
void CDROENMELTickerWidgetImpl::bericht_slot()
{
    if (!fstoerung) return;
    fuehre_tickerlauf_aus(this, erzeuge_tags(), CQString(), CQString(tr("Bericht")));
}

// Stores the page before anything is mailed; if that fails, neither the web update nor a mail
// follows. The second mail is left to SlotMailTimer.
void CDROENMELTickerWidgetImpl::senden_slot()
{
    if (!fstoerung) return;
    if (!CGMail::pruefe_mailversand(true)) return;
    CTickerTags tags = erzeuge_tags();
    tags[CQString(AKTION)] = CQString("kopieren");
    if (gib_uint_einstellung("/Privat/MethodeXmlBericht") == 3)
        CQMessageBox::critical(
            this, gib_programmname(),
            CQString(tr("Fehlerhafte Angabe der Berichtsmethode!\nBerichtsmethode muß 'Qt WebEngine' "
                        "bzw. 'java + saxon.jar' sein\nEinzustellen unter "
                        "Eigenschaften->Reiter Verschiedenes")));
    const QDir verzeichnis = gib_tickerverzeichnis();
    const CQString titel = gib_ticker_titel();
    // Checked before the run because erzeuge_tags joins directory and name without testing the
    // name.
    if (gib_ticker_pfad(verzeichnis, titel).isEmpty()) {
        melde_fehler(this, tr("Aus dem Titel '%1' lässt sich kein Dateiname bilden.").arg(QString(titel)) +
                               QLatin1Char('\n') + tr("Der Ticker wird weder veröffentlicht noch gemailt."));
        return;
    }
    QString fehler;
    // Passing fehler keeps the run from showing its own message, so the user sees reason and
    // consequence in one box.
    if (!fuehre_tickerlauf_aus(this, tags, CQString(), CQString(tr("Ticker")), &fehler)) {
        melde_fehler(this, fehler + QLatin1Char('\n') + tr("Der Ticker wird weder veröffentlicht noch gemailt."));
        return;
    }

    // Without a script this step is skipped. A failed update does not stop the mails; only success
    // is logged here.
    const QString skript = suche_webscript();
    if (!skript.isEmpty()) {
        const SBefehl befehl = gib_webscript_befehl(skript, verzeichnis);
        CProzess prozess(this, tr("Webverzeichnis aktualisieren"),
                         tr("Bitte warten ! Webverzeichnis wird aktualisiert"));
        prozess.setze_programm(befehl.programm);
        for (const QString& argument : befehl.argumente) prozess.haenge_argument_an(argument);
        prozess.setze_zeitlimit(120);
        CQCat::gib_instanz()->debug(
            CQString(befehl.programm + QLatin1Char(' ') + befehl.argumente.join(QLatin1Char(' '))));
        if (prozess.work()) CQCat::gib_instanz()->info(CQString(tr("Webverzeichnis wurde aktualisiert")));
    }
    setze_wartecursor(false);

    // With a count of zero the page is published but not mailed.
    if (fstoerung->gib_anzahl_vu(0, 0, false) == 0) return;
    // Built afresh from the form, then given the mail action in place of "kopieren". The subject
    // is the title taken before storing, so it matches the stored page.
    tags = erzeuge_tags();
    tags[CQString(AKTION)] = CQString("senden_an_presse");
    fuehre_tickerlauf_aus(this, tags, titel, CQString(tr("Presse")));
    if (!ist_dulvem_stoerung(*fstoerung)) return;
    // UniqueConnection keeps a repeated send from connecting the slot twice, which would start the
    // second mail twice on one tick.
    connect(fmailtimer, &QTimer::timeout, this, &CDROENMELTickerWidgetImpl::SlotMailTimer, Qt::UniqueConnection);
    // Asks every 2000 ms whether the press mail has ended; the status message lasts equally long
    // and is renewed by each tick that still has to wait.
    fmailtimer->start(2000);
    zeige_statusmeldung(CQString(tr("Warten bis Mailversand beendet ist")), 2000);
    fmailversand_aktiv = true;
}

// Waits for the press mail and then sends the second one, so that the two do not overlap. As long
// as pruefe_mailversand returns false, the timer keeps running.
void CDROENMELTickerWidgetImpl::SlotMailTimer()
{
    if (!CGMail::pruefe_mailversand(false)) {
        zeige_statusmeldung(CQString(tr("Warten bis Mailversand beendet ist")), 2000);
        return;
    }
    // Stopped before sending because the run can open a message box, whose event loop would let
    // the timer tick again and send once more.
    fmailtimer->stop();
    disconnect(fmailtimer, &QTimer::timeout, this, &CDROENMELTickerWidgetImpl::SlotMailTimer);
    // Closing is allowed from here on, even during the second mail: its hidden window belongs to
    // the main widget, not to this one.
    fmailversand_aktiv = false;
    if (!fstoerung) return;
    CTickerTags tags = erzeuge_tags();
    tags[CQString(AKTION)] = CQString("senden_an_dulvem");
    fuehre_tickerlauf_aus(this, tags, gib_ticker_titel(), CQString(tr("DULVEM RR")));
}

// Refuses to close while the second mail is waiting, because the timer that starts it belongs to
// this window and is deleted with it.
void CDROENMELTickerWidgetImpl::closeEvent(QCloseEvent* ereignis)
{
    if (!fmailversand_aktiv) {
        CWidget::closeEvent(ereignis);
        return;
    }
    const QString text = tr("Das Fenster kann jetzt nicht geschlossen werden!") + QStringLiteral("\n") +
                         tr("Ursache:") + QStringLiteral("\n") +
                         tr("Der Mailversand an den Presse-Verteiler ist noch aktiv!") + QStringLiteral("\n\n") +
                         tr("Beenden Sie das 'Senden'-Fenster Ihres Mail-Clients.") + QStringLiteral("\n") +
                         tr("Danach wiederholen Sie bitte den Vorgang.");
    CQCat::gib_instanz()->warn(CQString(text));
    CQMessageBox::warning(gib_hauptwidget(), gib_programmname(), CQString(text));
    ereignis->ignore();
}

// Registers under number 3 a factory that creates the window and fills it at once. For a null
// fault it still returns the window, unfilled, and the button slots then do nothing.
void registriere_ticker()
{
    registriere_kundenfenster(
        3, [](QWidget* eltern, const CQString& name, CStoerung* stoerung, const QVariant&) -> QWidget* {
            auto* fenster = new CDROENMELTickerWidgetImpl(eltern, name);
            fenster->zeige_stoerung(stoerung);
            return fenster;
        });
}
