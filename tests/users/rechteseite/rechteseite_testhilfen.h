// Test surroundings of the rights page and the group editor: a user-
// management database (SQLite or the MariaDB test server) in the test's own
// folder, a sector page with networks given by the test, answered message
// boxes and menus, and the session state of the user.
#pragma once

#include "foundation/core/sessionvars.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/cbasisrechte.h"
#include "foundation/gui/covmisc.h"
#include "tests/foundation/widgets/logsammler.h"
#include "tests/support/testhilfen.h"
#include "tests/users/db/bv_testdatenbank.h"
#include "users/rechte/caclgroup.h"
#include "users/rechte/caclright.h"
#include "users/rechteseite/rechteseitendienste.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>

#include <map>
#include <memory>
#include <vector>

namespace rstest {

struct SNetz {
    int id;
    int xu;
    QString evu;
    QString nummer;
    int jahr;
    QString betreiber;
};

// A sector page whose networks are those of the test.
class CTestSeite : public CBasisRechte {
public:
    CTestSeite(bool alle_netze, std::vector<SNetz> netze)
        : CBasisRechte(nullptr, CQString("netze"), alle_netze), fnetze(std::move(netze))
    {
        for (const SNetz& n : fnetze)
            fschluessel.push_back(erzeuge_netzschluessel(n.xu, n.evu, n.nummer, n.jahr));
    }
    QList<const CBasisSchluessel*> gib_netzschluessel(const bool&) override
    {
        QList<const CBasisSchluessel*> liste;
        for (const CBasisSchluessel& s : fschluessel) liste << &s;
        return liste;
    }
    bool ist_netz(int id) override { return finde(id) != nullptr; }
    CBasisSchluessel gib_schluessel(int id) override
    {
        const SNetz* n = finde(id);
        return n ? erzeuge_netzschluessel(n->xu, n->evu, n->nummer, n->jahr) : CBasisSchluessel();
    }
    CQString gib_netzbetreibername(int id) override
    {
        const SNetz* n = finde(id);
        return n ? CQString(n->betreiber) : CQString();
    }
    int gib_netz_id(int jahr, const CQString& evu, int xu, const CQString& nummer) override
    {
        for (const SNetz& n : fnetze)
            if (n.jahr == jahr && n.evu == evu && n.xu == xu && n.nummer == nummer) return n.id;
        return -1;
    }
    bool pruefe_hinzufuegen(int, int) override { return fhinzufuegen_erlaubt; }
    bool pruefe_loeschen(int, int) override { return floeschen_erlaubt; }
    bool mit_druckstufe() override { return fdruckstufe; }

    bool fhinzufuegen_erlaubt = true;
    bool floeschen_erlaubt = true;
    bool fdruckstufe = true;

private:
    const SNetz* finde(int id) const
    {
        for (const SNetz& n : fnetze)
            if (n.id == id) return &n;
        return nullptr;
    }
    std::vector<SNetz> fnetze;
    std::vector<CBasisSchluessel> fschluessel;
};

// Answers every message box: presses the button of the next queued answer
// (text without "&"), else the escape button; keeps titles and texts.
class CBoxAntworten {
public:
    CBoxAntworten()
    {
        QObject::connect(&ftimer, &QTimer::timeout, [this]() {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) return;
            titel << box->windowTitle();
            texte << box->text();
            const QString antwort = fantworten.isEmpty() ? QString() : fantworten.takeFirst();
            for (QAbstractButton* knopf : box->buttons()) {
                if (!antwort.isEmpty() && knopf->text().remove(QLatin1Char('&')) == antwort) {
                    knopf->click();
                    return;
                }
            }
            if (box->escapeButton() != nullptr)
                box->escapeButton()->click();
            else
                box->done(0);
        });
        ftimer.start(5);
    }
    void antworte(const QString& knopf) { fantworten << knopf; }
    QStringList titel;
    QStringList texte;

private:
    QTimer ftimer;
    QStringList fantworten;
};

// Closes every popup menu; with a queued entry text, that entry is chosen.
class CMenueAntworten {
public:
    CMenueAntworten()
    {
        QObject::connect(&ftimer, &QTimer::timeout, [this]() {
            auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menue == nullptr) return;
            QStringList eintraege;
            for (QAction* a : menue->actions()) eintraege << a->text();
            geoeffnet << eintraege.join(QLatin1Char('|'));
            const QString wahl = fwahl.isEmpty() ? QString() : fwahl.takeFirst();
            for (QAction* a : menue->actions()) {
                if (!wahl.isEmpty() && a->text() == wahl) {
                    menue->hide();
                    a->trigger();
                    return;
                }
            }
            menue->hide();
        });
        ftimer.start(5);
    }
    void waehle(const QString& eintrag) { fwahl << eintrag; }
    QStringList geoeffnet;

private:
    QTimer ftimer;
    QStringList fwahl;
};

