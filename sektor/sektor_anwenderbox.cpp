/*
 * Turns the text of an editor combo box into the program's current editor and manages the dialog
 * parts around that box. The state shared between calls is the SSektorAnwenderbox passed in. Code
 * here that writes into a box raises its programmaenderung flag through CSektorProgrammaenderung,
 * and the two handlers for sector editors return at once while the flag is up. Without that
 * pairing, filling or correcting a box could count as a choice by the user.
 */
#include "sektor/sektor_anwenderbox.h"

#include "users/db/cbvdatabase.h"
#include "zevav/app/einstellungen_allgemein.h"

#include "foundation/core/fangen.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/ccombobox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QTabWidget>

void setze_sektor_anwender(SSektorAnwenderbox& box, const QString& name, bool mit_box)
{
    ::setze_anwender(CQString(name));
    if (mit_box && box.form && box.anwender) {
        // The guard lives to the end of this block, so a handler called directly from the change
        // below finds the flag set. It resets the flag to false, not to its former value, so
        // guards on one box must not be nested.
        CSektorProgrammaenderung aenderung(box);
        box.anwender->setze_aktuellen_text(CQString(name));
    }
}

void lade_sektor_anwender_combo(SSektorAnwenderbox& box, bool gruppe, CComboBox* combo)
{
    if (!combo)
        return;
    CSektorProgrammaenderung aenderung(box);
    fuelle_benutzer_combobox(gruppe ? 1 : 0, combo, true, false, CQString());
}

void uebernimm_sektor_anwender(SSektorAnwenderbox& box, CComboBox* combo)
{
    if (!combo)
        return;
    const QString name = combo->currentText().trimmed();
    if (name.isEmpty()) {
        QMessageBox::critical(gib_hauptwidget(), gib_programmname(),
                              QCoreApplication::translate("CSektorAnwenderbox", "Missing user name !"),
                              QMessageBox::Ok);
        return;
    }
    setze_sektor_anwender(box, name, false);
}

QDir gib_sektor_leitsystemdir(CQStringSteuer& leitsystem)
{
    // The default is reached through a pointer that may be null, so the pointer is tested before
    // its content. Once the program folder is stored, later calls find a value and skip this step.
    if (leitsystem.gib_qwert().isEmpty() && (!leitsystem.gib_defaultwert() || leitsystem.gib_defaultwert()->empty()))
        leitsystem.setze_qwert(CQString(QDir(QCoreApplication::applicationDirPath()).absolutePath()));
    return QDir(leitsystem.gib_qwert());
}

void waehle_sektor_bearbeiter(SSektorAnwenderbox& box, CComboBox* combo, const QString& fehlt, bool verbunden,
                              const std::function<void()>& schalte_verbindung, ESektorNeuanmeldung art)
{
    if (box.programmaenderung || !box.form || !combo)
        return;
    const QString name = combo->currentText().trimmed();
    if (name.isEmpty()) {
        QMessageBox::critical(gib_hauptwidget(), gib_programmname(), fehlt, QMessageBox::Ok);
        return;
    }
    const bool immer = art == ESektorNeuanmeldung::immer;
    const bool neu_anmelden = mit_benutzerverwaltung();
    if (immer || neu_anmelden) {
        // Decided once for both calls, so the connection is switched twice or not at all, even if
        // the first call changes what the caller's state would now say.
        const bool schalten = verbunden && schalte_verbindung;
        if (schalten)
            schalte_verbindung();
        // Logs the old editor off, makes the name current and logs it on at
        // the server; the old editor stays on any failure.
        if (neu_anmelden && (immer || ist_bv_datenbank_offen()))
            CAllgSsetting::cb_anwender_combo(combo);
        if (schalten)
            schalte_verbindung();
    } else {
        setze_sektor_anwender(box, name, false);
    }
    CSektorProgrammaenderung aenderung(box);
    // The box is set from the current editor rather than from the chosen name, so after a failed
    // login it shows who is really active.
    const CQString aktuell = ::gib_anwender();
    if (aktuell.size() > 1)
        combo->setze_aktuellen_text(aktuell);
}

void uebernimm_sektor_bearbeitertext(SSektorAnwenderbox& box, CComboBox* combo)
{
    if (box.programmaenderung || !box.form || !combo)
        return;
    const QString name = combo->currentText().trimmed();
    if (!name.isEmpty())
        setze_sektor_anwender(box, name, false);
}

void vergiss_sektor_form(SSektorAnwenderbox& box, const void* form, CComboBox* combo)
{
    if (combo && gib_anwender_combobox() == combo)
        setze_anwender_combobox(nullptr);
    if (box.form == form) {
        box.form = nullptr;
        box.anwender = nullptr;
    }
}

void entferne_sektor_reiter(QTabWidget* reiter, QWidget*& seite)
{
    // A tab widget does not delete a page it removes, hence the explicit delete. A page that is in
    // no tab gives index -1 and is still deleted; a null page leaves reiter untouched.
    if (seite) {
        const int index = reiter->indexOf(seite);
        if (index >= 0)
            reiter->removeTab(index);
        delete seite;
    }
    seite = nullptr;
}
