/*
 * Puts a mail together as one MIME message in memory and writes it to the working directory in a
 * single step. schreibe_eml first gathers the attachments and checks all header values and files,
 * and only then builds header, text, HTML and attachment parts. Failures run through fehler, which
 * sets the state that the next call of schreibe_eml clears again.
 */
#include "evaluations/cemlmail.h"

#include "evaluations/mimetext.h"
#include "foundation/gui/covmisc.h"
#include "foundation/core/cfehler.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextCodec>

ORV_KLASSE_DEF(CEMLMail, CObjekt)

namespace {

const QByteArray CRLF = "\r\n";

}  // namespace

CEMLMail::CEMLMail(const CQString& absender, const CQString& empfaenger, const CQString& betreff,
                   const CQString& text)
    : fabsender(absender),
      fempfaenger(empfaenger),
      fbetreff(betreff),
      ftext(text),
      farbeitsverzeichnis(gib_arbeitsverzeichnis_dir().absolutePath())
{
}

bool CEMLMail::fehler(const QString& text)
{
    // Returns false in every case, so that a check can record the failure and clear its flag in
    // one assignment.
    ffehler = true;
    ffehlertext = CQString(text);
    protokolliere_meldung(E_EINGABEFEHLER, nullptr, CQString("CEMLMail::schreibe_eml"), ffehlertext);
    return false;
}

CQString CEMLMail::schreibe_eml(const CQString& dateiname)
{
    ffehler = false;
    ffehlertext.clear();
    const CQString pfad(gib_arbeitsverzeichnis_dir().absolutePath() + QLatin1Char('/') + dateiname);

    QStringList empfaenger;
    if (!fempfaenger.isEmpty()) empfaenger << fempfaenger;

    QStringList pfade;
    QStringList namen;
    int n = 0;
    for (QString a : fanlagen) {
        if (a.isEmpty()) continue;
        // A bare name such as "liste.pdf" is looked for in the working directory noted at
        // construction; a name with a directory stays as it is.
        if (QFileInfo(a).path() == QLatin1String(".")) a = farbeitsverzeichnis + QLatin1Char('/') + a;
        ++n;
        pfade << a;
        namen << gib_anlagenname(n, CQString(a));
    }

    bool gut = true;
    // A line break inside a value would end the header line and turn the rest into a line of its
    // own. The attachment names are checked as well, since they go into part headers. Only the
    // first failure is reported.
    for (const QString& feld : QStringList{fabsender, fempfaenger, fbetreff} + namen)
        if (gut && mime::hat_zeilenumbruch(feld))
            gut = fehler(QCoreApplication::translate("CEMLMail", "Zeilenumbruch in einer Kopfzeile der Mail: '%1'")
                             .arg(QString(feld).simplified()));
    for (const QString& a : pfade) {
        const QFileInfo info(a);
        if (gut && (!info.exists() || !info.isFile() || !info.isReadable()))
            gut = fehler(QCoreApplication::translate("CEMLMail", "Die Anlage '%1' ist keine lesbare Datei.").arg(a));
    }
    if (!gut) {
        // Removes an earlier mail of the same name too, so that it can't be taken for this one.
        QFile::remove(pfad);
        return pfad;
    }

    const bool mit_anlagen = !pfade.isEmpty();
    const bool mit_html = !fhtml.isEmpty();
    QByteArray aus;
    // Ends each line with CRLF, as mail format requires; an empty argument gives the blank line
    // that separates a header from its body.
    auto zeile = [&aus](const QByteArray& z) { aus += z + CRLF; };
    zeile("Subject: " + mime::kodiere_kopf(fbetreff));
    zeile("From: " + mime::kodiere_kopf(fabsender));
    zeile("To: " + mime::kodiere_kopf(empfaenger.join(QLatin1Char(','))));
    zeile("MIME-Version: 1.0");
    zeile("Content-description: Mail message body");
    if (mit_anlagen) {
        zeile("Content-Type: multipart/mixed; boundary=000_Part_mailpi");
        zeile("");
        zeile("This is a multi-part message in MIME format.");
        zeile("");
        zeile("--000_Part_mailpi");
    }
    // With attachments these lines head the first part of the mixed message, without them they
    // continue the mail's own header. The text part's type line below works the same way.
    if (mit_html) {
        zeile("Content-type: multipart/alternative; boundary=000_Part_body");
        zeile("");
        zeile("--000_Part_body");
    }
    // Latin-1 as declared while the text fits, else UTF-8.
    QTextCodec* latin1 = QTextCodec::codecForName("ISO 8859-1");
    const bool passt = latin1->canEncode(ftext);
    zeile(passt ? "Content-type: text/plain; charset=iso-8859-1" : "Content-type: text/plain; charset=utf-8");
    zeile("Content-transfer-encoding: Quoted-printable");
    zeile("");
    if (!ftext.isEmpty()) {
        aus += mime::quoted_printable(passt ? ftext.toLatin1() : ftext.toUtf8());
        zeile("");
    }
    if (mit_html) {
        // The HTML follows the plain text because in multipart/alternative the last part a client
        // can show is the preferred one.
        zeile("--000_Part_body");
        zeile("Content-type: text/html; charset=utf-8");
        zeile("Content-Transfer-Encoding: base64");
        zeile("");
        aus += mime::base64_zeilen(html_entities(fhtml));
        zeile("");
        zeile("--000_Part_body--");
    }
    for (int i = 0; i < pfade.size(); ++i) {
        const QByteArray name = mime::parameter_wert(namen[i]);
        zeile("");
        zeile("--000_Part_mailpi");
        zeile("Content-Type: Application/Octet-stream; name=" + name);
        zeile("Content-Disposition: attachment; filename=" + name);
        zeile("Content-Transfer-Encoding: base64");
        zeile("");
        QFile datei(pfade[i]);
        if (datei.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) aus += mime::base64_zeilen(datei.readAll());
    }
    if (mit_anlagen) {
        zeile("");
        // The trailing "--" marks the end of the outer message; the inner boundary is closed
        // before the first attachment.
        zeile("--000_Part_mailpi--");
    }

    QFile datei(pfad);
    // A short write counts as a failure like a failed open, and the partial file is removed.
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate) || datei.write(aus) != aus.size()) {
        fehler(QCoreApplication::translate("CEMLMail", "Konnte Ausgabedatei '%1' nicht oeffnen.").arg(pfad));
        datei.close();
        QFile::remove(pfad);
    }
    return pfad;
}

