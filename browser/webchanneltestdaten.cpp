/*
 * Answers the channel with sample pages and prepares a folder of files from which those pages can
 * connect. Construction registers the object, copies the page set into the run's temporary folder
 * and writes the connection script with the current port and key filled in. From then on each
 * message passes through daten_empfangen(), which echoes plain text and answers page requests from
 * the source templates, not from the copies. Destruction withdraws the registration and closes the
 * connections.
 */
#include "browser/webchanneltestdaten.h"

#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

const char* const CtestDatenInterface::BEISPIEL_BENUTZER = "Mustermann";

namespace {

// The run's private temporary folder, removed when the program ends.
QString privater_ordner()
{
    // Being static, the folder is created at the first call and shared by all later ones, so a
    // second object in the same run works in the same place.
    static QTemporaryDir ordner(QDir::tempPath() + QLatin1String("/orvesta-webchannel-XXXXXX"));
    return ordner.isValid() ? ordner.path() : QString();
}

QString uebersichtszeilen()
{
    static const char* const fuenfte[] = {"2", "0", "0", "0"};
    QString zeilen;
    for (int n = 1; n <= 4; ++n) {
        // The first arg() fills all the %1 places with the row number, the second the remaining
        // %2. Row 1 thus shows the version 07.08.001 and the value 2, row 2 shows 07.08.002 and 0.
        zeilen += QStringLiteral("<tr><td onclick=\"show_entry('versionspruefung', 'alt', %1)\">"
                                 "<img src=\"./images/zoomin.png\"/></td>"
                                 "<td>%1</td><td>07.08.00%1</td><td>105</td><td>%2</td><td>%1</td></tr>")
                      .arg(n)
                      .arg(QLatin1String(fuenfte[n - 1]));
    }
    return zeilen;
}

QString pruefzeilen()
{
    const QString zeile = QStringLiteral("<tr><td>26</td><td>Fenster Prüfprotokoll</td><td>Benutzeroberfläche</td>"
                                         "<td>Masken</td><td>Fehler</td><td>%1</td><td>23.01.2017 15:32</td></tr>")
                              .arg(QLatin1String(CtestDatenInterface::BEISPIEL_BENUTZER));
    return zeile.repeated(6);
}

}  // namespace

CtestDatenInterface::CtestDatenInterface()
{
    // The object constructed last takes over the channel from an earlier one. This comes before
    // the folder work, so requests are answered even if no temporary folder could be made.
    fserver->gib_interface()->setze_datenschnittstelle(this);
    fquellverzeichnis = gib_support_dir(false).absolutePath() + QLatin1String("/webchannel/test");

    const QString basis = privater_ordner();
    farbeitsverzeichnis = basis.isEmpty() ? QString() : basis + QLatin1String("/webchannel/test");
    if (farbeitsverzeichnis.isEmpty())
        return;
    QDir().mkpath(farbeitsverzeichnis);
    kopiere_verzeichnis(fquellverzeichnis, farbeitsverzeichnis);

    // The script is read from the source, where the placeholders still stand, and written over the
    // plain copy just made.
    QString skript = lese_vorlage(QStringLiteral("webchannel_data.js"));
    skript.replace(QLatin1String("$port"), QString::number(gib_port()));
    skript.replace(QLatin1String("$token"), gib_zugangsschluessel());
    QFile ziel(farbeitsverzeichnis + QLatin1String("/webchannel_data.js"));
    if (ziel.open(QIODevice::WriteOnly | QIODevice::Truncate))
        ziel.write(skript.toUtf8() + '\n');
}

CtestDatenInterface::~CtestDatenInterface()
{
    WebChannelInterface* schnittstelle = fserver->gib_interface();
    // An older object may go after a newer one has registered; it then leaves the registration and
    // the connections alone.
    if (schnittstelle->gib_datenschnittstelle() == this) {
        // Withdrawing before closing keeps a message that arrives during the closing from reaching
        // an object under destruction.
        schnittstelle->setze_datenschnittstelle(nullptr);
        fserver->schliesse_verbindungen();
    }
}

// Creates the subfolders but not the target folder itself, which the caller has to make first, as
// the constructor does.
void CtestDatenInterface::kopiere_verzeichnis(const QString& quelle, const QString& ziel)
{
    const QDir q(quelle);
    const QFileInfoList eintraege =
        q.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& eintrag : eintraege) {
        const QString nach = ziel + QLatin1Char('/') + eintrag.fileName();
        if (eintrag.isDir()) {
            QDir().mkpath(nach);
            kopiere_verzeichnis(eintrag.absoluteFilePath(), nach);
        } else {
            // QFile::copy() doesn't overwrite, so a file left by an earlier copy must be removed
            // for the new one to arrive.
            QFile::remove(nach);
            QFile::copy(eintrag.absoluteFilePath(), nach);
        }
    }
}

QString CtestDatenInterface::lese_vorlage(const QString& name) const
{
    return lese_text_utf8_oder_ansi(fquellverzeichnis + QLatin1Char('/') + name);
}

QString CtestDatenInterface::lese_arbeitsdatei(const QString& name) const
{
    if (farbeitsverzeichnis.isEmpty())
        return QString();
    return lese_text_utf8_oder_ansi(farbeitsverzeichnis + QLatin1Char('/') + name);
}

void CtestDatenInterface::daten_empfangen(const QString& text)
{
    CQCat::gib_instanz()->info(CQString(QStringLiteral("Daten empfangen: %1").arg(text)));
    if (!text.startsWith(QLatin1String("Dx:"))) {
        sende_daten(QLatin1String("RE: ") + text);
        return;
    }
    QString antwort = QStringLiteral("Dx:");
    QString rest = text;
    rest.remove(QLatin1String("Dx:"));
    // Keeping empty parts means the list has at least one element, so first() is valid even for a
    // bare "Dx:", which is answered with "Dx:" alone.
    const QStringList teile = rest.split(QLatin1Char('?'), Qt::KeepEmptyParts);
    const QString seite = teile.first();
    if (seite.isEmpty()) {
        sende_daten(antwort);
        return;
    }
    if (teile.count() >= 2)
        antwort += teile.at(1).split(QLatin1Char('&'), Qt::KeepEmptyParts).first();

    // The requested name is only compared with fixed names and reaches lese_vorlage() after a
    // match, so a page can't pick other files to read.
    if (seite == QLatin1String("show_uebersicht.html")) {
        QString vorlage = lese_vorlage(seite);
        vorlage.replace(QLatin1String("$tabelle"), uebersichtszeilen());
        vorlage.replace(QLatin1String("$versfilter"), QLatin1String("'07.08.001', "));
        antwort += vorlage;
    } else if (seite == QLatin1String("show_versionspruefung.html")) {
        QString vorlage = lese_vorlage(seite);
        vorlage.replace(QLatin1String("$vername"), QLatin1String("1.2.3"));
        vorlage.replace(QLatin1String("$tabelle"), pruefzeilen());
        vorlage.replace(QLatin1String("$kat1filter"), QLatin1String("'kat1filter', "));
        vorlage.replace(QLatin1String("$kat2filter"), QLatin1String("'kat2filter', "));
        vorlage.replace(QLatin1String("$userfilter"),
                        QLatin1Char('\'') + QString::fromLatin1(BEISPIEL_BENUTZER).toLower() + QLatin1String("', "));
        antwort += vorlage;
    } else {
        antwort += QLatin1String("???");
    }
    sende_daten(antwort);
}
