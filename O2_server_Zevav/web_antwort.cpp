/*
 * Builds the HTML answers of the web functions. A template is read from the support folder and its
 * fields are replaced, then the page is encoded and put behind its HTTP header. Failures to read
 * are logged and passed back through a flag, and the error page turns that flag into empty bytes.
 */
#include "O2_server_Zevav/web_antwort.h"

#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstring.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextCodec>
#include <QTextStream>

namespace {

QString tr_web(const char* text) { return QCoreApplication::translate("COrvesta_server", text); }

bool bleibt_im_ordner(const QString& name)
{
    if (name.isEmpty() || QDir::isAbsolutePath(name) || name.startsWith(QLatin1Char('/')) ||
        name.startsWith(QLatin1Char('\\')))
        return false;
    // Backslashes are turned into slashes first, so both spellings are split alike. Whole parts
    // are compared: "a\..\b.html" is refused, while "a..b.html" is allowed.
    const QStringList teile = QString(name).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    return !teile.contains(QStringLiteral(".."));
}

}  // namespace

void melde_fehlende_vorlage(const QString&) {}

QString html_vorlage_einlesen(const QString& supportordner, const QString& name, bool& fehler)
{
    const QString pfad = supportordner + name;
    // The name is checked first, so for a refused name the file system is not asked. fehler is not
    // reset on success; the caller must start it with false.
    if (!bleibt_im_ordner(name) || !QFileInfo(pfad).isFile()) {
        CQCat::gib_instanz()->error(
            CQString(tr_web("html_vorlage_einlesen: Die Datei '%1' existiert nicht!").arg(pfad)));
        melde_fehlende_vorlage(name);
        fehler = true;
        return QString();
    }
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text)) {
        CQCat::gib_instanz()->error(
            CQString(tr_web("html_vorlage_einlesen: Die Datei '%1' kann nicht geöffnet werden!").arg(pfad)));
        melde_fehlende_vorlage(name);
        fehler = true;
        return QString();
    }
    QTextStream strom(&datei);
    strom.setCodec(QTextCodec::codecForLocale());
    // The locale's codec applies unless the file begins with a Unicode byte order mark, which then
    // decides the encoding.
    strom.setAutoDetectUnicode(true);
    const QString inhalt = strom.readAll();
    datei.close();
    return inhalt;
}

QByteArray baue_http_antwort(const QString& titel, const QString& body, bool utf8)
{
    // The body is encoded before the header is written because Content-Length counts bytes, not
    // characters. The body "ä" gives 2 in UTF-8 and 1 in Windows-1252. The CR LF after the body is
    // not included in this number.
    QByteArray inhalt;
    if (utf8) {
        inhalt = body.toUtf8();
    } else {
        QTextCodec* codec = QTextCodec::codecForName("windows-1252");
        inhalt = codec ? codec->fromUnicode(body) : body.toLatin1();
    }
    QByteArray antwort("HTTP/1.0 200 Ok\r\n");
    antwort += "Server: " + titel.toUtf8() + "\r\n";
    antwort += utf8 ? "Content-Type: text/html; charset=\"utf-8\"\r\n"
                    : "Content-Type: text/html; charset=\"windows-1252\"\r\n";
    antwort += "Content-Length: " + QByteArray::number(inhalt.size()) + "\r\n";
    antwort += "\r\n";
    antwort += inhalt;
    antwort += "\r\n";
    return antwort;
}

QByteArray zeige_fehlerseite(const QString& supportordner, const QString& titel, const QString& aktion,
                             const QString& meldung)
{
    // The message is logged before the template is read, so it is recorded even when no page can
    // be built.
    CQCat::gib_instanz()->error(CQString(meldung));
    bool fehler = false;
    QString seite = html_vorlage_einlesen(supportordner, QStringLiteral("kora_fehlermeldung.html"), fehler);
    if (fehler) return QByteArray();
    seite.replace(QStringLiteral("#action#"), aktion.toHtmlEscaped());
    seite.replace(QStringLiteral("#errmsg#"), meldung.toHtmlEscaped());
    return baue_http_antwort(titel, seite, false);
}
