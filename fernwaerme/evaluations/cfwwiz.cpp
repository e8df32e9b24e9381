/*
 * Sets up the shared copy wizard for district heating: fernwaerme_art() packs the range of kinds,
 * the copy kind, the texts and the source of the years into one description, which the constructor
 * passes to the base class.
 */
#include "fernwaerme/evaluations/cfwwiz.h"

#include "fernwaerme/evaluations/fw_auswertungsdaten.h"

#include <QCoreApplication>

namespace {

SSektorKopierWizArt fernwaerme_art()
{
    SSektorKopierWizArt art;
    art.art_min = CFWWiz::ART_MIN;
    art.art_max = CFWWiz::ART_MAX;
    art.art_kopieren = CFWWiz::ART_NETZE_KOPIEREN;
    art.klasse = CQString("CFWWiz");
    art.titel = CQString(QCoreApplication::translate("CFWWiz", "Fernwärme-Netzdaten Kopieren"));
    art.hinweis = CQString(QCoreApplication::translate(
        "CFWWiz", "Eingabe des Berichtsjahres, in welches die Fernwärmenetze des Vorjahres kopiert werden."));
    // A function rather than a finished list: each call reads the years of the networks loaded at
    // that moment.
    art.jahre = [] { return fw_netzjahre(); };
    return art;
}

}  // namespace

CFWWiz::CFWWiz(QWidget* eltern, const CQString&, int, Qt::WindowFlags flags, int art)
    : CSektorKopierWiz(eltern, flags, art, fernwaerme_art())
{
}

CFWWiz::~CFWWiz() = default;
