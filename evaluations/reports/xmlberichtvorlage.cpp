/*
 * Prepares the files of an XML report: bereite_vorlage_vor finds the template, fixes the output
 * names and has kopiere_vorlage write a working copy, in which ersetze_variablen puts values in
 * place of the dollar variables. The values come from gib_variablenwert, which also collects the
 * logo references as it goes. Directories, reference mode and protocol page are object state and
 * have to be set before the preparation. Errors go to the program log and, where it can be opened,
 * to the HTML protocol page. wandle_mail_entitaeten stands apart from this path and only rewrites
 * the text it is given.
 */
#include "evaluations/reports/xmlberichtvorlage.h"

#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextCodec>
#include <QTextStream>

namespace {

QString mit_schraegstrich(const QString& verzeichnis)
{
    return verzeichnis.endsWith(QLatin1Char('/')) ? verzeichnis : verzeichnis + QLatin1Char('/');
}

}  // namespace

// The "$LOGO" branch compares the two paths as plain text, so "out" and "out/" count as different
// directories.
void CXmlBerichtVorlage::setze_verzeichnisse(const QString& ausgabe, const QString& basis)
{
    fausgabe = ausgabe;
    fbasis = basis;
}

void CXmlBerichtVorlage::melde_fehler(const QString& text, bool auf_seite)
{
    CQCat::gib_instanz()->error(CQString(text));
    if (!auf_seite) return;
    QFile seite(fprotokoll);
    if (!seite.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    // Paths may hold HTML characters.
    seite.write(text.toHtmlEscaped().toUtf8() + "<BR>");
}

bool CXmlBerichtVorlage::bereite_vorlage_vor(bool& extern_, const QString& berichtsname, const QString& vorlage,
                                             QString& xml_datei)
{
    const bool versteckt = xml_datei.isEmpty();
    extern_ = fextern;
    const QString gefunden = suche_support_datei(vorlage, true, true);
    const QString ausgabe = mit_schraegstrich(fausgabe);
    fxsl = ausgabe + QLatin1Char('.') + vorlage;
    const QString punkt_xml = (versteckt || !fextern) ? QStringLiteral(".") : QString();
    const QString punkt_html = versteckt ? QStringLiteral(".") : QString();
    fxml = ausgabe + punkt_xml + berichtsname + QStringLiteral(".xml");
    fhtml = ausgabe + punkt_html + berichtsname + QStringLiteral(".html");
    bool fehlgeschlagen = false;
    if (!kopiere_vorlage(gefunden, fxsl)) {
        melde_fehler(tr("Konnte XSL-Vorlage '%1' nicht generieren.").arg(fxsl), true);
        if (ffehleranzeige) ffehleranzeige(fprotokoll);
        fehlgeschlagen = true;
    }
    // Overwrites the input that chose hidden names: a caller that reuses the variable must empty
    // it to get them again.
    xml_datei = fxml;
    return fehlgeschlagen;
}

bool CXmlBerichtVorlage::kopiere_vorlage(const QString& vorlage, const QString& ziel)
{
    // The page only takes the messages: without it they still reach the
    // error log and the copy is made.
    QFile seite(fprotokoll);
    const bool mit_seite = seite.open(QIODevice::WriteOnly | QIODevice::Append);
    if (!mit_seite) CQCat::gib_instanz()->error(CQString(tr("Konnte Ausgabedatei '%1' nicht oeffnen.").arg(fprotokoll)));
    // Opened only as a test; melde_fehler opens the page again for each message.
    seite.close();

    QFile quelle(vorlage);
    if (vorlage.isEmpty() || !quelle.open(QIODevice::ReadOnly | QIODevice::Text)) {
        melde_fehler(tr("Konnte Datei '%1' nicht oeffnen.").arg(vorlage), mit_seite);
        return false;
    }
    QFile kopie(ziel);
    // Truncates at once, before a line is read, so ziel must not be the same file as vorlage.
    if (ziel.isEmpty() || !kopie.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        melde_fehler(tr("Konnte Datei '%1' nicht oeffnen.").arg(ziel), mit_seite);
        return false;
    }
    QTextStream ein(&quelle);
    QTextStream aus(&kopie);
    ein.setCodec(QTextCodec::codecForLocale());
    aus.setCodec(QTextCodec::codecForLocale());
    while (!ein.atEnd()) aus << ersetze_variablen(ein.readLine()) << '\n';
    // Pushes the buffered text into the file first; otherwise a failed write could go unseen by
    // the error check below.
    aus.flush();
    return kopie.error() == QFileDevice::NoError;
}

QString ersetze_dollarvariablen(const QString& zeile, const std::function<QString(const QString&)>& wert,
                                bool unicode_woerter)
{
    // Without the Unicode option \w takes only ASCII letters, digits and the underscore: "$größe"
    // matches as "$gr". A lone "$" matches too.
    static const QRegularExpression ASCII(QStringLiteral("(\\$\\w*)"));
    static const QRegularExpression UNICODE(QStringLiteral("(\\$\\w*)"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    QString ergebnis;
    int bis = 0;
    auto treffer = (unicode_woerter ? UNICODE : ASCII).globalMatch(zeile);
    while (treffer.hasNext()) {
        const auto t = treffer.next();
        ergebnis += zeile.midRef(bis, t.capturedStart() - bis);
        ergebnis += wert ? wert(t.captured(1)) : t.captured(1);
        bis = t.capturedEnd();
    }
    ergebnis += zeile.midRef(bis);
    return ergebnis;
}

QString CXmlBerichtVorlage::ersetze_variablen(const QString& zeile)
{
    return ersetze_dollarvariablen(zeile, [this](const QString& variable) { return gib_variablenwert(variable); });
}

QString CXmlBerichtVorlage::gib_variablenwert(const QString& variable)
{
    if (variable == QLatin1String("$datum")) return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    if (variable == QLatin1String("$absPath")) return QDir::current().absolutePath();
    if (variable == QLatin1String("$IWDIR")) return gib_arbeitsverzeichnis_dir().absolutePath();
    if (variable == QLatin1String("$PFAD")) return gib_orvesta_root().absolutePath();
    if (variable == QLatin1String("$XWDIR")) {
        if (fmodus == 1) return QStringLiteral("./.");
        if (fmodus != 0) return QStringLiteral("./");
        QString wert = fxwdir;
        if (wert.isEmpty()) return wert;
        wert += QLatin1Char('/');
        // The slash added above is turned along with the rest: "C:\a" becomes "C:/a/", while the
        // network path "//srv/a" becomes "\\srv\a\".
        if (wert.startsWith(QLatin1Char('\\')) || wert.startsWith(QLatin1String("//")))
            wert.replace(QLatin1Char('/'), QLatin1Char('\\'));
        else
            wert.replace(QLatin1Char('\\'), QLatin1Char('/'));
        return wert;
    }
    if (variable == QLatin1String("$LOGO") || variable == QLatin1String("$LOGO2")) {
        const QString ordner = fausgabe == fbasis ? fausgabe : QString();
        const bool versteckt = fmodus != 0;
        QString wert;
        if (variable == QLatin1String("$LOGO2")) {
            wert = gib_logo_url(ordner, versteckt, true, true);
            // A missing logo is recognised by its translated text, so context and key must agree
            // with what gib_logo_url returns.
            if (wert == QCoreApplication::translate("QObject", "Logo_Datei_nicht_vorhanden"))
                wert = gib_logo_url(ordner, versteckt, false, true);
        } else {
            wert = gib_logo_url(ordner, versteckt, false, true);
        }
        if (!fanlagen.contains(wert)) fanlagen << wert;
        return wert;
    }
    return variable;
}

// The order matters: "&lt;br&gt;" ends as the visible text "<br>", because real line breaks were
// replaced before the brackets were decoded. The match is case-sensitive, so "<BR>" stays.
void wandle_mail_entitaeten(QString& text)
{
    text.remove(QStringLiteral("&nbsp;"));
    text.replace(QStringLiteral("<br>"), QStringLiteral("\n"));
    const std::pair<const char*, const char*> umlaute[] = {{"&auml;", "ä"}, {"&Auml;", "Ä"}, {"&ouml;", "ö"},
                                                           {"&Ouml;", "Ö"}, {"&uuml;", "ü"}, {"&Uuml;", "Ü"},
                                                           {"&szlig;", "ß"}};
    for (const auto& e : umlaute) text.replace(QString::fromUtf8(e.first), QString::fromUtf8(e.second));
    text.replace(QChar(0x00AC), QChar(0x20AC));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
}
