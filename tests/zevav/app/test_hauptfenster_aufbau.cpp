// The main window's construction, its File-menu builder, the mode menu and
// the sector mode.

#include "hauptfenster_testhilfen.h"

#include "zevav/app/hauptfenster_intern.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cqworkspace.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/einstellungen/steuerdateien.h"
#include "foundation/core/cfehler.h"
#include "foundation/widgets/ccolor.h"
#include "users/anmeldung/cuserman.h"
#include "zevav/model/registrierung_strom.h"

#include <QFile>
#include <QTemporaryDir>

#include <QDesktopWidget>
#include <QDockWidget>

using namespace orvesta::test;

namespace {

// Checks the main window as it stands after construction and how it reacts to modes, rights,
// customer versions and user settings. Most tests set global state first, call a window method
// such as setze_modus, wechsle_modus or richte_fenster_ein, and then read menu entries, geometry
// or captured log lines. That global state outlives a test, so the customer version and the log
// colours are saved at the start and put back at the end. Two helpers turn menus into text that is
// easy to compare: this one gives an empty string for a separator and otherwise the bare text,
// whether the entry is enabled or not.
QStringList texte_ohne_status(QMenu* menue)
{
    QStringList texte;
    for (QAction* a : menue->actions()) texte << (a->isSeparator() ? QString() : a->text());
    return texte;
}

// Entry states of the mode menu by id: "+" enabled, "-" disabled.
QString modusstaende(OrvestaQtMainWindow* f)
{
    QString s;
    for (int id = 0; id <= 5; ++id) {
        CQAction* a = gib_aktion(f->fmodusmenue, id);
        // The position in the string is the id, so "++-++-" says that modes 2 and 5 are disabled.
        // An id without an entry gives "?", which keeps the later positions in place.
        s += !a ? QLatin1Char('?') : (a->isEnabled() ? QLatin1Char('+') : QLatin1Char('-'));
    }
    return s;
}

}  // namespace

TEST_F(HauptfensterTest, InstanzIstWaehrendDesBausNull)
{
    // Asserted first, because the null result in the next line means something only if the
    // instance was really asked for during construction.
    ASSERT_TRUE(fensterbau().instanz_waehrend_bau_gefragt);
    EXPECT_TRUE(fensterbau().instanz_waehrend_bau_null);
    EXPECT_EQ(OrvestaQtMainWindow::gib_instanz(), fenster);
    EXPECT_EQ(OrvestaQtMainWindow::gib_instanz(), OrvestaQtMainWindow::gib_instanz());
}

TEST_F(HauptfensterTest, RahmenNachDemBau)
{
    EXPECT_NE(qobject_cast<CQMenuBar*>(fenster->menuBar()), nullptr);
    EXPECT_EQ(fenster->centralWidget(), fenster->fmdi);
    EXPECT_TRUE(fensterbau().registriert);
    EXPECT_EQ(fenster->fhauptfenster, fenster);
    // Compares only whether both are empty, so the test holds with and without a program name.
    EXPECT_EQ(fenster->windowTitle().isEmpty(), gib_programmname().isEmpty());
    EXPECT_TRUE(fenster->fmdi->acceptDrops());
    EXPECT_EQ(fenster->dockWidgetArea(fenster->flogfenster), Qt::BottomDockWidgetArea);
    EXPECT_EQ(fenster->flogfenster->allowedAreas(), Qt::BottomDockWidgetArea);
    // The window keeps its log window a second time as a log4cpp interface. The cast turns the
    // widget pointer into that base, so that both sides name the same subobject.
    EXPECT_EQ(fenster->flog_interface, static_cast<log4cpp::CLogInterface*>(fenster->flogfenster));
}

TEST_F(HauptfensterTest, DateimenueNachDemBau)
{
    // Control data and user administration wait for a verified administrator.
    const QStringList erwartet{QStringLiteral("-Steuerdaten"),
                               QStringLiteral("Seite einrichten..."),
                               QStringLiteral("-Kennwort ändern"),
                               QStringLiteral("-Anwenderverwaltung"),
                               QString(),
                               QStringLiteral("Protokoll speichern"),
                               QStringLiteral("Protokoll drucken (Default)"),
                               QStringLiteral("Protokoll drucken"),
                               QString(),
                               QStringLiteral("Beenden")};
    // Compares the texts recorded by fensterbau() and not the live menu, whose entries calls such
    // as setze_benutzeraktionen switch on and off.
    EXPECT_EQ(fensterbau().dateimenue, erwartet);
    for (QAction* a : fenster->fdateimenue->actions()) EXPECT_TRUE(a->shortcut().isEmpty()) << a->text().toStdString();
    EXPECT_EQ(fenster->menuBar()->actions().value(0)->text(), QStringLiteral("&Datei"));
    EXPECT_EQ(fenster->menuBar()->actions().value(1), fenster->fmodusmenue_eintrag);
    EXPECT_EQ(fenster->fmodusmenue_eintrag->text(), QStringLiteral("Modus"));
}