// Session state, services and lists of one test; a database on request.
class CUmgebung {
public:
    CUmgebung()
    {
        // The desktop (client of the server).
        CSessionVars& sv = CSessionVars::gib_instanz();
        falter_modus = sv.gib_modus();
        sv.setze_modus_wert(2);
        falter_sektor = gib_app_modus();
        setze_app_modus(0);
        falte_bv = mit_benutzerverwaltung();
        setze_mit_benutzerverwaltung(false);
        registriere_rechteseitendienste();
        CAclRight::leere_liste();
        CAclGroup::loesche_gruppenliste();
        CBasisRechte::setze_aktuelle_rechteseite(nullptr);
    }
    ~CUmgebung()
    {
        fdb.reset();
        CBasisRechte::setze_aktuelle_rechteseite(nullptr);
        setze_rechtedienste(nullptr);
        setze_rechte_anfragen(nullptr);
        setze_sitzungsrechte_quelle(FSitzungsrechte());
        CAclRight::leere_liste();
        CAclGroup::loesche_gruppenliste();
        setze_mit_benutzerverwaltung(falte_bv);
        CSessionVars& sv = CSessionVars::gib_instanz();
        sv.setze_modus_wert(2);
        sv.setze_sessionvar(QStringLiteral("CUserMan/b_admin"), QVariant());
        sv.setze_sessionvar(QStringLiteral("CUserMan/b_grant"), QVariant());
        sv.setze_sessionvar(QStringLiteral("CUserMan/my_right"), QVariant());
        setze_app_modus(falter_sektor);
        sv.setze_modus_wert(falter_modus);
    }

    // False (with the reason in fgrund) when the database cannot be made.
    bool baue_db(orvesta::test::CBVTestDatenbank::EArt art)
    {
        fdb = std::make_unique<orvesta::test::CBVTestDatenbank>(art, true);
        fgrund = fdb->gib_fehler().toStdString();
        return fdb->ist_bereit();
    }
    bool sql(const QString& text) const { return fdb->sql(text); }
    // Rows of a SELECT, each as its values joined by "|" ("NULL" for NULL).
    QStringList zeilen(const QString& select) const
    {
        QStringList liste;
        for (const QStringList& werte : fdb->zeilen(select)) liste << werte.join(QLatin1Char('|'));
        return liste;
    }
    void gruppe(int id, const QString& name, const QString& bezirk = QString(),
                const QString& telefon = QString())
    {
        sql(QStringLiteral("INSERT INTO ux_gruppen (id, grpname, bezirk, telefon) VALUES "
                           "(%1, '%2', '%3', '%4')")
                .arg(id)
                .arg(name, bezirk, telefon));
    }
    void recht(int id, int gruppe, int netz, int typ, const QString& kennung)
    {
        sql(QStringLiteral("INSERT INTO ux_rechte (id, gruppen_id, netz_id, typ, recht) VALUES "
                           "(%1, %2, %3, %4, '%5')")
                .arg(id)
                .arg(gruppe)
                .arg(netz)
                .arg(typ)
                .arg(kennung));
    }
    void anwender(int id, int gruppe, const QString& name)
    {
        sql(QStringLiteral("INSERT INTO ux_anwender (id, gruppen_id, username) VALUES (%1, %2, '%3')")
                .arg(id)
                .arg(gruppe)
                .arg(name));
    }
    static void lies_gruppen()
    {
        CQString fehler;
        int anzahl = 0;
        CAclGroup::lese_gruppen(fehler, anzahl);
        EXPECT_TRUE(fehler.isEmpty()) << fehler.toStdString();
    }
    // User administration on, user without administrator and grant right.
    static void ohne_vergaberecht()
    {
        setze_mit_benutzerverwaltung(true);
        CSessionVars::gib_instanz().setze_sessionvar(QStringLiteral("CUserMan/b_admin"), false);
        CSessionVars::gib_instanz().setze_sessionvar(QStringLiteral("CUserMan/b_grant"), false);
    }

    std::unique_ptr<orvesta::test::CBVTestDatenbank> fdb;
    std::string fgrund;

private:
    int falter_modus = 0;
    unsigned falter_sektor = 0;
    bool falte_bv = false;
};

using EArt = orvesta::test::CBVTestDatenbank::EArt;
using orvesta::test::bv_art_name;

// Fixture over a database of the parameter's kind, in the test's own folder.
class CDbTest : public ::testing::TestWithParam<EArt> {
protected:
    void SetUp() override
    {
        fumgebung = std::make_unique<CUmgebung>();
        if (!fumgebung->baue_db(GetParam())) {
            if (GetParam() == EArt::MariaDB) GTEST_SKIP() << "MariaDB: " << fumgebung->fgrund;
            FAIL() << fumgebung->fgrund;
        }
    }
    void TearDown() override { fumgebung.reset(); }
    CUmgebung& u() { return *fumgebung; }

    orvesta::test::TempArbeitsverzeichnis fverz;
    std::unique_ptr<CUmgebung> fumgebung;
};

}  // namespace rstest
