// The module on the test main window with the actions, menus and toolbars
// that its construction leaves (made here only where the construction made
// none), menus read back as texts, answers to modal boxes, and the test's
// customer version, access mode and rights restored at the end.
#pragma once

#include "tests/users/db/bv_logsammler.h"
#include "tests/zevav/app/modul_testhilfen.h"
#include "zevav/app/cux_zevav.h"
#include "zevav/app/menues_dienste.h"
#include "zevav/app/zevav_anbindung.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/sessionvars.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/shell/hauptfenster_dienste.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "users/anmeldung/cuserman.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/stromglobal.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace orvesta::test {

// A program error that records the argument of its report (1 for true).
class CTestFehler : public CFehlerBasis {
public:
    // The int belongs to the caller and must outlive this object.
    explicit CTestFehler(int* gemeldet) : fgemeldet(gemeldet) {}
    // Both results differ from 0, so a caller that starts with 0 can also tell that no report
    // came.
    void melde(bool weitere_folgen) override { *fgemeldet = weitere_folgen ? 1 : 2; }

private:
    int* fgemeldet;
};

// Entries of a menu or toolbar: the text, "-" for a separator.
inline QStringList eintraege(const QWidget* w)
{
    QStringList texte;
    // A null widget reads like an empty menu, so a test that must tell them apart has to check the
    // pointer itself.
    if (!w) return texte;
    // Hidden actions are listed too, unlike in sichtbare_menues; a submenu appears with its title.
    for (const QAction* a : w->actions()) texte << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return texte;
}

inline QStringList sichtbare_menues(QMenuBar* leiste)
{
    QStringList texte;
    for (const QAction* a : leiste->actions())
        if (a->isVisible() && !a->isSeparator()) texte << a->text();
    return texte;
}

// Answers the next modal box with a key and keeps its text; the box must
// come within the call that follows.
class CBoxAntwort {
public:
    explicit CBoxAntwort(Qt::Key taste)
    {
        // The zero timer fires as soon as an event loop runs, which is normally that of the modal
        // box opened by the next call. The function uses this, so the object must live until the
        // box is answered or the attempts are used up.
        QTimer::singleShot(0, [this, taste] { antworte(taste, 0); });
    }
    bool gekommen() const { return fgekommen; }
    const QString& titel() const { return ftitel; }
    const QString& text() const { return ftext; }
    const QStringList& knoepfe() const { return fknoepfe; }

private:
    void antworte(Qt::Key taste, int versuch)
    {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) {
            // Attempts 0 to 39 each plan another look 25 ms later and attempt 40 gives up, so the
            // wait is about one second (40 x 25 ms). After that gekommen() stays false.
            if (versuch < 40) QTimer::singleShot(25, [this, taste, versuch] { antworte(taste, versuch + 1); });
            return;
        }
        // Everything is recorded before the key is sent, because the key may close the box and it
        // cannot be read afterwards.
        fgekommen = true;
        ftitel = box->windowTitle();
        // Another kind of modal window also counts as having come and gets the key, but leaves
        // text() and knoepfe() empty.
        if (auto* m = qobject_cast<QMessageBox*>(box)) {
            ftext = m->text();
            for (QAbstractButton* k : m->buttons()) fknoepfe << k->text();
        }
        // The key goes to the box, not to a button: which button it triggers depends on the box's
        // default and escape buttons.
        QTest::keyClick(box, taste);
    }

    bool fgekommen = false;
    QString ftitel;
    QString ftext;
    QStringList fknoepfe;
};

