// Common base of the sector wizards of the automatic evaluations: holds the
// configurations of the chosen job file by name, shows or deletes one, and
// hands the chosen ones to the run.
#pragma once

#include "evaluations/auto/ccautoauswertwiz.h"

#include <QList>
#include <QMap>

class CBasisAuswertKonf;

class CBasisAutoAuswertWiz : public CCAutoAuswertWiz {
    Q_OBJECT
public:
    CBasisAutoAuswertWiz(QWidget* eltern, Qt::WindowFlags flags, const CQString& sparte);
    // Deletes every configuration still held.
    ~CBasisAutoAuswertWiz() override;

    void lese_jobdatei() override;
    bool zeige_auswertung(QListWidgetItem* eintrag) override;
    bool loesche_auswertung(QListWidgetItem* eintrag) override;

    // The configurations of the chosen entries, from the top; a name chosen
    // twice gives its configuration once. With uebernahme they belong to the
    // caller and the rest are deleted; without, the wizard keeps them.
    QList<CBasisAuswertKonf*> gib_gewaehlte_konfigurationen(bool uebernahme);

    QMap<CQString, CBasisAuswertKonf*> fkonfigurationen;
};
