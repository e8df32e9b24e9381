// The dialog "Drucker und Seiten einrichten": the user's printer
// definitions (at most 20) with page layout, default printer, removal, test
// pages, saved to the settings on Ok and re-read on Cancel or close.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QDialog>
#include <QList>
#include <QModelIndex>
#include <QPair>
#include <QPointer>
#include <QVariant>

#include <functional>
#include <memory>

class CDruckerListe;
class CPrinter;
class CQTableView;
class QCloseEvent;
class QDialogButtonBox;
class QLabel;
class QPushButton;

// Report viewer window of an HTML test print, supplied by the report viewer:
// creates the window (parent, title), loads the file, hides its mail
// action, prints through the web engine once loaded, shows it and returns
// it. Without a registered one there is no viewer (null).
using TestdruckFensterFabrik =
    std::function<QObject*(QWidget* eltern, const QString& titel, const QString& datei)>;
void setze_testdruck_fenster_fabrik(TestdruckFensterFabrik fabrik);
// True while a service is registered.
bool ist_testdruck_fenster_fabrik_gesetzt();

// Controls of the form "SeitenEinrichten".
struct SeitenEinrichtenForm {
    QWidget* printertableView = nullptr;
    QLabel* error_text = nullptr;
    QPushButton* addprinterButton = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

class CSeiteEinrichtenWidget : public QDialog {
    Q_OBJECT
public:
    explicit CSeiteEinrichtenWidget(QWidget* eltern = nullptr);
    ~CSeiteEinrichtenWidget() override;

    // Default printer or null; meldung explains a missing one (with the hint
    // "Siehe ... Datei->Seite einrichten" unless ohne_hinweis).
    CPrinter* gib_standarddrucker(CQString& meldung, bool ohne_hinweis = false);
    // Description of the printer (null: the default printer).
    CQString beschreibe_drucker(CPrinter* drucker, bool ohne_minimum = false);
    // Printer of a pending test print, or null with meldung.
    CPrinter* gib_testdrucker(CQString& meldung);
    // A printer that is not one of this dialog's list is owned from now on.
    void setze_testdrucker(CPrinter* drucker);
    // Viewer window of the pending test print (owned).
    void setze_testfenster(QObject* fenster);
    void testdruck_beendet();

    // Reads the stored definitions when erzwingen or when changed.
    void lese_druckerdefinitionen(bool erzwingen);
    void zeige_druckerliste();
    // Every "$word" of zeile: the value for schluessel, else removed.
    static QString ersetze_platzhalter(const QString& zeile, const QString& schluessel,
                                       const QString& wert);

    CDruckerListe* gib_druckerliste() const { return fliste; }
    CQTableView* gib_tabelle() const { return ftabelle; }
    const SeitenEinrichtenForm* gib_form() const { return fform; }
    bool ist_geaendert() const { return fgeaendert; }

public slots:
    int exec() override;

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private slots:
    virtual void onChooseAcceptClicked();
    virtual void onChooseRejectClicked();
    void onChoosePrinterButtonClicked();
    void onChoosePageLayoutButtonClicked();
    virtual void slot_tabrowSelected(const QModelIndex& index);
    virtual void slot_configPrinter();
    virtual void slot_deletePrinter();
    virtual void slot_setzeDefault();
    virtual void slot_druckeTestseiteWE();
    virtual void slot_druckeTestseite();

private:
    CPrinter* gib_gewaehlten_drucker() const;
    // Forgets pointers to a printer that is about to be deleted.
    void vergiss_drucker(const CPrinter* drucker);
    void gib_testdrucker_frei();

    QWidget* fparent = nullptr;
    SeitenEinrichtenForm* fform = nullptr;
    CPrinter* faktueller_drucker = nullptr;
    CPrinter* fstandarddrucker = nullptr;
    CPrinter* ftestdrucker = nullptr;
    CPrinter* fpdfdrucker = nullptr;
    CDruckerListe* fliste = nullptr;
    CQTableView* ftabelle = nullptr;
    QList<QPair<int, int>> fspaltentypen;
    QPointer<QObject> ftestfenster;
    bool fgeaendert = false;
    // Test printer handed in from outside (not in fliste).
    std::unique_ptr<CPrinter> feigener_testdrucker;
};
