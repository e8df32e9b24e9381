// Pieces of the control-room window tests: the main window with its MDI
// area, message boxes answered by a button text, and new faults of 2024.
#pragma once

#include "tests/support/boxantworten.h"
#include "zevav/entry/czobrelwartewidgetimpl.h"

#include "foundation/gui/cqmdisubwindow.h"

#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"

#include "foundation/shell/camisc.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/widgets/cdatumlineedit2.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTextEdit>
#include <QTimer>

#include <memory>
#include <vector>

namespace wartenmodus_test {

using orvesta::test::CBoxAntworten;

// Provides the surroundings a control-room window needs and drives it to a known state. CMdiHaupt
// registers a main window and its MDI area globally, so it must exist before a window is opened
// and outlive it. A test typically creates a fault with neue_stoerung, opens it with oeffne, fills
// it with fuelle_pflicht and lets pending events run through verarbeite.
class CMdiHaupt {
public:
    CMdiHaupt()
    {
        fmdi = new QMdiArea(&fhaupt);
        fhaupt.setCentralWidget(fmdi);
        fhaupt.resize(1100, 950);
        setze_hauptwidget(&fhaupt);
        setze_mdi_bereich(fmdi);
    }
    ~CMdiHaupt()
    {
        // subWindowList returns a copy, so deleting inside the loop is fine. The windows go, and
        // deferred deletions are carried out, while the global pointers are still set.
        for (QMdiSubWindow* f : fmdi->subWindowList()) delete f;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setze_mdi_bereich(nullptr);
        setze_hauptwidget(nullptr);
    }
    // The window as the module opens it.
    CZOBRELWarteWidgetImpl* oeffne(CStoerung* stoerung, bool neu)
    {
        auto* f = new CZOBRELWarteWidgetImpl(fmdi, CQString("CKurzmeldungsfenster"));
        // The fault is handed over before the window is shown.
        f->zeige_stoerung(stoerung, neu);
        f->zeige_fenster();
        return f;
    }
    std::vector<CZOBRELWarteWidgetImpl*> fenster() const
    {
        std::vector<CZOBRELWarteWidgetImpl*> liste;
        // Subwindows holding a different widget, or none, fail the cast and are skipped.
        for (QMdiSubWindow* s : fmdi->subWindowList())
            if (auto* f = qobject_cast<CZOBRELWarteWidgetImpl*>(s->widget())) liste.push_back(f);
        return liste;
    }
    QMainWindow fhaupt;
    // Owned by fhaupt as its central widget, so it is not deleted separately.
    QMdiArea* fmdi = nullptr;
};

inline void verarbeite()
{
    // Handling one event can post others, hence several rounds. processEvents alone does not carry
    // out deleteLater requests here, so they are sent explicitly.
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A fault of 2024 of a writable network, open for editing.
inline CStoerung* neue_stoerung(int modus = 0, int spgruppe = 2)
{
    auto netz = std::make_shared<CGGDatensatz>();
    netz->fiddatenbank = 5;
    netz->fnschreibrechte = true;
    netz->fsschreibrechte = true;
    netz->setze_schema(0);
    auto* st = new CStoerung(modus, spgruppe);
    // Works on a copy of the key, so fields not set here keep what the constructor gave them; the
    // network then gets the same key as the fault.
    CSchluessel k = st->gib_schluessel();
    k.jahr = 2024;
    k.evunummer = CQString("10042");
    k.netz_nr = CQString("7");
    st->setze_schluessel(k);
    netz->schluessel = k;
    st->setze_gg(netz);
    st->setze_o(CQString("W-1"));
    st->setze_iddatenbank(9);
    st->setze_userersteaenderung(CQString("anna"));
    st->setze_zeitletzteaenderung(CZeitVDN(2, 3, 2024, 4, 5, 6, 0));
    st->setze_schreibschutz(false);
    return st;
}

// Every mandatory entry made as the operator makes it.
inline void fuelle_pflicht(CZOBRELWarteWidgetImpl& f)
{
    CStoerung* st = f.gib_stoerung();
    // Cause and effect are set directly in the fault, while the remaining entries go through the
    // form's fields.
    st->setze_anlass("Q7", true);
    st->setze_auswirkung(1);
    f.form.fTAEdit->setDateTime(QDateTime(QDate(2024, 3, 5), QTime(6, 7)));
    f.form.fanlage->setText(QStringLiteral("UW Nord, Abzweig 3"));
    f.form.behebungEdit->setText(QStringLiteral("Umschaltung"));
    f.form.bemerkungentextEdit->setPlainText(QStringLiteral("Kabelfehler"));
}

}  // namespace wartenmodus_test
