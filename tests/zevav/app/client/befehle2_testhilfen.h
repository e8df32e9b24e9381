// The module in a test main window with the stand-in forms, the command
// dialogs restored after the test, an open electricity connection and the
// rich message boxes answered by button text.
#pragma once

#include "tests/foundation/widgets/logsammler.h"
#include "tests/zevav/app/fenster_testformen.h"
#include "tests/zevav/app/fenster_testhilfen.h"
#include "tests/zevav/app/modul_testhilfen.h"
#include "tests/zevav/db/client/testdienste.h"

#include "zevav/app/befehle2_anbindung.h"
#include "zevav/app/cux_zevav.h"
#include "zevav/db/cidatabase.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/stromglobal.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/gui/ccmessagebox.h"
#include "foundation/gui/covmisc.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace orvesta::test {

// The text was logged (with that priority unless it is negative).
inline bool hat_logzeile(const CLogSammler& log, const std::string& text, int prioritaet = -1)
{
    // The first entry that fits ends the search. The text must be equal as a whole, not just
    // contained. With the default of -1 the priority is ignored, while 0 and above must match the
    // logged one exactly.
    for (const auto& z : log.zeilen())
        if ((prioritaet < 0 || z.first == prioritaet) && z.second == text) return true;
    return false;
}

// Answers every CCMessageBox with the next button text (else "Nein").
class CReicheBoxAntworter {
public:
    // The answers are used up from front to back, one for each box. The timer needs a running
    // event loop, which the nested loop of a modal box provides while the calling code is still
    // blocked in it.
    explicit CReicheBoxAntworter(std::deque<QString> antworten = {}) : fantworten(std::move(antworten))
    {
        // The handler captures this object, but the timer is a member, so the connection ends
        // together with it.
        QObject::connect(&ftimer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<CCMessageBox*>(QApplication::activeModalWidget());
            // The timer goes on ticking while a box is open. The mark set on the box keeps a later
            // tick from answering it again and using up an answer meant for the next one.
            if (!box || box->property("beantwortet").toBool()) return;
            box->setProperty("beantwortet", true);
            ftitel.push_back(box->windowTitle());
            // The text is stored only if the box holds a text browser. After a box without one,
            // ftexte is shorter than ftitel and the same index no longer means the same box.
            if (auto* text = box->findChild<QTextBrowser*>()) ftexte.push_back(text->toHtml());
            QString antwort = QStringLiteral("Nein");
            if (!fantworten.empty()) {
                antwort = fantworten.front();
                fantworten.pop_front();
            }
            // Hidden buttons are passed over. The ampersand of the shortcut is removed before
            // comparing, so "&Ja" matches the answer "Ja"; text() returns a copy, so the button
            // keeps its label.
            for (QPushButton* knopf : box->findChildren<QPushButton*>())
                if (knopf->isVisible() && knopf->text().remove(QLatin1Char('&')) == antwort) {
                    knopf->click();
                    return;
                }
            // With no matching button the box is closed as rejected. Otherwise the caller would
            // stay in the modal loop and the test would hang.
            box->reject();
        });
        ftimer.start(10);
    }
    std::vector<QString> ftitel;
    std::vector<QString> ftexte;

private:
    std::deque<QString> fantworten;
    QTimer ftimer;
};

// Fixture shared by the command tests. It keeps the global hooks, the customer version and the
// database flag as they were before the test and puts them back in its destructor.
class Befehle2Test : public ClientTest {
protected:
    // Members are built in the order of their declaration, so the main window exists before the
    // module that takes its address. The hooks are copied here, before the test body can replace
    // one of them.
    Befehle2Test() : fmodul(&fhaupt, &fhaupt, false), falt(gib_datenbefehl_anbindung())
    {
        registriere_strom_einstellungen();
        fmodul.fmdi = fhaupt.fmdi;
        fversion = gib_ovmisc_kundenversion();
        fmit_db = mit_datenbank();
        gib_zevav_anbindung().erzeuge_kurzmeldungsform =
            [this](QWidget* eltern, const CQString&, int art, CStoerung* s, const QVariant&) {
                // The creation is noted as a step with its kind, for example "kurzmeldung 1", so a
                // test can check which forms were opened and in which order.
                fformen.fschritte.push_back("kurzmeldung " + std::to_string(art));
                auto* form = new CStoerungserfassungWidgetImpl(eltern);
                form->fstoerung = s;
                return static_cast<QWidget*>(form);
            };
    }
    ~Befehle2Test() override
    {
        // The windows go first, because their forms hold plain pointers to the faults deleted in
        // the next line.
        for (QMdiSubWindow* f : fhaupt.fmdi->subWindowList()) delete f;
        for (CStoerung* s : fbehalten) delete s;
        gib_datenbefehl_anbindung() = falt;
        setze_kundenversion(fversion);
        setze_mit_datenbank(fmit_db);
    }
    // An open electricity connection, so the database guard lets through.
    void verbinde()
    {
        fdb = std::make_unique<CIDataBase>(CQString("QSQLITE"), CQString(":memory:"), 0u,
                                           CQString("Zevav_DB_befehle2"));
        QString fehler;
        // A failed ASSERT leaves just this method, so the database flag is then not switched on.
        // The database lives in memory and leaves no file behind.
        ASSERT_TRUE(fdb->gib_verbindung()->oeffne_datenbank(fehler, 400, false)) << fehler.toStdString();
        setze_mit_datenbank(true);
    }
    // A fault with a full key, freed at the end.
    CStoerung* stoerung(const char* nummer, bool behalten = true)
    {
        auto* s = new CStoerung;
        s->setze_o(CQString(nummer));
        CSchluessel* k = s->gib_item_schluessel();
        k->jahr = 2024;
        k->evunummer = CQString("0193");
        k->netz_nr = CQString("N1");
        // With behalten false the fault is not noted here and the caller has to see to its
        // deletion.
        if (behalten) fbehalten.push_back(s);
        return s;
    }

    CTestHauptfenster fhaupt;
    CUX_Zevav fmodul;
    CTestformen fformen;
    SDatenbefehlAnbindung falt;
    std::unique_ptr<CIDataBase> fdb;
    std::vector<CStoerung*> fbehalten;
    unsigned fversion = 0;
    bool fmit_db = false;
};

}  // namespace orvesta::test
