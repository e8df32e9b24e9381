/*
 * Turns HTML templates into finished documents for one fault. Each writer first makes the fault
 * the current one, because the variable expansion is not handed it, then finds the template and
 * sends its lines through schreibe_vorlage into the caller's stream. The two forms with a logo
 * copy it into the working directory afterwards, and only if the template could be read.
 */
#include "zevav/entry/reports/berichtsformulare.h"

#include "zevav/entry/reports/berichtsvorlagen.h"
#include "zevav/model/cstoerung.h"

#include "foundation/core/io/csystemallg.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/widgethilfen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QFileInfo>
#include <QStringList>
#include <QTextStream>

namespace {

const char* const LOGO_ABSCHALTFORMULAR = "logo_abschaltformular.png";

void protokolliere(const char* text, const QString& wert)
{
    CQCat::gib_instanz()->error(CQString(QString::fromLatin1(text).arg(wert)));
}

// A name part from fault data made a plain file name: no folder separators,
// drive marks or control characters survive.
QString als_dateiname(const QString& text)
{
    // Works on a copy, character by character, so the length stays the same: "12/3:4" becomes
    // "12_3_4".
    QString name = text;
    for (QChar& z : name)
        if (z == QLatin1Char('/') || z == QLatin1Char('\\') || z == QLatin1Char(':') || z.unicode() < 0x20)
            z = QLatin1Char('_');
    return name;
}

// Customer version 20: the switch-off files carry the operator number.
QString mit_evu_praefix(const CStoerung& stoerung, const char* name)
{
    const QString n = QString::fromLatin1(name);
    if (gib_ovmisc_kundenversion() != 20) return n;
    // With operator number "123" the name "abschaltformular.html" becomes
    // "123_abschaltformular.html". Only the number is cleaned, as the name itself is a constant of
    // this code.
    return als_dateiname(stoerung.gib_schluessel().evunummer) + QLatin1Char('_') + n;
}

// The found logo into the working directory under ziel_name, unless a
// non-empty file of that name is there; a failed copy is not reported.
void kopiere_logo(const QString& quelle, const QString& ziel_name)
{
    const QString ziel = gib_arbeitsverzeichnis_dir().absolutePath() + QLatin1Char('/') + ziel_name;
    const QFileInfo info(ziel);
    // An empty file does not count as present, so a copy that left nothing behind is tried again
    // next time.
    if (info.exists() && info.size() > 0) return;
    setze_wartecursor(true, false);
    CSystemAllg::kopiere_datei(quelle.toStdString(), ziel.toStdString());
    setze_wartecursor(false, false);
}

}  // namespace

bool lies_vorlage(const CQString& pfad, QStringList& zeilen)
{
    // Cleared before the file is opened, so a failure leaves the caller with an empty list and not
    // with old lines.
    zeilen.clear();
    CQIODatei datei(pfad);
    // The search for a support file can yield an empty path; it is caught here and logged like a
    // file that will not open.
    if (pfad.isEmpty() || !datei.oeffne(true, false, true, false, false)) {
        protokolliere("Konnte %1 nicht oeffnen.", pfad);
        return false;
    }
    QTextStream* ein = datei.gib_stream();
    while (ein && !ein->atEnd()) zeilen << ein->readLine();
    datei.schliesse();
    return true;
}

bool schreibe_vorlage(QTextStream& seite, const CQString& pfad, int index)
{
    QStringList zeilen;
    // The whole template is read before the first line is written, so a file that cannot be opened
    // adds nothing to the stream.
    if (!lies_vorlage(pfad, zeilen)) return false;
    for (const QString& z : zeilen) {
        CQString zeile(z);
        seite << ersetze_variablen(zeile, index, true) << '\n';
    }
    return true;
}

void schreibe_abschaltformular(QTextStream& seite, CStoerung& stoerung)
{
    setze_aktuelle_stoerung(&stoerung);
    const QString vorlage = suche_support_datei(mit_evu_praefix(stoerung, "abschaltformular.html"), false, true);
    if (!schreibe_vorlage(seite, CQString(vorlage), 1)) return;
    const QString logo_name = mit_evu_praefix(stoerung, LOGO_ABSCHALTFORMULAR);
    const QString logo = suche_support_datei(logo_name, false, true);
    // The form is already in the stream at this point; a missing logo is only logged and does not
    // take the text back.
    if (logo.isEmpty()) {
        protokolliere("Konnte %1 nicht finden.", logo_name);
        return;
    }
    kopiere_logo(logo, logo_name);
}

void schreibe_benachrichtigung(QTextStream& seite, CStoerung& stoerung)
{
    setze_aktuelle_stoerung(&stoerung);
    const QString vorlage = suche_support_datei(QStringLiteral("benachrichtigung.html"), false, true);
    if (!schreibe_vorlage(seite, CQString(vorlage), 1)) return;
    const QString logo_name = QStringLiteral("logo_benachrichtigung.png");
    const QString logo = suche_support_datei(logo_name, false, true);
    // Opened only to find out whether the logo can be read; the copying itself is done by path.
    QFile probe(logo);
    if (logo.isEmpty() || !probe.open(QIODevice::ReadOnly)) {
        protokolliere("Konnte %1 nicht oeffnen.", logo_name);
        return;
    }
    probe.close();
    kopiere_logo(logo, QString::fromLatin1(LOGO_ABSCHALTFORMULAR));
}

void schreibe_formular(QTextStream& seite, CStoerung& stoerung, const CQString& pfad)
{
    setze_aktuelle_stoerung(&stoerung);
    // The result is dropped: a template that cannot be opened shows up only in the log.
    schreibe_vorlage(seite, pfad, 1);
}