TEST_F(HauptfensterTest, DateimenueTeileVerschiebenAnsEnde)
{
    QMenu* menue = fenster->fdateimenue;
    // Separators are deleted with the menu's entries: keep null for them.
    QList<QAction*> vorher;
    for (QAction* a : menue->actions()) vorher << (a->isSeparator() ? nullptr : a);
    leere_menue(menue);
    QAction fremd(QStringLiteral("Fremd"), nullptr);
    QAction eigen(QStringLiteral("Eigen"), nullptr);
    QAction spaeter(QStringLiteral("Später"), nullptr);
    menue->addAction(&fremd);
    // With 0 the call appends the given action and then the four upper entries, so the menu reads
    // Fremd, Eigen and those four.
    fenster->baue_dateimenue(0, &eigen);
    menue->addAction(&spaeter);
    // The four entries are already in the menu. Adding an action again moves it to the end of a
    // QMenu, so they now stand behind Später, while Eigen keeps its place because it is not passed
    // this time.
    fenster->baue_dateimenue(0, nullptr);
    EXPECT_EQ(texte_ohne_status(menue),
              (QStringList{"Fremd", "Eigen", "Später", "Steuerdaten", "Seite einrichten...", "Kennwort ändern",
                           "Anwenderverwaltung"}));
    // With 9 the call appends the lower part, from the separator to Beenden. mid(7) skips the
    // seven entries compared above.
    fenster->baue_dateimenue(9, nullptr);
    EXPECT_EQ(texte_ohne_status(menue).mid(7),
              (QStringList{"", "Protokoll speichern", "Protokoll drucken (Default)", "Protokoll drucken", "",
                           "Beenden"}));

    // Takes the local actions out and rebuilds the former order, with a new separator for each
    // null, so the window gets its File menu back.
    leere_menue(menue);
    for (QAction* a : vorher)
        if (!a)
            menue->addSeparator();
        else
            menue->addAction(a);
}

TEST_F(HauptfensterTest, ModusmenueHaeltSechsSektoren)
{
    const QList<QAction*> eintraege = fenster->fmodusmenue->actions();
    ASSERT_EQ(eintraege.size(), 6);
    const char* namen[] = {"Zevav", "Gas", "Wasser", "Fernwärme", "Abwasser", "Asset Simulation"};
    for (int id = 0; id < 6; ++id) {
        EXPECT_EQ(eintraege[id]->text(), QString::fromUtf8(namen[id]));
        // The id equals the position and is also the number that setze_modus takes: 2 is Wasser,
        // the name logged when mode 2 is set.
        EXPECT_EQ(gib_eintrags_id(fenster->fmodusmenue, eintraege[id]), id);
    }
}

