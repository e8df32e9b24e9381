/*
 * Produces the reports on faults, networks and odorisation, and the mails to customers. Each
 * report method sets title and mail text, names its files in SBerichtsdateien and passes a
 * function that writes the record XML; erzeuge_bericht hands both to the shared sector code.
 * Template variables are resolved from fstoerung, which must therefore be set before a mail
 * template is read. A customer mail takes another path: it creates no report files, runs the
 * action from the tags and follows its progress through mailrelay_slot, which finally has the
 * object deleted.
 */
#include "gas/kunden/cgasxmlbericht.h"

#include "gas/kunden/cgasmailvorlagen.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/codorierung.h"
#include "sektor/sektor_xmlbericht.h"

#include "evaluations/cgmail.h"
#include "evaluations/reports/berichtstags.h"

#include "foundation/core/cfehler.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/dezimaltrennzeichen.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>

ORV_KLASSE_DEF(CGasXmlBericht, CGXmlBericht)

// Names and search options of one report's files.
struct CGasXmlBericht::SBerichtsdateien {
    QString vorlage;   // XSL template name
    QString xmlname;   // XML file name without the leading "." and ".xml"
    QString htmlname;  // likewise for the HTML file
    bool mit_support = true;
    // True demands the stylesheet reference whatever the method; otherwise the method decides in
    // erzeuge_bericht.
    bool stylesheet_immer = false;
};

namespace {

// Puts the value in place of the lowest numbered marker; the field width of 0 means that no
// padding is added.
QString fuelle(const QString& muster, const QString& wert) { return muster.arg(wert, 0, QLatin1Char(' ')); }

// Cuts four characters without looking at them: "gasstoerung.xsl" becomes "gasstoerung". The lower
// bound matters because left() returns the whole string for a negative length; a name shorter than
// four characters thus becomes empty.
QString ohne_endung(const QString& vorlage) { return vorlage.left(std::max(0, vorlage.size() - 4)); }

}  // namespace

void CGasXmlBericht::melde_fehler(const QString& text)
{
    melde_sektor_berichtsfehler(*this, text);
}

void CGasXmlBericht::erzeuge_bericht(const SBerichtsdateien& dateien,
                                     const std::function<bool(const CQString&, const CQString&)>& schreibe,
                                     bool senden)
{
    SSektorBerichtsdateien sektor;
    sektor.vorlage = dateien.vorlage;
    sektor.xmlname = dateien.xmlname;
    sektor.htmlname = dateien.htmlname;
    sektor.mit_support = dateien.mit_support;
    const unsigned methode = gib_methode();
    // Methods 2 and 3 need the reference in any case; with other methods it is set only when the
    // report asks for it.
    sektor.mit_verweis = dateien.stylesheet_immer || methode == 2 || methode == 3;
    erzeuge_sektor_bericht(*this, sektor, schreibe, senden);
}

// A name that fails the check is treated like a template that was not found: the result is false
// and the mail text stays as it was, so the caller can fall back to a standard text.
bool CGasXmlBericht::lies_mailvorlage(const QString& name, bool im_support, bool mit_schema)
{
    const QString pfad = ist_berichtsvorlagenname(name) ? suche_support_datei(name, im_support, false) : QString();
    QStringList zeilen;
    if (pfad.isEmpty() || !lies_gas_mailvorlage(pfad, zeilen)) return false;
    const SGasMailtext text = erzeuge_gas_mailtext(
        zeilen, mit_schema ? EGasVorlagenart::Stoerungsbericht : EGasVorlagenart::BerichtMitAktionen,
        [this](const QString& variable) { return QString(gib_variablenwert(CQString(variable))); });
    setze_mailtext(CQString(text.text));
    // A template without a subject line leaves the subject set earlier in place.
    if (text.hat_betreff) setze_betreff(CQString(text.betreff));
    return true;
}

CQString CGasXmlBericht::ersetze_variablen(const CQString& zeile, bool leer_als_nbsp)
{
    return CQString(ersetze_gas_variablen(
        zeile, [this](const QString& variable) { return QString(gib_variablenwert(CQString(variable))); },
        leer_als_nbsp));
}

// Answers from the fault set by the last fault report, not from the network or odorisation record
// being reported.
CQString CGasXmlBericht::gib_variablenwert(const CQString& variable)
{
    return CQString(gib_gas_variablenwert(fstoerung, variable));
}

