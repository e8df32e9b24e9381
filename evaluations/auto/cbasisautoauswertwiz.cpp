#include "evaluations/auto/cbasisautoauswertwiz.h"

#include "evaluations/auto/cbasisauswertkonf.h"
#include "evaluations/auto/cbasisauswertthread.h"
#include "foundation/core/fangen.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/guihilfen.h"

#include <QDebug>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>

CBasisAutoAuswertWiz::CBasisAutoAuswertWiz(QWidget* eltern, Qt::WindowFlags flags, const CQString& sparte)
    : CCAutoAuswertWiz(eltern, flags, sparte)
{
}

CBasisAutoAuswertWiz::~CBasisAutoAuswertWiz() { qDeleteAll(fkonfigurationen); }

void CBasisAutoAuswertWiz::lese_jobdatei()
{
    einlesen(fjob_datei);
    QList<CBasisAuswertKonf*>& geladen = gib_geladene_konfigurationen();
    for (CBasisAuswertKonf* konf : geladen) {
        falleAuswListBox->addItem(konf->gib_name());
        CBasisAuswertKonf*& platz = fkonfigurationen[konf->gib_name()];
        delete platz;
        platz = konf;
    }
    // The wizard owns them now.
    geladen.clear();
}

bool CBasisAutoAuswertWiz::zeige_auswertung(QListWidgetItem* eintrag)
{
    CBasisAuswertKonf* konf = eintrag ? fkonfigurationen.value(CQString(eintrag->text()), nullptr) : nullptr;
    if (!konf) {
        signalton();
        return false;
    }
    starte_konfiguration(new CBasisAuswertKonf(*konf), gib_gewaehltes_jahr(), gib_gewaehlten_netzbetreiber(), true,
                         true, true, 3);
    return true;
}

bool CBasisAutoAuswertWiz::loesche_auswertung(QListWidgetItem* eintrag)
{
    const CQString name(eintrag ? eintrag->text() : QString());
    if (!eintrag || !fkonfigurationen.contains(name)) {
        signalton();
        return false;
    }
    QMessageBox box(QMessageBox::Question, gib_programmname(),
                    tr("Soll die Auswertung '%1' wirklich aus der Jobdatei").arg(name) + QStringLiteral("<BR>") +
                        fjob_datei + QStringLiteral("<BR>") + tr("gelöscht werden ?"),
                    QMessageBox::NoButton, this);
    QPushButton* ja = box.addButton(tr("Ja"), QMessageBox::YesRole);
    QPushButton* nein = box.addButton(tr("Nein"), QMessageBox::NoRole);
    box.setDefaultButton(nein);
    box.setEscapeButton(nein);
    box.exec();
    if (box.clickedButton() != ja) return false;
    if (!aktualisiere_jobdatei(fjob_datei, name, CQString(), CQString(), true)) return false;
    protokolliere_meldung(5, nullptr, CQString("CBasisAutoAuswert"),
                          CQString(tr("Auswertung '%1' aus der Jobdatei '%2' gelöscht.").arg(name, fjob_datei)));
    return true;
}

QList<CBasisAuswertKonf*> CBasisAutoAuswertWiz::gib_gewaehlte_konfigurationen(bool uebernahme)
{
    QList<CBasisAuswertKonf*> ergebnis;
    QSet<CBasisAuswertKonf*> gewaehlt;
    for (int i = 0; i < fauswahlAuswListBox->count(); ++i) {
        CBasisAuswertKonf* konf = fkonfigurationen.value(CQString(fauswahlAuswListBox->item(i)->text()), nullptr);
        // A name standing twice names one configuration: it goes once.
        if (!konf || gewaehlt.contains(konf)) continue;
        gewaehlt.insert(konf);
        ergebnis.append(konf);
    }
    if (!uebernahme) return ergebnis;
    for (CBasisAuswertKonf* konf : qAsConst(fkonfigurationen)) {
        if (gewaehlt.contains(konf)) continue;
        qDebug().noquote() << QStringLiteral("Lösche %1").arg(konf->gib_name());
        delete konf;
    }
    fkonfigurationen.clear();
    return ergebnis;
}
