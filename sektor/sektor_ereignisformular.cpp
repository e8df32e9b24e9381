/*
 * Sets the visible texts of a fault report form, translated in the context the caller passes. The
 * widgets must exist before the call, as their pointers are used unchecked. Only texts change, so
 * it can be called again after a language change.
 */
#include "sektor/sektor_ereignisformular.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

void SSektorEreignisformular::uebersetze(const char* kontext)
{
    // A text without a translation in kontext comes back unchanged, so the German wording appears.
    // Texts used for both caller and fault location, such as "Name/Firma", share one translation.
    auto tr = [kontext](const char* text) { return QCoreApplication::translate(kontext, text); };
    LMeldungszeitpunkt2->setText(tr("Meldungseingang"));
    fMeldungszeitpunkt2pB->setText(tr("aZ"));
    fMeldungszeitpunkt2pB->setToolTip(tr("Aktuelle Zeit übernehmen"));
    LMeldungserfasser->setText(tr("Meldung erfasst von"));
    gBAnrufer->setTitle(tr("Anrufer"));
    LMTelefon->setText(tr("Telefon"));
    LMName->setText(tr("Name/Firma"));
    fMAnlagepB->setText(tr("Anlage"));
    LMStrasse->setText(tr("Straße/Nr."));
    LPLZOrt->setText(tr("PLZ/Ort"));
    LPLZOrtsteil->setText(tr("Ortsteil"));
    gBStoerungsort->setTitle(tr("Störungsort"));
    LSName->setText(tr("Name/Firma"));
    fSAnlagepB->setText(tr("Anlage"));
    LSStrasse->setText(tr("Straße/Nr."));
    LSPLZOrt->setText(tr("PLZ/Ort"));
    LSPLZOrtsteil->setText(tr("Ortsteil"));
    fuebernehmenAnruferpB->setText(tr("Daten vom Anrufer übernehmen"));
    fminhaltklassLabel->setText(tr("Inhalt der Meldung"));
    LMeldungstext->setText(tr("Meldungsbeschreibung"));
}
