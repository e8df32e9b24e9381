// Pieces of the sectors' module tests in the program's test main window:
// an entry form that holds one record, a data dock that records what it is
// told, the texts of menus and toolbars, and closing the module's windows.
#pragma once

#include "foundation/shell/cqmenu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

namespace orvesta::test {

// Entry texts of a menu or toolbar, separators left out.
inline QStringList sektor_eintraege(QWidget* w)
{
    QStringList texte;
    if (!w) return texte;
    for (QAction* a : w->actions())
        if (!a->isSeparator()) texte << a->text();
    return texte;
}

// How many texts stand more than once.
inline int sektor_doppelte(const QStringList& texte)
{
    std::map<QString, int> anzahl;
    int doppelt = 0;
    for (const QString& t : texte)
        if (++anzahl[t] == 2) ++doppelt;
    return doppelt;
}

// The visible entries of the window's menu bar.
inline QStringList sektor_menueleiste(QMainWindow* fenster)
{
    QStringList texte;
    for (QAction* a : fenster->menuBar()->actions())
        if (a->isVisible()) texte << a->text();
    return texte;
}

// The module's record windows closed and gone.
template <class TModul>
void sektor_schliesse_modulfenster(TModul* modul)
{
    modul->schliesse_alle_fenster();
    if (QMdiArea* mdi = modul->gib_mdi_bereich()) mdi->closeAllSubWindows();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The module object with its actions (deleted first: some of them live
// under menus), menus, toolbars and maintenance page, of the sectors whose
// modules name them fm_*, ftb_*.
template <class TModul>
void sektor_loesche_modul(TModul* modul, const std::vector<CQAction*>& aktionen)
{
    for (CQAction* a : aktionen) delete a;
    for (CQMenu* m : {modul->fm_netze, modul->fm_stoerungen, modul->fm_auswertung, modul->fm_datentransfer,
                      modul->fm_import, modul->fm_export})
        delete m;
    for (CQToolBar* t : {modul->ftb_netz, modul->ftb_stoerung, modul->ftb_tools}) delete t;
    delete modul->gib_verwaltung();
    delete modul;
}

// The test dock and its widget gone.
template <class TDock>
void sektor_loesche_dock(std::unique_ptr<TDock>& dock)
{
    if (dock) delete dock->fdock;
    dock.reset();
}

// An entry form (TFormular: the sector's form interface) holding one record.
template <class TFormular, class TNetz, class TStoerung>
class CSektorTestFormular : public QWidget, public TFormular {
public:
    explicit CSektorTestFormular(QMdiArea* mdi) : QWidget(mdi), fmdi(mdi) {}
    QWidget* gib_widget() override { return this; }
    TNetz* gib_netz() const override { return netz; }
    TStoerung* gib_stoerung() const override { return stoerung; }
    // A form closes its sub-window with itself.
    void closeEvent(QCloseEvent* ereignis) override
    {
        QWidget::closeEvent(ereignis);
        if (auto* fenster = qobject_cast<QMdiSubWindow*>(parentWidget())) fenster->close();
    }

    TNetz* netz = nullptr;
    TStoerung* stoerung = nullptr;
    bool neu = false;
    int uebernommen = 0;

protected:
    void zeige_im_mdi()
    {
        QMdiSubWindow* fenster = fmdi->addSubWindow(this);
        fenster->setAttribute(Qt::WA_DeleteOnClose);
        fenster->show();
        fmdi->setActiveSubWindow(fenster);
    }

private:
    QMdiArea* fmdi;
};

// The form of the sectors whose forms take over their entries and show
// themselves by these names.
template <class TFormular, class TNetz, class TStoerung>
class CSektorTestEingabeformular : public CSektorTestFormular<TFormular, TNetz, TStoerung> {
public:
    using CSektorTestFormular<TFormular, TNetz, TStoerung>::CSektorTestFormular;
    void uebernehme_eingaben() override { ++this->uebernommen; }
    void zeige_fenster() override { this->zeige_im_mdi(); }
};

// Records what the module tells its data dock (TDock: the sector's dock
// interface).
template <class TDock, class TNetz, class TStoerung>
class CSektorTestDock : public TDock {
public:
    CSektorTestDock(QMainWindow* eltern, int start_tab) : fdock(new QDockWidget(eltern)), tab(start_tab) {}
    QDockWidget* gib_dockwidget() override { return fdock; }
    void setze_tab(int t) override { tab = t; }
    int gib_tab() const override { return tab; }
    void aktualisiere_baeume() override { ++aktualisiert; }
    void fuelle_netzbaum() override { ++netzbaum_gefuellt; }
    void fuelle_stoerungsbaum() override { ++stoerungsbaum_gefuellt; }
    void leere_netzbaum() override { ++netzbaum_geleert; }
    void leere_stoerungsbaum() override { ++stoerungsbaum_geleert; }
    bool ist_netzbaum_sichtbar() const override { return true; }
    void entferne_netz(TNetz* n) override { entfernte_netze.push_back(n); }
    void entferne_stoerung(TStoerung* s) override { entfernte_stoerungen.push_back(s); }

    QDockWidget* fdock;
    int tab;
    int aktualisiert = 0;
    int netzbaum_gefuellt = 0;
    int stoerungsbaum_gefuellt = 0;
    int netzbaum_geleert = 0;
    int stoerungsbaum_geleert = 0;
    std::vector<TNetz*> eingefuegte_netze, entfernte_netze, gewaehlte_netze;
    std::vector<TStoerung*> eingefuegte_stoerungen, entfernte_stoerungen, gewaehlte_stoerungen;
};

// The dock of the sectors that insert with a flag and choose by these names.
template <class TDock, class TNetz, class TStoerung>
class CSektorTestWahldock : public CSektorTestDock<TDock, TNetz, TStoerung> {
public:
    explicit CSektorTestWahldock(QMainWindow* eltern) : CSektorTestDock<TDock, TNetz, TStoerung>(eltern, 0) {}
    void fuege_netz_ein(TNetz* n, bool) override { this->eingefuegte_netze.push_back(n); }
    void fuege_stoerung_ein(TStoerung* s, bool) override { this->eingefuegte_stoerungen.push_back(s); }
    void waehle_netz(TNetz* n) override { this->gewaehlte_netze.push_back(n); }
    void waehle_stoerung(TStoerung* s) override { this->gewaehlte_stoerungen.push_back(s); }
};

}  // namespace orvesta::test