// Each test gets a new module on its own window. It sets rights or switches first, then calls
// baue() with a customer version and reads the result through menue_in_leiste, eintraege or the
// module's fields.
class MenueModulTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Only the mode and the customer version are saved; the other switches get fixed values
        // here and in TearDown.
        falter_modus = CSessionVars::gib_instanz().gib_modus();
        falte_version = gib_ovmisc_kundenversion();
        CSessionVars::gib_instanz().setze_modus_wert(2);
        registriere_anwendung_einstellungen();
        registriere_strom_einstellungen();
        setze_mit_benutzerverwaltung(false);
        setze_mit_datenbank(true);
        setze_standort_region_verwendung(0);
        setze_nlsimport_modus(false);
        setze_kundenversion(0);
        // Made after the registrations and switches, so that the constructor runs in the state set
        // above.
        fmodul = std::make_unique<CUX_Zevav>(&ffenster, &ffenster, true);
        // Has to follow the construction, since it fills only the fields that are still null.
        ergaenze_konstruktion();
    }
    void TearDown() override
    {
        // The module goes first, so that its destructor still finds the hooks, rights and version
        // of the test.
        fmodul.reset();
        setze_menue_dienste({});
        gib_zevav_anbindung() = SZevavAnbindung();
        setze_mit_benutzerverwaltung(false);
        CUserMan::setze_b_admin(false);
        CUserMan::setze_b_grant(false);
        setze_mit_datenbank(false);
        setze_standort_region_verwendung(0);
        setze_nlsimport_modus(false);
        setze_kundenversion(falte_version);
        CSessionVars::gib_instanz().setze_modus_wert(falter_modus);
    }

    // A user without administrator rights under user administration.
    static void ohne_adminrechte()
    {
        // SetUp turns user administration off, so a test calls this before baue() to have the
        // menus adapted under these rights.
        setze_mit_benutzerverwaltung(true);
        CUserMan::setze_b_admin(false);
    }

    void baue(unsigned kundenversion)
    {
        // The version is set first, so that the menus are adapted under it.
        setze_kundenversion(kundenversion);
        fmodul->passe_menues_an();
    }

    QMenu* menue_in_leiste(const QString& titel)
    {
        // The text must match in full, including the "&": an entry "&Netzdaten" is not found as
        // "Netzdaten". A hidden entry or one without a submenu gives null, just like a missing
        // one.
        for (QAction* a : ffenster.menuBar()->actions())
            if (a->text() == titel && a->menu() && a->isVisible()) return a->menu();
        return nullptr;
    }

    CQAction* aktion(QObject* eltern, const QString& text, const QString& status = QString())
    {
        // The parent only owns the action. Nothing here puts it into a menu, so a new action shows
        // up in eintraege() only once other code adds it.
        auto* a = new CQAction(eltern);
        a->setText(text);
        a->setStatusTip(status);
        return a;
    }

    // What the construction makes of the module's objects, for the fields
    // that it left empty.
    void ergaenze_konstruktion()
    {
        CUX_Zevav& m = *fmodul;
        QMenu* datei = ffenster.gib_dateimenue();
        // The field is passed as a reference to the pointer, so the module's own member is set. An
        // action that the constructor made keeps its text and status tip.
        const auto setze = [&](QAction*& feld, QObject* eltern, const QString& text, const QString& status = {}) {
            if (!feld) feld = aktion(eltern, text, status);
        };
        setze(m.fakt_StoeSuchen, datei, "Störung(en) suchen");
        setze(m.fakt_ListeST, datei, "Störungsliste");
        setze(m.fakt_ListeND, datei, "Liste noch nicht dokumentierter Störungen");
        setze(m.fakt_Stoeliste, datei, "konf. Störungsliste");
        setze(m.fakt_ListeSF, datei, "Schaltversagerliste");
        setze(m.fakt_Filter, datei, "Störungsfilter");
        setze(m.fakt_NetzFilter, datei, "Netzfilter");
        setze(m.fakt_Datenabgleich, datei, "Datenabgleich");
        setze(m.fakt_SWTrevlunAbgleich, datei, "Datenabgleich mit SAP");
        setze(m.fakt_ImpStoerungenVDN_datei, datei, "Störungen FNN/ZEL Format");
        setze(m.fakt_MAXIMOAbgleich, datei, "Datenabgleich mit MAXIMO");
        setze(m.fakt_VADROAbgleich, datei, "Datenübernahme BRUNVEK/NLS");
        setze(m.fakt_UmbriskAbgleich, datei, "Datenübernahme aus Excel");
        setze(m.fakt_SULDRAKAbgleich, datei, "Datenübernahme NLS");
        setze(m.fakt_KalvendraAbgleich, datei, "Datenimport aus PSIcommand");
        setze(m.fakt_PRAMOKAbgleich, datei, "Datenübernahme Leitsystem");
        setze(m.fakt_SAP_DROENMEL_Import, datei, "Datenimport NS (SAP)");
        // The one check stands for all three transfer menus: they are made together or not at all.
        if (!m.fmenue_datentransfer) {
            m.fmenue_datentransfer = new CQMenu(&ffenster);
            m.fmenue_datentransfer->setTitle("Datentransfer");
            m.fmenue_import = new CQMenu(&ffenster);
            m.fmenue_import->setTitle("Importieren");
            m.fmenue_export = new CQMenu(&ffenster);
            m.fmenue_export->setTitle("Exportieren");
            m.fmenue_datentransfer->addMenu(m.fmenue_import);
            // As made here, eintraege() of the transfer menu gives "Importieren", "-",
            // "Exportieren".
            m.fmenue_datentransfer->addSeparator();
            m.fmenue_datentransfer->addMenu(m.fmenue_export);
        }
        // Read only after the block above, so that it holds the import menu whether the
        // constructor or the block made it.
        QMenu* imp = m.fmenue_import;
        setze(m.fakt_ImpNetzBin, imp, "Netze Binär-Format", "Datenimport Netze Binär-Format");
        setze(m.fakt_ImpNetzVDN, imp, "Netze FNN/ZEL Format", "Datenimport Netze FNN/ZEL Format");
        setze(m.fakt_ImpNetzeExcel, imp, "Netze Excel/CSV Format", "Datenimport Netze Excel/CSV Format");
        setze(m.fakt_ImpStruktur, imp, "Strukturdaten FNN/ZEL Format", "Datenimport Strukturdaten FNN/ZEL Format");
        setze(m.fakt_ImpStrukturExcel, imp, "Strukturdaten Excel-Format", "Datenimport Strukturdaten Excel-Format");
        setze(m.fakt_ImpStoerungenBin, imp, "Störungen Binär-Format", "Datenimport Störungen Binär-Format");
        setze(m.fakt_ImpStoerungenVDN, imp, "Störungen FNN/ZEL Format", "Datenimport Störungen FNN/ZEL Format");
        setze(m.fakt_ImpStoerungenExcel, imp, "Störungen Excel/CSV Format", "Datenimport Störungen Excel/CSV Format");
        setze(m.fakt_ImpSchaedenZEL, imp, "Schäden FNN/ZEL Format", "Datenimport Schäden FNN/ZEL Format");
        setze(m.fakt_ImpAnwenderverwaltung, imp, "Anwenderverwaltung", "Datenimport Anwenderverwaltung");
        QMenu* exp = m.fmenue_export;
        // The text does not identify the action: fakt_ExpStoerungenVDN is also "VDN", and both
        // XUEV actions are "OE". Tests have to tell them apart by field or position.
        setze(m.fakt_ExpNetzVDN, exp, "VDN");
        setze(m.fakt_ExpStrukturVDN, exp, "Strukturdaten FNN Format", "Datenexport Strukturdaten im FNN Format");
        setze(m.fakt_ExpNetzXUEV, exp, "OE");
        setze(m.fakt_ExpNetzZEL, exp, "Netze ZEL Tauschformat", "Datenexport Netze ZEL Tauschformat");
        setze(m.fakt_ExpStrukturZEL, exp, "Strukturdaten ZEL Tauschformat", "Datenexport Strukturdaten im ZEL Tauschformat");
        setze(m.fakt_ExpStoerungenVDN, exp, "VDN");
        setze(m.fakt_ExpStoerungenXUEV, exp, "OE");
        setze(m.fakt_ExpStoerungenZEL, exp, "Störungen ZEL Tauschformat", "Datenexport Störungen ZEL Tauschformat");
        setze(m.fakt_ExpStoerungenCSVSchemaA, exp, "Störungen Schema A CSV", "Datenexport Störungen Schema A CSV");
        setze(m.fakt_ExpStoerungenCSVSchemaB, exp, "Störungen Schema B CSV", "Datenexport Störungen Schema B CSV");
        // Text and status tip equal those of fakt_ExpStoerungenCSVSchemaA; only the field differs,
        // and the same holds for Schema B below.
        setze(m.fakt_ExpStoerungenCSVSchemaA_OE, exp, "Störungen Schema A CSV", "Datenexport Störungen Schema A CSV");
        setze(m.fakt_ExpStoerungenCSVSchemaB_OE, exp, "Störungen Schema B CSV", "Datenexport Störungen Schema B CSV");
        setze(m.fakt_ExpStoerungenCSVSchemaC, exp, "Schaltversager CSV", "Datenexport Schaltversager CSV");
        setze(m.fakt_ExpSchaedenZEL, exp, "Schäden ZEL Tauschformat", "Datenexport Schäden ZEL Tauschformat");
        setze(m.fakt_ExpSchaedenFNN, exp, "Schäden FNN-Format", "Datenexport Schäden FNN-Format");
        setze(m.fakt_ExpAnwenderverwaltung, exp, "Anwenderverwaltung", "Datenexport Anwenderverwaltung");

        QMenuBar* leiste = ffenster.menuBar();
        // Sets the menu and its entry in the bar together, and leaves both alone if the menu
        // exists.
        const auto menue = [&](CQMenu*& feld, QAction*& eintrag, const QString& titel) {
            if (feld) return;
            feld = new CQMenu(&ffenster);
            feld->setTitle(titel);
            // Each menu goes directly before the entry of the window menu, so the bar follows the
            // order of the calls: if all are made here, "&Regionen", "&Standorte", "&Netzdaten",
            // "&Störungsdaten", "&Auswertung", "E&xtras", then the window menu.
            eintrag = leiste->insertMenu(ffenster.gib_fenstermenue_eintrag(), feld);
        };
        // Each menu has to be made before its actions, which take it as their parent.
        menue(m.fmenue_regionen, m.feintrag_regionen, "&Regionen");
        setze(m.fakt_NeuRegionDaten, m.fmenue_regionen, "Neu");
        setze(m.fakt_ModRegionDaten, m.fmenue_regionen, "Modifizieren");
        setze(m.fakt_RegionLoeschen, m.fmenue_regionen, "Löschen");
        menue(m.fmenue_standorte, m.feintrag_standorte, "&Standorte");
        setze(m.fakt_NeuStandortDaten, m.fmenue_standorte, "Neu");
        setze(m.fakt_ModStandortDaten, m.fmenue_standorte, "Modifizieren");
        setze(m.fakt_StandortLoeschen, m.fmenue_standorte, "Löschen");
        menue(m.fmenue_netz, m.feintrag_netz, "&Netzdaten");
        setze(m.fakt_VorjahrNetzDaten, m.fmenue_netz, "Netze Vorjahr");
        setze(m.fakt_NeuNetzDaten, m.fmenue_netz, "Neu");
        setze(m.fakt_NeuVirtuellesNetz, m.fmenue_netz, "Neues virt. Netz");
        setze(m.fakt_KopiereNetzDaten, m.fmenue_netz, "Kopieren");
        setze(m.fakt_LeereNetzdatenLoeschen, m.fmenue_netz, "Löschen");
        setze(m.fakt_NetzdatenStoerungenLoeschen, m.fmenue_netz, "Löschen incl. Störungen");
        menue(m.fmenue_stoerung, m.feintrag_stoerung, "&Störungsdaten");
        setze(m.fakt_NeuStoerungsDaten, m.fmenue_stoerung, "Neu");
        setze(m.fakt_KopiereStoerungsDaten, m.fmenue_stoerung, "Kopieren");
        setze(m.fakt_StoerungUmbenennen, m.fmenue_stoerung, "Umbenennen");
        setze(m.fakt_StoerungLoeschen, m.fmenue_stoerung, "Löschen");
        setze(m.fakt_StoerungFehlerVor, m.fmenue_stoerung, "Vorheriger Fehler");
        setze(m.fakt_StoerungFehlerNach, m.fmenue_stoerung, "Nächster Fehler");
        setze(m.fakt_StoerungNichtFertigVor, m.fmenue_stoerung, "Nicht abgeschlossenen Störung (rückwärts)");
        setze(m.fakt_StoerungNichtFertigNach, m.fmenue_stoerung, "Nicht abgeschlossenen Störung (vorwärts)");
        menue(m.fmenue_auswertung, m.feintrag_auswertung, "&Auswertung");
        // This action is also added to its menu, unlike the others. The outer check keeps one made
        // by the constructor from being added a second time.
        if (!m.fakt_DisAuswertung) {
            setze(m.fakt_DisAuswertung, m.fmenue_auswertung, "Verfügbarkeitskenngrößen (DISQUAL)");
            m.fmenue_auswertung->addAction(m.fakt_DisAuswertung);
        }
        menue(m.fmenue_extras, m.feintrag_extras, "E&xtras");
        setze(m.fakt_StoerungPruefberichtAlle, m.fmenue_extras, "Prüfbericht aller Störungen");
        setze(m.fakt_NetzPruefberichtAlle, m.fmenue_extras, "Prüfbericht aller Netze");
        // The window is the parent, so a toolbar made here does not depend on the module's life.
        if (!m.ftoolbar_netz) m.ftoolbar_netz = new CQToolBar("Netz", "toolBarNetz", 4, "", &ffenster);
        if (!m.ftoolbar_stoe) m.ftoolbar_stoe = new CQToolBar("Störung", "toolBarStoe", 4, "", &ffenster);
    }

    // Declared before fmodul, so that it is destroyed after it: the module holds pointers to this
    // window.
    CTestHauptfenster ffenster;
    std::unique_ptr<CUX_Zevav> fmodul;
    int falter_modus = 0;
    unsigned falte_version = 0;
};

}  // namespace orvesta::test
