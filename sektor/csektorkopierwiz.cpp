#include "sektor/csektorkopierwiz.h"

#include "foundation/steuer/cqcat.h"

#include <QDate>

CSektorKopierWiz::CSektorKopierWiz(QWidget* eltern, Qt::WindowFlags flags, int art, const SSektorKopierWizArt& sparte)
    : CCMeldungWiz(eltern, flags, art), fsparte(sparte)
{
    if (art < fsparte.art_min || art > fsparte.art_max) {
        CQCat::gib_instanz()->error(CQString(tr("%1: ungültige Art-Kennziffer (%2)! Zulässig (%3 - %4)")
                                                 .arg(QString(fsparte.klasse))
                                                 .arg(art)
                                                 .arg(fsparte.art_min)
                                                 .arg(fsparte.art_max)));
        fabbruch = true;
        return;
    }
    if (!fabbruch && !bereite_seiten_vor()) fabbruch = true;
}

CSektorKopierWiz::~CSektorKopierWiz() = default;

bool CSektorKopierWiz::bereite_seiten_vor()
{
    if (fart != fsparte.art_kopieren) return true;
    zeige_jahrauswahl(false);
    zeige_jahreingabe(true);
    zeige_netzbetreiber(false);
    zeige_netznr(false);
    setWindowTitle(fsparte.titel);
    setze_untertitel(ui_meldungwiz::SEITE_JAHR, fsparte.hinweis);
    setze_hinweis(ui_meldungwiz::SEITE_JAHR, fsparte.hinweis);
    entferne_dateiseite();
    setze_jahr(QDate::currentDate().year());
    erlaube_weiter(true);
    setButtonText(QWizard::FinishButton, tr("Kopieren"));
    erlaube_fertig(true);
    if (!fsparte.jahre) return true;
    // The year list stays hidden; without networks it warns and fails.
    const std::set<int> jahre = fsparte.jahre();
    if (jahre.empty()) return setze_jahre(jahre, 0, 0) >= 0;
    return setze_jahre(jahre, *jahre.begin(), *jahre.rbegin()) >= 0;
}

void CSektorKopierWiz::jahr_geaendert() {}

void CSektorKopierWiz::seite_gezeigt(int seite)
{
    if (fart != fsparte.art_kopieren || seite != ui_meldungwiz::SEITE_JAHR) return;
    erlaube_weiter(true);
    setButtonText(QWizard::FinishButton, tr("Kopieren"));
    erlaube_fertig(true);
}
