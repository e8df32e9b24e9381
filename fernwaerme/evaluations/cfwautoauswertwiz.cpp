/*
 * Supplies the automatic-evaluation wizard with district-heating data. The constructor offers the
 * years of the loaded networks, fuelle_netzbetreiber() lists the operators of the chosen year, and
 * pruefe_datenbasis() decides whether the faults of that year permit an evaluation. The members
 * fpruefung_vorgabe, fstoerungen_geprueft and fpruefung_ok carry the state between these steps.
 */
#include "fernwaerme/evaluations/cfwautoauswertwiz.h"

#include "fernwaerme/evaluations/fw_auswertungsdaten.h"
#include "fernwaerme/model/registrierung_fernwaerme.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/ccombobox.h"

#include <QLabel>

CFWAutoAuswertWiz::CFWAutoAuswertWiz(QWidget* eltern, const CQString& name, bool, Qt::WindowFlags flags)
    : CBasisAutoAuswertWiz(eltern, flags, CQString("fernwaerme"))
{
    if (!name.isEmpty()) setObjectName(name);
    const unsigned int kunde = gib_ovmisc_kundenversion();
    // For these two customer versions fuelle_netzbetreiber() preselects "Alle" instead of the
    // operator used last.
    fpruefung_vorgabe = kunde == 9 || kunde == 79;
    const std::set<int> jahre = fw_netzjahre();
    setze_berichtsjahre(QList<int>(jahre.begin(), jahre.end()));
}

CFWAutoAuswertWiz::~CFWAutoAuswertWiz() = default;

void CFWAutoAuswertWiz::pruefe_datenbasis()
{
    const int jahr = gib_gewaehltes_jahr();
    fjahr = jahr;
    error_text->hide();
    // A passed check is remembered: while the flag is set, a further call only stores the year and
    // hides the error text.
    if (fstoerungen_geprueft) return;

    // A year that is no number checks nothing and passes nothing.
    bool fehlerhaft = jahr < 0;
    for (CFWNetz* netz : jahr < 0 ? std::vector<CFWNetz*>() : fw_netze_des_jahres(jahr)) {
        if (!netz) continue;
        for (CFWStoerung* stoerung : fw_stoerungen_des_netzes(*netz)) {
            // Status 2 alone blocks the evaluation; the first such fault ends both loops.
            if (stoerung && fw_pruefstatus(*stoerung) == 2) {
                fehlerhaft = true;
                break;
            }
        }
        if (fehlerhaft) break;
    }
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

void CFWAutoAuswertWiz::fuelle_netzbetreiber()
{
    const int jahr = gib_gewaehltes_jahr();
    const QString zuletzt = gib_sv_fernwaerme_evu_zuletzt_verwendet().gib_qwert();
    std::set<CQString> texte;
    // The set sorts the operators and drops duplicates, so an operator with three networks appears
    // once.
    if (jahr >= 0)
        for (CFWNetz* netz : fw_geladene_netze())
            if (netz && fw_jahr(fw_schluessel(*netz)) == jahr) texte.insert(fw_evu(fw_schluessel(*netz)));

    fnetzbetreiber_nummern.clear();
    fEVUCombo->clear();
    int position = 0;
    for (const CQString& text : texte) {
        // Combo box and number list grow in step, so the list size before appending is the index
        // of this entry. For "A", "B", "C" with "B" used last, position becomes 1; without a match
        // it stays 0.
        if (text == zuletzt) position = fnetzbetreiber_nummern.size();
        fEVUCombo->addItem(QStringLiteral("%1 %2").arg(QString(text), QString(fw_netzbetreibername(text))));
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
