// The program's main window for its tests: the one window of the process,
// made on first use (with a record of what its construction saw), a fixture
// that puts modules, rights and hooks back between tests, stand-in sector
// modules, an answerer of modal dialogs and a catcher of log lines.
#pragma once

#include "zevav/app/hauptfenster_haken.h"
#include "zevav/app/orvestaqtmainwindow.h"

#include "users/anmeldung/cacluser.h"
#include "users/anmeldung/serverdienst.h"

#include "foundation/core/sessionvars.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/cdocklog.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/shell/cqworkspace.h"
#include "foundation/steuer/cloginterface.h"

#include <log4cpp/Category.hh>
#include <log4cpp/LoggingEvent.hh>
#include <log4cpp/PatternLayout.hh>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace orvesta::test {

// What the first construction of the window showed.
struct SFensterBau {
    bool instanz_waehrend_bau_null = false;
    bool instanz_waehrend_bau_gefragt = false;
    QStringList dateimenue;  // "" for a separator; "-" prefix: disabled
    bool registriert = false;  // main widget, MDI area, status bar, log dock
    bool dock_versteckt = false;
};

inline SFensterBau& fensterbau()
{
    static SFensterBau bau;
    return bau;
}

inline QStringList menue_texte(QMenu* menue)
{
    QStringList texte;
    for (QAction* a : menue->actions())
        texte << (a->isSeparator() ? QString() : (a->isEnabled() ? QString() : QStringLiteral("-")) + a->text());
    return texte;
}

inline OrvestaQtMainWindow* testfenster()
{
    static OrvestaQtMainWindow* fenster = [] {
        // The log dock is made inside the window's constructor.
        setze_docklog_inhalt_fabrik([](QWidget*) {
            fensterbau().instanz_waehrend_bau_gefragt = true;
            fensterbau().instanz_waehrend_bau_null = OrvestaQtMainWindow::gib_instanz() == nullptr;
            return CDockLogInhalt{};
        });
        OrvestaQtMainWindow* f = OrvestaQtMainWindow::gib_instanz();
        setze_docklog_inhalt_fabrik(CDockLogInhaltFabrik());
        fensterbau().dateimenue = menue_texte(f->fdateimenue);
        fensterbau().dock_versteckt = f->flogfenster->isHidden();
        fensterbau().registriert = gib_hauptwidget() == f && gib_mdi_bereich() == f->fmdi
                                   && gib_statusleiste() == f->statusBar() && gib_docklog() == f->flogfenster
                                   && gib_protokollfenster() == f->flogfenster;
        return f;
    }();
    return fenster;
}

// A sector module that counts what the window asks of it.
class CTestModul : public CSektorModul {
public:
    void schliesse_modus() override { ++geschlossen; }
    void schliesse_fenster(bool erzwingen) override { fenster_geschlossen.push_back(erzwingen); }
    void beim_programmende() override { ++programmende; }
    void setze_ende_angefordert(bool ende) override { fende = ende; }
    bool ist_ende_angefordert() const override { return fende; }
    void aktualisiere_einstellungsseiten() override { ++seiten; }
    void lade_anlaufdaten() override { ++geladen; }

    int starts = 0;
    int geladen = 0;
    std::vector<bool> anlauf;
    int geschlossen = 0;
    std::vector<bool> fenster_geschlossen;
    int programmende = 0;
    int seiten = 0;
    bool fende = false;
};

// Registers the module as the sector's start: made once, started again.
inline void registriere_testmodul(int sektor, CTestModul* modul)
{
    setze_sektorstart(sektor, [modul](QMainWindow*, CMainWindowInterface*, bool, bool anlauf) -> CSektorModul* {
        ++modul->starts;
        modul->anlauf.push_back(anlauf);
        return modul;
    });
}

// The module list of the logged-in user as the server's login answer gives it.
class CTestServerdienst : public CAnmeldeServerDienst {
public:
    bool holeInit(const CQString&, CInitAntwort& antwort) override
    {
        antwort.gruppenid = 1;
        antwort.acright = 5;
        antwort.user_id = 7;
        antwort.module_rights = module;
        return true;
    }
    std::vector<int> module;
};

inline void setze_modulrechte(std::initializer_list<int> module)
{
    static CTestServerdienst dienst;
    dienst.module = module;
    setze_anmelde_serverdienst(&dienst);
    int gruppe = 0;
    int recht = 0;
    gib_meine_daten_id(gruppe, recht);
    setze_anmelde_serverdienst(nullptr);
}