void CGasXmlBericht::zeige_stoerungsbericht(CGasStoerung* stoerung, const CQString& xsl, const CQString& titel)
{
    if (!stoerung) return;
    // Must come before lies_mailvorlage, whose variables are looked up in this fault.
    fstoerung = stoerung;
    setze_stoerungsbezug(stoerung);
    setze_titel(titel.isEmpty() ? CQString(tr("Störungsbericht")) : titel);
    // Set first as the fallback: the template replaces it only when it can be read, which is why
    // the result of the next call is not checked.
    setze_mailtext(CQString(fuelle(tr("Bericht zur Störung %1"), stoerung->gib_name())));
    lies_mailvorlage(QStringLiteral("mailbody_gas.txt"), false, true);

    SBerichtsdateien dateien;
    // A name given by the caller wins over the variant's default, and both files take their names
    // from the template chosen here.
    dateien.vorlage = !xsl.isEmpty() ? QString(xsl)
                      : ist_oesterreich_variante() ? QStringLiteral("gasstoerung_oesterreich.xsl")
                                                   : QStringLiteral("gasstoerung.xsl");
    dateien.xmlname = dateien.htmlname = ohne_endung(dateien.vorlage);
    dateien.stylesheet_immer = true;
    erzeuge_bericht(
        dateien,
        [stoerung](const CQString& xml, const CQString& stylesheet) {
            return stoerung->exportiere_stoerung_xml(xml, stylesheet, true);
        },
        false);
}

void CGasXmlBericht::zeige_netzbericht(const CGasNetz& netz)
{
    setze_netzbezug(&netz);
    setze_titel(CQString(tr("Netzbericht")));
    setze_mailtext(CQString(fuelle(tr("Bericht zum Netz %1"), netz.gib_name())));
    SBerichtsdateien dateien;
    dateien.vorlage = ist_oesterreich_variante() ? QStringLiteral("gasnetz_oesterreich.xsl")
                                                 : QStringLiteral("gasnetz.xsl");
    dateien.xmlname = dateien.htmlname = QStringLiteral("gasnetzbericht");
    // The writer holds the network by reference, so the network must live until the report has
    // been written.
    erzeuge_bericht(
        dateien,
        [&netz](const CQString& xml, const CQString& stylesheet) {
            // The export returns a number, and anything but 0 counts as success.
            return netz.exportiere_netz_xml(xml, stylesheet, true) != 0;
        },
        false);
}

void CGasXmlBericht::zeige_odorierungsbericht(const COdorierung& odorierung)
{
    setze_titel(CQString(tr("Bericht zur Odorierung")));
    setze_mailtext(CQString(fuelle(tr("Bericht zur Odorierung %1"), odorierung.gib_schluessel_text())));
    SBerichtsdateien dateien;
    // Odorisation uses the network template, in every variant.
    dateien.vorlage = QStringLiteral("gasnetz.xsl");
    dateien.xmlname = QStringLiteral("odorierungbericht");
    dateien.htmlname = QStringLiteral("odorierungberich");
    erzeuge_bericht(
        dateien,
        [&odorierung](const CQString& xml, const CQString& stylesheet) {
            return odorierung.exportiere_odorierung_xml(xml, stylesheet, true);
        },
        false);
}

