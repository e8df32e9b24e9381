/*
 * Supplies the shared copy wizard with the water kinds, class name and texts.
 */
#include "wasser/navigation/cwasserwiz.h"

#include <QCoreApplication>

namespace {

// A free function, since its result is needed for the base constructor, before any member of
// CWasserWiz exists. The texts are translated on each call, so they follow the translators
// installed at that time.
SSektorKopierWizArt wasser_art()
{
    SSektorKopierWizArt art;
    art.art_min = CWasserWiz::ART_MIN;
    art.art_max = CWasserWiz::ART_MAX;
    art.art_kopieren = CWasserWiz::ART_KOPIEREN;
    art.klasse = CQString("CWasserWiz");
    art.titel = CQString(QCoreApplication::translate("CWasserWiz", "Wasser-Netzdaten Kopieren"));
    art.hinweis = CQString(QCoreApplication::translate(
        "CWasserWiz", "Eingabe des Berichtsjahres, in welches die Wassernetze des Vorjahres kopiert werden."));
    return art;
}

}  // namespace

CWasserWiz::CWasserWiz(QWidget* eltern, Qt::WindowFlags flags, int art)
    : CSektorKopierWiz(eltern, flags, art, wasser_art())
{
    setObjectName(QStringLiteral("CWasserWiz"));
}

CWasserWiz::~CWasserWiz() = default;
