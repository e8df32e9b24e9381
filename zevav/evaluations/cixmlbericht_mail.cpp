// The mail side of the fault report: the mail body template, the direct
// dispatch of customer notices and their send status.
#include "zevav/evaluations/cixmlbericht.h"

#include "evaluations/reports/berichtstags.h"

#include "evaluations/cgmail.h"
#include "evaluations/reports/xmlberichtvorlage.h"
#include "zevav/evaluations/mailtext_variablen.h"
#include "zevav/model/cstoerung.h"

#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

namespace {

// Opens the subject inside the mail template; the next closing bracket ends it.
const QString BETREFF = QStringLiteral("$BETREFF[");

// A header value or address with a line break could add headers of its own.
bool hat_zeilenumbruch(const QString& text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

}  // namespace

// Builds the mail body from the template lines and returns the subject separately. The first pass
// drops directives and replaces variables, the second cuts the subject out of the finished text.
// Variables within the subject are therefore replaced already.
QString CIXmlBericht::erzeuge_mailtext(CStoerung* stoerung, const QStringList& zeilen, QString& betreff)
{
    // Without a fault the template is treated as schema A.
    const bool schema_a = !stoerung || stoerung->ist_erfassungsmodus_passend();
    const FMailzeileErsetzen& ersetzen = gib_mailzeilen_ersetzung();
    QString text;
    bool auslassen = false;
    for (QString zeile : zeilen) {
        // Templates with Windows line ends would otherwise fail the tests for an empty line and
        // for a closing bracket at the end.
        if (zeile.endsWith(QLatin1Char('\r'))) zeile.chop(1);
        // Lines starting with two slashes never reach the mail, whether they are directives or
        // remarks. Blocks do not nest: an ENDIF ends any block and a new condition replaces the
        // old one. For schema A the lines from //IFSCHEMA_B to //ENDIF are left out.
        if (zeile.startsWith(QLatin1String("//"))) {
            if (zeile.startsWith(QLatin1String("//ENDIF"))) auslassen = false;
            else if (zeile.startsWith(QLatin1String("//IFSCHEMA_A"))) auslassen = !schema_a;
            else if (zeile.startsWith(QLatin1String("//IFSCHEMA_B"))) auslassen = schema_a;
            continue;
        }
        if (auslassen) continue;
        // An empty line of the template is kept as a paragraph break, whereas a line that only
        // becomes empty through the replacement is dropped below.
        if (zeile.isEmpty()) {
            text += QLatin1Char('\n');
            continue;
        }
        // Text behind the last bracket is cut, so that the subject ends its line and can be
        // removed together with the line break.
        if (zeile.contains(BETREFF) && !zeile.endsWith(QLatin1Char(']'))) {
            const int ende = zeile.lastIndexOf(QLatin1Char(']'));
            if (ende >= 0) zeile = zeile.left(ende + 1);
        }
        if (ersetzen && stoerung) zeile = ersetzen(*stoerung, CQString(zeile));
        if (!zeile.isEmpty()) text += zeile + QLatin1Char('\n');
    }
    betreff.clear();
    const int anfang = text.indexOf(BETREFF);
    const int ende = anfang < 0 ? -1 : text.indexOf(QLatin1Char(']'), anfang + BETREFF.size());
    // In "$BETREFF[Ausfall]" at position 0 the bracket is found at 16, the part has 17 characters,
    // and 17 - 9 - 1 = 7 of them are the subject "Ausfall".
    if (ende >= 0) {
        const QString teil = text.mid(anfang, ende - anfang + 1);
        betreff = teil.mid(BETREFF.size(), teil.size() - BETREFF.size() - 1);
        // Removed with its line break first, so that no blank line is left in the body; the second
        // call catches a mark that is followed by more text.
        text.remove(teil + QLatin1Char('\n'));
        text.remove(teil);
        // A subject is plain text: its entities are converted too, and it
        // keeps no line break.
        wandle_mail_entitaeten(betreff);
        betreff.replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    wandle_mail_entitaeten(text);
    return text;
}

bool CIXmlBericht::sende_stoerungsmail(CStoerung* stoerung, const CBerichtParameter& aktionen, const CQString& xsl,
                                       const CQString& mailtext, const CQString& titel)
{
    if (aktionen.count(CQString("huvanto_aktion")))
        return erzeuge_stoerungsbericht(stoerung, aktionen, xsl, mailtext, titel);
    // No notice: the report mailed at once with the mail text.
    CBerichtParameter parameter = aktionen;
    // Set in a copy, so the caller's parameters stay as they are; a value already there is
    // overwritten.
    parameter[CQString("automatische_aktion")] = CQString("senden_an");
    return erzeuge_stoerungsbericht(stoerung, parameter, xsl, mailtext, titel);
}

// Hands a mail to the mail program by a mailto address. The return value tells whether the
// handover worked; the status is reported at the start and again when the queued signal arrives.
bool CIXmlBericht::sende_direkt(const CBerichtParameter& aktionen, const QString& text, const QString& betreff)
{
    Q_UNUSED(aktionen);
    // The object may send more than once; without the unique connection each further call would
    // add another report of the same end.
    connect(this, &CGXmlBericht::mailrelay_signal, this, QOverload<bool>::of(&CIXmlBericht::mailrelay_slot),
            Qt::UniqueConnection);
    fmailstatus = MAIL_GESTARTET;
    QStringList empfaenger;
    // Both separators are accepted and empty parts dropped: "a; ,b" gives the two recipients a and
    // b.
    for (const QString& teil :
         QString(gib_text_einstellung("/Privat/MapiToPresse")).split(QRegularExpression(QStringLiteral("[;,]"))))
        if (!teil.trimmed().isEmpty()) empfaenger << teil.trimmed();
    bool sicher = !hat_zeilenumbruch(betreff) && !empfaenger.isEmpty();
    // A question mark or ampersand in an address could add fields to the mailto query, so one such
    // address rejects the whole mail.
    for (const QString& adresse : empfaenger)
        if (hat_zeilenumbruch(adresse) || adresse.contains(QLatin1Char('?')) || adresse.contains(QLatin1Char('&')))
            sicher = false;
    if (!sicher) {
        CQCat::gib_instanz()->error(CQString(tr("Mailversand abgelehnt: Empfänger oder Betreff ungültig")));
        // Reports a start that was broken off. No signal is queued on this path, so this is the
        // only report.
        mailrelay_slot(true, true);
        return false;
    }
    if (!CGMail::pruefe_mailversand(false)) {
        mailrelay_slot(true, true);
        return false;
    }
    mailrelay_slot(false, true);
    QUrlQuery anfrage;
    // QUrlQuery reads a percent sign as the start of an encoded character. Without the doubling a
    // literal "%20" in the text would arrive as a space.
    anfrage.addQueryItem(QStringLiteral("subject"), QString(betreff).replace(QLatin1Char('%'), QStringLiteral("%25")));
    anfrage.addQueryItem(QStringLiteral("body"), QString(text).replace(QLatin1Char('%'), QStringLiteral("%25")));
    QUrl adresse(QStringLiteral("mailto:"));
    adresse.setPath(empfaenger.join(QLatin1Char(',')));
    adresse.setQuery(anfrage);
    const bool ok = uebergib_mailadresse(adresse);
    // The end arrives through the event loop, as from a mail program.
    QMetaObject::invokeMethod(
        this, [this, ok] { emit mailrelay_signal(!ok); }, Qt::QueuedConnection);
    return ok;
}

void CIXmlBericht::mailrelay_slot(bool aberr) { mailrelay_slot(aberr, false); }

// gib_kundenmail_status supplies the text and decides whether there is anything to report. Without
// a fault to report to, nothing is passed on.
void CIXmlBericht::mailrelay_slot(bool aberr, bool abstart)
{
    QString text;
    if (gib_kundenmail_status(aberr, abstart, fmailstatus, text) && fstoerung) fstoerung->sendestatus_melden(CQString(text), static_cast<int>(faktionscode));
}
