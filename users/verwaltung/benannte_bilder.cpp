/*
 * Hands out icons and pixmaps by name from one resource folder. Each of the two general lookups
 * first makes sure that the compiled-in resources are registered, then passes folder and name to
 * the image loader. A macro adds an icon and a pixmap function per standard name, and these only
 * call the general lookups, so both ways share one path.
 */
#include "users/verwaltung/benannte_bilder.h"

#include "foundation/widgets/pixmaps.h"

#include <QtGlobal>

// The pictures are compiled into the library; a static library needs its
// resources registered by hand.
static void registriere_bildressourcen()
{
    // Q_INIT_RESOURCE declares a function of the global namespace and does not work inside a
    // namespace. That is why this function stands outside the anonymous namespace that holds its
    // caller.
    Q_INIT_RESOURCE(benannte_bilder);
}

namespace {
void stelle_ressourcen_bereit()
{
    // The comma expression makes the registration the initialiser of a local static, so it runs at
    // the first lookup and not again, even with several threads.
    static const bool bereit = (registriere_bildressourcen(), true);
    (void)bereit;
}
}  // namespace

const CQString& gib_bildverzeichnis()
{
    static const CQString verzeichnis(STANDARD_BILDORDNER);
    return verzeichnis;
}

QIcon gib_icon(const CQString& name)
{
    stelle_ressourcen_bereit();
    return erzeuge_icon(gib_bildverzeichnis(), name, true);
}

const QPixmap& gib_pixmap(const CQString& name, int groesse, int weiteres)
{
    stelle_ressourcen_bereit();
    return *lade_pixmap(gib_bildverzeichnis(), name, groesse, weiteres, true);
}

const QStringList& gib_standard_bildnamen()
{
    // Nothing ties this list to the macro calls below: a new name needs an entry here, a macro
    // call in the same place and its pair of declarations in the header.
    static const QStringList namen = {
        "stoeconf",   "editcopy",       "configure",  "up",         "rightarrow",
        "lock",       "netzexport_vdn", "filenew",    "magnify",    "folderopen",
        "settings",   "fileopen",       "leftarrow",  "down",       "editdelete",
        "data",       "netzdata",       "import_ns",  "netzcopy",   "check",
        "gear",       "viewtext",       "editpaste",  "filesaveas", "mail",
        "netzfilter", "help",           "rotate_ccw", "print",      "minicrossdisabled",
        "wizard",     "such",           "crop",       "netzdelete", "minicross",
        "exit",       "math_matrix",    "math_sum",   "netzcheck"};
    return namen;
}

// #name turns the token into the looked-up text and ## joins it to the function name: check gives
// gib_icon_check() and gib_pixmap_check(), both asking for "check".
#define ORV_BENANNTES_BILD(name)                                \
    QIcon gib_icon_##name()                                     \
    {                                                           \
        return gib_icon(CQString(#name));                       \
    }                                                           \
    const QPixmap& gib_pixmap_##name(int groesse, int weiteres) \
    {                                                           \
        return gib_pixmap(CQString(#name), groesse, weiteres);  \
    }

ORV_BENANNTES_BILD(stoeconf)
ORV_BENANNTES_BILD(editcopy)
ORV_BENANNTES_BILD(configure)
ORV_BENANNTES_BILD(up)
ORV_BENANNTES_BILD(rightarrow)
ORV_BENANNTES_BILD(lock)
ORV_BENANNTES_BILD(netzexport_vdn)
ORV_BENANNTES_BILD(filenew)
ORV_BENANNTES_BILD(magnify)
ORV_BENANNTES_BILD(folderopen)
ORV_BENANNTES_BILD(settings)
ORV_BENANNTES_BILD(fileopen)
ORV_BENANNTES_BILD(leftarrow)
ORV_BENANNTES_BILD(down)
ORV_BENANNTES_BILD(editdelete)
ORV_BENANNTES_BILD(data)
ORV_BENANNTES_BILD(netzdata)
ORV_BENANNTES_BILD(import_ns)
ORV_BENANNTES_BILD(netzcopy)
ORV_BENANNTES_BILD(check)
ORV_BENANNTES_BILD(gear)
ORV_BENANNTES_BILD(viewtext)
ORV_BENANNTES_BILD(editpaste)
ORV_BENANNTES_BILD(filesaveas)
ORV_BENANNTES_BILD(mail)
ORV_BENANNTES_BILD(netzfilter)
ORV_BENANNTES_BILD(help)
ORV_BENANNTES_BILD(rotate_ccw)
ORV_BENANNTES_BILD(print)
ORV_BENANNTES_BILD(minicrossdisabled)
ORV_BENANNTES_BILD(wizard)
ORV_BENANNTES_BILD(such)
ORV_BENANNTES_BILD(crop)
ORV_BENANNTES_BILD(netzdelete)
ORV_BENANNTES_BILD(minicross)
ORV_BENANNTES_BILD(exit)
ORV_BENANNTES_BILD(math_matrix)
ORV_BENANNTES_BILD(math_sum)
ORV_BENANNTES_BILD(netzcheck)

#undef ORV_BENANNTES_BILD
