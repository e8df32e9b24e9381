// The result window's row actions: opening marked rows, the context menu
// and the list actions, sent to the control as batches.
#include "evaluations/cbasisauswertungpresentation.h"

#include "evaluations/cbasisauswertungen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cvariablebasis.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/sprachcode.h"
#include "foundation/widgets/ctable.h"
#include "users/verwaltung/benannte_bilder.h"
#include "users/db/cbvdatabase.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

CVariableSteuer<int>& gib_sv_anzahl_masken()
{
    static auto* variable = new CVariableSteuer<int>("/Privat/Anzahl_Masken", 99999999, CLIENT_ONLY, "");
    return *variable;
}

namespace {

int gib_maskenanzahl()
{
    const int wert = gib_sv_anzahl_masken().gib_wert();
    return wert == 99999999 ? 10 : wert;
}

}  // namespace

QVector<int> CBasisAuswertungPresentation::gib_markierte_zeilen() const
{
    QVector<int> zeilen;
    if (!ftabelle)
        return zeilen;
    const QList<QTableWidgetSelectionRange> bereiche = ftabelle->selectedRanges();
    for (int z = 0; z < ftabelle->rowCount(); ++z) {
        for (const QTableWidgetSelectionRange& b : bereiche) {
            if (z >= b.topRow() && z <= b.bottomRow()) {
                zeilen.append(z);
                break;
            }
        }
    }
    return zeilen;
}

bool CBasisAuswertungPresentation::ist_administrator_recht() { return ist_administrator(); }

bool CBasisAuswertungPresentation::darf_loeschen()
{
    // Not registered counts as the default 1.
    const EBool jeder = gib_ebool_einstellung("/Orvesta/Loeschen_Stoerungen_ueber_Liste");
    return ist_administrator_recht() || jeder == E_JA || jeder == E_NICHT_GESETZT;
}

bool CBasisAuswertungPresentation::darf_verschieben() { return gib_ux_modus() == 0 && ist_administrator_recht(); }

void CBasisAuswertungPresentation::fmaskebutton_clicked()
{
    int hoechstens = gib_maskenanzahl();
    if (hoechstens < 1)
        hoechstens = 1;
    int gesendet = 0;
    for (int zeile : gib_markierte_zeilen()) {
        emit event_in_zeile_signal(zeile);
        if (++gesendet >= hoechstens)
            break;
    }
}

void CBasisAuswertungPresentation::table_doubleclicked(int row, int, int button, const QPoint&)
{
    if (row >= 0 && button == 1)
        emit event_in_zeile_signal(row);
}

void CBasisAuswertungPresentation::table_cellDoubleClicked(int arow, int) { emit event_in_zeile_signal(arow); }

void CBasisAuswertungPresentation::table_mouseReleaseEvent()
{
    if (ftabelle)
        table_RMouseclicked(ftabelle->currentRow(), ftabelle->currentColumn(), 2, QPoint());
}

QMenu* CBasisAuswertungPresentation::baue_kontextmenue()
{
    if (!fauswertung || !ftabelle || !fauswertung->mit_loeschen() || gib_markierte_zeilen().isEmpty())
        return nullptr;
    auto* menue = new QMenu(ftabelle);
    auto eintrag = [menue](const QString& name, const QString& text, const QString& tipp) {
        QAction* aktion = menue->addAction(text);
        aktion->setObjectName(name);
        aktion->setStatusTip(tipp);
        return aktion;
    };
    QAction* loeschen = eintrag(QStringLiteral("loeschen"), fauswertung->gib_text_loeschen(),
                                fauswertung->gib_tipp_loeschen());
    loeschen->setIcon(gib_icon(CQString("minicross")));
    loeschen->setEnabled(darf_loeschen());
    connect(loeschen, &QAction::triggered, this, &CBasisAuswertungPresentation::deleteFromList);
    if (gib_ux_modus() == 0) {
        QAction* verschieben = eintrag(QStringLiteral("verschieben"), fauswertung->gib_text_verschieben(),
                                       umlaute_aus_kuerzeln(CQString("St#oerung in eine anderes Netz verschieben")));
        verschieben->setIcon(gib_icon(CQString("netzcopy")));
        verschieben->setEnabled(ist_administrator_recht());
        connect(verschieben, &QAction::triggered, this, &CBasisAuswertungPresentation::moveFromList);
    }
    QAction* maske = eintrag(QStringLiteral("maske"), tr("Maske"),
                             umlaute_aus_kuerzeln(CQString("St#oerung in der Bearbeitungsmaske anzeigen")));
    connect(maske, &QAction::triggered, this, &CBasisAuswertungPresentation::fmaskebutton_clicked);
    if (fauswertung->mit_bearbeitung_abgeschlossen()) {
        QAction* fertig = eintrag(QStringLiteral("abgeschlossen"), fauswertung->gib_text_bearbeitung_abgeschlossen(),
                                  fauswertung->gib_tipp_bearbeitung_abgeschlossen());
        connect(fertig, &QAction::triggered, this, &CBasisAuswertungPresentation::BearbeitungAbgeschlossenFromList);
    }
    if (fauswertung->mit_hoeherer_gewalt()) {
        QAction* gewalt = eintrag(QStringLiteral("hoeheregewalt"), fauswertung->gib_text_hoehere_gewalt(),
                                  fauswertung->gib_tipp_hoehere_gewalt());
        connect(gewalt, &QAction::triggered, this, &CBasisAuswertungPresentation::setHGFromList);
    }
    eintrag(QStringLiteral("beenden"), tr("Beenden"), tr("Auswahl beenden"));
    return menue;
}

