/*
 * Fills the wizard's report years and operator list and decides whether a year may be evaluated,
 * with the data coming from the sector's overrides. The year setup has to come first, because it
 * also sets fpruefung_vorgabe, which the operator list reads. A negative chosen year means no
 * valid year: it fails the check and leaves only "Alle" to choose.
 */
#include "sektor/csektorautoauswertwiz.h"

#include "foundation/gui/covmisc.h"
#include "foundation/widgets/ccombobox.h"

#include <QLabel>

CSektorAutoAuswertWiz::CSektorAutoAuswertWiz(QWidget* eltern, Qt::WindowFlags flags, const CQString& sparte)
    : CBasisAutoAuswertWiz(eltern, flags, sparte)
{
}

CSektorAutoAuswertWiz::~CSektorAutoAuswertWiz() = default;

// Calls gib_netzjahre, pure virtual here, so it needs the sector's own constructor to be running.
// The set delivers the years ascending and without duplicates.
void CSektorAutoAuswertWiz::richte_jahre_ein()
{
    const unsigned int kunde = gib_ovmisc_kundenversion();
    fpruefung_vorgabe = kunde == 9 || kunde == 79;
    const std::set<int> jahre = gib_netzjahre();
    setze_berichtsjahre(QList<int>(jahre.begin(), jahre.end()));
}

void CSektorAutoAuswertWiz::pruefe_datenbasis()
{
    const int jahr = gib_gewaehltes_jahr();
    fjahr = jahr;
    error_text->hide();
    // After a pass the faults are not scanned again while the flag stays set; a failed check
    // leaves it unset, so the next call scans anew.
    if (fstoerungen_geprueft) return;

    const bool fehlerhaft = jahr < 0 || hat_fehlerhafte_stoerung(jahr);
    if (!fehlerhaft) {
        fpruef_text.clear();
        fstoerungen_geprueft = true;
        error_text->hide();
        fpruefung_ok = true;
    } else {
        fpruef_text = jahr < 0 ? tr("Kein gültiges Berichtsjahr gewählt!")
                               : tr("Im Jahr %1 ist mindestens eine Störung fehlerhaft!").arg(jahr) +
                                     QStringLiteral("\n") +
                                     tr("Auswertung ist nur zulässig, wenn alle Störungen korrekt sind!");
        zeige_fehlertext(fpruef_text);
        fpruefung_ok = false;
    }
    pruefe_eingaben_1_slot();
}

void CSektorAutoAuswertWiz::fuelle_netzbetreiber()
{
    const int jahr = gib_gewaehltes_jahr();
    const QString zuletzt = gib_zuletzt_verwendet();
    const std::set<CQString> texte = jahr >= 0 ? gib_betreiber_des_jahres(jahr) : std::set<CQString>();

    fnetzbetreiber_nummern.clear();
    fEVUCombo->clear();
    int position = 0;
    // Combo entries and fnetzbetreiber_nummern grow in step, so one index serves both; position
    // stays 0 when the last used operator is not among them.
    for (const CQString& text : texte) {
        if (text == zuletzt) position = fnetzbetreiber_nummern.size();
        fEVUCombo->addItem(QStringLiteral("%1 %2").arg(QString(text), QString(gib_betreibername(text))));
        fnetzbetreiber_nummern.append(text);
    }
    const QString alle = QStringLiteral("Alle");
    fEVUCombo->addItem(alle);
    fnetzbetreiber_nummern.append(alle);
    if (fpruefung_vorgabe)
        fEVUCombo->setze_aktuellen_text(CQString(alle));
    else
        fEVUCombo->setCurrentIndex(position);
}
