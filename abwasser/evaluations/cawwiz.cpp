/*
 * Describes the sewage copy wizard to the shared one: permitted kinds, the copying kind, title and
 * hint.
 */
#include "abwasser/evaluations/cawwiz.h"

#include <QCoreApplication>

namespace {

SSektorKopierWizArt abwasser_art()
{
    SSektorKopierWizArt art;
    art.art_min = CAWWiz::ART_MIN;
    art.art_max = CAWWiz::ART_MAX;
    art.art_kopieren = CAWWiz::ART_NETZE_KOPIEREN;
    art.klasse = CQString("CAWWiz");
    art.titel = CQString(QCoreApplication::translate("CAWWiz", "Abwasser-Netzdaten Kopieren"));
    art.hinweis = CQString(QCoreApplication::translate(
        "CAWWiz", "Eingabe des Berichtsjahres, in welches die Abwassernetze des Vorjahres kopiert werden."));
    return art;
}

}  // namespace

// The description is built by a free function because it is needed before the base, and so this
// object, exists.
CAWWiz::CAWWiz(QWidget* eltern, const CQString&, bool, Qt::WindowFlags flags, int art)
    : CSektorKopierWiz(eltern, flags, art, abwasser_art())
{
}

CAWWiz::~CAWWiz() = default;
