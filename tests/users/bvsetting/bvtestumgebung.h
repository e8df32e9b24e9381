// Test surroundings of the database settings page: the user-management
// database on SQLite (a file of the test's folder) or on the MariaDB test
// server (a database of its own per test), recorded message boxes and the
// answering of modal dialogs.
#pragma once

#include "foundation/core/fangen.h"
#include "tests/foundation/widgets/logsammler.h"
#include "tests/support/testhilfen.h"
#include "tests/users/db/bv_testdatenbank.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace bvtest {

// Message boxes of the shell services, recorded instead of shown.
class CMeldungsrekorder : public CShellDienste {
public:
    struct SMeldung {
        QString titel;
        QString text;
    };
    int melde_kritisch(QWidget* eltern, const CQString& titel, const CQString& text, int knoepfe,
                       int standard) override;
    int melde_warnung(QWidget* eltern, const CQString& titel, const CQString& text, int knoepfe,
                      int standard) override;
    std::vector<SMeldung> meldungen;
    bool enthaelt(const QString& teil) const;
};

// Answers the next modal dialog once it is open: presses the button whose
// text (without "&") is knopf, or Escape when knopf is empty. The dialog's
// text goes to *text.
void beantworte_naechsten_dialog(const QString& knopf, QString* text = nullptr);

// Answers the modal dialogs that open one after the other: each new one
// gets the next action (in order); the actions close their dialog.
void beantworte_dialoge(std::vector<std::function<void(QWidget*)>> aktionen);
// Action: presses the button with the text (Escape when not found) and
// keeps the dialog's text.
std::function<void(QWidget*)> druecke(const QString& knopf, QString* text = nullptr);

enum class EDatenbank { SQLite, MariaDB };

// Fixture: settings registered, message boxes recorded, log collected, the
// "/BV-DB/" settings pointing at an empty database of the test. Disconnects
// and removes the database at the end.
class CBvUmgebung : public ::testing::TestWithParam<EDatenbank> {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs SQL on the test's database outside the user-management object.
    bool fuehre_aus(const QString& sql);
    // Rows of a table, -1 when it cannot be counted.
    int zeilen(const QString& tabelle);
    bool log_enthaelt(const QString& teil) const;
    void setze_admin(bool admin);

    orvesta::test::TempArbeitsverzeichnis fverz;
    orvesta::test::CBVTestMiscDaten fmisc;
    CMeldungsrekorder frekorder;
    std::unique_ptr<CLogSammler> flog;
    QString fhilfsname;
    QString fdatenbank;
};

// Settings of the user-management connection for a database kind.
void setze_sqlite_einstellungen(const QString& datei);

std::string name_der_datenbank(const ::testing::TestParamInfo<EDatenbank>& info);

}  // namespace bvtest