void CBasisAuswertungPresentation::table_RMouseclicked(int, int, int button, const QPoint&)
{
    if (button != 2)
        return;
    QMenu* menue = baue_kontextmenue();
    if (!menue)
        return;
    menue->exec(QCursor::pos());
    delete menue;
}

bool CBasisAuswertungPresentation::sende_stapel(void (CBasisAuswertungPresentation::*signal)(int))
{
    const QVector<int> zeilen = gib_markierte_zeilen();
    const bool gesendet = !zeilen.isEmpty();
    if (gesendet) {
        (this->*signal)(-zeilen.size());
        for (int zeile : zeilen)
            (this->*signal)(zeile);
        (this->*signal)(-1);
        markiere_tabelle_veraltet();
    }
    if (ftabelle)
        ftabelle->hebe_auswahl_auf();
    return gesendet;
}

// Each list action checks again what the menu offered: the slot may be
// reached without the menu.
void CBasisAuswertungPresentation::deleteFromList()
{
    if (!fauswertung || !fauswertung->mit_loeschen() || !darf_loeschen()) {
        if (ftabelle)
            ftabelle->hebe_auswahl_auf();
        return;
    }
    sende_stapel(&CBasisAuswertungPresentation::event_rmb_zeile_signal);
}

void CBasisAuswertungPresentation::moveFromList()
{
    if (!fauswertung || !darf_verschieben()) {
        if (ftabelle)
            ftabelle->hebe_auswahl_auf();
        return;
    }
    sende_stapel(&CBasisAuswertungPresentation::event_move_zeile_signal);
}

void CBasisAuswertungPresentation::setHGFromList()
{
    if (!fauswertung || !fauswertung->mit_hoeherer_gewalt()) {
        if (ftabelle)
            ftabelle->hebe_auswahl_auf();
        return;
    }
    sende_stapel(&CBasisAuswertungPresentation::event_setHG_zeile_signal);
}

void CBasisAuswertungPresentation::BearbeitungAbgeschlossenFromList()
{
    if (!fauswertung || !fauswertung->mit_bearbeitung_abgeschlossen()) {
        if (ftabelle)
            ftabelle->hebe_auswahl_auf();
        return;
    }
    sende_stapel(&CBasisAuswertungPresentation::event_BearbeitungAbgeschlossen_zeile_signal);
}

bool CZeilenStapel::nimm(int wert)
{
    if (ffertig) {
        fzeilen.clear();
        ffertig = false;
    }
    if (!foffen) {
        if (wert >= 0) {
            // A row outside a batch stands alone.
            fzeilen = {wert};
            ffertig = true;
            return true;
        }
        foffen = true;
        ferwartet = -wert;
        fzeilen.clear();
        return false;
    }
    if (wert >= 0) {
        fzeilen.append(wert);
        return false;
    }
    // -1 ends the batch once its rows are in; anything else restarts it.
    if (wert == -1 && fzeilen.size() == ferwartet) {
        foffen = false;
        ffertig = true;
        return true;
    }
    ferwartet = -wert;
    fzeilen.clear();
    return false;
}

void CZeilenStapel::zuruecksetzen()
{
    fzeilen.clear();
    ferwartet = 0;
    foffen = false;
    ffertig = false;
}
