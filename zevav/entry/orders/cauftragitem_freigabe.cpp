// Release, cancellation and history of a job order.
#include "zevav/entry/orders/cauftragitem.h"

#include "zevav/db/einzelsaetze_db.h"
#include "zevav/model/auftrag.h"
#include "zevav/model/cstoerung.h"

#include "foundation/core/fangen.h"
#include "foundation/shell/camisc.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

QString tr_i(const char* text) { return QCoreApplication::translate("CAuftragItem", text, nullptr); }

}  // namespace

// Moves the order along by its present status: 1 becomes 2 and 3 becomes 4 on release, while 2 or
// 4 goes back to 3 so that the order can be changed. Any other status, such as 6, stays as it is.
// No branch returns early, so the status label, the buttons and CImport::schreibe_auftragstatus
// are brought up to date even after a refused release.
void CAuftragItem::freigabeSlot()
{
    // Only a writable fault whose user holds the write right.
    if (!darf_schreiben() || !fstoerung->ist_schreibrechte()) return;
    const int status = fauftrag->gib_status();
    if (status == 1 || status == 3) {
        if (!fauftrag->pruefe_freigabe()) {
            CQMessageBox::warning(this, CQString(tr_i("Freigabe nicht erlaubt")),
                                  CQString(tr_i("Bitte alle erforderlichen Felder ausfüllen:\nGrund, Kontierung, "
                                                "Einsatzort und alle Zeitangaben max. 3 Tage in der Vergangenheit")),
                                  QMessageBox::Ok);
        } else if (fauftragsart == 3 && !fstoerung->hat_freigegebenen_auftrag()) {
            CQMessageBox::warning(this, CQString(tr_i("'Kundenverständigung' nicht erlaubt")),
                                  CQString(tr_i("Bevor ein Auftrag 'Kundenverständigung' freigegeben werden kann,\n"
                                                "muss zuerst mindestens ein 'Schaltauftrag' freigegeben werden.")),
                                  QMessageBox::Ok);
        } else {
            // A first release (1) gives 2, the release of a changed order (3) gives 4; stornoSlot
            // relies on this difference, as it accepts 4 but not 2.
            fauftrag->setze_int(CAuftrag::SPALTE_STATUS, status == 1 ? 2 : 4);
        }
    } else if (status == 2 || status == 4) {
        fauftrag->setze_int(CAuftrag::SPALTE_STATUS, 3);
    }
    fstatus->setText(status_text(fauftrag->gib_status()));
    zeige_status(fstoerung->ist_schreibgeschuetzt());
    CImport::schreibe_auftragstatus(*fstoerung);
}

void CAuftragItem::stornoSlot()
{
    if (!darf_schreiben() || !fstoerung->ist_schreibrechte()) return;
    // Only an order being changed or with a released change may be
    // cancelled.
    const int status = fauftrag->gib_status();
    if (status != 3 && status != 4) return;
    QMessageBox frage(QMessageBox::Question, gib_programmname(),
                      tr_i("Soll der Auftrag wirklich storniert werden?\nDann ist keine weiter Bearbeitung mehr möglich!"),
                      QMessageBox::NoButton, this);
    frage.addButton(tr_i("Ja"), QMessageBox::YesRole);
    QPushButton* nein = frage.addButton(tr_i("Nein"), QMessageBox::NoRole);
    frage.setDefaultButton(nein);
    // Leaving the box with Escape counts as "Nein", so the order is cancelled only by a deliberate
    // "Ja".
    frage.setEscapeButton(nein);
    frage.exec();
    // exec() runs its own event loop, so the right to write is tested again before the order is
    // touched.
    if (frage.clickedButton() == nein || !frage.clickedButton() || !darf_schreiben()) return;
    // Status 6 is final here: freigabeSlot changes only 1 to 4, and this slot accepts only 3 and
    // 4.
    fauftrag->setze_int(CAuftrag::SPALTE_STATUS, 6);
    fstatus->setText(status_text(6));
    zeige_status(fstoerung->ist_schreibgeschuetzt());
    CImport::schreibe_auftragstatus(*fstoerung);
}