// Reads the tags first and then takes one of three ways: customer mail, a report of the tags
// themselves, or the full fault report, the last two shown or mailed.
void CGasXmlBericht::zeige_bericht_mit_aktionen(CGasStoerung* stoerung, const CBerichtDirektiven& tags,
                                                const CQString& xsl, const CQString& mailtext,
                                                const CQString& titel)
{
    // Reset before the null check, so that a reused object does not keep the mail kind, state or
    // fault of its previous run.
    fmailart = MAIL_KEINE;
    fmailstatus = STATUS_KEIN;
    fstoerung = stoerung;
    if (!stoerung) return;
    setze_stoerungsbezug(stoerung);
    QString mailvorlage = QStringLiteral("mailbody.txt");
    setze_titel(titel.isEmpty() ? CQString(tr("Störungsbericht")) : titel);
    const CGasNetz* netz = stoerung->gib_netz();
    const QString standard = tr("Bericht zur Störung %1 (Netz %2)")
                                 .arg(QString(stoerung->gib_nummer()), 0, QLatin1Char(' '))
                                 .arg(netz ? QString(netz->gib_name()) : QString(), 0, QLatin1Char(' '));

    bool senden = false;
    // With tags present the report shows the tags unless one of them says otherwise.
    // "automatische_aktion" with "senden_an" clears this and mails the full fault report, whereas
    // "senden_an_presse" sets it and mails the tag report. Where tags disagree, the one visited
    // last decides.
    bool tagmodus = !tags.empty();
    bool kundenmail = false;
    if (tags.empty()) setze_betreff(CQString(standard));
    for (const auto& tag : tags) {
        const QString schluessel = tag.first;
        const QString wert = tag.second;
        if (schluessel == QLatin1String("automatische_aktion") && wert == QLatin1String("senden_an")) {
            senden = true;
            tagmodus = false;
        } else if (wert == QLatin1String("senden_an_presse")) {
            senden = tagmodus = true;
            fmailart = MAIL_PRESSE;
        } else if (wert == QLatin1String("senden_an_dulvem")) {
            senden = tagmodus = true;
            fmailart = MAIL_DULVEM;
        } else if (wert == QLatin1String("smtp_beginn")) {
            // Only notes the kind under which the result is later recorded in the fault; the
            // sending itself is started by the "huvanto_aktion" tag.
            fmailart = MAIL_SMTP_BEGINN;
        } else if (wert == QLatin1String("smtp_ende")) {
            fmailart = MAIL_SMTP_ENDE;
        } else if (schluessel == QLatin1String("huvanto_aktion")) {
            // The tag's value names the mail template, which is then looked for with the support
            // flag set.
            senden = kundenmail = true;
            mailvorlage = wert;
        }
    }

    // A text from the caller comes before the template, and the standard text is the last resort.
    // A customer mail ignores the caller's text and goes straight to its template.
    if (!mailtext.isEmpty() && !kundenmail)
        setze_mailtext(mailtext);
    else if (!lies_mailvorlage(mailvorlage, kundenmail, false))
        setze_mailtext(CQString(standard));

    if (kundenmail) {
        // The signal carries one argument, so abstart takes its default false and the call reports
        // the end of the mail. The unique connection keeps a second run on the same object from
        // reporting twice.
        connect(this, SIGNAL(mailrelay_signal(bool)), this, SLOT(mailrelay_slot(bool)), Qt::UniqueConnection);
        // Must be set before the first call of mailrelay_slot, which passes this state on.
        fmailstatus = STATUS_GESTARTET;
        // The start counts as failed until sending has started.
        mailrelay_slot(true, true);
        fuehre_aktion_aus(CQString(), tags);
        // No mail object: the mail was refused before it started.
        if (gib_mail() && !gib_mail()->gib_fehler()) mailrelay_slot(false, true);
        return;
    }

    SBerichtsdateien dateien;
    dateien.vorlage = xsl.isEmpty() ? QStringLiteral("gasstoerung.xsl") : QString(xsl);
    dateien.xmlname = dateien.htmlname = tagmodus ? QStringLiteral("bericht") : QStringLiteral("stoerungsbericht");
    // Only an explicit no switches this off; every other state of the setting leaves it on.
    dateien.mit_support = gib_ebool_einstellung("/Privat/XML_Stoerungsbericht") != E_NEIN;
    // The fault report always carries the stylesheet reference; the tag report leaves it to the
    // method.
    dateien.stylesheet_immer = !tagmodus;
    if (tagmodus)
        erzeuge_bericht(
            dateien,
            [this, &tags](const CQString& xml, const CQString& stylesheet) {
                return exportiere_tags_xml(tags, xml, stylesheet);
            },
            senden);
    else
        erzeuge_bericht(
            dateien,
            [stoerung](const CQString& xml, const CQString& stylesheet) {
                return stoerung->exportiere_stoerung_xml(xml, stylesheet, true);
            },
            senden);
}

// The tags are taken by value, so the caller's set stays unchanged whatever the writing does with
// them. Failure shows in two ways: an exception when the file cannot be opened, false when closing
// it fails.
bool CGasXmlBericht::exportiere_tags_xml(CBerichtDirektiven tags, const CQString& xml, const CQString& stylesheet)
{
    // Stands before the first output and lives to the end of the method, so the whole file is
    // written under the decimal comma.
    CDezimaltrennzeichenWechsel komma(',');
    CQIODatei datei(xml);
    if (!datei.oeffne(false, true, true, false, true))
        throw CQFehler(E_FATALER_FEHLER, klassen_id(), CQString("exportiere_tags_xml"),
                       CQString(fuelle(tr("Kann Datei '%1' nicht zum Schreiben oeffnen"), xml)));
    schreibe_berichtstags(datei, tags, stylesheet, static_cast<int>(gib_ovmisc_kundenversion()));
    return datei.schliesse();
}

// Called twice around the start, first with an error and then without one if sending got going,
// and once more by the signal at the end. The state moves on in gib_kundenmail_status; its text
// reaches the fault only when that returns true. Start calls never delete the object, and
// deleteLater waits for the event loop, so a method still running on it can finish.
void CGasXmlBericht::mailrelay_slot(const bool& aberr, const bool& abstart)
{
    QString text;
    if (gib_kundenmail_status(aberr, abstart, fmailstatus, text) && fstoerung)
        fstoerung->setze_mailergebnis(fmailart, CQString(text));
    // A customer mail's report shows nothing: it goes once its mail has ended.
    if (!abstart && fmailstatus == STATUS_BEENDET) deleteLater();
}
