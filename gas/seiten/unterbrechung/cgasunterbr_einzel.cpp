/*
 * Fits the one-stage dialog with a container and list mode of its own and ties its button and
 * switch to the stage and the automatic-end setting. The begin button writes through that inner
 * mode and refreshes the calling list at once; the close event refreshes it again for whatever
 * else was edited. Both refreshes go through faufrufer, not through the container built here.
 */
#include "gas/seiten/unterbrechung/cgasunterbr_einzel.h"

#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/seiten/unterbrechung/cgasunterbrechcontainerwidget.h"
#include "gas/seiten/unterbrechung/cunterbr_widget.h"
#include "gas/seiten/unterbrechung/gas_unterbrechung_dienste.h"

#include "foundation/einstellungen/einstellungsoptionen.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QPushButton>

CGasUnterbr_Einzel::CGasUnterbr_Einzel(QWidget* parent, const CQString&, bool, Qt::WindowFlags,
                                       CGasVersorgungsstufen* astufe, CGasUnterbrechContainerWidget* acontainer,
                                       QWidget* aform)
    : TSektorUnterbr_Einzel(parent, 5, astufe, acontainer, aform)
{
    const bool zeilen = true;
    // The forced flag keeps the inner list in rows even if the fault has enough stages for a
    // table. The container reads it during construction and does not keep the pointer, so a local
    // variable is enough.
    const bool schreibbar = zeige_stufe(new CGasUnterbrechContainerWidget(
        frame, CQString("CGasUnterbrechcontainerwidget"), Qt::WindowFlags(), fstoerung, &zeilen));
    beginnButton->hide();
    endzeitBox->hide();
    ohneEndzeitBox->hide();
    // Nothing in the gas dialog takes times over from a template stage.
    mitZeitenBox->hide();
    if (schreibbar) {
        beginnButton->show();
        connect(beginnButton, &QPushButton::clicked, this, &CGasUnterbr_Einzel::beginnButtonSlot);
        connect(ohneEndzeitBox, &QCheckBox::stateChanged, this, &CGasUnterbr_Einzel::ohneEndzeitBoxSlot);
        endzeitBox->show();
        endzeitBox->setEnabled(true);
        const bool an = gib_auto_vu_ende_einstellung();
        // The box is set before its signal is connected, so EndzeitBoxSlot does not run here and
        // the switch has to be set directly.
        endzeitBox->setCheckState(an ? Qt::Checked : Qt::Unchecked);
        setze_auto_vu_ende_schalter(an);
        connect(endzeitBox, &QCheckBox::stateChanged, this, &CGasUnterbr_Einzel::EndzeitBoxSlot);
    }
    passe_groesse_an(1100, 250);
}

void CGasUnterbr_Einzel::aktualisiere_aufrufer()
{
    CGasUnterbrechungModus* modus = faufrufer ? faufrufer->gib_modus() : nullptr;
    if (!modus) return;
    // A list showing a single stage has no head page and a list showing rows has no table, so each
    // is tested on its own.
    if (auto* std = dynamic_cast<CGasUnterbrechungModusStd*>(modus); std && std->gib_kopfseite())
        std->gib_kopfseite()->aktualisiere_summen();
    if (CGasVUListe* liste = modus->gib_vu_liste()) liste->aktualisiere();
}

void CGasUnterbr_Einzel::beginnButtonSlot()
{
    // e_gs_v_ta is read only when e_gs_v_meld_zeit holds no valid time.
    CZeitVDN t = fstoerung->gib_zeit(e_gs_v_meld_zeit);
    if (t.ist_ungueltig()) t = fstoerung->gib_zeit(e_gs_v_ta);
    fstufe->setze_vu_beginn(fstoerung->gib_vu_beginn(0, 0));
    if (auto* item = dynamic_cast<CGasUnterbrechungItemStd*>(fmodus->gib_item(0))) item->setze_beginn(t);
    aktualisiere_aufrufer();
}

void CGasUnterbr_Einzel::EndzeitBoxSlot(int aval)
{
    // An untick switches the automatic end off as well.
    setze_auto_vu_ende_schalter(aval == Qt::Checked);
}

void CGasUnterbr_Einzel::ohneEndzeitBoxSlot(int) {}

void CGasUnterbr_Einzel::closeEvent(QCloseEvent* ereignis)
{
    // Close box, "&Schliessen" and the removed stage all end here, once.
    if (!fgeschlossen) {
        // Set before the refresh, so that a close event arriving during it does not start another.
        fgeschlossen = true;
        if (!fstoerung->ist_schreibgeschuetzt()) aktualisiere_aufrufer();
    }
    QDialog::closeEvent(ereignis);
}