QByteArray CEMLMail::html_entities(const CQString& html)
{
    static const struct {
        char16_t zeichen;
        const char* ersatz;
    } tabelle[] = {
        {0xC3A4, "&auml;"}, {0xC384, "&Auml;"}, {0xC3B6, "&ouml;"}, {0xC396, "&Ouml;"},
        {0xC3BC, "&uuml;"}, {0xC39C, "&Uuml;"}, {0xC39F, "&szlig;"}, {0xC2A7, "&sect;"},
        {0x00E9, "&#233;"}, {0x00C9, "&#201;"}, {0x00E4, "&auml;"}, {0x00C4, "&Auml;"},
        {0x00F6, "&ouml;"}, {0x00D6, "&Ouml;"}, {0x00FC, "&uuml;"}, {0x00DC, "&Uuml;"},
        {0x00DF, "&szlig;"}, {0x00A7, "&sect;"}, {0x2612, "&#9746;"}, {0x2610, "&#9744;"},
    };
    QString text = html;
    // Markup characters such as "<" and "&" are not in the table, so tags and existing entities
    // survive.
    for (const auto& e : tabelle) text.replace(QChar(e.zeichen), QLatin1String(e.ersatz));
    return text.toUtf8();
}

CQString CEMLMail::gib_anlagenname(int nummer, const CQString& pfad)
{
    QString name = QFileInfo(pfad).fileName();
    // ".profil" becomes "profil"; a name that is just "." is left alone.
    if (name.size() > 1 && name.startsWith(QLatin1Char('.'))) name.remove(0, 1);
    if (name.isEmpty())
        name = QCoreApplication::translate("CEMLMail", "Anlage_%1").arg(nummer).remove(QLatin1Char(' '));
    return CQString(name);
}
