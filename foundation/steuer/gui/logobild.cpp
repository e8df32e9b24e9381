/*
 * Finds the logo file, loads it into one pixmap shared by all callers and shows it on a label, or
 * hides the label.
 */
#include "foundation/steuer/gui/logobild.h"

#include "foundation/steuer/verzeichnisse.h"

#include <QFileInfo>
#include <QLabel>
#include <QPixmap>

QPixmap* gib_logo_pixmap(const QString& ordner)
{
    // Loaded once, kept for the whole run.
    static QPixmap* logo = nullptr;
    if (logo) return logo;

    const QString link = gib_logo_url(ordner, false, false, true);
    if (!link.startsWith(QLatin1String("./"))) return nullptr;
    // The link names the file in the target folder of gib_logo_url.
    const QString ziel = ordner.isEmpty() ? gib_dokumente_dir().absolutePath() : ordner;
    // mid(2) drops the "./": the link "./logo.png" with the folder "/daten" gives
    // "/daten/logo.png".
    const QString datei = ziel + QLatin1Char('/') + link.mid(2);
    // A miss is not remembered, so the next call searches again.
    if (!QFileInfo(datei).isFile()) return nullptr;
    auto* bild = new QPixmap();
    bild->load(datei);
    logo = bild;
    return logo;
}

void zeige_logo(QLabel* label)
{
    if (!label) return;
    QPixmap* logo = gib_logo_pixmap(QString());
    if (!logo) {
        label->hide();
        return;
    }
    label->setScaledContents(false);
    label->setPixmap(*logo);
    label->setMinimumSize(logo->size());
}
