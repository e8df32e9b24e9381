// Fixture and helpers of the electricity settings tests: the settings
// registered and put back to their defaults, client mode, a customer
// version per test, the dialog's hooks emptied again afterwards, and a
// helper that answers the message boxes a step shows.
#pragma once

#include "foundation/core/sessionvars.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/cloginterface.h"
#include "foundation/steuer/cvariablebasis.h"
#include "foundation/steuer/einstellungswerte.h"
#include "tests/support/logmitschnitt.h"
#include "tests/support/testhilfen.h"
#include "zevav/app/czevaveinstellungen.h"
#include "zevav/app/einstellungen_bezugsnetz.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/stromglobal.h"

#include <QAbstractButton>
#include <QDir>
#include <QApplication>
#include <QMessageBox>
#include <QTabWidget>
#include <QTimer>

#include <log4cpp/Category.hh>
#include <log4cpp/PatternLayout.hh>

#include <gtest/gtest.h>

namespace orvesta::test {

// Gives tests of the settings dialog a known starting state and takes it away again afterwards.
// The fixture saves the global mode, version and rights, resets the keys of this list before and
// after each test, and empties the dialog's hooks at the end. A key that a test changes has to be
// in this list, or its value stays for the next test. The free helpers read and write single
// settings by key, while CKnopfAntwort answers boxes from a timer as the test waits in the
// dialog's code.
inline const char* const EINSTELLUNGEN_BENUTZT[] = {
    "/Orvesta/Leitsystem",           "/Orvesta/Ticker",
    "/Orvesta/Abteilungsbezeichnung", "/Privat/MapiProfilPresse",
    "/Privat/MapiToPresse",          "/Privat/MapiPassWDPresse",
    "/Privat/MapiProfilDULVEM",      "/Privat/MapiToDULVEM",
    "/Privat/MapiPassWDDULVEM",      "/Orvesta/NS Importanzeige",
    "/Orvesta/MS Importanzeige",     "/Orvesta/HS Importanzeige",
    "/Orvesta/DSO Auswertung",       "/Privat/Auswertung/ExcelKonf",
    "/NLS_Database/DB-Treiber",      "/NLS_Database/DB-Host",
    "/NLS_Database/DB-Name",         "/NLS_Database/DB-User",
    "/NLS_Database/DB-Passwort",     "/NLS_Database/DB-Schemaname",
    "/NLS_Database/DB-Port",         "/Orvesta/Unterbrocheneenergie",
    "/Orvesta/Kundengenaueerfassung", "/Orvesta/Erfassungsmodus",
    "/Privat/vuauto_anzeige_stufe",  "/Privat/TYVOK_SCADA_only",
    "/Orvesta/DocUploadFolder",      "/Privat/Erfassungsjahr",
    "/Orvesta/evu_zuletzt_verwendet", "/Privat/Verwendung_NS_Bezugsnetz",
    "/Privat/Sprache",
};

inline std::string einstellung(const char* schluessel)
{
    CVariableBasis* v = CVariableBasis::gib_steuervariable(schluessel);
    // The marker keeps a missing key apart from a setting whose value is empty.
    if (!v) return "<fehlt>";
    std::string s;
    v->gib_wert_str(s);
    return s;
}

inline void setze_wert(const char* schluessel, const char* text)
{
    CVariableBasis* v = CVariableBasis::gib_steuervariable(schluessel);
    // A failed ASSERT leaves only this helper; the test is marked as failed but the calling
    // function goes on.
    ASSERT_NE(v, nullptr) << schluessel;
    v->setze_wert_str(text, false);
}

inline void setze_aenderbar(const char* schluessel, bool aenderbar)
{
    CVariableBasis* v = CVariableBasis::gib_steuervariable(schluessel);
    ASSERT_NE(v, nullptr) << schluessel;
    setze_variable_aenderbar(v, aenderbar);
}

class EinstellungenTest : public ImTempVerzeichnis {
protected:
    // The registrations come before zuruecksetzen(), which passes over keys it cannot find. The
    // old mode is read before client mode (2) replaces it.
    void SetUp() override
    {
        ImTempVerzeichnis::SetUp();
        registriere_anwendung_einstellungen();
        registriere_strom_einstellungen();
        erzeuge_allgemeine_einstellungen();
        fmodus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(2);
        fkundenversion = gib_ovmisc_kundenversion();
        fbasis = gib_kundenversion_basis();
        fadmin = ist_orvesta_admin();
        fmit_datenbank = mit_datenbank();
        zuruecksetzen();
    }
    void TearDown() override
    {
        // Settings and hooks go back first, then the globals saved in SetUp; the base class, set
        // up first, is torn down last.
        zuruecksetzen();
        gib_zevav_einstellungsdienste() = SZevavEinstellungsDienste();
        gib_bezugsnetz_dienste() = SBezugsnetzDienste();
        setze_verzeichniswahl(nullptr);
        setze_kundenversion_basis(fbasis);
        setze_kundenversion(fkundenversion);
        setze_orvesta_admin(fadmin);
        setze_mit_datenbank(fmit_datenbank);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
        ImTempVerzeichnis::TearDown();
    }
    static void zuruecksetzen()
    {
        for (const char* k : EINSTELLUNGEN_BENUTZT)
            if (CVariableBasis* v = CVariableBasis::gib_steuervariable(k)) {
                v->setze_auf_defaultwert();
                // A test may have locked the variable with setze_aenderbar, and the default value
                // alone would not unlock it.
                setze_variable_aenderbar(v, true);
            }
    }
    static QStringList tabtitel(CZevavEinstellungen& d)
    {
        QStringList titel;
        auto* tabs = d.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
        // The check on tabs sits in the loop condition, so a dialog without the tab widget gives
        // an empty list.
        for (int i = 0; tabs && i < tabs->count(); ++i) titel << tabs->tabText(i);
        return titel;
    }
    int fmodus = 0;
    unsigned fkundenversion = 0;
    unsigned fbasis = 0;
    bool fadmin = false;
    bool fmit_datenbank = true;
};

// Answers every message box shown while it lives with the button of the
// given text (the first button when none has it) and records
// "title|text" of each.
class CKnopfAntwort {
public:
    // A modal box blocks the code that opened it but runs its own event loop. The timer fires
    // inside that loop every 5 ms and can so press a button; the object must exist before the box
    // opens.
    explicit CKnopfAntwort(const QString& knopf = QString()) : fknopf(knopf)
    {
        ftimer.setInterval(5);
        QObject::connect(&ftimer, &QTimer::timeout, [this]() {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            gesehen << box->windowTitle() + QLatin1Char('|') + box->text();
            // The fallback is the first button, and value(0) gives null for a box without buttons.
            // Texts are compared as they stand, so a "&" in the button's text must also be in
            // fknopf.
            QAbstractButton* ziel = box->buttons().value(0);
            for (QAbstractButton* b : box->buttons())
                if (b->text() == fknopf) ziel = b;
            if (ziel) ziel->click();
        });
        ftimer.start();
    }
    QStringList gesehen;

private:
    QString fknopf;
    // The timer's function uses this; as a member the timer ends with the object and cannot fire
    // later.
    QTimer ftimer;
};


#ifdef ORVESTA_TEST_ARTEFAKTE
// Saves a picture of the widget among the test artefacts.
inline void speichere_bild(QWidget* w, const char* name)
{
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    const QString bild = QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/") + QString::fromLatin1(name);
    // Qt takes the picture format from the suffix of name, so name needs one such as ".png".
    EXPECT_TRUE(w->grab().save(bild)) << bild.toStdString();
}
#endif

// The next widget that the tab key reaches after w, leaving out w's parts.
inline QWidget* naechster_fokus(QWidget* w)
{
    QWidget* n = w->nextInFocusChain();
    // The focus chain is a ring, so the search ends at w itself when no other widget qualifies.
    // The policy is a bit mask: StrongFocus (11) contains TabFocus (1) and stops the search,
    // ClickFocus (2) does not and is passed over.
    while (n && n != w && (w->isAncestorOf(n) || !(n->focusPolicy() & Qt::TabFocus)))
        n = n->nextInFocusChain();
    return n;
}

// Shows the dialog with the tab of the page current.
inline void zeige_tab(CZevavEinstellungen& d, QWidget* seite)
{
    auto* tabs = d.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    ASSERT_NE(tabs, nullptr);
    // seite may lie at any depth within a tab's page; if no page contains it, the current tab
    // stays.
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->widget(i)->isAncestorOf(seite)) tabs->setCurrentIndex(i);
    d.show();
}

}  // namespace orvesta::test
