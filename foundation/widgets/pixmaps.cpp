/*
 * Resolves an image name and size to a PNG path, loads it once and hands out pointers into a
 * shared registry. Icons are put together from these registered pixmaps, so repeated icons do not
 * read the files again. With a folder given, the path is built directly; without one, the support
 * search comes first and the built-in folder last. The grey conversion works on its own copy and
 * leaves the registry alone.
 */
#include "foundation/widgets/pixmaps.h"

#include "foundation/steuer/verzeichnisse.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

#include <map>
#include <memory>
#include <tuple>

const char* const STANDARD_BILDORDNER = ":/Orvesta_common/images/default/";

namespace {
// Keyed by the file actually loaded, so that no pixmap is handed out for
// another folder; "" for a file that was not found.
struct CPixmapSchluessel {
    QString fpfad;
    QString fname;
    int fgroesse;
    // Takes part in the key only: the same file requested with 0 and with 1 is loaded twice and
    // gives two pixmaps.
    int fweiteres;

    bool operator<(const CPixmapSchluessel& andere) const
    {
        return std::tie(fpfad, fname, fgroesse, fweiteres) <
               std::tie(andere.fpfad, andere.fname, andere.fgroesse, andere.fweiteres);
    }
};

std::map<CPixmapSchluessel, std::unique_ptr<QPixmap>>& pixmap_register()
{
    static std::map<CPixmapSchluessel, std::unique_ptr<QPixmap>> liste;
    return liste;
}

QString endung(int groesse)
{
    if (groesse == 0) return QStringLiteral("_16.png");
    if (groesse == 2) return QStringLiteral(".png");
    return QStringLiteral("_22.png");
}
}  // namespace

QPixmap* lade_pixmap(const CQString& verzeichnis, const CQString& name, int groesse,
                     int weiteres, const bool& support)
{
    const QString datei = name + endung(groesse);
    QString pfad;
    if (!verzeichnis.isEmpty()) {
        // No separator is inserted, so the folder must end with a slash. The path is not checked
        // here; if loading fails, the empty pixmap stays registered under it.
        pfad = verzeichnis + datei;
    } else {
        pfad = suche_support_datei(datei, support, false);
        if (pfad.isEmpty())
            pfad = suche_support_datei(name + QStringLiteral(".png"), support, false);
        // A path that does not exist on disk is dropped, which lets the built-in picture step in
        // below.
        if (!pfad.isEmpty() && !QFile::exists(pfad)) pfad.clear();
        // Not on disk: the program's built-in picture of that name, so that
        // no button stays blank.
        if (pfad.isEmpty() && QFile::exists(QLatin1String(STANDARD_BILDORDNER) + datei))
            pfad = QLatin1String(STANDARD_BILDORDNER) + datei;
    }

    const CPixmapSchluessel schluessel{pfad, name, groesse, weiteres};
    auto& liste = pixmap_register();
    const auto gefunden = liste.find(schluessel);
    // The name is part of the key, so two missing images, both with an empty path, still get
    // separate entries.
    if (gefunden != liste.end()) return gefunden->second.get();

    auto pixmap = std::make_unique<QPixmap>();
    if (!pfad.isEmpty()) pixmap->load(pfad, nullptr, Qt::AutoColor);
    QPixmap* ergebnis = pixmap.get();
    liste.emplace(schluessel, std::move(pixmap));
    return ergebnis;
}

QIcon erzeuge_icon(const CQString& verzeichnis, const CQString& name, const bool& support)
{
    QIcon icon;
    if (!verzeichnis.isEmpty()) {
        icon.addPixmap(*lade_pixmap(verzeichnis, name, 0, 0, true), QIcon::Normal, QIcon::Off);
        icon.addPixmap(*lade_pixmap(verzeichnis, name, 1, 0, true), QIcon::Normal, QIcon::Off);
        return icon;
    }
    icon.addPixmap(*lade_pixmap(verzeichnis, name, 0, 0, support), QIcon::Normal, QIcon::Off);
    if (!suche_support_datei(name + QStringLiteral("_16.png"), support, false).isEmpty() ||
        QFile::exists(QLatin1String(STANDARD_BILDORDNER) + name + QStringLiteral("_16.png")))
        icon.addPixmap(*lade_pixmap(verzeichnis, name, 1, 0, support), QIcon::Normal, QIcon::Off);
    return icon;
}

QIcon gib_icon(const CQString& name, const bool& support)
{
    return erzeuge_icon(CQString(), name, support);
}

QIcon gib_standard_icon(const CQString& name)
{
    return erzeuge_icon(CQString(STANDARD_BILDORDNER), name, true);
}

QPixmap grau_pixmap(const QPixmap& pixmap)
{
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    pixmap.save(&puffer, "PNG");
    puffer.close();
    QImage bild;
    bild.loadFromData(daten, "PNG");
    // With 32-bit pixels setPixel takes a colour; in an indexed image it would take a palette
    // index.
    bild = bild.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb punkt = bild.pixel(x, y);
            const int mittel = (qRed(punkt) + qGreen(punkt) + qBlue(punkt)) / 3;
            // Pulls the mean towards 170 and cuts the contrast to a third: black 0 gives -56 + 170
            // = 114, white 255 gives 28 + 170 = 198.
            const int grau = (mittel - 170) / 3 + 170;
            bild.setPixel(x, y, qRgba(grau, grau, grau, qAlpha(punkt)));
        }
    }
    return QPixmap::fromImage(bild);
}
