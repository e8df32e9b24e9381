#include "fernwaerme/evaluations/cfwwiz.h"

#include "fernwaerme/evaluations/fw_auswertungsdaten.h"
#include "foundation/steuer/cqcat.h"

#include <QDate>

#include <set>

CFWWiz::CFWWiz(QWidget* eltern, const CQString&, int, Qt::WindowFlags flags, int art) : CCMeldungWiz(eltern, flags, art)
{
    if (art < ART_MIN || art > ART_MAX) {
        CQCat::gib_instanz()->error(CQString(tr("%1: ungültige Art-Kennziffer (%2)! Zulässig (%3 - %4)")
                                                 .arg(QStringLiteral("CFWWiz"))
                                                 .arg(art)
                                                 .arg(ART_MIN)
                                                 .arg(ART_MAX)));
        fabbruch = true;
        return;
    }
    if (!fabbruch && !bereite_seiten_vor()) fabbruch = true;
}

CFWWiz::~CFWWiz() = default;

bool CFWWiz::bereite_seiten_vor()
{
    if (fart != ART_NETZE_KOPIEREN) return true;
    const int jahr = QDate::currentDate().year();
    zeige_jahrauswahl(false);
    zeige_jahreingabe(true);
    zeige_netzbetreiber(false);
    zeige_netznr(false);
    setWindowTitle(tr("Fernwärme-Netzdaten Kopieren"));
    const CQString text(tr("Eingabe des Berichtsjahres, in welches die Fernwärmenetze des Vorjahres kopiert werden."));
    setze_untertitel(ui_meldungwiz::SEITE_JAHR, text);
    setze_hinweis(ui_meldungwiz::SEITE_JAHR, text);
    entferne_dateiseite();
    setze_jahr(jahr);
    erlaube_weiter(true);
    setButtonText(QWizard::FinishButton, tr("Kopieren"));
    erlaube_fertig(true);
    // The year list stays hidden; without networks it warns and fails.
    const std::set<int> jahre = fw_netzjahre();
    if (jahre.empty()) return setze_jahre(jahre, 0, 0) >= 0;
    return setze_jahre(jahre, *jahre.begin(), *jahre.rbegin()) >= 0;
}

void CFWWiz::jahr_geaendert() {}

void CFWWiz::seite_gezeigt(int seite)
{
    if (fart != ART_NETZE_KOPIEREN || seite != ui_meldungwiz::SEITE_JAHR) return;
    erlaube_weiter(true);
    setButtonText(QWizard::FinishButton, tr("Kopieren"));
    erlaube_fertig(true);
}