TEST_F(HauptfensterTest, HilfeaktionenUndKennzeichen)
{
    EXPECT_EQ(fenster->fakt_manual->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_TRUE(fenster->fakt_manual->isEnabled());
    EXPECT_EQ(fenster->fakt_manual->statusTip(), QStringLiteral("Orvesta Online Hilfe"));
    const QString name = gib_programmname();
    EXPECT_EQ(fenster->fakt_web->text(), name + QStringLiteral(" im Web"));
    EXPECT_EQ(fenster->fakt_bugreport->toolTip(),
              QStringLiteral("Bugreport im Web - Fehler melden oder Fragen zu %1 stellen").arg(name));
    EXPECT_EQ(fenster->fakt_info->statusTip(), QStringLiteral("Info über ") + name);
    // No support folder in the test run: no icon, the entry works all the same.
    EXPECT_TRUE(fenster->fakt_fnn_anleitung->icon().isNull());
    EXPECT_TRUE(fenster->fakt_oe_anleitung->isEnabled());
    for (QAction* a : {fenster->fakt_manual, fenster->fakt_fnn_anleitung, fenster->fakt_info})
        EXPECT_FALSE(fenster->fdateimenue->actions().contains(a));
}

TEST_F(HauptfensterTest, EinstellungsseitenAllerModule)
{
    CTestModul gas, asset;
    fenster->fgas = &gas;
    fenster->fasset = &asset;
    fenster->aktualisiere_einstellungsseiten();
    // One call reaches each module that is set, and reaches it once.
    EXPECT_EQ(gas.seiten, 1);
    EXPECT_EQ(asset.seiten, 1);
}

TEST_F(HauptfensterTest, SetzeModusPasstModusmenueAn)
{
    // A user of the user administration without the administrator right.
    const bool verwaltung = mit_benutzerverwaltung();
    const bool admin = CUserMan::gib_b_admin();
    setze_mit_benutzerverwaltung(true);
    // Rights for modes 0 to 4; mode 5 is left out on purpose.
    setze_modulrechte({0, 1, 2, 3, 4});
    CUserMan::setze_b_admin(false);
    {
        CLogFang log;
        fenster->setze_modus(2);
        EXPECT_EQ(gib_aktueller_sektor(), 2u);
        EXPECT_EQ(gib_app_modus(), 2u);
        // Entry 2 is off because it is the current mode, entry 5 because this user may not use it.
        EXPECT_EQ(modusstaende(fenster), QStringLiteral("++-++-"));
        EXPECT_TRUE(log.enthaelt(QStringLiteral("Setze Modus: Wasser"))) << log.zeilen.join("|").toStdString();
    }
    {
        CLogFang log;
        // KEIN_SEKTOR leaves the current sector at 2 and logs nothing, but the menu no longer
        // treats any mode as current, so entry 2 is enabled again.
        fenster->setze_modus(KEIN_SEKTOR);
        EXPECT_EQ(gib_aktueller_sektor(), 2u);
        EXPECT_EQ(modusstaende(fenster), QStringLiteral("+++++-"));
        EXPECT_TRUE(log.zeilen.filter(QStringLiteral("Setze Modus")).isEmpty());
    }
    setze_modulrechte({0, 1, 2, 3, 4, 5});
    CUserMan::setze_b_admin(false);
    fenster->setze_modus(5);
    // Mode 5 is now the current one, and 0 to 4 are all allowed and selectable.
    EXPECT_EQ(modusstaende(fenster), QStringLiteral("+++++-"));
    // The asset simulation has no right column: the administrator may use it.
    setze_modulrechte({0});
    CUserMan::setze_b_admin(true);
    fenster->setze_modus(0);
    // Entry 0 is off as the current mode and 1 to 4 for want of a right; only 5 remains, thanks to
    // the administrator flag.
    EXPECT_EQ(modusstaende(fenster), QStringLiteral("-----+"));
    CUserMan::setze_b_admin(admin);
    setze_mit_benutzerverwaltung(verwaltung);
}

TEST_F(HauptfensterTest, FenstergeometrieDesAnwenders)
{
    const QRect desktop = QApplication::desktop()->geometry();
    const int dw = desktop.width();
    const int dh = desktop.height();
    // Every case starts at (100, 50) with 400 x 300, so the right edge is at 500 and the bottom
    // edge at 350. Four zeros move left and top to 0 and keep those edges, which gives 500 x 350.
    // In the second case only x lies off the desktop: x stays 100, while y = 10 and the size are
    // taken. In the third just 10 x 10 pixels would be visible, so the position stays and the size
    // changes.
    const struct {
        int x, y, w, h;
        QPoint pos;
        QSize groesse;
    } faelle[] = {
        // Left and top go to 0, right and bottom stay.
        {0, 0, 0, 0, QPoint(0, 0), QSize(500, 350)},
        // A position off the desktop is ignored.
        {dw + 10, 10, 300, 200, QPoint(100, 10), QSize(300, 200)},
        // Only a sliver on the desktop: resized, not moved.
        {dw - 10, dh - 10, 1000, 1000, QPoint(100, 50), QSize(1000, 1000)},
    };
    for (const auto& f : faelle) {
        // Brings the window back to the same normal state, since the position and size left by one
        // case would otherwise decide the result of the next.
        fenster->showNormal();
        fenster->hide();
        fenster->setGeometry(QRect(0, 0, 10, 10));
        fenster->move(100, 50);
        fenster->resize(400, 300);
        gib_fenster_einstellung("/Privat/Geometrie/MainwindowX").setze_wert(static_cast<unsigned>(f.x));
        gib_fenster_einstellung("/Privat/Geometrie/MainwindowY").setze_wert(static_cast<unsigned>(f.y));
        gib_fenster_einstellung("/Privat/Geometrie/MainwindowWidth").setze_wert(static_cast<unsigned>(f.w));
        gib_fenster_einstellung("/Privat/Geometrie/MainwindowHeight").setze_wert(static_cast<unsigned>(f.h));
        // With 9 stored here the window must not come up maximised, which the last check of the
        // loop confirms.
        gib_fenster_einstellung("/Privat/Geometrie/MainwindowMaximized").setze_wert(9u);
        fenster->richte_fenster_ein();
        EXPECT_EQ(fenster->pos(), f.pos) << f.x;
        EXPECT_EQ(fenster->size(), f.groesse) << f.x;
        EXPECT_FALSE(fenster->isMaximized());
    }
}

TEST_F(HauptfensterTest, OhneGeleseneSteuerdateiKeineUmschaltung)
{
    QTemporaryDir ordner;
    // Reading a missing file fails, and after that no control file counts as read. This is the
    // condition that the test is about.
    ASSERT_FALSE(lese_steuerdatei(CQString(ordner.filePath(QStringLiteral("fehlt.dat")))));
    // The lookup returns the base type, and a value can be set only through the typed variable.
    // The cast gives null if the variable is missing or has another type.
    auto* konfiguriert =
        dynamic_cast<CVariableSteuer<unsigned int>*>(CVariableBasis::gib_steuervariable("/Orvesta/Kundenversion"));
    ASSERT_NE(konfiguriert, nullptr);
    const unsigned vorher = gib_ovmisc_kundenversion();
    // The configured value must differ from the current version, or a wrong switch would go
    // unnoticed: 91 as a rule, 33 if 91 is already in force.
    konfiguriert->setze_wert(vorher == 91 ? 33u : 91u);
    CLogFang log;
    fenster->richte_fenster_ein();
    EXPECT_EQ(gib_ovmisc_kundenversion(), vorher);
    EXPECT_TRUE(log.zeilen.filter(QStringLiteral("Umschaltung")).isEmpty());
    konfiguriert->setze_auf_defaultwert();
}

TEST_F(HauptfensterTest, ModusmenueEintragSichtbar)
{
    fenster->setze_modusmenue_sichtbar(false);
    EXPECT_FALSE(fenster->fmodusmenue_eintrag->isVisible());
    fenster->setze_modusmenue_sichtbar(true);
    EXPECT_TRUE(fenster->fmodusmenue_eintrag->isVisible());
}

TEST_F(HauptfensterTest, AnmeldungSiehtDasFenster)
{
    CHauptfensterAnbindung& anbindung = gib_hauptfenster_anbindung();
    EXPECT_TRUE(anbindung.hat_hauptfenster());
    // Checked before the request as well, so that the change to true can only come from the call
    // in between.
    EXPECT_FALSE(anbindung.ist_programmende_angefordert());
    fenster->fordere_programmende_an();
    EXPECT_TRUE(anbindung.ist_programmende_angefordert());
}

TEST_F(HauptfensterTest, KundenversionenBlendenModusmenueAus)
{
    const unsigned alt = gib_ovmisc_kundenversion();
    // Asset simulation in customer version 38.
    setze_kundenversion(38);
    fenster->setze_modus(5);
    EXPECT_FALSE(fenster->fmodusmenue_eintrag->isVisible());
    EXPECT_FALSE(fenster->fakt_kennziffern->isVisible());
    EXPECT_FALSE(fenster->fakt_fnn_anleitung->isVisible());
    EXPECT_TRUE(fenster->fakt_oe_anleitung->isVisible());
    // Shows the three entries again that mode 5 has hidden in customer version 38.
    for (QAction* a : {fenster->fmodusmenue_eintrag, fenster->fakt_kennziffern, fenster->fakt_fnn_anleitung})
        a->setVisible(true);

    // Customer version 23 working with control-system data only, at the start.
    setze_kundenversion(23);
    // The mode menu disappears only if both conditions hold, control-system data only and the
    // start of the program; the second and third case each drop one of them.
    const struct {
        EBool nur_scada;
        bool anlauf;
        bool sichtbar;
    } faelle[] = {{E_JA, true, false}, {E_JA, false, true}, {E_NEIN, true, true}};
    for (const auto& f : faelle) {
        gib_sv_privat_tyvok_scada_only().setze_wert(f.nur_scada);
        // Made visible before each case, so that the hiding in the first case does not carry over
        // into the second.
        fenster->fmodusmenue_eintrag->setVisible(true);
        fenster->wechsle_modus(0, f.anlauf);
        EXPECT_EQ(fenster->fmodusmenue_eintrag->isVisible(), f.sichtbar) << f.nur_scada << f.anlauf;
    }
    gib_sv_privat_tyvok_scada_only().setze_wert(E_NEIN);
    fenster->fmodusmenue_eintrag->setVisible(true);
    setze_kundenversion(alt);
}

TEST_F(HauptfensterTest, SteuerdateiSchaltetKundenversionUm)
{
    const unsigned alt = gib_ovmisc_kundenversion();
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("orvesta_steuer.dat"));
    // Each case gives the version in force, the file's contents, the version expected afterwards
    // and the warning. 91, 7 and 33 differ from the 0 before them and each log their own text; 12
    // meets 12, so nothing is switched and no warning appears.
    const struct {
        unsigned vorher;
        const char* inhalt;
        unsigned nachher;
        QString warnung;
    } faelle[] = {
        {0, "[Orvesta]\nKundenversion = 91\n", 91, QStringLiteral("Umschaltung auf FNN-Auswertung")},
        {0, "[Orvesta]\nKundenversion = 7\n", 7, QStringLiteral("Umschaltung auf Standardversion")},
        {0, "[Orvesta]\nKundenversion = 33\n", 33,
         QStringLiteral("Umschaltung auf Version für ") + QString(gib_kundenname(33))},
        {12, "[Orvesta]\nKundenversion = 12\n", 12, QString()},
    };
    for (const auto& f : faelle) {
        // Cleared for every case, because the flag set by version 91 would otherwise still be on
        // for version 7.
        setze_fnn_auswertung(false);
        setze_kundenversion(f.vorher);
        QFile aus(datei);
        ASSERT_TRUE(aus.open(QIODevice::WriteOnly | QIODevice::Truncate));
        aus.write(f.inhalt);
        // Closing writes the buffered text to disk before lese_steuerdatei opens the same path.
        aus.close();
        ASSERT_TRUE(lese_steuerdatei(CQString(datei)));
        // Starts after the file has been read, so only messages from richte_fenster_ein are
        // counted.
        CLogFang log;
        fenster->richte_fenster_ein();
        EXPECT_EQ(gib_ovmisc_kundenversion(), f.nachher) << f.inhalt;
        const QStringList warnungen = log.zeilen.filter(QStringLiteral("Umschaltung"));
        EXPECT_EQ(warnungen, f.warnung.isEmpty() ? QStringList() : QStringList{f.warnung}) << f.inhalt;
        EXPECT_EQ(ist_fnn_auswertung(false), f.nachher == 91) << f.inhalt;
    }
    setze_fnn_auswertung(false);
    setze_kundenversion(alt);
    // Reading a missing file drops the state of a control file having been read, so later calls of
    // richte_fenster_ein do not switch the version again.
    lese_steuerdatei(CQString(ordner.filePath(QStringLiteral("fehlt.dat"))));
    if (CVariableBasis* v = CVariableBasis::gib_steuervariable("/Orvesta/Kundenversion")) v->setze_auf_defaultwert();
}

TEST_F(HauptfensterTest, LogfarbenDesAnwenders)
{
    const std::string warn = gib_warnfarbe();
    const std::string fehler = gib_fehlerfarbe();
    gib_sv_farbe_ptkwarnung().setze_wert(CQString("#123456"));
    gib_sv_farbe_ptkfehler().setze_wert(CQString("#abcdef"));
    fenster->richte_fenster_ein();
    EXPECT_EQ(gib_warnfarbe(), "#123456");
    // The stored "#abcdef" comes back in capitals: the colour is brought into one notation on its
    // way to the log.
    EXPECT_EQ(gib_fehlerfarbe(), "#ABCDEF");
    // Both places need resetting: the user's settings, which richte_fenster_ein would apply again,
    // and the colours now in force.
    gib_sv_farbe_ptkwarnung().setze_auf_defaultwert();
    gib_sv_farbe_ptkfehler().setze_auf_defaultwert();
    setze_warnfarbe(warn);
    setze_fehlerfarbe(fehler);
}