// Answers every modal dialog: a message box with the button of the next
// queued text (without "&"), else its escape button; any other dialog is
// rejected. Keeps the titles and texts of the boxes.
class CDialogAntworten {
public:
    CDialogAntworten()
    {
        QObject::connect(&ftimer, &QTimer::timeout, [this]() {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible()) return;
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                titel << box->windowTitle();
                texte << box->text();
                const QString antwort = fantworten.isEmpty() ? QString() : fantworten.takeFirst();
                for (QAbstractButton* knopf : box->buttons()) {
                    if (!antwort.isEmpty() && knopf->text().remove(QLatin1Char('&')) == antwort) {
                        knopf->click();
                        return;
                    }
                }
                if (box->escapeButton())
                    box->escapeButton()->click();
                else
                    box->done(0);
                return;
            }
            if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialoge << dialog;
                dialog->reject();
            }
        });
        ftimer.start(5);
    }
    void antworte(const QString& knopf) { fantworten << knopf; }
    QStringList titel;
    QStringList texte;
    QList<QDialog*> dialoge;

private:
    QTimer ftimer;
    QStringList fantworten;
};

// The messages logged on the root category while the object lives.
class CLogFang : public log4cpp::CLogInterface {
public:
    CLogFang() : fappender(new log4cpp::CLogInterfaceAppender("TestFang", this))
    {
        auto* layout = new log4cpp::PatternLayout();
        layout->setConversionPattern("%m");
        fappender->setLayout(layout);
        log4cpp::Category::getRoot().addAppender(fappender);
    }
    ~CLogFang() override { log4cpp::Category::getRoot().removeAppender(fappender); }
    void schreibe_ereignis(const log4cpp::LoggingEvent& ereignis, const std::string&) override
    {
        zeilen << QString::fromStdString(ereignis.message);
    }
    bool enthaelt(const QString& text) const { return zeilen.contains(text); }
    QStringList zeilen;

private:
    log4cpp::CLogInterfaceAppender* fappender;
};

// Each test starts with the window without modules, with rights for every
// sector, client mode with a server-verified administrator off, no hooks.
class HauptfensterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("XDG_CONFIG_HOME", fkonfig.path().toLocal8Bit());
        fmodus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(2);
        falt_hauptwidget = gib_hauptwidget();
        falt_mdi = gib_mdi_bereich();
        falt_statusleiste = gib_statusleiste();
        falt_docklog = gib_docklog();
        falt_protokollfenster = gib_protokollfenster();
        fenster = testfenster();
        // Other tests of the program register windows of their own.
        setze_hauptwidget(fenster);
        setze_mdi_bereich(fenster->fmdi);
        setze_statusleiste(fenster->statusBar());
        setze_docklog(fenster->flogfenster);
        setze_protokollfenster(fenster->flogfenster);
        leere_fenster();
        setze_modulrechte({0, 1, 2, 3, 4, 5});
    }
    void TearDown() override
    {
        leere_fenster();
        CSessionVars::gib_instanz().setze_session_aktiv(false);
        CSessionVars::gib_instanz().setze_bool(QStringLiteral("CUserMan/b_admin"), false);
        setze_mit_benutzerverwaltung(false);
        setze_modulrechte({});
        // The window stays for the next test; later client-mode tests must
        // not find it as the parent of their message boxes.
        setze_hauptwidget(falt_hauptwidget);
        setze_mdi_bereich(falt_mdi);
        setze_statusleiste(falt_statusleiste);
        setze_docklog(falt_docklog);
        setze_protokollfenster(falt_protokollfenster);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }
    void leere_fenster()
    {
        fenster->fzevav = nullptr;
        fenster->fgas = fenster->fwasser = fenster->ffw = fenster->faw = fenster->fasset = nullptr;
        fenster->fprogrammende = false;
        fenster->fhintergrund_bild = QImage();
        fenster->fhintergrund_quelle = QPixmap();
        delete fenster->fresize_timer;
        fenster->fresize_timer = nullptr;
        fenster->hide();
        for (int sektor = 1; sektor <= 5; ++sektor) setze_sektorstart(sektor, FSektorStart());
        gib_hauptfenster_haken() = SHauptfensterHaken();
    }

    OrvestaQtMainWindow* fenster = nullptr;
    QTemporaryDir fkonfig;
    int fmodus = 0;
    QWidget* falt_hauptwidget = nullptr;
    QMdiArea* falt_mdi = nullptr;
    QStatusBar* falt_statusleiste = nullptr;
    CDockLog* falt_docklog = nullptr;
    QWidget* falt_protokollfenster = nullptr;
};

}  // namespace orvesta::test
