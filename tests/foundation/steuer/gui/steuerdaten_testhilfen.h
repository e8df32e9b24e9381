// Helpers of the control-data dialog tests: a control-data store on SQLite
// (steuer_data.sqlite in the working directory) or on the MariaDB test
// server, registered services, rights and shell, and the handling of modal
// dialogs.
#pragma once

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/steuer/gui/steuerdatendienste.h"

#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <string>

class QDialog;

namespace orvesta::test {

// One row of ux_steuerdaten; NULL where a QVariant is null.
struct SSteuerZeile {
    QString schluessel;
    QVariant modus;
    QVariant invis;
    QVariant ronly;
    QVariant neu;
    QVariant kunde;
    QVariant typ;
    QVariant standard;
    QVariant info;
};

// The store, registered while it lives. eSQLite: the file steuer_data.sqlite
// in the working directory with the table ux_steuerdaten; eMySQL: a table of
// its own on the test server (ok() false with grund "skip: ..." without one).
class CTestSpeicher : public CSteuerDatenSpeicher {
public:
    explicit CTestSpeicher(int typ);
    ~CTestSpeicher() override;

    bool ok() const { return fok; }
    const std::string& grund() const { return fgrund; }

    CCDataBase* gib_verbindung() override { return fdb.get(); }
    CDBDatenstruktur* gib_datenstruktur() override { return fstruktur.get(); }
    void schreibe_protokoll(int id, const CQString& text) override;

    // Inserts a row with the given id; false when the statement failed.
    bool fuege_ein(int id, const SSteuerZeile& zeile);
    // Column text of the row with the key (null QVariant without row).
    QVariant lies(const QString& schluessel, unsigned int spalte);
    int anzahl_zeilen();

    QStringList protokoll;

private:
    bool fok = false;
    std::string fgrund;
    std::unique_ptr<CCDataBase> fdb;
    std::unique_ptr<CDBDatenstruktur> fstruktur;
    QString ftabelle;
};

// Application services with settable answers, registered while they live.
class CTestGuiDienste : public CSteuerGuiDienste {
public:
    CTestGuiDienste();
    ~CTestGuiDienste() override;
    unsigned int gib_app_modus() override { return modus; }
    int gib_kundenversion() override { return kundenversion; }
    bool ist_oesterreich_variante() override { return oesterreich; }
    CQString gib_kundenversion_kennung(int nummer) override;
    bool mit_benutzerverwaltung() override { return benutzerverwaltung; }
    CQString gib_anwender() override { return anwender; }
    void zeige_hilfe(const CQString& seite) override { hilfeseiten << seite; }
    bool bearbeite_html(QWidget* eltern, const CQString& titel, CQString& html) override;

    unsigned int modus = 0;
    int kundenversion = 9;
    bool oesterreich = false;
    bool benutzerverwaltung = false;
    CQString anwender = CQString("Tester");
    QStringList hilfeseiten;
    // HTML editor: null = cancelled; else it gets the text and changes it.
    std::function<bool(CQString&)> html_editor;
    QStringList html_titel;
};

class CTestRechte : public CSteuerRechte {
public:
    explicit CTestRechte(bool admin);
    ~CTestRechte() override;
    bool ist_administrator() override { return admin; }
    bool admin;
};

// Message boxes are recorded instead of shown.
class CTestShell : public CShellDienste {
public:
    CTestShell();
    ~CTestShell() override;
    int melde_kritisch(QWidget* eltern, const CQString& titel, const CQString& text, int knoepfe,
                       int standard) override;
    int melde_warnung(QWidget* eltern, const CQString& titel, const CQString& text, int knoepfe,
                      int standard) override;
    QStringList kritisch;
    QStringList warnungen;
};

// Runs handler on the next modal dialog that opens (polled by a timer), as
// often as given; each handler call must accept or reject the dialog.
void bediene_dialoge(std::vector<std::function<void(QDialog*)>> handler);
void bediene_dialog(std::function<void(QDialog*)> handler);

}  // namespace orvesta::test
