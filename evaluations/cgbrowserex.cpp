/*
 * Routes a document name to whatever can display it: this rich-text view, oeffne_dokument for PDF
 * files, or zeige_url for web addresses and remaining types. The address prefix is tested first,
 * then the file extension, and plain paths and file URLs are both accepted. The name is stored
 * before that choice, so lies_quelltext can read the file as raw text even when the view never
 * showed it.
 */
#include "evaluations/cgbrowserex.h"

#include "browser/zeige_url.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/einstellungswerte.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QUrl>

namespace {

bool ist_web_adresse(const QString& name)
{
    return name.left(7) == QLatin1String("http://") || name.left(8) == QLatin1String("https://") ||
           name.left(6) == QLatin1String("ftp://");
}

// The name as a path of this system: a file URL loses its scheme, a
// network name keeps its form with the system's separators.
QString gib_dateipfad(const QString& name, bool datei_url)
{
    if (datei_url) {
        const QString lokal = QUrl(name, QUrl::TolerantMode).toLocalFile();
        if (!lokal.isEmpty()) return QDir::toNativeSeparators(lokal);
        QString pfad = name;
        pfad.remove(QStringLiteral("file:///"), Qt::CaseInsensitive);
        pfad.remove(QStringLiteral("file:"), Qt::CaseInsensitive);
        return QDir::toNativeSeparators(pfad);
    }
    if (name.startsWith(QLatin1Char('\\')) || name.startsWith(QLatin1String("//")))
        return QDir::toNativeSeparators(name);
    return name;
}

}  // namespace

CGBrowserEx::CGBrowserEx(QWidget* eltern) : QTextBrowser(eltern)
{
    // A clicked link emits anchorClicked but does not change the page by itself.
    setOpenLinks(false);
    setOpenExternalLinks(true);
}

void CGBrowserEx::zeige_quelle(const CQString& quelle, bool direkt)
{
    fquelle = quelle;
    if (quelle.isEmpty()) return;
    const bool datei_url = quelle.left(5) == QLatin1String("file:");
    const QUrl ansicht = datei_url ? QUrl(quelle, QUrl::TolerantMode) : QUrl::fromLocalFile(quelle);
    if (direkt) {
        setSource(ansicht);
        return;
    }
    if (ist_web_adresse(quelle)) {
        zeige_url(quelle, true);
        return;
    }
    // Only the text after the last dot counts, so paths and file URLs work alike, and Report.HTML
    // gives html.
    const QString endung = QFileInfo(quelle).suffix().toLower();
    if (endung == QLatin1String("xml") || endung == QLatin1String("txt") || endung == QLatin1String("htm") ||
        endung == QLatin1String("html")) {
        qDebug() << QStringLiteral("URL: %1").arg(ansicht.toString());
        setze_wartecursor(true);
        setSource(ansicht);
        setze_wartecursor(false);
        return;
    }
    const QString pfad = gib_dateipfad(quelle, datei_url);
    if (endung == QLatin1String("pdf")) {
        if (oeffne_dokument(CQString(pfad))) return;
        // The setting is read only after opening has failed, to choose between the two messages.
        const CQString leser = gib_text_einstellung("/Privat/pdfReader");
        QString text;
        if (leser.isEmpty())
            text = tr("Kein PDF Viewer spezifiziert !") + QLatin1Char('\n') +
                   tr("Oder der PDF Viewer ist nicht mit der Endung 'pdf' verknüpft.") + QLatin1Char('\n') +
                   tr("Bitte verwenden Sie den Eigenschaften-Dialog.") + QLatin1Char('\n');
        else
            text = tr("Der PDF Viewer") + QStringLiteral("\n\n") + leser + QStringLiteral("\n\n") +
                   tr("konnte nicht gestartet werden !") + QLatin1Char('\n') +
                   tr("Bitte prüfen Sie, ob das Programm am angegebenen Ort existiert.");
        CQMessageBox::information(gib_hauptwidget(), gib_programmname(), CQString(text), QMessageBox::Ok);
        return;
    }
    zeige_url(pfad, false);
}

CQString CGBrowserEx::lies_quelltext() const
{
    QString pfad = fquelle;
    // QFile needs a path, not a URL. An empty result can also mean that the file itself is empty.
    if (pfad.left(5) == QLatin1String("file:")) pfad = gib_dateipfad(pfad, true);
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text)) return CQString();
    QTextStream strom(&datei);
    return CQString(strom.readAll());
}
