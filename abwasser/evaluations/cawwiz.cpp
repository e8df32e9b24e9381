#include "abwasser/evaluations/cawwiz.h"

#include "foundation/steuer/cqcat.h"

#include <QDate>

CAWWiz::CAWWiz(QWidget* eltern, const CQString&, bool, Qt::WindowFlags flags, int art)
    : CCMeldungWiz(eltern, flags, art)
{
    if (art < ART_MIN || art > ART_MAX) {
        CQCat::gib_instanz()->error(CQString(tr("%1: ungültige Art-Kennziffer (%2)! Zulässig (%3 - %4)")
                                                 .arg(QStringLiteral("CAWWiz"))
                                                 .arg(art)
                                                 .arg(ART_MIN)
                                                 .arg(ART_MAX)));
        fabbruch = true;
        return;
    }
    if (!fabbruch && !richte_ein()) fabbruch = true;
}

CAWWiz::~CAWWiz() = default;

bool CAWWiz::richte_ein()
{
    if (fart != ART_NETZE_KOPIEREN) return true;
    zeige_jahrauswahl(false);
    zeige_jahreingabe(true);
    zeige_netzbetreiber(false);
    zeige_netznr(false);
    setWindowTitle(tr("Abwasser-Netzdaten Kopieren"));
    const CQString text(tr("Eingabe des Berichtsjahres, in welches die Abwassernetze des Vorjahres kopiert werden."));
    setze_untertitel(ui_meldungwiz::SEITE_JAHR, text);
    setze_hinweis(ui_meldungwiz::SEITE_JAHR, text);
    entferne_dateiseite();
    setze_jahr(QDate::currentDate().year());
    erlaube_weiter(true);
    setButtonText(QWizard::FinishButton, tr("Kopieren"));
    erlaube_fertig(true);
    return true;
}

void CAWWiz::jahr_geaendert() {}

void CAWWiz::seite_gezeigt(int seite)
{
    if (fart != ART_NETZE_KOPIEREN || seite != ui_meldungwiz::SEITE_JAHR) return;
    erlaube_weiter(true);
    setButtonText(QWizard::FinishButton, tr("Kopieren"));
    erlaube_fertig(true);
}
